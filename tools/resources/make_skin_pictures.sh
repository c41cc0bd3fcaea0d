#!/usr/bin/env bash
# Draws the picture sets of the shipped skins with ImageMagick. The pictures
# are kept in the repository (data/skin/<skin>/...), so the build does not
# need ImageMagick; run this again after changing a colour or a shape.
#   tools/resources/make_skin_pictures.sh [data/skin]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$top/data/skin}

# skin <name> <face> <face-hover> <face-pressed> <edge> <glyph> <accent> <accent-dark> <panel-top> <panel-bottom>
skin() {
    local name=$1 face=$2 faceHover=$3 facePressed=$4 edge=$5 glyph=$6 accent=$7 accentDark=$8 top=$9 bottom=${10}
    local img=$out/$name/images fw=$out/$name/Framework
    mkdir -p "$img" "$fw"

    # Push buttons, 24x24 with 4-pixel rounded corners (drawn as border images).
    local state f
    for state in normal hover pressed disabled; do
        case $state in normal) f="$face" ;; hover) f="$faceHover" ;; pressed) f="$facePressed" ;; disabled) f="$top" ;; esac
        convert -size 24x24 xc:none -fill "$f" -stroke "$edge" -strokewidth 1 \
            -draw "roundrectangle 0.5,0.5 23.5,23.5 4,4" "$img/button_$state.png"
    done
    convert -size 24x24 xc:none -fill "$accent" -stroke "$accentDark" -strokewidth 1 \
        -draw "roundrectangle 0.5,0.5 23.5,23.5 4,4" "$img/button_default.png"

    # Check boxes and radio buttons, 16x16.
    convert -size 16x16 xc:none -fill "$face" -stroke "$edge" -draw "roundrectangle 1,1 14,14 2,2" "$img/check_off.png"
    convert -size 16x16 xc:none -fill "$accent" -stroke "$accentDark" -draw "roundrectangle 1,1 14,14 2,2" \
        -stroke white -strokewidth 2 -fill none -draw "polyline 4,8 7,11 12,5" "$img/check_on.png"
    convert -size 16x16 xc:none -fill "$face" -stroke "$edge" -draw "circle 7.5,7.5 7.5,1" "$img/radio_off.png"
    convert -size 16x16 xc:none -fill "$face" -stroke "$edge" -draw "circle 7.5,7.5 7.5,1" \
        -fill "$accent" -stroke none -draw "circle 7.5,7.5 7.5,4" "$img/radio_on.png"

    # Sliders: a groove, the played part and a round handle.
    convert -size 12x4 xc:"$edge" "$img/slider_groove.png"
    convert -size 12x4 xc:"$accent" "$img/slider_played.png"
    convert -size 14x14 xc:none -fill "$glyph" -stroke "$accentDark" -draw "circle 6.5,6.5 6.5,1" "$img/slider_handle.png"

    # Play bar buttons, 36x36 (play 44x44), three states each.
    local sz c
    for state in normal hover pressed; do
        case $state in normal) c="$glyph" ;; hover) c="$accent" ;; pressed) c="$accentDark" ;; esac
        convert -size 44x44 xc:none -fill "$c" -draw "circle 21.5,21.5 21.5,1" \
            -fill "$bottom" -draw "polygon 17,13 17,31 31,22" "$img/play_$state.png"
        convert -size 44x44 xc:none -fill "$c" -draw "circle 21.5,21.5 21.5,1" \
            -fill "$bottom" -draw "rectangle 15,13 19,30" -draw "rectangle 24,13 28,30" "$img/pause_$state.png"
        sz=36x36
        convert -size $sz xc:none -fill "$c" -draw "rectangle 11,11 24,24" "$img/stop_$state.png"
        convert -size $sz xc:none -fill "$c" -draw "rectangle 9,10 11,25" -draw "polygon 26,10 26,25 13,17.5" "$img/prev_$state.png"
        convert -size $sz xc:none -fill "$c" -draw "rectangle 24,10 26,25" -draw "polygon 9,10 9,25 22,17.5" "$img/next_$state.png"
        convert -size $sz xc:none -stroke "$c" -strokewidth 2 -fill none \
            -draw "polyline 9,14 9,9 14,9" -draw "polyline 21,9 26,9 26,14" \
            -draw "polyline 26,21 26,26 21,26" -draw "polyline 14,26 9,26 9,21" "$img/fullscreen_$state.png"
        convert -size $sz xc:none -fill "$c" -draw "polygon 8,14 12,14 18,9 18,26 12,21 8,21" \
            -stroke "$c" -strokewidth 2 -fill none -draw "arc 15,12 25,23 -50,50" "$img/speaker_on_$state.png"
        convert -size $sz xc:none -fill "$c" -draw "polygon 8,14 12,14 18,9 18,26 12,21 8,21" \
            -stroke "$c" -strokewidth 2 -draw "line 21,14 27,21" -draw "line 27,14 21,21" "$img/speaker_off_$state.png"
        convert -size $sz xc:none -stroke "$c" -strokewidth 2 -fill none \
            -draw "roundrectangle 7,11 28,26 2,2" -draw "circle 17.5,18.5 17.5,14.5" -draw "line 12,10 16,10" \
            "$img/snapshot_$state.png"
    done

    # Background: the play bar's gradient. (The window kit's pictures come
    # from make_windowkit_pictures.sh.)
    convert -size 8x64 gradient:"$top"-"$bottom" "$img/controlpanel_bg.png"

    # Framework pictures: large icon and start page (the about picture is drawn
    # by make_dialog_pictures.sh).
    convert -size 64x64 xc:none -fill "$accentDark" -draw "roundrectangle 2,2 61,61 12,12" \
        -fill "$accent" -draw "roundrectangle 2,2 61,55 12,12" \
        -fill white -draw "polygon 24,17 24,47 48,32" "$fw/appLarge.png"
    convert -size 640x360 radial-gradient:"$top"-"$bottom" \
        -fill "rgba(255,255,255,0.12)" -draw "circle 320,180 320,100" \
        -fill "rgba(255,255,255,0.55)" -draw "polygon 295,140 295,220 365,180" \
        "$fw/initpreview.png"
}

#     name    face      hover     pressed   edge      glyph     accent    accent-dk panel-top panel-bottom
skin default '#3a3d43' '#4a4e56' '#2a2c30' '#1c1d20' '#e6e8eb' '#2f8fe0' '#1c64a8' '#2d3036' '#1b1c1f'
skin silver  '#f4f5f7' '#ffffff' '#d9dce1' '#a9aeb6' '#3b3f45' '#d8752b' '#a5531a' '#eceef1' '#cfd3d9'

# 8-bit colour and no metadata keeps the packages small and the files stable.
# The dialogs' pictures come from make_dialog_pictures.sh and keep theirs.
find "$out" -name '*.png' ! -path '*/Dialogs/*' ! -path '*/Framework/about.png' \
    -exec mogrify -strip -depth 8 -define png:compression-level=9 {} +
