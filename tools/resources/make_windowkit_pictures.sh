#!/usr/bin/env bash
# Draws the window kit's pictures of the shipped skins with ImageMagick: the
# window outline (mask), the caption button glyphs in their four states, the
# logo square and the menu strip's link icons. Glyphs and icons are drawn at
# twice their size at screen factor 1.0; the style sheet scales them down to
# the button, so they stay sharp at 1.0 and smooth at 1.5. The pictures are
# kept in the repository (data/skin/<skin>/Windows/images).
#   tools/resources/make_windowkit_pictures.sh [data/skin]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$top/data/skin}
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# rect <x0> <y0> <x1> <y1>: a filled, inclusive rectangle (no stroke, so
# straight lines stay on whole pixels).
rect() { printf -- '-draw\nrectangle %s,%s %s,%s\n' "$1" "$2" "$3" "$4"; }

# outline <x0> <y0> <x1> <y1> <side> <top>: a box outline with side and top
# thicknesses.
outline() {
    local x0=$1 y0=$2 x1=$3 y1=$4 t=$5 tt=$6
    rect "$x0" "$y0" "$x1" $((y0 + tt - 1))
    rect "$x0" $((y1 - t + 1)) "$x1" "$y1"
    rect "$x0" "$y0" $((x0 + t - 1)) "$y1"
    rect $((x1 - t + 1)) "$y0" "$x1" "$y1"
}

# glyphs <dir> <w> <h> <x0> <y0> <size> <thick> <style> <normal> <hover> <pressed> <disabled> <close-hover>
# style "thin": hamburger menu, centred minimize bar; "bold": menu chevron,
# minimize bar at the bottom, a heavier top edge on the boxes.
glyphs() {
    local dir=$1 w=$2 h=$3 x0=$4 y0=$5 g=$6 t=$7 style=$8
    local -A colour=([normal]=$9 [hover]=${10} [pressed]=${11} [disabled]=${12})
    local closeHover=${13}
    local x1=$((x0 + g - 1)) y1=$((y0 + g - 1)) o=$(((g * 3 / 10) & ~1))
    local tt=$t
    [ "$style" = bold ] && tt=$((t + 2))
    local state c
    for state in normal hover pressed disabled; do
        c=${colour[$state]}
        local base=(-size "${w}x${h}" xc:none -fill "$c" -stroke none)

        # minimize
        local ym
        if [ "$style" = bold ]; then ym=$((y1 - t + 1)); else ym=$((y0 + g / 2)); fi
        mapfile -t d < <(rect "$x0" "$ym" "$x1" $((ym + t - 1)))
        convert "${base[@]}" "${d[@]}" "$dir/glyph_min_$state.png"

        # maximize: one box
        mapfile -t d < <(outline "$x0" "$y0" "$x1" "$y1" "$t" "$tt")
        convert "${base[@]}" "${d[@]}" "$dir/glyph_max_$state.png"

        # restore: a box in front of another one
        mapfile -t d < <(
            outline "$x0" $((y0 + o)) $((x1 - o)) "$y1" "$t" "$tt"
            rect $((x0 + o)) "$y0" "$x1" $((y0 + tt - 1))
            rect $((x1 - t + 1)) "$y0" "$x1" $((y1 - o))
            rect $((x0 + o)) "$y0" $((x0 + o + t - 1)) $((y0 + o - 1))
            rect $((x1 - o + 1)) $((y1 - o - t + 1)) "$x1" $((y1 - o))
        )
        convert "${base[@]}" "${d[@]}" "$dir/glyph_restore_$state.png"

        # menu
        if [ "$style" = bold ]; then
            convert "${base[@]}" -draw "polygon $x0,$((y0 + o)) $((x1 + 1)),$((y0 + o)) $((x0 + g / 2)),$((y1 - o / 2))" \
                "$dir/glyph_menu_$state.png"
        else
            local step=$(((g / 3) & ~1))
            mapfile -t d < <(
                rect "$x0" $((y0 + 2)) "$x1" $((y0 + 1 + t))
                rect "$x0" $((y0 + 2 + step)) "$x1" $((y0 + 1 + t + step))
                rect "$x0" $((y0 + 2 + 2 * step)) "$x1" $((y0 + 1 + t + 2 * step))
            )
            convert "${base[@]}" "${d[@]}" "$dir/glyph_menu_$state.png"
        fi

        # close: the glyph turns white on the red hover and pressed faces
        local cc=$c
        case $state in hover | pressed) cc=$closeHover ;; esac
        local sw
        sw=$(awk -v t="$t" 'BEGIN { printf "%.1f", t * 1.35 }')
        convert -size "${w}x${h}" xc:none -stroke "$cc" -strokewidth "$sw" -fill none \
            -draw "line $x0,$y0 $((x1 + 1)),$((y1 + 1))" -draw "line $((x1 + 1)),$y0 $x0,$((y1 + 1))" \
            "$dir/glyph_close_$state.png"
    done
}

# links <dir> <colour>: the menu strip's link icons, 44x40.
links() {
    local dir=$1 c=$2
    convert -size 44x40 xc:none -fill "$c" -stroke none \
        -draw "polygon 22,7 36,19 32,19 32,32 25,32 25,24 19,24 19,32 12,32 12,19 8,19" "$dir/custom_home.png"
    convert -size 44x40 xc:none -stroke "$c" -strokewidth 3 -fill none \
        -draw "polyline 6,9 11,9 15,25 33,25 37,13 13,13" \
        -fill "$c" -stroke none -draw "circle 17,31 17,28.5" -draw "circle 31,31 31,28.5" "$dir/custom_cart.png"
    convert -size 44x40 xc:none -stroke "$c" -strokewidth 3 -fill none -draw "circle 14,20 14,13" \
        -fill "$c" -stroke none -draw "rectangle 20,18 38,21" -draw "rectangle 31,21 34,27" -draw "rectangle 36,21 38,25" \
        "$dir/custom_key.png"
    convert -size 44x40 xc:none -stroke "$c" -strokewidth 3 -fill none -draw "circle 22,20 22,7" \
        -stroke none -fill "$c" -font "$font" -pointsize 17 -gravity center -annotate +0+1 "?" "$dir/custom_help.png"
}

# skin <name> <mask-radius> <logo-top> <logo-bottom> <logo-edge> <logo-mark> <link-colour> then the glyph arguments
skin() {
    local name=$1 radius=$2 logoTop=$3 logoBottom=$4 logoEdge=$5 logoMark=$6 link=$7
    shift 7
    local dir=$out/$name/Windows/images
    mkdir -p "$dir"

    # The outline: opaque inside, transparent outside; the frame stretches it
    # as a nine-slice with the margins the palette gives.
    convert -size 32x32 xc:none -fill white -draw "roundrectangle 0,0 31,31 $radius,$radius" "$dir/window_mask.png"

    # The logo square over both caption rows.
    convert -size 112x112 xc:none \
        \( -size 104x104 gradient:"$logoTop"-"$logoBottom" \
           \( -size 104x104 xc:none -fill white -draw "roundrectangle 0,0 103,103 22,22" \) \
           -alpha off -compose CopyOpacity -composite \) \
        -compose Over -geometry +4+4 -composite \
        -fill none -stroke "$logoEdge" -strokewidth 3 -draw "roundrectangle 5.5,5.5 106.5,106.5 21,21" \
        -stroke none -fill "rgba(255,255,255,0.28)" -draw "roundrectangle 12,10 100,50 18,18" \
        -fill "$logoMark" -draw "polygon 44,32 44,80 82,56" \
        "$dir/logo_user.png"

    glyphs "$dir" "$@"
    links "$dir" "$link"
}

#    name    mask logo top  logo bottom logo edge  mark      links
skin default 6 '#3b9af0' '#1c64a8' '#0f3a63' '#ffffff' '#c9ccd1' \
    72 60 26 20 20 2 thin '#b4b8bf' '#ffffff' '#ffffff' '#5b5f67' '#ffffff'
skin silver  8 '#fbfbfc' '#c4c9d0' '#8e949c' '#d8752b' '#4a4f57' \
    58 42 20 12 20 4 bold '#4a4f57' '#1f2226' '#1f2226' '#b3b8bf' '#ffffff'

# 8-bit colour and no metadata keeps the packages small and the files stable.
find "$out"/*/Windows -name '*.png' -exec mogrify -strip -depth 8 -define png:compression-level=9 {} +
