#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
#   ./test.sh [ctest options]   the whole suite from build/
#   ./test.sh --sanitize        the storage, model, core and render tests built
#                               into build-asan/ with AddressSanitizer and
#                               UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install_packages.sh
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/.local/share" XDG_CONFIG_HOME="$scratch/.config"
if [[ "${1:-}" == "--sanitize" ]]; then
  shift
  programs=(storage_algo_tests storage_tests model_tests core_tests render_tests)
  if [[ ! -f build-asan/build.ninja ]]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORUN_SANITIZE=ON
  fi
  cmake --build build-asan --parallel "$(nproc)" --target "${programs[@]}"
  # Qt's own libraries are not instrumented; their leaks at exit are not ours.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  labels="^($(IFS='|'; echo "${programs[*]}"))\$"
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L "$labels" "$@"
  exit
fi
tools/setup/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
