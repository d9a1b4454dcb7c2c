#!/usr/bin/env bash
# Checks that a program holds none of the test seams of names.txt among its symbols.
# Usage: check_no_seams.sh NM PROGRAM   (NM: the nm of the program's toolchain)
# The program must keep its symbol table: a stripped program cannot be checked and fails.
set -uo pipefail
nm_tool=$1
program=$2
list=$(dirname "${BASH_SOURCE[0]}")/names.txt

if ! symbols=$("$nm_tool" -C "$program" 2>&1); then
  echo "check_no_seams: cannot read the symbols of $program: $symbols" >&2
  exit 1
fi
# A symbol every program of ours holds: without it the listing is not what this check reads.
if ! grep -q 'DispatchQueuedMessages(' <<<"$symbols"; then
  echo "check_no_seams: $program shows no symbols of the platform (stripped?)" >&2
  exit 1
fi

found=0
while read -r name; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  pattern="(^|[^A-Za-z0-9_:])${name}"
  [[ "$name" == *:: ]] || pattern+="([^A-Za-z0-9_:]|$)"
  if hits=$(grep -E -- "$pattern" <<<"$symbols"); then
    echo "check_no_seams: $(basename "$program") holds the test seam $name:" >&2
    sed 's/^/  /' <<<"$hits" | head -5 >&2
    found=1
  fi
done <"$list"
if ((found)); then exit 1; fi
echo "check_no_seams: $(basename "$program") holds no test seam"
