#!/usr/bin/env bash
# The web build's tests, run by ./test: builds the game for the browser (scripts/web/build.sh), then in headless
# Chromium as a phone runs the automation scripts in the page and a career by touch, online, after a reload and
# offline (driver.js). Skipped, with a message, only where emscripten or Chromium cannot be installed.
# Figures go to build-web/web-figures.json, the phone's screenshots to build-web/shots/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh

mkdir -p build-web
if ! (ensure_packages "${courtcall_web_packages[@]}" "${courtcall_web_test_packages[@]}") >build-web/install.log 2>&1; then
    echo "web tests SKIPPED: emscripten or Chromium cannot be installed here (see build-web/install.log)"
    exit 0
fi
scripts/web/build.sh
if ! command -v npm >/dev/null; then
    echo "web tests need npm (it comes with node)"
    exit 1
fi
(cd tests/web && { [ -d node_modules/puppeteer-core ] && [ node_modules/.package-lock.json -nt package-lock.json ] ||
    npm ci --no-audit --no-fund --loglevel=error; })

# Scripts that play whole matches take long in a software-rendered page; those that only visit screens, and one
# match with a decision, keep the run short. The e2e scripts are left to the desktop suites.
scripts=engine-demo,fouls-decision,interview-hub,screens-first-run,screens-hub,screens-settings,services-language,services-logs,services-scenes
node tests/web/driver.js --site build-web/site --profile build-web/chromium-profile --shots build-web/shots \
    --scripts "$scripts" --figures build-web/web-figures.json

# The desktop build's frame time on the match screen, in the same run, for the README's comparison.
if [ -x build/app/courtcall ] && command -v xvfb-run >/dev/null; then
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" build/app/courtcall --frame-stats --seed 1 \
        --developer-tools --data-dir build-web/desktop-frames --fresh-data --script tests/web/match-frames.txt | grep -E "per frame" ||
        true
fi
