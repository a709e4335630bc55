#!/usr/bin/env bash
# Runs the libFuzzer targets of the record readers (fuzz/fuzz_*.cpp), built
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [--seconds N] [--bin DIR] [--smoke] [target ...]
#
#   --seconds N  run time of each target (default 60)
#   --bin DIR    take the targets built in DIR (the main build puts them in
#                build/fuzz); by default they are built here in build-fuzz/
#   --smoke      the short run of the test command: 3 seconds per target and
#                a throw-away corpus
#   target       pipe_record, loss_string, database_sections,
#                database_rewrite, unit_preferences, field_readers, model_file (default:
#                every target)
#
# Seeds come from fuzz/seeds/, data/ and the test fixtures.  A longer run
# keeps what it found in build-fuzz/corpus/<target>, so the next run starts
# from there.  A fault stops the run: its input is kept in the work folder
# named in the report, and the script fails.  Without clang the script says
# so and exits with 77 (the test command reports the test as skipped).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

seconds=60
bin=""
smoke=0
targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --bin) bin="$2"; shift 2 ;;
    --smoke) smoke=1; seconds=3; shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if ((${#targets[@]} == 0)); then
  targets=(pipe_record loss_string database_sections database_rewrite unit_preferences field_readers model_file
           preference_sections)
fi

if [[ -z "$bin" ]]; then
  clangxx="$(command -v clang++ || command -v clang++-14 || true)"
  if [[ -z "$clangxx" ]]; then
    echo "clang++ is not installed: the fuzz targets are not built (scripts/install-deps.sh installs it)."
    exit 77
  fi
  bin="$root/build-fuzz"
  cmake -S "$root/fuzz" -B "$bin" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" >/dev/null
  cmake --build "$bin" -j"${KORVI_FUZZ_JOBS:-6}"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/korvi-fuzz-XXXXXX")"
if ((smoke)); then trap 'rm -rf "$work"' EXIT; fi

# Seed folders: the committed seeds plus inputs taken from data/ and the
# test fixtures.
seeds="$work/seeds"
mkdir -p "$seeds"
for t in pipe_record loss_string unit_preferences database model_file preference_sections; do
  mkdir -p "$seeds/$t"
  cp "$root/fuzz/seeds/$t/"* "$seeds/$t/" 2>/dev/null || true
done
n=0
while IFS= read -r line || [[ -n "$line" ]]; do
  n=$((n + 1))
  printf '%s' "${line%$'\r'}" > "$seeds/pipe_record/fixture_$n.txt"
done < "$root/tests/model/pipes/fixtures/pipe_old_records.txt"
for f in "$root"/data/databases/*.dat; do
  cp "$f" "$seeds/database/"
  # Each section on its own, cut to its first ten items.
  awk -v dir="$seeds/database" -v base="$(basename "$f")" '
    /^[[:space:]]*\[/ { if (out) close(out); s++; out = dir "/" base "_section" s ".txt"; left = -1 }
    out && left != 0 { printf "%s\n", $0 > out; if ($0 ~ /^Number=/) left = 11; if (left > 0) left-- }
  ' "$f"
done
cp "$root/data/databases/fittings_library.txt" "$seeds/database/" 2>/dev/null || true
# The model file reader starts from the sample models.
cp "$root"/data/examples/*.krv "$seeds/model_file/" 2>/dev/null || true

seed_of() {
  case "$1" in
    database_*) echo database ;;
    field_readers) echo pipe_record ;;
    *) echo "$1" ;;
  esac
}
# Database files are long: their inputs are kept short enough for many runs
# (each section has a short seed of its own).
max_len_of() {
  case "$1" in
    database_*) echo "-max_len=8192" ;;
    *) echo "-max_len=16384" ;;
  esac
}

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
failed=0
for t in "${targets[@]}"; do
  exe="$bin/fuzz_$t"
  if [[ ! -x "$exe" ]]; then
    echo "fuzz_$t: not built in $bin"
    failed=1
    continue
  fi
  if ((smoke)); then corpus="$work/corpus/$t"; else corpus="$bin/corpus/$t"; fi
  mkdir -p "$corpus" "$work/faults/$t"
  log="$work/fuzz_$t.log"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$(max_len_of "$t")" \
      -artifact_prefix="$work/faults/$t/" "$corpus" "$seeds/$(seed_of "$t")" >"$log" 2>&1; then
    runs="$(grep -o 'Done [0-9]* runs' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')"
    echo "fuzz_$t: $runs inputs in ${seconds} s, no fault"
  else
    echo "fuzz_$t: FAULT (input and log kept in $work/faults/$t)"
    tail -40 "$log"
    cp "$log" "$work/faults/$t/"
    failed=1
    trap - EXIT
  fi
done
exit "$failed"
