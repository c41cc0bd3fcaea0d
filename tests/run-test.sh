#!/usr/bin/env bash
# Runs one test program in a private, throw-away home: HOME and the XDG
# folders point into a fresh 0700 folder that is removed afterwards, so no
# test sees another's settings or the developer's own.
#
# With VT_TEST_OWN_DISPLAY=1 the test also gets an X display of its own (a
# private Xvfb), so tests that show real windows can run side by side without
# covering each other's windows.
set -u
base=$(mktemp -d "${TMPDIR:-/tmp}/vt-test.XXXXXXXX") || exit 1
chmod 700 "$base"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$base"
}
trap cleanup EXIT
mkdir -p "$base/home" "$base/config" "$base/data" "$base/cache" "$base/runtime"
chmod 700 "$base/runtime"
export HOME="$base/home"
export XDG_CONFIG_HOME="$base/config"
export XDG_DATA_HOME="$base/data"
export XDG_CACHE_HOME="$base/cache"
export XDG_RUNTIME_DIR="$base/runtime"
export VT_TEST_TMP="$base"

if [ "${VT_TEST_OWN_DISPLAY:-0}" = 1 ]; then
    # Xvfb picks a free display number and writes it once it accepts clients.
    : >"$base/display"
    Xvfb -displayfd 3 -screen 0 "${VT_TEST_SCREEN:-1920x1080x24}" -nolisten tcp \
        3>"$base/display" >"$base/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 600); do
        [ -s "$base/display" ] && break
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "run-test: the private X server did not start:" >&2
            cat "$base/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    if [ ! -s "$base/display" ]; then
        echo "run-test: the private X server did not come up within 60 s" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$base/display")"
    unset XAUTHORITY
fi

"$@"
