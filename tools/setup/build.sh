#!/usr/bin/env bash
# Configures and builds the whole tree into build/ with Ninja. Configuring
# again is quick when nothing changed and picks up folders added since.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --parallel "$(nproc)"
