#!/usr/bin/env bash
# The real program's way out: in trace mode the shutdown logs its steps in
# order (the start made the start screen's game object, unloaded, so it is
# deleted but never saved) and "shutdown() completed" is the last line of the
# trace; the end of
# the session (a termination signal) quits at once, without the question.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
trace="$home/documents/Duvanelle Developments/DUVA Baseball 14/debug/duva_trace.txt"

out="$(timeout 60 "$program" --test-frames 0 tracemode 2>&1)" || fail "the start failed: $out"
steps="$(sed -n 's/^[0-9-]* [0-9:]* shutdown: //p' "$trace" | tr '\n' '|')"
expected="Saving local user data|Deleting browser history object|Deleting igh browser history object|\
Deleting gp browser history object|Deleting recap browser history object|Clearing templates|\
Deleting TTS engine|Deleting text engine|Deleting temp player|Clearing cached browser data|\
Deleting saved games list|Deleting text file cache|Deleting db object|Running fg_opengl_shutdown()|Deleting myfacegen object|\
Clear hairs cache|Clear beards cache|Clear jerseys cache|Clear ballcaps cache|Delete hints list|Delete online league interface|\
Delete help engine|Delete game sounds cache|Delete global_string_buffer|Calling clear_favorites_list()|\
shutdown() completed|"
[ "$steps" = "$expected" ] || fail "the shutdown steps were '$steps'"
tail -n 1 "$trace" | grep -q " shutdown: shutdown() completed$" || fail "the trace goes on after the shutdown: $(tail -n 3 "$trace")"
! grep -q "Saving database" "$trace" || fail "a database was saved with no game loaded"

# The session ends while the program runs: it quits without asking.
rm -f "$trace"
timeout 60 "$program" --test-frames 1000000 tracemode >"$home/out" 2>&1 &
running=$!
# The signal must reach a program whose start screen is up, whatever the load.
for _ in $(seq 300); do
  grep -q "startup: starting pages created" "$trace" 2>/dev/null && break
  sleep 0.2
done
sleep 0.2
kill -TERM "$running"
wait "$running"
code=$?
[ $code -eq 0 ] || fail "the end of the session gave exit code $code: $(cat "$home/out")"
for line in "app_framework: quit() was called" "app_framework: APP_FRAMEWORK::set_force_quit was called" \
  "page_base: force quit requested!" "shutdown: shutdown() completed"; do
  grep -qF "$line" "$trace" || fail "no '$line' in the trace"
done
! grep -q "Quit Program" "$home/out" || fail "the end of the session asked first"
echo "ok"
