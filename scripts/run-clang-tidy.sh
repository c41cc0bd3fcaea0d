#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's C++
# sources in a configured build's compilation database, and fails when it
# finds anything. It takes minutes; it is not part of the test command.
#   scripts/run-clang-tidy.sh                  every source but the folders below, build/
#   scripts/run-clang-tidy.sh --all            every source
#   scripts/run-clang-tidy.sh [--all] DIR [RE] the build in DIR, only sources whose path matches RE
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Folders whose findings are fixed separately; empty this list once they are.
pending=()

all=0
if [ "${1:-}" = --all ]; then
    all=1
    shift
fi
build=$(cd "${1:-$top/build}" 2>/dev/null && pwd) || {
    echo "run-clang-tidy: no build folder ${1:-$top/build}; configure one first" >&2
    exit 2
}
only=${2:-}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "run-clang-tidy: $build has no compile_commands.json" >&2
    exit 2
fi
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy) || {
    echo "run-clang-tidy: clang-tidy (package clang-tidy) is not installed" >&2
    exit 2
}

select=""
if [ $all -eq 0 ] && [ ${#pending[@]} -ne 0 ]; then
    select="(?!$(IFS='|'; echo "${pending[*]}"))"
fi
[ -n "$only" ] && select="${select}(?=.*${only})"
files="^${top}/${select}(framework|player|trelvo|host|tools|tests|bench)/.*\\.cpp\$"

# Generated sources (moc, uic) are in the build folder and not matched.
log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
"$runner" -p "$build" -j "${VT_JOBS:-6}" -quiet "$files" >"$log" 2>&1
status=$?

# A pending folder's header can still be reported from another folder's source.
mapfile -t found < <(sed -E 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "^${top}/[^:]+:[0-9]+:[0-9]+: (warning|error):" |
    sort -u | sed "s|^${top}/||" |
    { if [ $all -eq 0 ] && [ ${#pending[@]} -ne 0 ]; then grep -vE "^($(IFS='|'; echo "${pending[*]}"))" || true; else cat; fi; })
if [ $status -ne 0 ] && [ ${#found[@]} -eq 0 ]; then
    echo "run-clang-tidy: clang-tidy failed:" >&2
    tail -n 20 "$log" >&2
    exit 2
fi
if [ ${#found[@]} -ne 0 ]; then
    printf '%s\n' "${found[@]}"
    echo "clang-tidy: ${#found[@]} findings"
    exit 1
fi
if [ $all -eq 0 ] && [ ${#pending[@]} -ne 0 ]; then
    echo "clang-tidy: no findings (not run on ${pending[*]}; see --all)"
else
    echo "clang-tidy: no findings"
fi
