#!/usr/bin/env bash
# "enable_developer_tools" anywhere in an argument, in any case, turns the
# developer-tools mode on and says so in the start-up log; without it the
# log stays silent.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
trace="$home/documents/Duvanelle Developments/DUVA Baseball 14/debug/duva_trace.txt"

for args in "tracemode enable_developer_tools" "tracemode -ENABLE_Developer_Tools=1"; do
  rm -f "$trace"
  # shellcheck disable=SC2086
  out="$(timeout 60 "$program" --test-frames 0 $args 2>&1)" || fail "'$args' failed: $out"
  grep -qF "Developer tools enabled" "$trace" || fail "'$args' did not turn the mode on"
done
rm -f "$trace"
out="$(timeout 60 "$program" --test-frames 0 tracemode 2>&1)" || fail "a plain start failed: $out"
[ -f "$trace" ] || fail "no trace file was written"
! grep -qF "Developer tools enabled" "$trace" || fail "the mode came on without the switch"
echo "ok"
