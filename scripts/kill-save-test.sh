#!/usr/bin/env bash
# Kills saves with SIGKILL at random moments and checks, after each, that the target is whole
# (exactly its old or its new contents), then that the next save leaves no temporary file
# behind and that the user's own files beside the target, named like temporary files, are
# still there byte for byte. Then kills autosaves the same way: every recovery copy is whole
# and reads, and the user's file they name is never touched. Then kills writes of MB.INI the
# same way: it is whole every time.
#   bash scripts/kill-save-test.sh [KGF [ROUNDS [AUTOSAVE_WRITER]]]
#   (defaults: build/ci/bin/kgf, 20, korvald-autosave-writer beside kgf)
set -euo pipefail
cd "$(dirname "$0")/.."
kgf=$(realpath "${1:-build/ci/bin/kgf}")
rounds=${2:-20}
writer=$(realpath "${3:-$(dirname "$kgf")/korvald-autosave-writer}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two models that differ, each large enough that a save lasts a while: the example with many
# lines of model text.
for fill in a b; do
    awk -v fill="$fill" '{ print }
        /^ModelForward_C_Source\r?$/ { for (i = 0; i < 150000; i++) printf "%s%d\r\n", fill, i }' \
        examples/warehouse.kgf >"$work/$fill.src"
    "$kgf" resave "$work/$fill.src" "$work/$fill.kgf"
    rm "$work/$fill.src"
done
cd "$work"
cp a.kgf target.kgf

# The user's own files: named as earlier versions named their temporary files, and in the form
# of ours but without the mark that the save makes from the random part and the target's name.
lookalikes=(target.kgf.tmp1 target.kgf.tmp2024 .korvald-0123456789abcdef-0123456789abcdef.tmp)
for name in "${lookalikes[@]}"; do
    printf "the user's own %s\r\n" "$name" >"$name"
done
hex16='[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]'
hex16=$hex16$hex16
ours() { # the temporary files of our saves here, one a line
    compgen -G ".korvald-$hex16-$hex16.tmp" | grep -v -x -F "${lookalikes[@]/#/-e}" || true
}

# Kill moments: in odd rounds spread over the time one whole save takes, in even rounds soon
# after the temporary file shows, while it is written, synced and renamed (a few milliseconds).
start=$(date +%s%N)
"$kgf" resave b.kgf target.kgf
span_ms=$((($(date +%s%N) - start) / 1000000 + 1))
temp_shows() { # the save's process, the temporary files there before it
    while kill -0 "$1" 2>/dev/null; do
        for name in $(ours); do
            [[ " $2 " == *" $name "* ]] || return 0
        done
    done
    return 1
}

killed=0
leftovers=""
for round in $(seq 1 "$rounds"); do
    source=$([ $((round % 2)) -eq 0 ] && echo a.kgf || echo b.kgf)
    before=$(ours)
    "$kgf" resave "$source" target.kgf &
    pid=$!
    if [ $((round % 2)) -eq 0 ]; then
        temp_shows "$pid" "$before" || true
        for ((spin = RANDOM % 400; spin > 0; spin--)); do :; done
    else
        sleep "$(printf '0.%03d' $((RANDOM % span_ms % 1000)))"
    fi
    if kill -9 "$pid" 2>/dev/null; then
        killed=$((killed + 1))
    fi
    wait "$pid" 2>/dev/null || true
    if ! cmp -s target.kgf a.kgf && ! cmp -s target.kgf b.kgf; then
        echo "kill-save: round $round: the target is neither the old nor the new model" >&2
        exit 1
    fi
    leftovers+=" $(ours)"
done
left=$(echo $leftovers | tr ' ' '\n' | sort -u | grep -c . || true)

"$kgf" resave a.kgf target.kgf
cmp -s target.kgf a.kgf
for name in "${lookalikes[@]}"; do
    if ! printf "the user's own %s\r\n" "$name" | cmp -s - "$name"; then
        echo "kill-save: the user's file $name is gone or changed" >&2
        exit 1
    fi
done
if [ -n "$(ours)" ]; then
    echo "kill-save: temporary files left after the next save:" $(ours) >&2
    exit 1
fi
remaining=$(ls -A | grep -v -x -F -e a.kgf -e b.kgf -e target.kgf "${lookalikes[@]/#/-e}" || true)
if [ -n "$remaining" ]; then
    echo "kill-save: left behind after the next save:" $remaining >&2
    exit 1
fi
echo "kill-save: $rounds saves of ${span_ms} ms, $killed killed on the way, $left temporary" \
    "files left by them; the target was whole every time, nothing was left after the next save and" \
    "the user's files named like temporary ones were kept"

# Autosaves: each writer is a program of its own with its own copy, which it writes over and
# over, alternating the two models, until it is killed. The copies of killed writers stay, as
# those of a killed constructor do, for the next start to offer.
recovery="$work/state/recovery"
cp a.kgf user.kgf
copies() { # the recovery copies, one a line
    compgen -G "$recovery/*.kgf" || true
}
temps() { # the temporary files of writes in the recovery folder, one a line
    compgen -G "$recovery/.korvald-*.tmp" || true
}
write_shows() { # the writer's process, the temporary files there before it
    while kill -0 "$1" 2>/dev/null; do
        for name in $(temps); do
            [[ " $2 " == *" $name "* ]] || return 0
        done
    done
    return 1
}
killed=0
for round in $(seq 1 "$rounds"); do
    before=$(temps)
    "$writer" write "$recovery" "$work/user.kgf" a.kgf b.kgf a.kgf b.kgf &
    pid=$!
    if [ $((round % 2)) -eq 0 ]; then
        write_shows "$pid" "$before" || true
        for ((spin = RANDOM % 400; spin > 0; spin--)); do :; done
    else
        sleep "$(printf '0.%03d' $((RANDOM % (span_ms * 4) % 1000)))"
    fi
    if kill -9 "$pid" 2>/dev/null; then
        killed=$((killed + 1))
    fi
    wait "$pid" 2>/dev/null || true
    for copy in $(copies); do
        if ! cmp -s "$copy" a.kgf && ! cmp -s "$copy" b.kgf; then
            echo "kill-save: autosave round $round: $copy is neither model" >&2
            exit 1
        fi
    done
    if ! cmp -s user.kgf a.kgf; then
        echo "kill-save: autosave round $round: the user's file changed" >&2
        exit 1
    fi
done
if ! listed=$("$writer" list "$recovery"); then
    echo "kill-save: a recovery copy does not read:" >&2
    echo "$listed" >&2
    exit 1
fi
if [ "$(echo -n "$listed" | grep -c .)" -ne "$(copies | grep -c .)" ]; then
    echo "kill-save: a start would not offer every copy:" >&2
    echo "$listed" >&2
    exit 1
fi
left=$(copies | grep -c . || true)
# Deleting the copies, as the recovery window does, leaves nothing: neither their records and
# locks nor the temporary files of the writes that were killed.
"$writer" remove "$recovery" >/dev/null
if [ -n "$(ls -A "$recovery")" ]; then
    echo "kill-save: left in the recovery folder after every copy was deleted:" \
        $(ls -A "$recovery") >&2
    exit 1
fi
echo "kill-save: $rounds autosave writers, $killed killed on the way; $left copies left, each" \
    "whole and offered, the user's file untouched, and nothing left once they were deleted"

# MB.INI as the constructor's exit writes it: each writer writes the settings of its start
# folder over and over, "ShowNames" on and off, until it is killed. The file is whole every
# time, either way, and the next write leaves nothing beside it. Long comments the user keeps
# make a write last a while.
start_folder="$work/start"
mkdir "$start_folder"
awk 'BEGIN {
    printf "[Desktop]\r\nBackGround=12632256\r\nForeGround=65535\r\nFontSize=10\r\n"
    printf "ElasticLinks=NO\r\nShowNames=NO\r\n"
    for (i = 0; i < 15000; i++) printf "; a line of the user'"'"'s own, number %d\r\n", i
    printf "[Model]\r\nStartNumber=0\r\n"
}' >settings-off
sed 's/^ShowNames=NO/ShowNames=YES/' settings-off >settings-on
cp settings-off "$start_folder/MB.INI"
settings_temps() { # the temporary files of writes in the start folder, one a line
    compgen -G "$start_folder/.korvald-*.tmp" || true
}
start=$(date +%s%N)
"$writer" settings "$start_folder" 2
span_ms=$((($(date +%s%N) - start) / 2000000 + 1))
killed=0
for round in $(seq 1 "$rounds"); do
    before=$(settings_temps)
    "$writer" settings "$start_folder" 100000 &
    pid=$!
    if [ $((round % 2)) -eq 0 ]; then
        while kill -0 "$pid" 2>/dev/null; do
            shown=""
            for name in $(settings_temps); do
                [[ " $before " == *" $name "* ]] || shown=1
            done
            [ -z "$shown" ] || break
        done
        for ((spin = RANDOM % 400; spin > 0; spin--)); do :; done
    else
        sleep "$(printf '0.%03d' $((RANDOM % (span_ms * 4) % 1000)))"
    fi
    if kill -9 "$pid" 2>/dev/null; then
        killed=$((killed + 1))
    fi
    wait "$pid" 2>/dev/null || true
    if ! cmp -s "$start_folder/MB.INI" settings-on && ! cmp -s "$start_folder/MB.INI" settings-off
    then
        echo "kill-save: settings round $round: MB.INI is cut or mixed" >&2
        exit 1
    fi
done
"$writer" settings "$start_folder" 2
if ! cmp -s "$start_folder/MB.INI" settings-off || [ "$(ls -A "$start_folder")" != MB.INI ]; then
    echo "kill-save: after the next write of MB.INI:" $(ls -A "$start_folder") >&2
    exit 1
fi
echo "kill-save: $rounds settings writers, $killed killed on the way; MB.INI was whole every" \
    "time and nothing was left beside it after the next write"
