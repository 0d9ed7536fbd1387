#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor;
# "./run.sh console ARGS..." runs the console package builder instead,
# "./run.sh monitor ARGS..." the monitor, "./run.sh framewell ARGS..." the converter.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install_packages.sh
tools/setup/build.sh
if [[ "${1:-}" == "console" ]]; then
  shift
  exec build/bin/doruneditor_console "$@"
fi
if [[ "${1:-}" == "monitor" || "${1:-}" == "framewell" ]]; then
  program="$1"
  shift
  exec "build/bin/$program" "$@"
fi
exec build/bin/doruneditor "$@"
