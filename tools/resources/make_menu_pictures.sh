#!/usr/bin/env bash
# Draws the check marks of the menus the player fills as it plays (tracks,
# titles, chapters, deinterlacing, audio channel and device) for the shipped
# skins with ImageMagick: in the skin's accent, and white on a selected row.
# They are drawn at twice their size at screen factor 1.0 and scaled down by
# the style sheet. The pictures are kept in the repository
# (data/skin/<skin>/PlayMenus/images).
#   tools/resources/make_menu_pictures.sh [data/skin]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$top/data/skin}

# marks <skin> <accent>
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
}

marks default '#2f8fe0'
marks silver '#d8752b'
