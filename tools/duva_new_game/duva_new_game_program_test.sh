#!/bin/sh
# The new-game program: bad options print the usage and exit 2; without the
# game data, or with a name that cannot be a folder, it refuses with exit 1
# and writes no game; a short seeded game is saved below the saved games
# and summarised; a second game of the same name is refused; the real
# leagues of the United States are built, started and saved.
set -u
program="$1"
data="$2"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home"
out="$home/out.txt"
err="$home/err.txt"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for args in "--shape 3,1,1" "--shape 2,0,4" "--shape 2,2" "--shape 1,51,1" "--minors 7" "--minors 2,,3" \
            "--days -1" "--seed x" "--frobnicate" "--name" "--preset" "--preset uk" "--preset us --shape 1,1,1" \
            "--minors 2 --preset us"; do
    # shellcheck disable=SC2086
    "$program" $args >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit $status, not 2"
    grep -q "^usage: duva_new_game" "$err" || fail "$args: no usage"
    [ ! -s "$out" ] || fail "$args: something was printed"
done

# Without the installed game data: a refusal naming where it looked.
"$program" --days 1 >"$out" 2>"$err"
status=$?
[ "$status" -eq 1 ] || fail "without data: exit $status, not 1"
custom=$(sed -n 's/^duva_new_game: no game data in \(.*\): start the program once.*/\1/p' "$err")
[ -n "$custom" ] || { fail "no folder named: $(cat "$err")"; exit 1; }
# The program's own user folder, where it installs its data.
case "$custom" in
    */"Duvanelle Developments/DUVA Baseball 14") ;;
    *) fail "looked in $custom, not the program's user folder" ;;
esac

# The data as the program installs it into the user's custom data.
mkdir -p "$custom"
for folder in database text pictures ballparks ballcaps templates misc storylines; do
    cp -R "$data/$folder" "$custom/" || fail "copying $folder"
done
cp -R "$data/default_data/database_files/database/." "$custom/database/" || fail "copying the names"

"$program" --name ../x >"$out" 2>"$err"
status=$?
[ "$status" -eq 1 ] || fail "--name ../x: exit $status, not 1"
grep -q "cannot be a folder name" "$err" || fail "--name ../x: $(cat "$err")"
[ ! -e "$custom/x.lg" ] && [ ! -e "$custom/saved_games/../x.lg" ] || fail "--name ../x wrote a game"

"$program" --name "CLI Test" --days 30 --seed 3 >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "a 30-day game: exit $status: $(cat "$err")"
grep -q "^folder: .*/saved_games/CLI Test.lg$" "$out" || fail "no folder line: $(cat "$out")"
[ -f "$custom/saved_games/CLI Test.lg/world.dat" ] || fail "no saved world"
grep -q "^leagues: 1$" "$out" || fail "leagues: $(cat "$out")"
grep -q "^teams: 16$" "$out" || fail "teams: $(cat "$out")"
grep -q "^players: [1-9][0-9]*$" "$out" || fail "players: $(cat "$out")"
grep -q "^games played: [0-9][0-9]*$" "$out" || fail "games: $(cat "$out")"

"$program" --name "CLI Test" >"$out" 2>"$err"
status=$?
[ "$status" -eq 1 ] || fail "the same name again: exit $status, not 1"
grep -q "exists already" "$err" || fail "the same name again: $(cat "$err")"

# The real leagues of the United States, majors to rookie leagues.
"$program" --name "Real Test" --preset us --seed 4 >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "the United States set: exit $status: $(cat "$err")"
grep -q "^leagues: 17$" "$out" || fail "the United States set, leagues: $(cat "$out")"
grep -q "^teams: 219$" "$out" || fail "the United States set, teams: $(cat "$out")"

[ "$failed" -eq 0 ] && echo "duva_new_game program: all checks passed"
exit "$failed"
