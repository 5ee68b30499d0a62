#!/usr/bin/env bash
# Renders the PNG pictures from their SVG sources: resources/render.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: render.sh BUILD_DIR}"
cmake --build "$build" --target brovin_render_picture
tool="$build/widgets/brovin_render_picture"
# The PNGs are the pictures as installed; the program shows the raw copies, which need no
# decoding (and no PNG library) at start-up.
for format in png rgba; do
  QT_QPA_PLATFORM=offscreen "$tool" "$here/brovin.svg" "$here/brovin-64.$format" 64 64
  QT_QPA_PLATFORM=offscreen "$tool" "$here/umbrella.svg" "$here/umbrella.$format" 40 42
done
