#!/usr/bin/env bash
# Formats the C++ files that differ from main; with --all, every one; with --check, only reports.
set -euo pipefail
cd "$(dirname "$0")/.."

all() { find src tests -name '*.h' -o -name '*.cpp'; }
changed() { { git diff --name-only --diff-filter=d main; git ls-files --others --exclude-standard; } | grep -E '\.(h|cpp)$' || true; }

case "${1:-}" in
    --check) all | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror ;;
    --all) all | xargs -P "$(nproc)" -n 40 clang-format -i ;;
    *) changed | xargs -r clang-format -i ;;
esac
