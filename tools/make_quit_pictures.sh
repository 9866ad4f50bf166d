#!/usr/bin/env bash
# Builds the quit-dialog painter and writes the dialog's pictures into resources/quit/. Run
# from anywhere; needs g++, libjpeg62-turbo-dev and libpng-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$out/make_quit_pictures" "$root/tools/make_quit_pictures.cpp" -ljpeg -lpng
mkdir -p "$root/resources/quit"
"$out/make_quit_pictures" "$root/resources/quit"
