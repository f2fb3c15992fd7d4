# Sourced by tests that check a text of ours in a language: what the catalogue in translations/
# says, read from the .ts file itself (not from the program), as the program should show it.
#
#   catalogue_text TS_DIR LANG CONTEXT SOURCE
#        prints the translation of SOURCE (in CONTEXT, e.g. obrin::TForm1) in the catalogue for
#        LANG (a locale name, ja_JP.UTF-8: obrin_ja_JP.ts, else obrin_ja.ts); SOURCE itself when
#        there is no such catalogue or its entry is unfinished, as the program then shows the
#        English. Fails (status 1) when a catalogue has no such entry.
catalogue_text() {
    local dir=$1 lang=${2%%.*} context=$3 source=$4 file
    file=$dir/obrin_$lang.ts
    [[ -f $file ]] || file=$dir/obrin_${lang%%_*}.ts
    if [[ ! -f $file ]]; then
        printf '%s\n' "$source"
        return 0
    fi
    # lupdate writes one element a line; the texts' XML entities are undone here.
    awk -v context="$context" -v source="$source" '
        function text(line) {
            sub(/^[^>]*>/, "", line)
            sub(/<\/[a-z]+>[[:space:]]*$/, "", line)
            gsub(/&quot;/, "\"", line); gsub(/&apos;/, "\047", line)
            gsub(/&lt;/, "<", line); gsub(/&gt;/, ">", line); gsub(/&amp;/, "\\&", line)
            return line
        }
        /<context>/ { name = "" }
        /<name>/ { name = text($0) }
        /<message/ { src = ""; done = 0 }
        /<source>/ { src = text($0) }
        /<translation/ && name == context && src == source && !done {
            unfinished = $0 ~ /type="(unfinished|vanished|obsolete)"/
            t = text($0)
            print (unfinished || t == "" ? src : t)
            found = done = 1
        }
        END { exit found ? 0 : 1 }' "$file"
}
