#!/usr/bin/env bash
# Builds the promotion painter and writes the spots' and the social menu's pictures under
# resources/. Run from anywhere; needs g++, libjpeg62-turbo-dev and libpng-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$out/make_promotion_pictures" "$root/tools/make_promotion_pictures.cpp" -ljpeg -lpng
mkdir -p "$root/resources/_QuorzelBasic/as" "$root/resources/_QuorzelBasic/sh" "$root/resources/social"
"$out/make_promotion_pictures" "$root/resources"
