#!/usr/bin/env bash
# Formatting (clang-format) and naming (clang-tidy, .clang-tidy) over every C++ source of the repository.
# Usage: scripts/check-style.sh BUILD_DIR   (BUILD_DIR configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=$(nproc)

echo "-- clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "-- clang-tidy (naming)"
[ -f "$build/compile_commands.json" ] || { echo "check-style: no $build/compile_commands.json"; exit 1; }
# Only files the build compiles: generated and web-only sources have no compile command here.
python3 - "$build" <<'PY' | xargs -0 -P"$jobs" -n8 clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option 2>/dev/null
import json, os, sys
root = os.getcwd()
seen = set()
for entry in json.load(open(os.path.join(sys.argv[1], "compile_commands.json"))):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path.split(os.sep)[0] in ("core", "engine", "nrbf", "app", "tools") and path not in seen:
        seen.add(path)
        sys.stdout.write(path + "\0")
PY
echo "check-style: formatting and naming clean"
