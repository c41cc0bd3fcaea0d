#!/usr/bin/env bash
# Builds the fuzz harnesses of the input readers with clang and libFuzzer in
# build-fuzz/ and runs each for a short time on seeds from the shipped data.
# Not part of the test suite; run it by hand or on a schedule:
#   scripts/fuzz.sh                 every harness, 60 s each
#   scripts/fuzz.sh 300 replies     one harness (name without "fuzz_"), 300 s
# A finding is left as build-fuzz/fuzz/findings/<harness>/crash-* (or leak-,
# timeout-, oom-) and the script ends non-zero; rerun one with
#   build-fuzz/fuzz/bin/fuzz_<harness> <that file>
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
only=${2:-}
jobs=${VT_JOBS:-$(nproc)}
build=$top/build-fuzz

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$build" -j "$jobs" --target vt_fuzzers vt_skin_default vt_product_data

# Seeds: the installation's own files of each kind, and the hand-made ones.
seeds=$build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"
cp -r "$top/fuzz/seeds/." "$seeds/"
mkdir -p "$seeds/safexml" "$seeds/productfiles" "$seeds/splash" "$seeds/adspage" "$seeds/adpicture" "$seeds/skin"
cp "$top"/data/product/*.xml "$top/data/splash/splashscreen.xml" "$top/data/ads/ads.html" "$seeds/safexml/"
for f in "$top"/data/product/*.xml; do printf '\0' | cat - "$f" >"$seeds/productfiles/$(basename "$f")"; done
cp "$top/data/splash/splashscreen.xml" "$seeds/splash/"
cp "$top/data/ads/ads.html" "$seeds/adspage/"
cp "$top"/data/adsource/*.png "$seeds/adpicture/"
find "$top/data/ads/images" -type f -exec cp {} "$seeds/adpicture/" \;
printf '\1' | cat - "$build/app/skin/default.rcc" >"$seeds/skin/default.rcc"
printf '\0QWidget { color: red; min-width: {{12}}px; }' >"$seeds/skin/sheet.css"

status=0
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for harness in "$build"/fuzz/bin/fuzz_*; do
    name=$(basename "$harness")
    name=${name#fuzz_}
    [ -n "$only" ] && [ "$name" != "$only" ] && continue
    corpus=$build/fuzz/corpus/$name
    findings=$build/fuzz/findings/$name
    mkdir -p "$corpus" "$findings"
    [ -d "$seeds/$name" ] && cp -n "$seeds/$name"/* "$corpus/" 2>/dev/null || true
    echo "== $name: $seconds s"
    if ! (cd "$findings" && "$harness" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -max_len=1048576 -print_final_stats=1 "$corpus") >"$findings/run.log" 2>&1; then
        echo "   finding: see $findings" >&2
        tail -n 30 "$findings/run.log" >&2
        status=1
    else
        grep -E "stat::number_of_executed_units|cov:" "$findings/run.log" | tail -n 2 || true
    fi
done
exit $status
