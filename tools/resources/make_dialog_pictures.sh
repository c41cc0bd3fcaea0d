#!/usr/bin/env bash
# Draws the framework dialogs' pictures: the product's about pictures (one per
# language), each shipped skin's about picture (without words, so it suits
# every language), its message icons and its waiting animations. The pictures
# are kept in the repository, so the build needs neither this script nor
# ImageMagick, which joins the animation frames into GIF files.
#   tools/resources/make_dialog_pictures.sh [build folder]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target vt_dialogart
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

QT_QPA_PLATFORM=offscreen "$build/tools/bin/vt_dialogart" "$top/data" "$frames"

for skin in default silver; do
    images=$top/data/skin/$skin/Dialogs/images
    mkdir -p "$images"
    # 16 frames: the bar runs one stripe in 0.8 s, the wheel turns once in 1.28 s.
    convert -delay 5 -loop 0 "$frames/$skin"/bar_*.png -layers OptimizePlus "$images/waiting_bar.gif"
    convert -delay 8 -loop 0 "$frames/$skin"/wheel_*.png -layers OptimizePlus "$images/waiting_wheel.gif"
done
