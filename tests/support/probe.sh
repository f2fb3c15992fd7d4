# Sourced, after the harness, by the tests that read the real program over the accessibility bus
# with atspi_probe: $probe is the probe, $app the program's process, $dir the test's folder.
# Every reading has a time limit: a probe that does not answer fails the test at once, saying
# so, rather than leaving ctest to end it without a word.
#
#   tree              the program's windows, one object a line (atspi_probe's "tree"); nothing
#                     while it is not on the bus yet
#   press_on_bus ROLE NAME
#                     runs the first action of that object (a button's press); fails when it
#                     cannot
#   keep_tree         for on_failure: the tree into $dir/tree.txt, when the probe still answers

# The longest one reading of the window may take: a walk of its whole tree, on a loaded
# machine, in a sanitized build.
probe_limit=20

tree() {
    within "$probe_limit" "the accessibility probe's reading of the window" \
        "$probe" "$app" tree 2>/dev/null
}
press_on_bus() {
    within "$probe_limit" "the accessibility probe's press of '$2'" "$probe" "$app" press "$1" "$2" ||
        fail "could not press '$2'"
}
keep_tree() { [[ -n "${app:-}" ]] && timeout 10 "$probe" "$app" tree >"$dir/tree.txt" 2>&1; }
