#!/usr/bin/env bash
# Plays tests/play/monkey.play at length for a range of seeds, and prints each failure with the options that repeat it.
#   tools/monkey.sh PLAYTEST FIRST LAST [INPUTS]
# JOBS seeds run at once. Their logs are kept in the folder LOGS, if that is set.
set -euo pipefail
export playtest=$1 inputs=${4:-5000} scripts=$(dirname "$0")/../tests/play

play() {
    local rates=(20 30 60) devices=("" --android) round=$(($1 / 10)) log=/dev/null failure
    local options="--seed $1 --fps ${rates[round % 3]} ${devices[round % 2]}"
    [[ -z ${LOGS:-} ]] || log=$LOGS/$1.log
    if failure=$(sed "s/^monkey .*/monkey $inputs/" "$scripts/monkey.play" | "$playtest" $options --log - 2>&1 >"$log"); then
        echo "passed $options"
    else
        printf 'FAILED %s\n%s\n' "$options" "$failure"
        return 1
    fi
}
export -f play

seq "$2" "$3" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'play {}'
