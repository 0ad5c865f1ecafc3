#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests; with --sanitize under AddressSanitizer and UBSan.
# Further arguments go to ctest, as in: ./test.sh -R play.settings
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/install-packages.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
