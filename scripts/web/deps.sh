#!/usr/bin/env bash
# Builds the web build's libraries from Debian source packages with emscripten, once per machine, into a cache
# folder named after their versions. Prints the install prefix on its last line.
# Usage: scripts/web/deps.sh   (COURTCALL_WEB_CACHE overrides ~/.cache/courtcall-web)
set -euo pipefail

# Pinned: newer listed versions of zlib and libpng are missing from the mirror.
packages=(
    "libsdl2=2.26.5+dfsg-1"
    "zlib=1:1.2.13.dfsg-1"
    "libpng1.6=1.6.39-2+deb12u5"
    "freetype=2.12.1+dfsg-5+deb12u4"
    "libsdl2-ttf=2.20.1+dfsg-2"
    "libsdl2-image=2.6.3+dfsg-1"
    "libsdl2-mixer=2.6.2+dfsg-2"
    "pugixml=1.13-0.2"
)
# Bump when a recipe below changes what gets built.
recipe=1

export NODE_PATH=/usr/share/nodejs
cache=${COURTCALL_WEB_CACHE:-$HOME/.cache/courtcall-web}
emversion=$(emcc --version | head -1 | sed 's/.* \([0-9][0-9.]*\).*/\1/')
key=$(printf '%s\n' "$emversion" "$recipe" "${packages[@]}" | sha1sum | cut -c1-12)
prefix=$cache/deps-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
log=$work/build.log
echo "Building the web libraries into $prefix (a few minutes, once per machine; log: $log)" >&2

if ! grep -rqs '^Types: deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "apt-get source needs a deb-src line; as root add one beside /etc/apt/sources.list.d/debian.sources" >&2
        exit 1
    fi
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/courtcall-src.sources
    apt-get update -qq
fi
(cd "$work/src" && apt-get source -qq --download-only "${packages[@]}" >>"$log" 2>&1 &&
    for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >>"$log" 2>&1; done)

src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cflags="-O2"
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$cflags"
    -DCMAKE_CXX_FLAGS="$cflags -fexceptions")

cmake_build() { # name source-dir options...
    local name=$1 dir=$2
    shift 2
    echo "-- $name" >&2
    emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >>"$log.$name" 2>&1
    cmake --build "$work/build-$name" -j"$jobs" >>"$log.$name" 2>&1
    cmake --install "$work/build-$name" >>"$log.$name" 2>&1
}

build_sdl() {
    cmake_build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

build_images() {
    echo "-- zlib" >&2
    # Its CMake step renames a header in the source tree: the plain configure, in a copy.
    cp -r "$(src zlib)" "$work/build-zlib"
    (cd "$work/build-zlib" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j"$jobs" libz.a && emmake make install) >>"$log.zlib" 2>&1
    cmake_build png "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$prefix"
    cmake_build freetype "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
}

build_pugixml() {
    cmake_build pugixml "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF
}

build_sdl &
sdl=$!
build_images &
images=$!
build_pugixml
wait "$images"
wait "$sdl"

cmake_build ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
ttf=$!
cmake_build image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
image=$!
cmake_build mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
wait "$ttf"
wait "$image"

printf '%s\n' "${packages[@]}" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
