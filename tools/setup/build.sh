#!/usr/bin/env bash
# Configures and builds the whole tree into build/ with Ninja. Configuring
# again is quick when nothing changed and picks up folders and files added
# since.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
# Qt's moc step does not notice headers that joined a library after its first
# run; when the set of headers changes, let every moc step run again.
headers="$(cd "$root" && find src apps tests bench -name '*.h' | sort | md5sum)"
if [[ "$(cat "$build/.headers" 2>/dev/null)" != "$headers" ]]; then
  find "$build" -path '*_autogen/timestamp' -delete
  printf '%s' "$headers" > "$build/.headers"
fi
cmake --build "$build" --parallel "$(nproc)"
