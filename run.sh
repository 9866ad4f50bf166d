#!/usr/bin/env bash
# Installs what is missing, builds the game (only) into build/ and starts it.
# Arguments are passed to the game (see ./run.sh --help).
set -euo pipefail
WD_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$WD_ROOT/tools/setup.sh"
wd_install_packages
wd_build "$WD_ROOT/build" whiskerdash -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWD_SANITIZE=OFF
exec "$WD_ROOT/build/app/whiskerdash" "$@"
