#!/usr/bin/env bash
# "run_as_server": without the online database's settings each missing key
# is told, and the first poll that cannot reach the database ends the run
# with a non-zero exit. An app.cfg holding online_db_pwd that others may read is refused in
# one line before anything is read, and the password never reaches a log.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
config="$home/Duvanelle Developments/DUVA Baseball 14/config/app.cfg"
debug="$home/documents/Duvanelle Developments/DUVA Baseball 14/debug"

missing="Error: could not read host from config file.
Error: could not read port from config file.
Error: could not read dbname from config file.
Error: could not read username from config file.
Error: could not read pwd from config file."
out="$(timeout 60 "$program" run_as_server 2>&1)" && fail "a server without a database exited 0"
[ "$(printf '%s\n' "$out" | grep '^Error')" = "$missing" ] || fail "the server said: $out"
printf '%s\n' "$out" | grep -q "Error: query failed - " || fail "no failed poll: $out"

printf 'online_db_pwd\n\tsw0rdf1sh\n' >>"$config"
chmod 644 "$config"
out="$(timeout 60 "$program" run_as_server tracemode 2>&1)" && fail "a readable password was taken"
[ "$(printf '%s\n' "$out" | grep -c '^Error')" = 1 ] || fail "the refusal was not one line: $out"
printf '%s\n' "$out" | grep -q "^Error: app.cfg holds online_db_pwd and others can read it" ||
  fail "no refusal: $out"

chmod 600 "$config"
out="$(timeout 60 "$program" run_as_server tracemode 2>&1)" && fail "a server without a database exited 0"
printf '%s\n' "$out" | grep -q "could not read pwd" && fail "the password was not read: $out"
printf '%s\n' "$out" | grep -q "Error: query failed - " || fail "the server said: $out"
! grep -rqF "sw0rdf1sh" "$debug" || fail "the password reached a log"
! printf '%s\n' "$out" | grep -qF "sw0rdf1sh" || fail "the password reached the console"
echo "ok"
