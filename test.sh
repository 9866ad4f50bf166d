#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test through ctest. Exits non-zero on any failure.
set -euo pipefail
WD_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$WD_ROOT/tools/setup.sh"
wd_install_packages xvfb xauth fonts-droid-fallback
wd_build "$WD_ROOT/build-asan" all -DCMAKE_BUILD_TYPE=Debug -DWD_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$WD_ROOT/build-asan"
ctest --output-on-failure -j "$(nproc)" --timeout 300
