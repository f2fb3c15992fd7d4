# The release's downloads carry its version in their names (sourced: scripts/release,
# scripts/build-release).

# version_of_download FILE: the version in a download's name, its first run of numbers and
# dots after a "-" or "_": obrin_1.2.3.4_amd64.deb, Obrin-1.2.3.4-x64.msi, obrin-1.2.3.4.tar.gz.
version_of_download() {
    local name=${1##*/}
    [[ $name =~ [-_]([0-9]+(\.[0-9]+)*)[-_.] ]] ||
        { echo "no version in the name $name" >&2; return 1; }
    echo "${BASH_REMATCH[1]}"
}
