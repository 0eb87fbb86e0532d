#!/usr/bin/env bash
# Installs the release build under a temporary prefix, then builds the embedding example against the installed files
# alone and runs it, with the installed kzhost beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install build --prefix "$work/prefix" >/dev/null
cmake -S docs/embed -B "$work/embed" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" --log-level=WARNING >/dev/null
cmake --build "$work/embed" >/dev/null
"$work/embed/embed" | tee "$work/embed.out"
grep -q '^SUMMARY:Planning' "$work/embed.out"
"$work/prefix/bin/kzhost" describe >"$work/describe.json"
grep -q '"version": 22' "$work/describe.json"
echo "The installed files build and run the example."
