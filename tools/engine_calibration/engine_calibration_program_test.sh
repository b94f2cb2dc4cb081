#!/bin/sh
# The calibration program: bad options print the usage and exit 2 without
# a season; one seed prints the same figures twice; a minor level shows its
# own totals; the league's folder is gone afterwards.
set -u
program="$1"
home="${DUVA_HOME:?DUVA_HOME must be set}"
mkdir -p "$home"
out="$home/out.txt"
err="$home/err.txt"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for args in "--teams 3" "--games -1" "--teams 0" "--level 7" "--seed x" "--frobnicate" "--games"; do
    # shellcheck disable=SC2086
    "$program" $args >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit $status, not 2"
    grep -q "^usage: engine_calibration" "$err" || fail "$args: no usage"
    [ ! -s "$out" ] || fail "$args: a table was printed"
done

"$program" --seed 3 --teams 4 --games 12 >"$out" 2>"$err" || fail "a small season failed: $(cat "$err")"
first=$(grep -v "seconds" "$out")
"$program" --seed 3 --teams 4 --games 12 >"$out" 2>"$err" || fail "the second small season failed"
second=$(grep -v "seconds" "$out")
[ "$first" = "$second" ] || fail "the same seed printed different figures"
echo "$first" | grep -q "24 games" || fail "not 24 games: $first"
grep -q "games/s" "$out" || fail "no games per second"

"$program" --level 2 --teams 2 --games 2 >"$out" 2>"$err" || fail "a Triple-A season failed"
grep -q "^AVG .* 0\.271$" "$out" || fail "Triple-A AVG is not .271: $(cat "$out")"
grep -q "^HR per team-game .* 0\.521$" "$out" || fail "Triple-A home runs: $(cat "$out")"

if ls -d "$home"/engine_calibration_* >/dev/null 2>&1; then
    fail "a league folder was left behind"
fi
[ "$failed" -eq 0 ] && echo "engine_calibration program: all checks passed"
exit "$failed"
