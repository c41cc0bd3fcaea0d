#!/usr/bin/env bash
# Draws the pictures of the player window's states with ImageMagick: the
# waiting animation shown over the video area while a medium opens, one per
# shipped skin in its accent colour, on the video area's black. The pictures
# are kept in the repository, so the build does not need ImageMagick; run
# this again after changing a colour or the shape.
#   tools/resources/make_player_window_pictures.sh [data]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=${1:-$top/data}

# waiting <file> <accent> <rest>: twelve dots on a ring, a bright head
# running round with a tail that fades into the resting colour; twelve
# frames, one turn in 0.96 s.
waiting() {
    local file=$1 accent=$2 rest=$3
    local tmp frame dot
    tmp=$(mktemp -d)
    for frame in $(seq 0 11); do
        local args=()
        for dot in $(seq 0 11); do
            # Steps behind the head: 0 is the head itself.
            local behind=$(((frame - dot + 12) % 12))
            local colour=$rest radius=3.2
            if [ "$behind" -lt 6 ]; then
                local alpha
                alpha=$(awk "BEGIN { printf \"%.2f\", 1 - $behind * 0.16 }")
                colour="rgba($(printf '%d,%d,%d' 0x${accent:1:2} 0x${accent:3:2} 0x${accent:5:2}),$alpha)"
                radius=$(awk "BEGIN { printf \"%.1f\", 5 - $behind * 0.3 }")
            fi
            local x y
            x=$(awk "BEGIN { printf \"%.2f\", 39.5 + 26 * sin($dot * 3.14159265 / 6) }")
            y=$(awk "BEGIN { printf \"%.2f\", 39.5 - 26 * cos($dot * 3.14159265 / 6) }")
            args+=(-fill "$rest" -draw "circle $x,$y $x,$(awk "BEGIN { print $y + 3.2 }")")
            args+=(-fill "$colour" -draw "circle $x,$y $x,$(awk "BEGIN { print $y + $radius }")")
        done
        convert -size 80x80 xc:black "${args[@]}" "$tmp/frame_$(printf '%02d' "$frame").png"
    done
    mkdir -p "$(dirname "$file")"
    convert -delay 8 -loop 0 "$tmp"/frame_*.png -layers OptimizePlus "$file"
    rm -rf "$tmp"
}

waiting "$data/skin/default/PlayerWindow/images/waiting.gif" '#2f8fe0' '#2a2d33'
waiting "$data/skin/silver/PlayerWindow/images/waiting.gif" '#d8752b' '#33302d'
