#!/usr/bin/env bash
# Fails when a C++ source of the repository writes the Qt dialect the
# project retired (CODING.md): Q_SIGNALS, Q_SLOTS or Q_EMIT for signals:,
# slots: and emit; Q_DISABLE_COPY( for Q_DISABLE_COPY_MOVE(; string
# SIGNAL()/SLOT() connections, except where a signal or slot is found by name
# at run time, which a comment saying "by name" on the line or within the
# five lines above it tells.
#   scripts/check-dialect.sh          check, leaving out the folders below
#   scripts/check-dialect.sh --all    check every folder
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top" || exit 2

# Folders that still write the old dialect and are brought over separately;
# their findings are counted, not failed. Empty this list once they are.
pending=()

all=0
[ "${1:-}" = --all ] && all=1

mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
checked=()
waiting=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    is_pending=0
    if [ $all -eq 0 ]; then
        for p in "${pending[@]}"; do
            case "$f" in "$p"*) is_pending=1 ;; esac
        done
    fi
    if [ $is_pending -eq 1 ]; then
        waiting+=("$f")
    else
        checked+=("$f")
    fi
done

# Prints "file:line: what" for every finding in the files given.
findings() {
    [ $# -eq 0 ] && return 0
    awk '
        FNR == 1 { back1 = back2 = back3 = back4 = back5 = "" }
        {
            line = $0
            if (line ~ /(^|[^A-Za-z0-9_])Q_(SIGNALS|SLOTS|EMIT)([^A-Za-z0-9_]|$)/)
                printf "%s:%d: Q_SIGNALS, Q_SLOTS and Q_EMIT are written signals:, slots: and emit\n", FILENAME, FNR
            if (line ~ /(^|[^A-Za-z0-9_])Q_DISABLE_COPY[ \t]*\(/)
                printf "%s:%d: Q_DISABLE_COPY( is written Q_DISABLE_COPY_MOVE(\n", FILENAME, FNR
            if (line ~ /(^|[^A-Za-z0-9_])(SIGNAL|SLOT)[ \t]*\(/) {
                near = tolower(back5 "\n" back4 "\n" back3 "\n" back2 "\n" back1 "\n" line)
                if (near !~ /\/\/[^\n]*by name/)
                    printf "%s:%d: SIGNAL()/SLOT() only where the name is looked up at run time (say \"by name\" in a comment)\n", FILENAME, FNR
            }
            back5 = back4; back4 = back3; back3 = back2; back2 = back1; back1 = line
        }' "$@"
}

found=$(findings "${checked[@]}")
if [ ${#waiting[@]} -ne 0 ]; then
    later=$(findings "${waiting[@]}" | wc -l)
    if [ "$later" -ne 0 ]; then
        echo "dialect check: $later old-dialect lines left in ${pending[*]} (not failed; see --all)"
    fi
fi
if [ -n "$found" ]; then
    echo "These lines write the retired Qt dialect:"
    printf '%s\n' "$found" | sed 's/^/  /'
    exit 1
fi
echo "dialect check: ${#checked[@]} files in the current dialect"
