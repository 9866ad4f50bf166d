#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are missing.
# As root it calls apt-get; otherwise it prints the one install line and stops.
WD_PACKAGES=(cmake ninja-build g++ pkg-config libsqlite3-dev libcurl4-openssl-dev libpng-dev
  libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libsdl2-dev libepoxy-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev openssl)

wd_install_packages() {
  local missing=()
  local p
  for p in "${WD_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null \
      || { apt-get update >/dev/null && apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null; } \
      || { echo "apt-get failed for: ${missing[*]}" >&2; exit 1; }
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# wd_build <build-dir> <target> [cmake options...]; the target "all" builds everything.
wd_build() {
  local dir=$1 target=$2; shift 2
  cmake -S "$WD_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || exit 1
  cmake --build "$dir" -j "$(nproc)" --target "$target" || exit 1
}
