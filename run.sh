#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor;
# "./run.sh console ARGS..." runs the console package builder instead.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install_packages.sh
tools/setup/build.sh
if [[ "${1:-}" == "console" ]]; then
  shift
  exec build/bin/doruneditor_console "$@"
fi
exec build/bin/doruneditor "$@"
