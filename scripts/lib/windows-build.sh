# The Windows cross build, for the scripts that make it (sourced: scripts/build-windows,
# scripts/build-release). Run from the top of a source tree.

# Where the build leaves the program and its installer.
windows_program=build-windows/win32/Obrin.exe
windows_installer_glob='build-windows/win32/installer/Obrin-*-x64.msi'

# build_windows JOBS [TARGET...]: configures the windows preset and builds TARGETs, or
# everything (the program, its installer and the tests that run under Wine) when none is named,
# on JOBS parallel jobs.
build_windows() {
    local jobs=$1
    shift
    local targets=()
    [[ $# -eq 0 ]] || targets=(--target "$@")
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$jobs" "${targets[@]}"
}
