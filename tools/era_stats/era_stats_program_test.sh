#!/bin/sh
# The era table program: bad arguments exit 2 with the usage, a folder
# without Teams.csv exits 1 and installs nothing, and a small Teams.csv is
# installed as era_stats.txt in the custom data's database folder.
set -u
program="$1"
home="${DUVA_HOME:?DUVA_HOME must be set}"
rm -rf "$home"
mkdir -p "$home/historical" "$home/custom"
out="$home/out.txt"
err="$home/err.txt"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$program" >"$out" 2>"$err"
[ $? -eq 2 ] || fail "no argument: not exit 2"
grep -q "^usage: duva_era_stats" "$err" || fail "no argument: no usage"
"$program" "$home/missing" "$home/custom" >"$out" 2>"$err"
[ $? -eq 2 ] || fail "a missing folder: not exit 2"

"$program" "$home/historical" "$home/custom" >"$out" 2>"$err"
[ $? -eq 1 ] || fail "no Teams.csv: not exit 1"
grep -q "Teams.csv could not be read" "$err" || fail "no Teams.csv: no reason given: $(cat "$err")"
[ ! -e "$home/custom/database/era_stats.txt" ] || fail "no Teams.csv: a table was installed"

# Two clubs of one year: the columns from 0 to 10 summed.
row() { printf '%s,%s,X,,,,100,,,,,,,,450,5000,1300,250,40,100,450,800,60,40,50,30,,,,20,,,4000,,,,,98,,.980,Club\n' "$1" "$2"; }
{ echo "yearID,lgID,teamID"; row 1921 NL; row 1921 AL; } >"$home/historical/Teams.csv"
"$program" "$home/historical" "$home/custom" >"$out" 2>"$err" || fail "a small table failed: $(cat "$err")"
grep -q "1 seasons, 1921 to 1921" "$out" || fail "no summary: $(cat "$out")"
grep -q "^1921,10000,2600,500,80,200,900,100,1600,120,80," "$home/custom/database/era_stats.txt" ||
    fail "not the summed line: $(cat "$home/custom/database/era_stats.txt")"
exit $failed
