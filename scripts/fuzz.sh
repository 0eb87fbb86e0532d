#!/usr/bin/env bash
# Runs the fuzzers of build/fuzz, or replays what they once found.
#
#   scripts/fuzz.sh run SECONDS JOBS [NAME...]   fuzz each for SECONDS, JOBS at a time; the corpus of each starts
#                                                from the seeds that the fuzzer writes, and grows in build/fuzz/corpus
#   scripts/fuzz.sh replay                       run each fuzzer once on its seeds and on fuzz/regressions/NAME/*
#
# When FUZZ_SAMPLES names a folder of real files, its docx/ feed the document fuzzer, whole and part by part, and its
# ics/ feed the iCalendar one, beside the seeds.
#
# A finding is left in build/fuzz/findings/NAME/. Once its cause is fixed, keep it as fuzz/regressions/NAME/<what it is>.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
names() { for program in "$build"/bin/fuzz_*; do basename "$program" | sed 's/^fuzz_//'; done; }

# Writes the fuzzer's seeds into an empty folder.
seed() {
  local name=$1 folder=$2
  mkdir -p "$folder"
  [ -z "$(ls -A "$folder")" ] || return 0
  local scratch
  scratch=$(mktemp -d)
  KZ_FUZZ_SEEDS="$folder" "$build/bin/fuzz_$name" -runs=0 -artifact_prefix="$scratch/" "$scratch" >/dev/null 2>&1
  rm -rf "$scratch"
}

# Adds the samples that suit the fuzzer, with the selector byte that it reads first.
add_samples() {
  local name=$1 folder=$2
  [ -n "${FUZZ_SAMPLES:-}" ] || return 0
  case $name in
    document)
      # The document fuzzer's selector: 0 to 3 replace the body, styles, numbering or a header of its own package;
      # 5 takes a whole package.
      python3 - "$FUZZ_SAMPLES/docx" "$folder" <<'EOF'
import pathlib, sys, zipfile
parts = {"word/document.xml": 0, "word/styles.xml": 1, "word/numbering.xml": 2}
source, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for sample in sorted(source.glob("*.docx")):
    (target / f"sample-{sample.stem}").write_bytes(b"\x05" + sample.read_bytes())
    try:
        with zipfile.ZipFile(sample) as package:
            for entry in package.namelist():
                choice = parts.get(entry, 3 if entry.startswith("word/header") else None)
                if choice is not None:
                    part = entry.replace("/", "-")
                    (target / f"sample-{sample.stem}-{part}").write_bytes(bytes([choice]) + package.read(entry))
    except (zipfile.BadZipFile, OSError, RuntimeError, NotImplementedError):
        pass  # a damaged sample still goes in whole
EOF
      ;;
    icalendar)
      for sample in "$FUZZ_SAMPLES"/ics/*.ics; do cp "$sample" "$folder/sample-$(basename "$sample" .ics)"; done
      ;;
  esac
}

run_one() {
  local name=$1 seconds=$2
  local corpus=$build/corpus/$name findings=$build/findings/$name
  seed "$name" "$corpus"
  add_samples "$name" "$corpus"
  mkdir -p "$findings" "$build/logs"
  # One child process at a time, which starts again after a finding, so that the whole time is used.
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -fork=1 -ignore_crashes=1 \
    -artifact_prefix="$findings/" "$corpus" >"$build/logs/$name.log" 2>&1 || true
  local found
  found=$(find "$findings" -type f | wc -l)
  local progress
  progress=$(grep -o '#[0-9]*: cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$build/logs/$name.log" | tail -1 |
    sed -E 's/#([0-9]*): cov: ([0-9]*) ft: [0-9]* corp: ([0-9]*)/\1 runs, cov \2, \3 in the corpus/')
  echo "$name: ${progress:-no runs}, $found findings in $findings"
}

case "${1:-}" in
  run)
    seconds=$2 jobs=$3
    shift 3
    selected=("$@")
    [ ${#selected[@]} -gt 0 ] || mapfile -t selected < <(names)
    export build
    export -f seed add_samples run_one
    printf '%s\n' "${selected[@]}" | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"
    ;;
  replay)
    failed=0
    for name in $(names); do
      seeds=$(mktemp -d)
      seed "$name" "$seeds"
      inputs=("$seeds"/*)
      [ -d "fuzz/regressions/$name" ] && inputs+=("fuzz/regressions/$name"/*)
      if "$build/bin/fuzz_$name" -timeout=30 "${inputs[@]}" >"$seeds.log" 2>&1; then
        echo "$name: ${#inputs[@]} inputs replayed"
      else
        echo "$name: failed" && tail -40 "$seeds.log" && failed=1
      fi
      rm -rf "$seeds" "$seeds.log"
    done
    exit $failed
    ;;
  *) echo "usage: $0 run SECONDS JOBS [NAME...] | replay" >&2 && exit 2 ;;
esac
