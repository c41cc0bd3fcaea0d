#!/usr/bin/env bash
# Runs one test program in a private, throw-away home: HOME and the XDG
# folders point into a fresh 0700 folder that is removed afterwards, so no
# test sees another's settings or the developer's own.
#
# With VT_TEST_OWN_DISPLAY=1 the test also gets an X display of its own (a
# private Xvfb), so tests that show real windows can run side by side without
# covering each other's windows. With VT_TEST_WM=openbox as well, openbox
# runs on that display as the window manager, as on a user's desktop, and the
# test starts once it has taken the display.
set -u
base=$(mktemp -d "${TMPDIR:-/tmp}/vt-test.XXXXXXXX") || exit 1
chmod 700 "$base"
xvfb_pid=""
wm_pid=""
cleanup() {
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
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
    # It keeps its state when its last client leaves (-noreset), as a user's
    # display does between two starts of the program.
    : >"$base/display"
    Xvfb -displayfd 3 -screen 0 "${VT_TEST_SCREEN:-1920x1080x24}" -nolisten tcp -noreset \
        3>"$base/display" >"$base/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # The number is complete once its line ends.
    for _ in $(seq 1 600); do
        [ "$(wc -l <"$base/display")" -ge 1 ] && break
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "run-test: the private X server did not start:" >&2
            cat "$base/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    if [ "$(wc -l <"$base/display")" -lt 1 ]; then
        echo "run-test: the private X server did not come up within 60 s" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$base/display")"
    unset XAUTHORITY

    case "${VT_TEST_WM:-}" in
    "") ;;
    openbox)
        # Its own empty configuration folder: no user's settings, no autostart.
        mkdir -p "$base/config/openbox"
        managed=0
        for attempt in 1 2 3 4 5; do
            openbox --sm-disable >"$base/wm.log" 2>&1 &
            wm_pid=$!
            # A window manager announces itself with this property on the
            # root window once it manages the display.
            for _ in $(seq 1 1200); do
                if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                    managed=1
                    break
                fi
                kill -0 "$wm_pid" 2>/dev/null || break
                sleep 0.1
            done
            [ "$managed" = 1 ] && break
            # Gone early (seen once: it could not open the fresh display);
            # a later try finds the display ready.
            kill "$wm_pid" 2>/dev/null
            wait "$wm_pid" 2>/dev/null
            wm_pid=""
            echo "run-test: openbox try $attempt did not take the display:" >&2
            cat "$base/wm.log" >&2
            sleep 1
        done
        if [ "$managed" != 1 ]; then
            echo "run-test: openbox did not take the display" >&2
            exit 1
        fi
        ;;
    *)
        echo "run-test: unknown window manager '$VT_TEST_WM'" >&2
        exit 1
        ;;
    esac
fi

# LeakSanitizer's own stop-the-world tracer now and then crashes at exit on a
# busy machine ("Tracer caught signal 11"), after every test function has
# passed and before any leak is looked at. That says nothing about the test,
# so such a run is made once more in a fresh home; a leak, a failed function
# or the same crash again still fails.
"$@" 2>&1 | tee "$base/output"
status=${PIPESTATUS[0]}
# A test that failed to reach its private display: what the server said.
if [ "$status" != 0 ] && [ -n "$xvfb_pid" ]; then
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "run-test: the private X server ended during the test; its log:" >&2
        tail -n 40 "$base/xvfb.log" >&2
    elif grep -q 'could not connect to display' "$base/output"; then
        echo "run-test: a client could not connect to the private X server; its log:" >&2
        tail -n 40 "$base/xvfb.log" >&2
        ls -la /tmp/.X11-unix/ >&2
    fi
fi
if [ "$status" != 0 ] && [ -z "${VT_TEST_AGAIN:-}" ] \
    && grep -q '^Tracer caught signal' "$base/output" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$base/output" \
    && ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$base/output" \
    && grep -Eq '^Totals: [0-9]+ passed, 0 failed,' "$base/output"; then
    echo "run-test: LeakSanitizer's tracer crashed after the test passed; running it once more" >&2
    cleanup
    trap - EXIT
    VT_TEST_AGAIN=1 exec "$0" "$@"
fi
exit "$status"
