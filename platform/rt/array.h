// Zero-based arrays with inclusive upper bounds, created zero-filled by DimArray and
// released by FreeArray. A subscript outside the bounds is a fatal run-time error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stores one- and two-dimensional arrays in a single flat vector, with the upper bound of each
// dimension kept beside it. Dim sets both, and each subscript is checked against the bounds before
// it reaches a cell. An array before Dim or after Free has no bounds, so any subscript ends the
// program.
[[noreturn]] void RaiseSubscriptError();

template <class T>
class Array {
 public:
  bool Exists() const { return !upper_.empty(); }
  int32_t Dimensions() const { return static_cast<int32_t>(upper_.size()); }
  int32_t UpperBound(int32_t dimension) const {
    // Gives -1 for a dimension the array lacks, so a loop from 0 to the bound runs zero times.
    return dimension >= 0 && dimension < Dimensions() ? upper_[dimension] : -1;
  }
  int32_t Size() const { return static_cast<int32_t>(cells_.size()); }

  T& operator[](int32_t i) { return cells_[Index(i)]; }
  const T& operator[](int32_t i) const { return cells_[Index(i)]; }
  T& operator()(int32_t i, int32_t j) { return cells_[Index(i, j)]; }
  const T& operator()(int32_t i, int32_t j) const { return cells_[Index(i, j)]; }

  const std::vector<T>& Cells() const { return cells_; }

  void Dim(std::vector<int32_t> upper) {
    size_t count = 1;
    for (int32_t u : upper) {
      if (u < 0) RaiseSubscriptError();
      // Bounds are inclusive: 2 and 3 give 3 * 4 = 12 cells.
      count *= static_cast<size_t>(u) + 1;
    }
    upper_ = std::move(upper);
    cells_.assign(count, T{});
  }
  void Free() {
    upper_.clear();
    cells_.clear();
  }

 private:
  size_t Index(int32_t i) const {
    if (upper_.size() != 1 || i < 0 || i > upper_[0]) RaiseSubscriptError();
    return static_cast<size_t>(i);
  }
  size_t Index(int32_t i, int32_t j) const {
    if (upper_.size() != 2 || i < 0 || i > upper_[0] || j < 0 || j > upper_[1]) {
      RaiseSubscriptError();
    }
    // Rows lie one after another: with bounds 2 and 3, (1, 2) is cell 1 * 4 + 2 = 6.
    return static_cast<size_t>(i) * (static_cast<size_t>(upper_[1]) + 1) + static_cast<size_t>(j);
  }

  std::vector<int32_t> upper_;
  std::vector<T> cells_;
};

using StringArray = Array<std::string>;

template <class T>
void DimArray(Array<T>& array, int32_t upper) {
  array.Dim({upper});
}
template <class T>
void DimArray(Array<T>& array, int32_t upper0, int32_t upper1) {
  array.Dim({upper0, upper1});
}
template <class T>
void FreeArray(Array<T>& array) {
  array.Free();
}
