#!/usr/bin/env bash
# Installs the release build under a temporary prefix, then builds the embedding example against the installed files
# alone and runs it, with the installed kzhost beside it to read back the document that it saved.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install build --prefix "$work/prefix" >/dev/null
cmake -S docs/embed -B "$work/embed" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" --log-level=WARNING >/dev/null
cmake --build "$work/embed" >/dev/null
(cd "$work" && "$work/embed/embed") | tee "$work/embed.out"
grep -q '^SUMMARY:Planning' "$work/embed.out"
grep -q '^sent.docx: Dear Ada,' "$work/embed.out"
# What the example saved is a DOCX file that the installed kzhost reads back.
"$work/prefix/bin/kzhost" doc text "$work/sent.docx" | grep -q '^Dear Ada,$'
"$work/prefix/bin/kzhost" describe >"$work/describe.json"
grep -q '"version": 22' "$work/describe.json"
echo "The installed files build and run the example."
