#!/usr/bin/env bash
# Draws the colour and font dialogs' pictures of the shipped skins with
# ImageMagick: the up and down arrows of the spin boxes and the combo box,
# normal and disabled. They are drawn at twice their size at screen factor 1.0
# and scaled down by the style sheet. The pictures are kept in the repository
# (data/skin/<skin>/Pickers/images).
#   tools/resources/make_pickers_pictures.sh [data/skin]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$top/data/skin}

# arrows <skin> <normal colour> <disabled colour>
arrows() {
    local dir=$out/$1/Pickers/images
    mkdir -p "$dir"
    local -A colour=([normal]=$2 [disabled]=$3)
    local state suffix
    for state in normal disabled; do
        suffix=""
        [ "$state" = disabled ] && suffix=_disabled
        convert -size 16x10 xc:none -fill "${colour[$state]}" -stroke none \
            -draw "polygon 1,9.5 8,1.5 15,9.5" -strip "PNG32:$dir/arrow_up$suffix.png"
        convert -size 16x10 xc:none -fill "${colour[$state]}" -stroke none \
            -draw "polygon 1,0.5 8,8.5 15,0.5" -strip "PNG32:$dir/arrow_down$suffix.png"
    done
}

arrows default '#c9ccd1' '#5f646c'
arrows silver '#4a4f56' '#b3b8bf'
