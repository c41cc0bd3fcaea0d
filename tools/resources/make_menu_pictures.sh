#!/usr/bin/env bash
# Draws the check marks of the menus (the ones the player fills as it plays:
# tracks, titles, chapters, deinterlacing, audio channel and device; the skin
# and language choosers) and the submenu arrows for the shipped skins with
# ImageMagick: marks in the skin's accent, arrows in its secondary text colour,
# both white on a selected row.
# They are drawn at twice their size at screen factor 1.0 and scaled down by
# the style sheet. The pictures are kept in the repository
# (data/skin/<skin>/PlayMenus/images).
#   tools/resources/make_menu_pictures.sh [data/skin]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$top/data/skin}

# marks <skin> <accent> <arrow colour>
marks() {
    local dir=$out/$1/PlayMenus/images
    mkdir -p "$dir"
    local -A colour=([menu_check]=$2 [menu_check_selected]='#ffffff')
    local name
    for name in menu_check menu_check_selected; do
        convert -size 28x28 xc:none -fill none -stroke "${colour[$name]}" -strokewidth 3.5 \
            -draw "stroke-linecap round stroke-linejoin round polyline 6,15 11.5,20.5 22,8" \
            -strip "PNG32:$dir/$name.png"
    done
    local -A arrow=([menu_arrow]=$3 [menu_arrow_selected]='#ffffff')
    for name in menu_arrow menu_arrow_selected; do
        convert -size 18x18 xc:none -fill none -stroke "${arrow[$name]}" -strokewidth 2.5 \
            -draw "stroke-linecap round stroke-linejoin round polyline 6,3 12,9 6,15" \
            -strip "PNG32:$dir/$name.png"
    done
}

marks default '#2f8fe0' '#9aa0a8'
marks silver '#d8752b' '#686e76'
