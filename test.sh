#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
#   ./test.sh [ctest options]   the whole suite from build/
#   ./test.sh --sanitize        every test program built into build-asan/ with
#                               AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install_packages.sh
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/.local/share" XDG_CONFIG_HOME="$scratch/.config"
if [[ "${1:-}" == "--sanitize" ]]; then
  shift
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORUN_SANITIZE=ON > /dev/null
  cmake --build build-asan --parallel "$(nproc)"
  # Qt's own libraries are not instrumented; their leaks at exit are not ours.
  # tools/sanitize/PROGRAM.asan adds options for one program (ASan reads it by
  # the program's name). preview_web_tests.asan: Qt WebEngine, which only that
  # program loads, deletes an object of its own through a smaller type when a
  # page closes (88 bytes made, 24 deleted, no frame of ours); ASan has no
  # suppression by library for that report, so that program runs without it.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:include_if_exists='$PWD/tools/sanitize/%b.asan'"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" "$@"
  exit
fi
tools/setup/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
