#!/usr/bin/env bash
# Runs clang-tidy with the project's settings on the release build's sources, a folder at a time:
#   tidy.sh [FOLDER...]    (default: src host tests)
#
# The checks are those of clang 16, the project's other compiler: older ones cannot read the standard library's
# ranges. The release build may be compiled by GCC, whose own options clang does not know, so the checks read a copy
# of its compile database without them. At most TIDY_JOBS (4) files are checked at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
database=$build/tidy
[[ -f $build/compile_commands.json ]] || { echo "tidy.sh: build the release first (make build-release)" >&2; exit 1; }
mkdir -p "$database"
sed -E 's/ -f(no-)?gnu-unique| -Wno-(restrict|stringop-overflow|stringop-overread|maybe-uninitialized)//g' \
  "$build/compile_commands.json" >"$database/compile_commands.json"

folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(src host tests)
status=0
for folder in "${folders[@]}"; do
  echo "== $folder"
  run-clang-tidy-16 -p "$database" -j "${TIDY_JOBS:-4}" -quiet "$PWD/${folder%/}/" || status=1
done
exit $status
