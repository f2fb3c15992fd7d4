# Wine's prefix for the cross build's tests, private to this checkout unless WINEPREFIX names
# another (sourced: scripts/wine-run, scripts/test-windows).
WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows/wineprefix}
export WINEPREFIX
