#!/usr/bin/env bash
# Builds everything once more with AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-asan and runs every test there.  The first fault (a use after free,
# an overflow, undefined behaviour, a leak of our own) fails the test it is in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The fuzz targets carry both sanitizers already and run in the normal pass.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKORVI_SANITIZE=ON -DKORVI_BUILD_BENCH=OFF -DKORVI_BUILD_FUZZ=OFF "$@" >/dev/null
cmake --build build-asan -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers.supp"
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
ctest --test-dir build-asan -j"$(nproc)" --output-on-failure --timeout 900
