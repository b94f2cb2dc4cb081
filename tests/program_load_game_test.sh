#!/usr/bin/env bash
# "load_game=NAME.lg" opens a league saved in the user's saved games on the
# game's screens: the start screen gives way to both bars and the content
# area, which shows the manager's home page. A league that is missing or
# does not read leaves the start screen up and the program ends normally.
set -u
program="$1"
make_league="$2"
data="$3"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
user="$home/documents/Duvanelle Developments/DUVA Baseball 14"
saved="$user/saved_games"
data_sum() { (cd "$data" && find . -type f -exec md5sum {} + | sort) ; }
data_before="$(data_sum)"

run() {  # run NAME ARGS...: the program's output in $home/NAME.out
  local name="$1"; shift
  timeout 90 "$program" --test-frames 20 "$@" >"$home/$name.out" 2>&1 || fail "$name: exit code $?: $(cat "$home/$name.out")"
}
areas() { grep '^screen areas:' "$home/$1.out"; }

# The first run installs the user's folders from the packages: the injury,
# school and weather tables, the text database, pictures and templates a
# game reads.
run first
[ -d "$saved" ] || fail "no saved_games folder after the first run"
for file in database/injuries.txt text/english.xml pictures/default_player_photo.png \
            ballcaps/default_ballcap_texture.png templates/images/base_0_0_0.png; do
  [ -f "$user/$file" ] || fail "the first run installed no $file"
done
"$make_league" "$saved" "$user" Fixture.lg || fail "the fixture league could not be saved"
[ -f "$saved/Fixture.lg/world.dat" ] || fail "the fixture league has no world.dat"

start_screen="screen areas: 0 hidden, 1 hidden, 2 hidden, 3 hidden, 4 shown"
[[ "$(areas first)" == "$start_screen"* ]] || fail "the first run shows $(areas first)"

run loaded load_game=Fixture.lg
[[ "$(areas loaded)" == "screen areas: 0 shown, 1 shown, 2 shown page 5, 3 hidden, 4 hidden" ]] ||
  fail "after load_game the screen areas are: $(areas loaded)"

# A skin whose area heights are past any screen still builds both bars over
# the league: the areas are held to the screen, a picture too large for the
# platform is left out.
skin="$user/skins/duva default"
[ -f "$skin/constants/areas.cfg" ] || fail "no skin in the user's folder"
cp "$skin/constants/areas.cfg" "$home/areas.cfg"
sed -i '/^UPPER_AREA_HEIGHT$/{n;s/.*/\t32bit_int 99999999999/};/^LOWER_AREA_HEIGHT$/{n;s/.*/\t32bit_int 99999/}' \
  "$skin/constants/areas.cfg"
rm -f "$skin/skin.bin"
run huge load_game=Fixture.lg
[[ "$(areas huge)" == "screen areas: 0 shown, 1 shown, 2 shown page 5, 3 hidden, 4 hidden" ]] ||
  fail "with a huge skin constant the screen areas are: $(areas huge)"
cp "$home/areas.cfg" "$skin/constants/areas.cfg"
rm -f "$skin/skin.bin"

# A league named but not there, and one whose files are damaged: the start
# screen stays and the program ends as usual.
run missing load_game=Nowhere.lg
[[ "$(areas missing)" == "$start_screen"* ]] || fail "a missing league shows $(areas missing)"

# A league whose files do not read: the load's error box waits for the user,
# so the session's end answers it; the program closes the empty game, stays
# on the start screen and ends as usual.
trace="$user/debug/duva_trace.txt"
rm -f "$trace"
rm "$saved/Fixture.lg/players.dat"
head -c 64 /dev/urandom >"$saved/Fixture.lg/teams.dat"
timeout 90 "$program" --test-frames 1000000 tracemode load_game=Fixture.lg >"$home/damaged.out" 2>&1 &
running=$!
for _ in $(seq 300); do
  grep -q "request_load_game: trying to open Fixture.lg" "$trace" 2>/dev/null && break
  sleep 0.2
done
sleep 1
kill -TERM "$running"
wait "$running"
code=$?
[ $code -eq 0 ] || fail "a damaged league gave exit code $code: $(cat "$home/damaged.out")"
grep -q "request_load_game: could not load database" "$trace" || fail "a damaged league was not refused"
grep -q "shutdown: shutdown() completed" "$trace" || fail "the program did not end normally after a damaged league"

# The frame budget counts the frames of a waiting box too: the run ends by
# itself, the box answered as a closed one. In trace mode the first box is
# the start screen's notice that the game will be slow, shown before any
# requested game is opened.
rm -f "$trace"
timeout 60 "$program" --test-frames 400 tracemode load_game=Fixture.lg >"$home/budget.out" 2>&1 ||
  fail "a test run with a box up did not end by itself: exit code $?: $(cat "$home/budget.out")"
grep -q "^screen areas:" "$home/budget.out" || fail "the budget run did not end as a test run"

[ "$(data_sum)" = "$data_before" ] || fail "the run changed the installation's data folder"
echo "ok"
