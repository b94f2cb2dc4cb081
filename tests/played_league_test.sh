#!/bin/sh
# A league as a new user makes one: duva_new_game on a fresh user folder,
# seeded, two sub-leagues of two divisions and a Triple-A level below, a
# whole 162-game season and its post-season played into the next April,
# the whole report set written and every top-level roster held to its rules
# on the 1st and 15th of each month, each regular-season game's starters
# kept as it is played; then the saved game is held to what a played season
# looks like, the rest between starts over the starts the run kept.
set -u
new_game="$1"
check="$2"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home"
name="Played League"
started=$(date +%s)
if ! "$new_game" --name "$name" --shape 2,2,4 --minors 2 --seed 17 --days 475 --reports --audit-rosters >"$home/out.txt" 2>"$home/err.txt"; then
    echo "FAIL: duva_new_game stopped:"
    cat "$home/err.txt"
    exit 1
fi
played=$(date +%s)
grep -v "^start: " "$home/out.txt"
audit_failed=0
grep -q "^roster audit: [1-9][0-9]* days, 0 broken rosters$" "$home/out.txt" || {
    echo "FAIL: a top-level roster broke its rules on the 1st or 15th of a month (or none was audited)"
    audit_failed=1
}
folder=$(sed -n 's/^folder: //p' "$home/out.txt")
user=$(dirname "$(dirname "$folder")")
"$check" "$user" "$name.lg" complete "$home/out.txt"
status=$?
finished=$(date +%s)
echo "played in $((played - started)) s, checked in $((finished - played)) s"
[ "$audit_failed" -eq 0 ] || exit 1
exit "$status"
