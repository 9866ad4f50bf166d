#!/usr/bin/env bash
# Builds the house-interstitial painter and writes the shipped house advert into
# resources/_QuorzelBasic/it/. Run from anywhere; needs g++ and libjpeg62-turbo-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$out/make_house_interstitial" "$root/tools/make_house_interstitial.cpp" -ljpeg
mkdir -p "$root/resources/_QuorzelBasic/it"
"$out/make_house_interstitial" "$root/resources/_QuorzelBasic/it"
