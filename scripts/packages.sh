# Shared by ./run, ./test and .ci/run: installs the Debian packages that are missing.
# Usage: ensure_packages pkg...

courtcall_build_packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libsdl2-mixer-dev libpugixml-dev fonts-dejavu-core)
courtcall_test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3)
# The web build: emscripten, the source packages' tools, the fonts it packs; chromium for its tests (npm comes
# with node).
courtcall_web_packages=(emscripten dpkg-dev fonts-dejavu-core)
courtcall_web_test_packages=(chromium)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            printf '%s\n' "$pkg"
        fi
    done
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    local line="apt-get install -y --no-install-recommends ${missing[*]}"
    local runner=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            runner=(sudo)
        else
            echo "Missing packages: ${missing[*]}"
            echo "Install them as root, then run this again:"
            echo "  sudo apt-get update && sudo $line"
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${runner[@]}" apt-get update -qq
    "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_jobs() {
    local n
    n=$(nproc 2>/dev/null || echo 2)
    [ "$n" -gt 8 ] && n=8
    echo "$n"
}
