#!/usr/bin/env bash
# The layering of docs/architecture.md, kept: every include of one folder's header by another
# folder is one that the table between "layering: begin" and "layering: end" allows, no include
# climbs out of its folder with "..", every folder of code is in the table, and the toolkit-free
# core includes no toolkit.
#
#   check_layering.sh SOURCE_DIR
set -euo pipefail
top=$1
doc=$top/docs/architecture.md

source "$(dirname "$0")/../support/harness.sh"

# "| `window/` | ... | `runtime/`, `design/` |" gives "window runtime design".
declare -A allowed=()
while IFS= read -r row; do
    folder=$(awk -F'|' '{ print $2 }' <<<"$row" | tr -d ' `/')
    may=$(awk -F'|' '{ print $(NF - 1) }' <<<"$row" | tr -d '`/' | tr ',' ' ')
    [[ "$may" =~ ^[[:space:]]*—[[:space:]]*$ ]] && may=
    allowed[$folder]=$(echo $may)
done < <(sed -n '/<!-- layering: begin -->/,/<!-- layering: end -->/p' "$doc" |
    grep -E '^\| `[a-z0-9]+/`')
((${#allowed[@]} > 0)) || {
    echo "FAIL: no layering table in $doc" >&2
    exit 1
}

cd "$top"
# Every folder that holds code, but the tests and benchmarks, which may use any of them.
for dir in */; do
    dir=${dir%/}
    case $dir in tests | bench | build* | docs | data | cmake | scripts) continue ;; esac
    compgen -G "$dir/*.[ch]pp" >/dev/null || compgen -G "$dir/*.h" >/dev/null || continue
    [[ -v allowed[$dir] ]] || check_failed "$dir/ holds code but is not in the table of $doc"
done

for folder in "${!allowed[@]}"; do
    [[ -d "$folder" ]] || {
        check_failed "the table names $folder/, which does not exist"
        continue
    }
    while IFS=: read -r file line include; do
        target=${include#*\"}
        target=${target%%/*}
        if [[ "$target" == .. ]]; then
            check_failed "$file:$line climbs out of its folder: $include"
        elif [[ -v allowed[$target] && "$target" != "$folder" ]] &&
            [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            check_failed "$file:$line: $folder/ may not include $target/ ($include)"
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$folder" \
        --include='*.cpp' --include='*.h' --include='*.in' || true)
done

# The core builds for every front end: no toolkit, no window system.
for folder in runtime year design; do
    while IFS= read -r hit; do
        check_failed "the toolkit-free $folder/ includes a toolkit: $hit"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|gtk|windows\.h|commctrl\.h|X11/)' \
        "$folder" || true)
done

if ((failures > 0)); then
    echo "$failures include(s) against the layering of docs/architecture.md" >&2
    exit 1
fi
echo "layering kept: ${#allowed[@]} folders, as docs/architecture.md shows"
