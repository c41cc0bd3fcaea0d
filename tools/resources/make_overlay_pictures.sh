#!/usr/bin/env bash
# Draws the full-screen advertising overlay's pictures with ImageMagick: the
# installed picture per language (data/adsource/<lang>.png, 180x70, shown
# until one has been downloaded) and, in each skin, the overlay's corner
# button and the preferences dialog's list arrows. The pictures are kept in
# the repository, so the build does not need ImageMagick; run this again
# after changing a colour, a shape or a word.
#   tools/resources/make_overlay_pictures.sh [data]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=${1:-$top/data}
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
book=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
cjk=/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf

# The overlay's words: a call under the product's name, and the action.
# The Japanese font has no Latin letters: a call may begin with Latin words
# in the Latin font (lead), the rest follows in the language's font.
declare -A lead=([en]="" [de]="" [fr]="" [ja]="PRO")
declare -A call=([en]="Upgrade to PRO" [de]="Jetzt auf PRO" [fr]="Passez à PRO" [ja]="版をチェック")
declare -A action=([en]="Learn more" [de]="Mehr erfahren" [fr]="En savoir plus" [ja]="詳しくはこちら")

# emblem <file> <size>: the player's disc emblem, as on the banner.
emblem() {
    local file=$1 size=$2
    local r=$((size / 2)) c
    c=$(awk "BEGIN { print ($size - 1) / 2 }")
    convert -size "${size}x${size}" xc:none \
        -fill '#ffffff' -draw "circle $c,$c $c,0.5" \
        -fill '#1c64a8' -draw "circle $c,$c $c,$((size / 12))" \
        -fill none -stroke "rgba(255,255,255,0.18)" -strokewidth 1 \
        -draw "circle $c,$c $c,$((size / 5))" -draw "circle $c,$c $c,$((size * 3 / 10))" \
        -stroke none -fill '#ffffff' \
        -draw "polygon $((r * 8 / 10)),$((r * 6 / 10)) $((r * 8 / 10)),$((r * 14 / 10)) $((r * 15 / 10)),$r" \
        "$file"
}

# overlay <lang>: the installed picture; the top right corner stays quiet
# for the overlay's button.
overlay() {
    local lang=$1 font=$book
    [ "$lang" = ja ] && font=$cjk
    local tmp x=58
    tmp=$(mktemp -d)
    if [ -n "${lead[$lang]}" ]; then
        x=$((x + $(convert -font "$book" -pointsize 11 label:"${lead[$lang]}" -format %w info:)))
    fi
    emblem "$tmp/emblem.png" 40
    convert -size 70x180 gradient:'#2a7fd0'-'#15395f' -rotate 90 "$tmp/bg.png"
    convert "$tmp/bg.png" \
        -fill "rgba(255,255,255,0.07)" -draw "circle 150,60 150,-10" -draw "circle 112,70 112,30" \
        -fill none -stroke "rgba(255,255,255,0.35)" -strokewidth 1 -draw "rectangle 0,0 179,69" \
        -stroke none "$tmp/emblem.png" -geometry +10+8 -composite \
        -fill white -font "$bold" -pointsize 17 -annotate +58+25 "Vantor" \
        -fill "rgba(255,255,255,0.92)" -font "$book" -pointsize 11 -annotate +58+42 "${lead[$lang]}" \
        -font "$font" -annotate +$x+42 "${call[$lang]}" \
        -fill "rgba(255,255,255,0.9)" -draw "roundrectangle 10,52 170,64 6,6" \
        -fill '#1f5d9c' -font "$font" -pointsize 9 -gravity north -annotate +0+53 "${action[$lang]}" \
        "$data/adsource/$lang.png"
    rm -rf "$tmp"
}

# skin <name> <glyph> <hover-bg> <pressed-bg> <arrow> <arrow-disabled>
skin() {
    local name=$1 glyph=$2 hover=$3 pressed=$4 arrow=$5 off=$6
    local ad=$data/skin/$name/AdOverlay/images pref=$data/skin/$name/Preferences/images
    mkdir -p "$ad" "$pref"
    # The corner button, drawn at twice its size: a cross on a round plate.
    local state plate
    for state in normal hover pressed; do
        case $state in
            normal) plate="rgba(0,0,0,0.45)" ;;
            hover) plate=$hover ;;
            pressed) plate=$pressed ;;
        esac
        convert -size 34x34 xc:none -fill "$plate" -draw "circle 16.5,16.5 16.5,2" \
            -stroke "$glyph" -strokewidth 3 -draw "line 11,11 22,22" -draw "line 22,11 11,22" \
            "$ad/ad_close_$state.png"
    done
    # The list arrows, drawn at twice their size.
    convert -size 16x10 xc:none -fill "$arrow" -draw "polygon 1,1 15,1 8,9" "$pref/arrow_down.png"
    convert -size 16x10 xc:none -fill "$off" -draw "polygon 1,1 15,1 8,9" "$pref/arrow_down_disabled.png"
}

mkdir -p "$data/adsource"
for lang in en de fr ja; do
    overlay "$lang"
done

#     name    glyph     hover     pressed   arrow     arrow-disabled
skin default '#ffffff' '#2f8fe0' '#1c64a8' '#c9ccd1' '#5b606a'
skin silver  '#ffffff' '#d8752b' '#a5531a' '#4a4f57' '#b4b9c0'

# 8-bit colour and no metadata keep the packages small and the files stable.
mogrify -strip -depth 8 -define png:compression-level=9 "$data"/adsource/*.png \
    "$data"/skin/{default,silver}/{AdOverlay,Preferences}/images/*.png
