#!/usr/bin/env bash
# Runs the fuzzers of build/fuzz, or replays what they once found.
#
#   scripts/fuzz.sh run SECONDS JOBS [NAME...]   fuzz each for SECONDS, JOBS at a time; the corpus of each starts
#                                                from the seeds that the fuzzer writes, and grows in build/fuzz/corpus
#   scripts/fuzz.sh replay                       run each fuzzer once on its seeds and on fuzz/regressions/NAME/*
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

run_one() {
  local name=$1 seconds=$2
  local corpus=$build/corpus/$name findings=$build/findings/$name
  seed "$name" "$corpus"
  mkdir -p "$findings" "$build/logs"
  # One child process at a time, which starts again after a finding, so that the whole time is used.
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -fork=1 -ignore_crashes=1 \
    -artifact_prefix="$findings/" "$corpus" >"$build/logs/$name.log" 2>&1 || true
  local found
  found=$(find "$findings" -type f | wc -l)
  echo "$name: $(grep -o 'cov: [0-9]*' "$build/logs/$name.log" | tail -1), $found findings in $findings"
}

case "${1:-}" in
  run)
    seconds=$2 jobs=$3
    shift 3
    selected=("$@")
    [ ${#selected[@]} -gt 0 ] || mapfile -t selected < <(names)
    export build
    export -f seed run_one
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
