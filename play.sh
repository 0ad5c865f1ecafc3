#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(dirname "$0")

(
    cd "$project"
    tools/install-packages.sh
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target afterhours
)
exec "$project/build/release/bin/afterhours" "$@"
