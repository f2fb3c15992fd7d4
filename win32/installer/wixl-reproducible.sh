#!/usr/bin/env bash
# Runs wixl so that two builds of one version give the same .msi, which wixl alone does not:
# it draws the package code at random, writes the time of the build as the package's creation
# and last-saved times, and stores each file in the cabinet with its modification time.
#
#   wixl-reproducible.sh WIXL WXS OUTPUT PACKAGE_CODE [STAGED FILE...]
#
# The package code is put in place of wixl's random one. With SOURCE_DATE_EPOCH set (as
# scripts/release sets it) the staged files and the two times are that time; without it they
# stay those of the build.
set -euo pipefail
wixl=$1 wxs=$2 output=$3 package_code=$4
shift 4
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
    touch --no-dereference --date="@$SOURCE_DATE_EPOCH" "$@"
fi
"$wixl" --arch x64 -o "$output" "$wxs"

# The summary information stream holds the package code as a string property (VT_LPSTR: type
# 0x1E, length 39 with its NUL, padded to four bytes) and right after it the two times
# (VT_FILETIME: type 0x40, 100 ns steps since 1601). They are rewritten in place, at the same length, so nothing else in the
# compound file moves. Exactly one such place must be found, or the build fails.
PACKAGE_CODE=$package_code perl -e '
    use strict;
    binmode STDIN;
    binmode STDOUT;
    local $/;
    my $msi = <STDIN>;
    my $code = "{" . uc($ENV{PACKAGE_CODE}) . "}";
    die "not a package code: $code\n" unless $code =~ /^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$/;
    my $epoch = $ENV{SOURCE_DATE_EPOCH};
    my $time = (defined $epoch && $epoch ne "") ? pack("Q<", ($epoch + 11644473600) * 10000000) : undef;
    my $found = 0;
    $msi =~ s{\x1e\x00\x00\x00\x27\x00\x00\x00\x7b[0-9A-F-]{36}\x7d\x00\x00\x40\x00\x00\x00(.{8})\x40\x00\x00\x00(.{8})}{
        $found++;
        my ($created, $saved) = defined $time ? ($time, $time) : ($1, $2);
        "\x1e\x00\x00\x00\x27\x00\x00\x00$code\x00\x00\x40\x00\x00\x00$created\x40\x00\x00\x00$saved"
    }gse;
    die "wixl-reproducible.sh: found the package code $found times in the summary, not once\n"
        unless $found == 1;
    print $msi;
' <"$output" >"$output.part"
mv "$output.part" "$output"
