#!/usr/bin/env bash
# Runs one test program in a private, throw-away home: HOME and the XDG
# folders point into a fresh 0700 folder that is removed afterwards, so no
# test sees another's settings or the developer's own.
set -u
base=$(mktemp -d "${TMPDIR:-/tmp}/vt-test.XXXXXXXX") || exit 1
chmod 700 "$base"
trap 'rm -rf "$base"' EXIT
mkdir -p "$base/home" "$base/config" "$base/data" "$base/cache" "$base/runtime"
chmod 700 "$base/runtime"
export HOME="$base/home"
export XDG_CONFIG_HOME="$base/config"
export XDG_DATA_HOME="$base/data"
export XDG_CACHE_HOME="$base/cache"
export XDG_RUNTIME_DIR="$base/runtime"
export VT_TEST_TMP="$base"
"$@"
