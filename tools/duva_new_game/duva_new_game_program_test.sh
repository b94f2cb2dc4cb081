#!/bin/sh
# The new-game program: bad options (a value forgotten, an empty name among
# them) print the usage, exit 2 and write nothing; --help prints it and
# exits 0; a fresh user folder gets the game data as the program's first
# run installs it; a name that cannot be a folder is refused with exit 2
# and no game; a seeded game into its season is saved below the saved
# games and summarised with the date reached and games played; a second
# game of the same name is refused; a save cut short by a file-size limit
# fails and leaves no folder, so the name can be used again; the real
# leagues of the United States are built, started and saved.
set -u
program="$1"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home"
out="$home/out.txt"
err="$home/err.txt"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for args in "--shape 3,1,1" "--shape 2,0,4" "--shape 2,2" "--shape 1,51,1" "--minors 7" "--minors 2,,3" \
            "--days -1" "--seed x" "--frobnicate" "--name" "--preset" "--preset uk" "--preset us --shape 1,1,1" \
            "--minors 2 --preset us" "--name --days 3" "--shape --days 3" "--days --seed 3" "--days 30 --seed" \
            "--name ../x"; do
    # shellcheck disable=SC2086
    "$program" $args >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit $status, not 2"
    grep -q "^usage: duva_new_game" "$err" || fail "$args: no usage"
    [ ! -s "$out" ] || fail "$args: something was printed"
done
left=$(ls -A "$home" | grep -v -e '^out.txt$' -e '^err.txt$')
[ -z "$left" ] || fail "a refused option wrote into the user folder: $left"

"$program" --name "" --days 3 >"$out" 2>"$err"
status=$?
[ "$status" -eq 2 ] || fail "an empty --name: exit $status, not 2"
grep -q "^usage: duva_new_game" "$err" || fail "an empty --name: no usage"
[ ! -s "$out" ] || fail "an empty --name: something was printed"

"$program" --help >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "--help: exit $status, not 0"
grep -q "^usage: duva_new_game" "$out" || fail "--help: no usage on stdout"
[ ! -e "$home/documents" ] || fail "--help or a bad option wrote something"

# A fresh user folder: the game data installed as the program's first run
# installs it, into the program's own user folder, and the game made.
"$program" --name "First Run" --days 1 >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "a first run: exit $status: $(cat "$err")"
custom=$(sed -n 's/^duva_new_game: installing the game data into \(.*\)$/\1/p' "$err")
[ -n "$custom" ] || { fail "no install named: $(cat "$err")"; exit 1; }
case "$custom" in
    */"Duvanelle Developments/DUVA Baseball 14") ;;
    *) fail "installed into $custom, not the program's user folder" ;;
esac
for file in database/names.txt text/english.xml templates; do
    [ -e "$custom/$file" ] || fail "the install left out $file"
done
grep -q "^custom_ini_date" "$home/Duvanelle Developments/DUVA Baseball 14/config/app.cfg" ||
    fail "the install stamps are not in app.cfg"
[ -d "$custom/saved_games/First Run.lg" ] || fail "the first run made no game"

"$program" --name ../x >"$out" 2>"$err"
status=$?
# A bad name is a bad argument, refused with the other options before
# anything is installed or written.
[ "$status" -eq 2 ] || fail "--name ../x: exit $status, not 2"
grep -q "cannot name a game" "$err" || fail "--name ../x: $(cat "$err")"
[ ! -e "$custom/x.lg" ] && [ ! -e "$custom/saved_games/../x.lg" ] || fail "--name ../x wrote a game"

# From 1 January the season opens in April: 120 days reach it.
"$program" --name "CLI Test" --days 120 --seed 3 >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "a 120-day game: exit $status: $(cat "$err")"
grep -q "^folder: .*/saved_games/CLI Test.lg$" "$out" || fail "no folder line: $(cat "$out")"
[ -f "$custom/saved_games/CLI Test.lg/world.dat" ] || fail "no saved world"
grep -q "^leagues: 1$" "$out" || fail "leagues: $(cat "$out")"
grep -q "^teams: 16$" "$out" || fail "teams: $(cat "$out")"
grep -q "^players: [1-9][0-9]*$" "$out" || fail "players: $(cat "$out")"
grep -q "^date: [0-9]\{4\}-05-01$" "$out" || fail "date: $(cat "$out")"
grep -q "^games played: [1-9][0-9]*$" "$out" || fail "games: $(cat "$out")"

# A week through the day loop with the report set: each club's transaction
# file is written (the first club's too) and its page lists every move of
# it, the moves of the days after the first among them.
"$program" --name "Week" --days 7 --seed 5 --reports >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "a week with reports: exit $status: $(cat "$err")"
week="$custom/saved_games/Week.lg/news"
[ -s "$week/txt/teams/team_1_all_transactions.txt" ] || fail "a week wrote no team_1_all_transactions.txt"
later=0
for file in "$week"/txt/teams/team_*_all_transactions.txt; do
    name=${file##*/}
    page="$week/html/teams/${name%.txt}_0_0.html"
    [ -f "$page" ] || { fail "no page for $name"; continue; }
    plain=$(sed 's/<[^>]*>//g' "$page")
    first=$(head -n 1 "$file" | cut -f 1)
    tab=$(printf '\t')
    while IFS="$tab" read -r day text; do
        move=$(printf '%s' "$text" | sed 's/<[^>]*>//g')
        printf '%s' "$plain" | grep -qF -- "$move" || fail "$name: the page leaves out: $move"
        [ "$day" != "$first" ] && later=$((later + 1))
    done <"$file"
done
[ "$later" -gt 0 ] || fail "a week: no club's transaction file has a move of the days after the first"

"$program" --name "CLI Test" >"$out" 2>"$err"
status=$?
[ "$status" -eq 1 ] || fail "the same name again: exit $status, not 1"
grep -q "exists already" "$err" || fail "the same name again: $(cat "$err")"

# A save cut short by a file-size limit, as on a full disk: the start
# fails plainly and takes its half-made folder with it.
(ulimit -f 200 && exec "$program" --name "Cut Short" >"$out" 2>"$err")
status=$?
[ "$status" -eq 1 ] || fail "a cut save: exit $status, not 1: $(cat "$err")"
grep -q "could not be started" "$err" || fail "a cut save: $(cat "$err")"
[ ! -e "$custom/saved_games/Cut Short.lg" ] || fail "a cut save left its folder"
"$program" --name "Cut Short" >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "the name after a cut save: exit $status: $(cat "$err")"
[ -f "$custom/saved_games/Cut Short.lg/world.dat" ] || fail "the name after a cut save: no saved world"

# The real leagues of the United States, majors to rookie leagues.
"$program" --name "Real Test" --preset us --seed 4 >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "the United States set: exit $status: $(cat "$err")"
grep -q "^leagues: 17$" "$out" || fail "the United States set, leagues: $(cat "$out")"
grep -q "^teams: 219$" "$out" || fail "the United States set, teams: $(cat "$out")"

[ "$failed" -eq 0 ] && echo "duva_new_game program: all checks passed"
exit "$failed"
