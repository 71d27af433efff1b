#!/bin/sh
# Builds glimmox-artgen natively and rewrites resources/ and screen/GlyphTemplateTable.*
# from the art description. Run from anywhere; commit what it changes.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/artgen"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLIMMOX_BUILD_TESTS=OFF \
  -DGLIMMOX_ONLY='^(screen|tools/artgen)$' >/dev/null
cmake --build "$build" --target glimmox-artgen -j8 >/dev/null
"$build/tools/artgen/glimmox-artgen" "$root"
