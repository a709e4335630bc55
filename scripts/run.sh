#!/usr/bin/env bash
# Installs what is missing, builds Korvi and starts it with the example model
# data/examples/example.krv.  Without a display it runs under xvfb-run and
# says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
MODEL="data/examples/example.krv"
ARGS=()
[[ -f "$MODEL" ]] && ARGS+=("$MODEL")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: running Korvi under a virtual X server (xvfb-run)."
  echo "To take a picture of the main window instead:"
  echo "  xvfb-run -a build/ui/korvi --screenshot=korvi.png ${ARGS[*]:-}"
  exec xvfb-run -a build/ui/korvi "${ARGS[@]}" "$@"
fi
exec build/ui/korvi "${ARGS[@]}" "$@"
