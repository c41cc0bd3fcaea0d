#!/usr/bin/env bash
# Draws the player window's pictures with ImageMagick: the play bar buttons
# the skin pictures lack (and every button's disabled state), the start
# page's pictures per language (a card in the product data, a see-through
# one in each skin) and the banner shipped in the installation. The pictures
# are kept in the repository, so the build does not need ImageMagick; run
# this again after changing a colour, a shape or a word.
#   tools/resources/make_player_pictures.sh [data]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=${1:-$top/data}
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
book=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
cjk=/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf

# The start page's words, two lines per language.
# The Japanese font has no Latin letters: a line may begin with Latin words
# in the Latin font (lead), the rest follows in the language's font.
declare -A lead=([en]="" [de]="" [fr]="" [ja]="Blu-ray")
declare -A line1=([en]="Plays Blu-ray discs" [de]="Spielt Blu-ray-Discs" [fr]="Lit les disques Blu-ray" [ja]="ディスクと")
declare -A line2=([en]="and media files" [de]="und Mediendateien ab" [fr]="et les fichiers multimédias" [ja]="メディアファイルを再生")
declare -A suffix=([en]="" [de]="_de" [fr]="_fr" [ja]="_ja")

# glyphs <dir> <state> <colour>: the buttons of the play bar the skins do
# not draw yet, 36x36.
glyphs() {
    local dir=$1 state=$2 c=$3
    convert -size 36x36 xc:none -fill "$c" \
        -draw "polygon 8,11 15,11 17,13 28,13 28,26 8,26" \
        -fill none -stroke "$c" -strokewidth 0 "$dir/open_$state.png"
    convert -size 36x36 xc:none -fill none -stroke "$c" -strokewidth 2 \
        -draw "circle 17.5,17.5 17.5,8" -fill "$c" -stroke none -draw "circle 17.5,17.5 17.5,15" \
        "$dir/disc_$state.png"
    convert -size 36x36 xc:none -fill "$c" \
        -draw "rectangle 8,10 11,13" -draw "rectangle 14,10 28,13" \
        -draw "rectangle 8,16 11,19" -draw "rectangle 14,16 28,19" \
        -draw "rectangle 8,22 11,25" -draw "rectangle 14,22 28,25" "$dir/navpanel_$state.png"
    convert -size 36x36 xc:none -fill none -stroke "$c" -strokewidth 2 \
        -draw "polygon 8,11 15,11 17,13 28,13 28,26 8,26" \
        -fill "$c" -stroke none -draw "circle 18,20 18,17" "$dir/snapfolder_$state.png"
    convert -size 36x36 xc:none -stroke "$c" -strokewidth 2 -fill none \
        -draw "polyline 14,9 14,14 9,14" -draw "polyline 21,9 21,14 26,14" \
        -draw "polyline 26,21 21,21 21,26" -draw "polyline 9,21 14,21 14,26" "$dir/restore_$state.png"
}

# disabled <dir> <colour> <panel-bottom>: the disabled state of the buttons
# the skins already draw, in the same shapes.
disabled() {
    local dir=$1 c=$2 bottom=$3
    convert -size 44x44 xc:none -fill "$c" -draw "circle 21.5,21.5 21.5,1" \
        -fill "$bottom" -draw "polygon 17,13 17,31 31,22" "$dir/play_disabled.png"
    convert -size 44x44 xc:none -fill "$c" -draw "circle 21.5,21.5 21.5,1" \
        -fill "$bottom" -draw "rectangle 15,13 19,30" -draw "rectangle 24,13 28,30" "$dir/pause_disabled.png"
    convert -size 36x36 xc:none -fill "$c" -draw "rectangle 11,11 24,24" "$dir/stop_disabled.png"
    convert -size 36x36 xc:none -fill "$c" -draw "rectangle 9,10 11,25" -draw "polygon 26,10 26,25 13,17.5" "$dir/prev_disabled.png"
    convert -size 36x36 xc:none -fill "$c" -draw "rectangle 24,10 26,25" -draw "polygon 9,10 9,25 22,17.5" "$dir/next_disabled.png"
    convert -size 36x36 xc:none -stroke "$c" -strokewidth 2 -fill none \
        -draw "polyline 9,14 9,9 14,9" -draw "polyline 21,9 26,9 26,14" \
        -draw "polyline 26,21 26,26 21,26" -draw "polyline 14,26 9,26 9,21" "$dir/fullscreen_disabled.png"
    convert -size 36x36 xc:none -fill "$c" -draw "polygon 8,14 12,14 18,9 18,26 12,21 8,21" \
        -stroke "$c" -strokewidth 2 -fill none -draw "arc 15,12 25,23 -50,50" "$dir/speaker_on_disabled.png"
    convert -size 36x36 xc:none -fill "$c" -draw "polygon 8,14 12,14 18,9 18,26 12,21 8,21" \
        -stroke "$c" -strokewidth 2 -draw "line 21,14 27,21" -draw "line 27,14 21,21" "$dir/speaker_off_disabled.png"
    convert -size 36x36 xc:none -stroke "$c" -strokewidth 2 -fill none \
        -draw "roundrectangle 7,11 28,26 2,2" -draw "circle 17.5,18.5 17.5,14.5" -draw "line 12,10 16,10" \
        "$dir/snapshot_disabled.png"
}

# emblem <file> <size> <ring> <face> <glyph>: the player's disc emblem.
emblem() {
    local file=$1 size=$2 ring=$3 face=$4 glyph=$5
    local r=$((size / 2)) c
    c=$(awk "BEGIN { print ($size - 1) / 2 }")
    convert -size "${size}x${size}" xc:none \
        -fill "$ring" -draw "circle $c,$c $c,0.5" \
        -fill "$face" -draw "circle $c,$c $c,$((size / 12))" \
        -fill none -stroke "rgba(255,255,255,0.18)" -strokewidth 1 \
        -draw "circle $c,$c $c,$((size / 5))" -draw "circle $c,$c $c,$((size * 3 / 10))" \
        -stroke none -fill "$glyph" \
        -draw "polygon $((r * 8 / 10)),$((r * 6 / 10)) $((r * 8 / 10)),$((r * 14 / 10)) $((r * 15 / 10)),$r" \
        "$file"
}

# startpage <file> <lang> <text> <dim> <ring> <face> <background|none>
startpage() {
    local file=$1 lang=$2 text=$3 dim=$4 ring=$5 face=$6 bg=$7
    local font=$book
    [ "$lang" = ja ] && font=$cjk
    local tmp
    tmp=$(mktemp -d)
    emblem "$tmp/emblem.png" 96 "$ring" "$face" "#ffffff"
    if [ "$bg" = none ]; then
        convert -size 360x130 xc:none "$tmp/base.png"
    else
        convert -size 360x130 xc:none -fill "$bg" -draw "roundrectangle 0,0 359,129 14,14" "$tmp/base.png"
    fi
    local x=132
    if [ -n "${lead[$lang]}" ]; then
        x=$((x + $(convert -font "$book" -pointsize 14 label:"${lead[$lang]}" -format %w info:)))
    fi
    convert "$tmp/base.png" "$tmp/emblem.png" -geometry +18+17 -composite \
        -fill "$text" -font "$bold" -pointsize 34 -annotate +130+58 "Vantor" \
        -fill "$dim" -font "$book" -pointsize 14 -annotate +132+84 "${lead[$lang]}" \
        -font "$font" -annotate +$x+84 "${line1[$lang]}" \
        -annotate +132+104 "${line2[$lang]}" "$file"
    rm -rf "$tmp"
}

# skin <name> <glyph> <disabled> <panel-bottom> <text> <dim> <accent> <accent-dark> <start-button>
skin() {
    local name=$1 glyph=$2 off=$3 bottom=$4 text=$5 dim=$6 accent=$7 accentDark=$8 button=$9
    local img=$data/skin/$name/images fw=$data/skin/$name/Framework mw=$data/skin/$name/MainWindow/images
    mkdir -p "$img" "$fw" "$mw"
    glyphs "$img" normal "$glyph"
    glyphs "$img" hover "$accent"
    glyphs "$img" pressed "$accentDark"
    glyphs "$img" disabled "$off"
    disabled "$img" "$off" "$bottom"

    # The start page's two buttons: a file and a disc, 48x48, cut out in
    # the button's colour.
    convert -size 48x48 xc:none -fill "$accent" \
        -draw "polygon 12,5 29,5 38,14 38,43 12,43" -fill "$button" -draw "polygon 29,5 29,14 38,14" \
        -draw "polygon 21,19 21,35 33,27" "$mw/start_file.png"
    convert -size 48x48 xc:none -fill "$accent" -draw "circle 23.5,23.5 23.5,3" \
        -fill "$button" -draw "circle 23.5,23.5 23.5,17" \
        -fill "$accent" -draw "circle 23.5,23.5 23.5,20.5" "$mw/start_disc.png"

    local lang
    for lang in en de fr ja; do
        startpage "$fw/blu${suffix[$lang]}.png" "$lang" "$text" "$dim" "$accent" "$accentDark" none
    done
}

#     name    glyph     disabled  panel-bot text      dim       accent    accent-dk start-button
skin default '#e6e8eb' '#5b606a' '#1b1c1f' '#e6e8eb' '#a9afb8' '#2f8fe0' '#1c64a8' '#2e3136'
skin silver  '#3b3f45' '#b4b9c0' '#cfd3d9' '#2b2f35' '#5d636c' '#d8752b' '#a5531a' '#ffffff'

# The product's own start page pictures: a card that stands on any skin.
for lang in en de fr ja; do
    startpage "$data/product/blu${suffix[$lang]}.png" "$lang" '#ffffff' '#c8d6ea' '#2f8fe0' '#1c64a8' '#23324a'
done

# The installation's banner, shown until a banner has been downloaded.
mkdir -p "$data/ads/images"
tmp=$(mktemp -d)
emblem "$tmp/emblem.png" 44 '#ffffff' '#1c64a8' '#ffffff'
convert -size 960x60 gradient:'#15395f'-'#2a7fd0' -rotate 270 -resize 960x60\! "$tmp/bg.png"
convert "$tmp/bg.png" \
    -fill "rgba(255,255,255,0.07)" -draw "circle 860,30 860,-60" -draw "circle 760,30 760,-20" \
    "$tmp/emblem.png" -geometry +24+8 -composite \
    -fill white -font "$bold" -pointsize 26 -annotate +82+40 "Vantor" \
    -fill "rgba(255,255,255,0.85)" -draw "roundrectangle 196,19 242,41 11,11" \
    -fill '#1f5d9c' -font "$bold" -pointsize 13 -annotate +203+35 "PRO" \
    -fill none -stroke white -strokewidth 3 -draw "polyline 902,36 914,24 926,36" -draw "line 914,24 914,44" \
    "$data/ads/images/morvane-upgrade.png"
rm -rf "$tmp"

# 8-bit colour and no metadata keep the packages small and the files stable.
shopt -s nullglob
written=("$data"/product/blu*.png "$data"/ads/images/*.png)
for name in default silver; do
    written+=("$data/skin/$name"/images/{open,disc,navpanel,snapfolder,restore}_*.png
        "$data/skin/$name"/images/*_disabled.png "$data/skin/$name"/MainWindow/images/*.png
        "$data/skin/$name"/Framework/blu*.png)
done
mogrify -strip -depth 8 -define png:compression-level=9 "${written[@]}"
