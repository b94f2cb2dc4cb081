#!/bin/sh
# A small league played 200 days from a fixed seed must save the same game,
# byte for byte, as the stored digest says: work made cheaper in the day
# loop may not change one result. DUVA_UPDATE_GOLDEN=1 rewrites the digest,
# only for a change that means to alter the play (say why in its commit).
set -u
new_game="$1"
digest="$2"
expected="$3"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home"
if ! "$new_game" --name "Digest League" --shape 1,2,4 --minors 2 --seed 29 --days 200 >"$home/out.txt" 2>"$home/err.txt"; then
    echo "FAIL: duva_new_game stopped:"
    cat "$home/err.txt"
    exit 1
fi
folder=$(sed -n 's/^folder: //p' "$home/out.txt")
python3 "$digest" "$folder" >"$home/digest.txt" || exit 1
if [ "${DUVA_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$home/digest.txt" "$expected"
    echo "rewrote $expected"
    exit 0
fi
if ! diff "$expected" "$home/digest.txt"; then
    echo "FAIL: the saved game differs from the stored digest (lines above: < stored, > this run)"
    exit 1
fi
echo "the saved game matches the stored digest"
