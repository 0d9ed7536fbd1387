#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor;
# "./run.sh console ARGS..." runs the console package builder instead,
# "./run.sh monitor", "./run.sh framewell ARGS..." and "./run.sh nodewright"
# the monitor, the still-picture converter and the terminal configuration tool.
# The build happens in the project's folder; the program runs in the folder
# run.sh was started from, so relative paths in ARGS mean what they say there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup/install_packages.sh"
"$root/tools/setup/build.sh"
bin="$root/build/bin"
case "${1:-}" in
  console)
    shift
    exec "$bin/doruneditor_console" "$@"
    ;;
  monitor | framewell | nodewright)
    program="$1"
    shift
    exec "$bin/$program" "$@"
    ;;
esac
exec "$bin/doruneditor" "$@"
