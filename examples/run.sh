#!/usr/bin/env bash
# A tour of kzhost on the files of this folder. `make run` builds and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

heading() { printf '\n== %s\n' "$*"; }

# Prints a command, then runs it.
kzhost() {
  printf '\n$ kzhost %s\n' "$*"
  build/bin/kzhost "$@"
}
