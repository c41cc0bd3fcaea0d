#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine.
#   scripts/setup.sh run    install what is missing, build, start the player
#   scripts/setup.sh test   install what is missing, build, run the whole suite
#                           (normal build, then the address/undefined sanitizer build)
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VT_JOBS:-$(nproc)}

packages=(
    cmake g++ make pkg-config python3
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5webkit5-dev libqt5x11extras5-dev libqt5svg5-dev
    libx11-dev libblkid-dev libvlc-dev libvlccore-dev vlc-plugin-base vlc-plugin-video-output
    xvfb xauth x11-utils libgl1-mesa-dri ffmpeg libbluray-bin openssl clang-format
    # mkudffs: the disc image whose label the drive table's test reads
    udftools
    # real X input for the tests that drive the real program like a user
    xdotool
    # a real window manager on the test displays, for the window tests that
    # move windows or change their state
    openbox
    # fonts the build draws the splash pictures with (Latin and Japanese)
    fonts-dejavu-core fonts-droid-fallback
    # Qt's own texts (file dialogs, text field menus) in the product's languages
    qttranslations5-l10n
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

build() { # build <dir> [cmake args...]
    local dir=$1; shift
    cmake -S "$top" -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
}

# Runs a command with a display: the user's own, or a private Xvfb.
with_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" "$@"
    fi
}

run_suite() { # run_suite <build dir> [parallel jobs]
    (cd "$1" && with_display ctest --output-on-failure -j "${2:-$jobs}" --timeout 600)
}

# Builds and runs one suite; a failure is recorded, not fatal, so every suite runs.
results=()
failed=0
suite() { # suite <name> <build dir> <parallel tests> [cmake args...]
    local name=$1 dir=$2 parallel=$3; shift 3
    local start=$SECONDS outcome=passed
    if ! build "$dir" "$@"; then
        outcome="failed to build"
    elif ! run_suite "$dir" "$parallel"; then
        outcome="failed"
    fi
    [ "$outcome" = passed ] || failed=1
    results+=("$(printf '%-18s %-16s %4d s' "$name" "$outcome" $((SECONDS - start)))")
}

install_missing

case "$mode" in
run)
    build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    app="$top/build/app"
    if [ ! -x "$app/vantor" ]; then
        echo "The build left no player program in $app." >&2
        exit 1
    fi
    cd "$app" && with_display ./vantor "${@:2}"
    ;;
test)
    start=$SECONDS
    if "$top/scripts/check-format.sh"; then
        results+=("$(printf '%-18s %-16s %4d s' "format check" passed 0)")
    else
        failed=1
        results+=("$(printf '%-18s %-16s %4d s' "format check" failed 0)")
    fi
    # The suites build with warnings as errors; a plain build does not.
    suite "normal build" "$top/build" "$jobs" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_WERROR=ON
    # Sanitized programs run several times slower; half as many at once keeps
    # the real-time parts (libvlc's clock against the engine's poll) in step.
    suite "sanitizer build" "$top/build-asan" $(((jobs + 1) / 2)) -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON \
        -DVT_WERROR=ON
    echo
    echo "Summary ($((SECONDS - start)) s):"
    printf '  %s\n' "${results[@]}"
    exit $failed
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
