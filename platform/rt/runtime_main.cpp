// RuntimeMain: the libraries start in a fixed order before the program's entry runs.
#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/rt/runtime.h"
#include "platform/std/stdlib.h"

namespace {

// The program's entry as recorded by RuntimeMain; RtMain calls it once.
EntryStubFunction programEntry = nullptr;

int32_t RtMain() {
  return programEntry();
}

}  // namespace

int32_t RuntimeMain(InstanceHandle instance, InstanceHandle previous,
                    const std::string& commandLine, int32_t showCommand,
                    ProgramMainFunction codeStart, EntryStubFunction entryStub, int32_t reserved1,
                    int32_t reserved2) {
  programEntry = entryStub;
  GfxLibraryStart();
  RtAtQuit(GfxLibraryClose);
  GuiLibraryStart();
  RtAtQuit(GuiLibraryClose);
  StdLibraryStart();
  RtAtQuit(StdLibraryClose);
  return RtMain();
}
