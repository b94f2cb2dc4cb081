#!/usr/bin/env bash
# A simple auto-play of 30 days started by a remote user in
# "web_server_mode": the days run without frames, and every request is
# still answered within a second while they run (the screen picture stays
# the last one drawn until the days are done); then the bars are rebuilt
# over the new date.
set -u
program="$1"
new_game="$2"
home="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
port=8008

# GET of a target with the headers every request must carry; its answer
# (the body alone with "body" as the third argument) on stdout, a failure
# when none came within the seconds given. The server keeps the connection
# open, so the body is read by its Content-Length.
fetch() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || exit 1
  printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: web_server_auto_play_test\r\nAccept: */*\r\n\r\n' "$1" >&3
  local line length=""
  while IFS= read -r line <&3; do
    line="${line%$'\r'}"
    [ "$2" = body ] || printf '%s\r\n' "$line"
    [ -z "$line" ] && break
    case "$line" in Content-Length:*) length="${line#Content-Length: }" ;; esac
  done
  [ -n "$length" ] || exit 1
  head -c "$length" <&3
}
get() { timeout "${2:-5}" bash -c "port=$port; $(declare -f fetch); fetch \"\$1\" \"\$2\"" _ "$1" "${3:-}"; }

if (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
  echo "SKIP: port $port is taken by another program"
  exit 77
fi

# The real leagues of the United States: their days take long enough that a
# request waiting for the end of the auto-play would wait for seconds.
name="Auto Play"
timeout 60 "$new_game" --name "$name" --preset us --seed 3 --days 100 >"$home/new_game.txt" 2>&1 ||
  fail "duva_new_game stopped: $(cat "$home/new_game.txt")"
# A first run writes the user's profile; its auto-play display is set to the
# simple one, which no page offers yet.
timeout 60 "$program" --test-frames 20 "load_game=$name.lg" >"$home/first.txt" 2>&1 ||
  fail "the first run ended with $?: $(cat "$home/first.txt")"
profile="$home/Duvanelle Developments/DUVA Baseball 14/config/user.dat"
[ -f "$profile" ] || fail "the first run wrote no user.dat"
# The display byte follows the game path (a 4-byte length and its text) and
# the speech byte.
path_length="$(od -A n -t u4 -j 29 -N 4 "$profile" | tr -d ' ')"
display_at=$((34 + path_length))
[ "$(od -A n -t u1 -j "$display_at" -N 1 "$profile" | tr -d ' ')" = 1 ] ||
  fail "user.dat does not hold the standings display where expected"
printf '\0' | dd of="$profile" bs=1 seek="$display_at" conv=notrunc 2>/dev/null || fail "user.dat was not patched"

# The program ends by itself before the test's limit whatever happens.
timeout -k 5 300 "$program" web_server_mode "load_game=$name.lg" >"$home/out.txt" 2>&1 &
pid=$!
token=""
for _ in $(seq 1200); do
  token="$(sed -n 's/^Web server: .*index\.html?k=\([A-Za-z0-9]*\)$/\1/p' "$home/out.txt")"
  [ -n "$token" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its server started: $(cat "$home/out.txt")"
  sleep 0.1
done
[ -n "$token" ] || fail "no server address was printed"

# The body alone: the head carries the time. Kept in a file first, so that
# an answer that did not come is a failure, not the sum of nothing.
picture() { get "/screen.jpg?k=$token" "${1:-5}" body >"$home/picture" && cksum <"$home/picture"; }
settle() {
  local count=0 now
  last="$(picture)" || fail "the picture was not answered before $1"
  for _ in $(seq 600); do
    sleep 0.25
    now="$(picture)" || fail "the picture was not answered before $1"
    if [ "$now" = "$last" ]; then
      count=$((count + 1))
      [ $count -ge 8 ] && return 0
    else
      count=0
    fi
    last="$now"
  done
  fail "the screen never settled before $1"
}
settle "the league showed"
league="$last"

# The calendar of the top bar shows yesterday and today; 30 steps of its
# next-day button show the day 30 days ahead in its second cell, whose name
# asks for the auto-play to it.
for step in $(seq 30); do
  get "/index.html?k=$token?948,8" >/dev/null || fail "next-day click $step was not answered"
  sleep 0.1
done
settle "the question"
[ "$last" != "$league" ] || fail "the next-day clicks moved no calendar"
get "/index.html?k=$token?790,8" >/dev/null || fail "the click on the day was not answered"
settle "the question's Yes"
question="$last"

get "/index.html?k=$token?636,449" 1 >/dev/null || fail "the click on Yes was not answered within a second"
# While the days run no frame is drawn: the picture stays the last one
# drawn, and each request is answered between two days. The auto-play is
# the first run of one picture longer than the one-second limit (a request
# held until its end would fail it), ended by the rebuilt bars.
run_picture="$question"
run_start=$(date +%s%N)
run_answers=0
lasted=0
answered=0
for _ in $(seq 2400); do
  now="$(picture 1)" || fail "a request was not answered within a second during the auto-play"
  at=$(date +%s%N)
  if [ "$now" != "$run_picture" ]; then
    length=$(((at - run_start) / 1000000))
    if [ "$length" -ge 1200 ]; then
      lasted=$length
      answered=$run_answers
      break
    fi
    run_picture="$now"
    run_start=$at
    run_answers=0
  fi
  run_answers=$((run_answers + 1))
  sleep 0.05
done
[ "$lasted" -gt 0 ] || fail "no auto-play longer than the one-second limit was seen"
echo "the auto-play lasted about $lasted ms; $answered requests were answered while it ran"
[ "$answered" -ge 5 ] || fail "only $answered requests were answered during the auto-play"
settle "the rebuilt bars"
# The bars show the date 30 days on and yesterday and today again.
[ "$last" != "$league" ] && [ "$last" != "$question" ] || fail "the screen after the auto-play is not a new one"
kill -0 "$pid" 2>/dev/null || fail "the program ended during the auto-play: $(cat "$home/out.txt")"
echo "ok"
