#!/bin/sh
# A league as a new user makes one: duva_new_game on a fresh user folder,
# seeded, two sub-leagues of two divisions and a Triple-A level below, a
# whole 162-game season and its post-season played into the next April,
# the whole report set written; then the saved game is held to what a
# played season looks like.
set -u
new_game="$1"
check="$2"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home"
name="Played League"
started=$(date +%s)
if ! "$new_game" --name "$name" --shape 2,2,4 --minors 2 --seed 17 --days 475 --reports >"$home/out.txt" 2>"$home/err.txt"; then
    echo "FAIL: duva_new_game stopped:"
    cat "$home/err.txt"
    exit 1
fi
played=$(date +%s)
cat "$home/out.txt"
folder=$(sed -n 's/^folder: //p' "$home/out.txt")
user=$(dirname "$(dirname "$folder")")
"$check" "$user" "$name.lg" complete
status=$?
finished=$(date +%s)
echo "played in $((played - started)) s, checked in $((finished - played)) s"
exit "$status"
