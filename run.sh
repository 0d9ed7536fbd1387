#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor;
# "./run.sh console ARGS..." runs the console package builder instead,
# "./run.sh monitor", "./run.sh framewell ARGS..." and "./run.sh nodewright"
# the monitor, the still-picture converter and the terminal configuration tool.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install_packages.sh
tools/setup/build.sh
case "${1:-}" in
  console)
    shift
    exec build/bin/doruneditor_console "$@"
    ;;
  monitor | framewell | nodewright)
    program="$1"
    shift
    exec "build/bin/$program" "$@"
    ;;
esac
exec build/bin/doruneditor "$@"
