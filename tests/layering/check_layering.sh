#!/usr/bin/env bash
# The layering of docs/architecture.md, kept: every include of one folder's header by another
# folder ("folder/x.h" or <folder/x.h>) is one that the table between "layering: begin" and
# "layering: end" allows (of calendar/, only its public face calendar/MonthCalendar.h), and so is every target one folder's CMake files link from another
# folder; no include climbs out of its folder with "..", every folder of code (at any depth) is
# in the table, and the toolkit-free core neither includes nor links a toolkit.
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
((${#allowed[@]} > 0)) || fail "no layering table in $doc"

cd "$top"
code_files=(-name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp'
    -o -name '*.in' -o -name '*.rc')
cmake_files=(-name CMakeLists.txt -o -name '*.cmake')

# Every folder that holds code anywhere below it, but the tests and benchmarks, which may use
# any of them, and the build's own folders.
for dir in */; do
    dir=${dir%/}
    case $dir in tests | bench | build* | docs | data | cmake | scripts) continue ;; esac
    [[ -n "$(find "$dir" -type f \( "${code_files[@]}" \) -print -quit)" ]] || continue
    [[ -v allowed[$dir] ]] || check_failed "$dir/ holds code but is not in the table of $doc"
done

# May $1 use $2? Its own folder, and those its row names.
may_use() { [[ "$1" == "$2" || " ${allowed[$1]} " == *" $2 "* ]]; }

# A folder that shows the others one header, its public face; the rest are its own pieces,
# which only it (and the tests and benchmarks) include.
declare -A face=([calendar]=MonthCalendar.h)

# --- includes -------------------------------------------------------------------------------
for folder in "${!allowed[@]}"; do
    [[ -d "$folder" ]] || {
        check_failed "the table names $folder/, which does not exist"
        continue
    }
    while IFS=: read -r file line include; do
        target=${include#*[\"<]}
        target=${target%%/*}
        if [[ "$target" == .. ]]; then
            check_failed "$file:$line climbs out of its folder: $include"
        elif [[ -v allowed[$target] ]] && ! may_use "$folder" "$target"; then
            check_failed "$file:$line: $folder/ may not include $target/ ($include)"
        elif [[ -v face[$target] && "$folder" != "$target" ]]; then
            header=${include#*[\"<]}
            header=${header%%[\">]*}
            [[ "$header" == "$target/${face[$target]}" ]] ||
                check_failed "$file:$line: outside $target/ only $target/${face[$target]} is included ($include)"
        fi
    done < <(find "$folder" -type f \( "${code_files[@]}" \) -print0 |
        xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*/' || true)
done

# --- link dependencies ----------------------------------------------------------------------
# Which folder makes each target: every add_library and add_executable in a folder's CMake
# files, at any depth.
declare -A owner=()
for folder in "${!allowed[@]}"; do
    [[ -d "$folder" ]] || continue
    while IFS= read -r name; do
        owner[$name]=$folder
    done < <(find "$folder" -type f \( "${cmake_files[@]}" \) -print0 |
        xargs -0 -r cat | tr -s ' \t\n' ' ' |
        grep -oE 'add_(library|executable)\( ?[A-Za-z0-9_.+-]+' | sed -E 's/.*\( ?//')
done
((${#owner[@]} > 0)) || fail "no add_library or add_executable found in the table's folders"

# Each target_link_libraries(...) of a folder's CMake files, one a line, as
# "file<TAB>target item item...": a generator expression is taken apart into its words (so its
# value is read like any other item), a "Qt6::Widgets" kept whole.
link_calls() {
    local file
    find "$1" -type f \( "${cmake_files[@]}" \) -print0 | while IFS= read -r -d '' file; do
        sed 's/#.*//' "$file" | tr -s ' \t\n' ' ' |
            grep -oE 'target_link_libraries\([^)]*\)' |
            sed -E 's/^target_link_libraries\( ?//; s/ ?\)$//; s/\$<|>|[;,]/ /g' |
            sed -E ':a; s/(^|[^:]):([^:]|$)/\1 \2/; ta' |
            sed "s|^|$file\t|"
    done
}
toolkit='^(Qt[0-9]*::|PkgConfig::|X11|xcb|user32|gdi32|comctl32|uxtheme|gtk)'
for folder in "${!allowed[@]}"; do
    [[ -d "$folder" ]] || continue
    while IFS=$'\t' read -r file call; do
        read -r -a words <<<"$call"
        # The linking target's folder: the one that makes it, or (a variable) this one.
        from=${owner[${words[0]}]:-$folder}
        for item in "${words[@]:1}"; do
            case $item in PUBLIC | PRIVATE | INTERFACE | LINK_PUBLIC | LINK_PRIVATE) continue ;; esac
            if [[ -v owner[$item] ]] && ! may_use "$from" "${owner[$item]}"; then
                check_failed "$file: ${words[0]} of $from/ may not link ${owner[$item]}/'s $item"
            fi
            case $from in runtime | year | design)
                [[ "$item" =~ $toolkit ]] &&
                    check_failed "$file: the toolkit-free $from/ links a toolkit: $item"
                ;;
            esac
        done
    done < <(link_calls "$folder")
done

# The core builds for every front end: no toolkit, no window system.
for folder in runtime year design; do
    while IFS= read -r hit; do
        check_failed "the toolkit-free $folder/ includes a toolkit: $hit"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|gtk|windows\.h|commctrl\.h|X11/)' \
        "$folder" || true)
done

if ((failures > 0)); then
    echo "$failures include(s) or link(s) against the layering of docs/architecture.md" >&2
    exit 1
fi
echo "layering kept: ${#allowed[@]} folders and ${#owner[@]} targets, as docs/architecture.md shows"
