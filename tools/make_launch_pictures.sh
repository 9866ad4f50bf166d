#!/usr/bin/env bash
# Builds the launch-picture painter and writes the shipped launch pictures into
# resources/_QuorzelBasic/pp/. Run from anywhere; needs g++, libjpeg62-turbo-dev and libpng-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$out/make_launch_pictures" "$root/tools/make_launch_pictures.cpp" -ljpeg -lpng
mkdir -p "$root/resources/_QuorzelBasic/pp"
"$out/make_launch_pictures" "$root/resources/_QuorzelBasic/pp"
