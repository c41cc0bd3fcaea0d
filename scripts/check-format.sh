#!/usr/bin/env bash
# Fails when a C or C++ source of the repository differs from what the
# project's clang-format makes of it, listing the files to format, or when it
# writes the retired Qt dialect (scripts/check-dialect.sh).
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    format them in place
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top" || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
    echo "check-format: clang-format is not installed" >&2
    exit 2
fi
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.c' '*.cpp' '*.h')
bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    if [ "${1:-}" = --fix ]; then
        clang-format -i "$f"
    elif ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done
status=0
if [ ${#bad[@]} -ne 0 ]; then
    echo "These files are not formatted (scripts/check-format.sh --fix formats them):"
    printf '  %s\n' "${bad[@]}"
    status=1
else
    echo "format check: ${#files[@]} files formatted"
fi
[ "${1:-}" = --fix ] && exit 0
"$top/scripts/check-dialect.sh" || status=1
exit $status
