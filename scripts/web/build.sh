#!/usr/bin/env bash
# Installs emscripten if missing, builds the web libraries once per machine (scripts/web/deps.sh) and the game
# with its page into build-web/ (served from build-web/site/).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh

ensure_packages "${courtcall_web_packages[@]}"
export NODE_PATH=/usr/share/nodejs
prefix=$(scripts/web/deps.sh | tail -1)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build build-web -j"$(build_jobs)" --target courtcall_site
