#!/usr/bin/env bash
# "web_server_mode" as a remote user meets it: every request is answered
# (a click within a second), the first run's usage question and
# getting-started dialog close with their buttons, a click that opens a box (Exit opens "Quit Program") is
# answered too, the screen picture keeps coming while the box is up, and a
# click on the box's "Yes" ends the program with exit code 0 through the
# start screen's own quit.
set -u
program="$1"
home="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
port=8008

# GET of a target on the server with the headers every request must carry;
# its answer (head and body, or the body alone with "body" as the third
# argument) on stdout, and a failure when none came within the seconds
# given (5 by default: a loaded machine can stall a frame that draws
# something new; a request the program never answers fails whatever the
# limit). The server keeps the connection open, so the body is read by its
# Content-Length.
fetch() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || exit 1
  printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: web_server_mode_test\r\nAccept: */*\r\n\r\n' "$1" >&3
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

"$program" web_server_mode tracemode >"$home/out.txt" 2>&1 &
pid=$!
token=""
for _ in $(seq 1200); do
  token="$(sed -n 's/^Web server: .*index\.html?k=\([A-Za-z0-9]*\)$/\1/p' "$home/out.txt")"
  [ -n "$token" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its server started: $(cat "$home/out.txt")"
  sleep 0.1
done
[ -n "$token" ] || fail "no server address was printed"
# Requests are answered during the start's long steps too. The start has
# ended when it clears its crash mark in app.cfg; the start screen is up
# once the picture stops changing after that.
# The body alone: the head carries the time. Kept in a file first, so that
# an answer that did not come is a failure, not the sum of nothing.
# A first run installs the game data and builds the skin between its
# answers: on a machine busy with other tests one step can hold a request
# past five seconds, so during the start a request may take up to 20 (one
# never answered still fails).
picture() { get "/screen.jpg?k=$token" "${1:-5}" body >"$home/picture" && cksum <"$home/picture"; }
config="$home/Duvanelle Developments/DUVA Baseball 14/config/app.cfg"
started=""
for _ in $(seq 1200); do
  picture 20 >/dev/null || fail "the picture was not answered during the start"
  if grep -A1 -x "crashed_on_startup" "$config" 2>/dev/null | grep -qx $'\t0'; then
    started=1
    break
  fi
  sleep 0.1
done
[ -n "$started" ] || fail "the start never ended"
# app.cfg holds the token: only its owner may read it.
[ "$(stat -c %a "$config")" = 600 ] || fail "app.cfg holding the token is readable by others: $(stat -c %a "$config")"
last="$(picture)" || fail "the picture was not answered after the start"
settled=0
for _ in $(seq 600); do
  sleep 0.25
  now="$(picture)" || fail "the picture was not answered during the start"
  if [ "$now" = "$last" ]; then
    settled=$((settled + 1))
    [ $settled -ge 8 ] && break
  else
    settled=0
  fi
  last="$now"
done
[ $settled -ge 8 ] || fail "the screen never settled"

# The getting-started dialog of every run stands in front of the start
# screen until its "Continue".
settle() {
  local count=0 now
  last="$(picture)" || fail "the picture was not answered"
  for _ in $(seq 600); do
    sleep 0.25
    now="$(picture)" || fail "the picture was not answered"
    if [ "$now" = "$last" ]; then
      count=$((count + 1))
      [ $count -ge 8 ] && return 0
    else
      count=0
    fi
    last="$now"
  done
  fail "the screen never settled after $1"
}
# In trace mode the notice that the game will be slow closes by itself
# after five seconds; the usage question comes next.
sleep 6
settle "the notice of trace mode"
get "/index.html?k=$token?672,457" >/dev/null || fail "the click on No, thanks was not answered"
settle "the usage question's No, thanks"
get "/index.html?k=$token?779,681" >/dev/null || fail "the click on Continue was not answered"
settle "the getting-started dialog's Continue"

# The click is answered before any frame plays it.
page="$(get "/index.html?k=$token?972,12" 1)" || fail "the click on Exit was not answered within a second"
printf '%s' "$page" | grep -q "^HTTP/1.[01] 200" || fail "the click on Exit was answered with: $page"
# The box shows in the picture, which is answered while the box waits.
boxed=""
for _ in $(seq 40); do
  now="$(picture)" || fail "no picture after the click on Exit"
  [ "$now" != "$last" ] && boxed=1 && break
  sleep 0.25
done
[ -n "$boxed" ] || fail "the click on Exit showed nothing"
kill -0 "$pid" 2>/dev/null || fail "the click on Exit ended the program without asking"
get "/screen.jpg?k=$token" >"$home/screen" || fail "no picture while the box is up"
head -c 12 "$home/screen" | grep -q "^HTTP/1.[01] 200" || fail "the picture was refused while the box is up"
get "/index.html?k=$token" >/dev/null || fail "a plain page was not answered while the box is up"

get "/index.html?k=$token?636,449" >/dev/null || fail "the click on Yes was not answered"
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after Yes"
wait "$pid"
code=$?
pid=""
[ "$code" -eq 0 ] || fail "the program ended with $code after Yes: $(cat "$home/out.txt")"
# Yes is the start screen's: it keeps the page links and ends the program,
# which then shuts down in full.
trace="$home/documents/Duvanelle Developments/DUVA Baseball 14/debug/duva_trace.txt"
grep -q " entry_page: quit called!$" "$trace" || fail "the quit did not come from the start screen's Yes"
! grep -q "force quit requested" "$trace" || fail "the program was ended, not quit by Yes"
tail -n 1 "$trace" | grep -q " shutdown: shutdown() completed$" || fail "the shutdown did not complete"
echo "ok"
