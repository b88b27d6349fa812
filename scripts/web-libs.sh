#!/usr/bin/env bash
# Builds every library the game links (SDL2, SDL2_ttf with FreeType, SQLite, Box2D, libogg, Opus,
# opusfile, libpng, zlib) to WebAssembly from Debian's own source packages, once, into a cache folder
# outside the clone keyed by the source versions, the compiler and this script:
#   ${XDG_CACHE_HOME:-~/.cache}/starsums-web/<key>/prefix
# Prints the prefix on its last line. A second run with the same key only checks and prints it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${JOBS:-$(nproc)}

sources=(libsdl2 libsdl2-ttf freetype sqlite3 box2d libogg opus opusfile libpng1.6 zlib libjpeg-turbo)
cache_root=${STARSUMS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/starsums-web}
mkdir -p "$cache_root/src"

# The key: the exact source package files apt would fetch, the compiler's version and this script.
# (asked in an empty folder: apt lists no file it finds already downloaded)
probe=$(mktemp -d)
dsc_list=$(cd "$probe" && apt-get source --print-uris "${sources[@]}" 2>/dev/null \
  | awk '{gsub(/\x27/, "", $2); print $2}' | grep '\.dsc$' | sort || true)
rmdir "$probe"
if [ -z "$dsc_list" ]; then
  echo "web-libs: apt knows no source packages; run scripts/web-deps.sh" >&2
  exit 1
fi
# Raise the recipe number when a change below changes what is built.
recipe=1
key=$( { echo "$dsc_list"; emcc --version | head -1; echo "recipe $recipe"; } | sha256sum | cut -c1-16)
work=$cache_root/$key
prefix=$work/prefix
if [ -f "$work/done" ]; then
  echo "$prefix"
  exit 0
fi

log=$work/log
# A run that stopped part way resumes: each library that was built and installed left its stamp.
mkdir -p "$work/build" "$prefix/include" "$prefix/lib" "$log"
step() { # name function: runs the function once per cache folder, stopping at its first failure
  [ -f "$work/stamp-$1" ] && return 0
  # (a shell of its own: inside a tested command such as `a && b`, bash ignores set -e)
  bash -euo pipefail -c "$2" && touch "$work/stamp-$1"
}
echo "web-libs: building the libraries into $work (logs in $log)" >&2

# (libjpeg-turbo's SIMD parts are x86 and ARM assembly: its portable C is built)
# Fetch and unpack (Debian's patches applied) the sources, once per version.
src=$cache_root/src
(cd "$src" && apt-get source -q "${sources[@]}" >"$log/fetch.txt" 2>&1) || {
  cat "$log/fetch.txt" >&2; exit 1; }
srcdir() { # the unpacked folder of a source package at the version the key names
  local dsc ver up
  dsc=$(echo "$dsc_list" | grep "^$1_")
  ver=${dsc#"$1"_}; ver=${ver%.dsc}; up=${ver%-*}; up=${up#*:}
  echo "$src/$1-$up"
}

flags="-O2"
cmake_lib() { # name source-dir cmake-args...
  local name=$1 dir=$2; shift 2
  emcmake cmake -S "$dir" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_CXX_FLAGS_RELEASE="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" >"$log/$name-configure.txt" 2>&1 || {
      tail -30 "$log/$name-configure.txt" >&2; return 1; }
  cmake --build "$work/build/$name" -j "$jobs" >"$log/$name-build.txt" 2>&1 || {
    tail -30 "$log/$name-build.txt" >&2; return 1; }
  cmake --install "$work/build/$name" >"$log/$name-install.txt" 2>&1
}

cc_lib() { # name include-flags sources...: compiles C sources (side by side) into lib<name>.a
  local name=$1 b=$work/build/$1 inc=$2; shift 2
  mkdir -p "$b"
  export b inc flags
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'o="$b/$(echo "{}" | tr / _).o"; emcc $flags $inc -c "{}" -o "$o"' >>"$log/$name-build.txt" 2>&1 || {
    tail -20 "$log/$name-build.txt" >&2; return 1; }
  emar rcs "$prefix/lib/lib$name.a" "$b"/*.o
}

build_zlib() {
  # zlib, libogg and Opus are C files listed in their sources; their CMake checks do not run (or are
  # incomplete) under the wasm target.
  local d
  d=$(srcdir zlib)
  # (zlib's own CMake renames its zconf.h in the source tree; either name is the same file)
  cp "$d/zlib.h" "$prefix/include/"
  if [ -f "$d/zconf.h" ]; then cp "$d/zconf.h" "$prefix/include/"; else cp "$d/zconf.h.included" "$prefix/include/zconf.h"; fi
  cc_lib z "-I$prefix/include -DHAVE_UNISTD_H -DHAVE_STDARG_H" "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
}
build_png() {
  cmake_lib libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=""
}
build_freetype() {
  cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_jpeg() {
  # CMake's type-size checks misread the wasm target's objects: the sizes are given (wasm32).
  cmake_lib jpeg "$(srcdir libjpeg-turbo)" -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DREQUIRE_SIMD=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
}

build_sdl() {
  cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_ttf() {
  cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}

build_ogg() {
  local d b
  d=$(srcdir libogg)
  mkdir -p "$prefix/include/ogg"
  cat >"$prefix/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
  cp "$d/include/ogg/ogg.h" "$d/include/ogg/os_types.h" "$prefix/include/ogg/"
  cc_lib ogg "-I$prefix/include" "$d/src/bitwise.c" "$d/src/framing.c"
}
build_opus() {
  local d files
  d=$(srcdir opus)
  # The floating-point build's files, as its makefile fragments list them.
  files=$(cd "$d" && awk '
    /^[A-Z0-9_]+ *=/ { name = $1; keep = (name == "OPUS_SOURCES" || name == "OPUS_SOURCES_FLOAT" ||
                    name == "CELT_SOURCES" || name == "SILK_SOURCES" || name == "SILK_SOURCES_FLOAT") }
    keep { for (i = 1; i <= NF; i++) if ($i ~ /\.c$/) print $i }' opus_sources.mk celt_sources.mk silk_sources.mk)
  cc_lib opus "-DOPUS_BUILD -DUSE_ALLOCA -DHAVE_LRINT -DHAVE_LRINTF -I$d/include -I$d/celt -I$d/silk -I$d/silk/float -I$d/src" \
    $(for f in $files; do echo "$d/$f"; done)
  mkdir -p "$prefix/include/opus"
  cp "$d"/include/opus*.h "$prefix/include/opus/"
}
build_opusfile() {
  local d b  # opusfile: its four decoding sources, without the network reader.
  d=$(srcdir opusfile); b=$work/build/opusfile
  mkdir -p "$b" "$prefix/include/opus"
  for f in info internal opusfile stream; do
    emcc $flags -I"$d/include" -I"$prefix/include" -I"$prefix/include/opus" -c "$d/src/$f.c" -o "$b/$f.o"
  done
  emar rcs "$prefix/lib/libopusfile.a" "$b"/*.o
  cp "$d/include/opusfile.h" "$prefix/include/opus/"
}

build_sqlite() {
  # SQLite's single-file source is generated from its tree by native tools (tclsh, the host compiler).
  local d b
  d=$(srcdir sqlite3); b=$work/build/sqlite-amalgamation
  mkdir -p "$b"
  (cd "$b" && "$d/configure" >"$log/sqlite-configure.txt" 2>&1 && make sqlite3.c >"$log/sqlite-amalgamation.txt" 2>&1) || {
    tail -30 "$log/sqlite-amalgamation.txt" >&2; return 1; }
  # One connection per file and no shared memory in the browser: exclusive locking keeps WAL's index in
  # the connection's own memory instead of a mapped file.
  emcc $flags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
}
build_box2d() {
  cmake_lib box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

export work prefix log src flags jobs dsc_list
export -f srcdir cmake_lib cc_lib build_zlib build_png build_freetype build_sdl build_ttf build_ogg build_opus \
  build_opusfile build_sqlite build_box2d build_jpeg
# Independent chains run side by side; SDL's configure (every check links wasm) is the long one.
pids=()
step sdl2 build_sdl & pids+=($!)
{ step zlib build_zlib && step png build_png && step freetype build_freetype; } & pids+=($!)
{ step ogg build_ogg && step opus build_opus && step opusfile build_opusfile; } & pids+=($!)
{ step sqlite build_sqlite && step box2d build_box2d && step jpeg build_jpeg; } & pids+=($!)
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || { echo "web-libs: a library failed to build (logs in $log)" >&2; exit 1; }
step sdl2_ttf build_ttf
# JSON and the image decoder are header-only: the system's headers are copied, so that nothing else
# of /usr/include is seen.
cp -r /usr/include/nlohmann /usr/include/stb "$prefix/include/"
touch "$work/done"
echo "$prefix"
