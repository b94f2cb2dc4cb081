#!/usr/bin/env bash
# Starts the real program headless: it must run its frames and shut down in
# order, and a second copy must refuse to start while the first runs.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DUVA_LOG_SHUTDOWN=1
fail() { echo "FAIL: $*"; exit 1; }

documents="$home/documents/Duvanelle Developments/DUVA Baseball 14"
mkdir -p "$documents/temp/left_over"
touch "$documents/temp/left_over/file"

out="$("$program" --test-frames 30 --screenshot "$home/shot.png" 2>&1)" || fail "exit code $? with output: $out"
steps="$(printf '%s\n' "$out" | sed -n 's/^shutdown: //p' | tr '\n' '|')"
expected="exit callback|application shutdown|delete server|release mutex|close window|free console|font shutdown|restore cursor|build information|free file buffer pool|free startup arguments|remove temp folder|"
[ "$steps" = "$expected" ] || fail "shutdown order was '$steps', expected '$expected'"

[ ! -e "$documents/temp" ] || fail "the temp folder outlived the run"
[ -d "$documents/saved_games" ] || fail "the documents folder lost what it holds"
[ "$(head -c 8 "$home/shot.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] ||
  fail "no PNG screenshot"

# A screenshot that cannot be written is a failed run, whatever the reason.
for target in /dev/full "$home/no_such_folder/shot.png"; do
  out="$("$program" --test-frames 2 --screenshot "$target" 2>&1)" &&
    fail "a screenshot to $target exited 0: $out"
  printf '%s\n' "$out" | grep -q "Could not save the screenshot $target" ||
    fail "no word about the screenshot to $target: $out"
done
[ -c /dev/full ] || fail "/dev/full is no longer the device"
# Start-up makes the saved-games list; one it cannot read is kept aside and
# made again from the league folders.
saves="$documents/saved_games"
[ -s "$saves/saved_games.dat" ] || fail "start-up made no saved-games list"
mkdir -p "$saves/Kept.lg"
echo w > "$saves/Kept.lg/world.dat"
printf 'not a list' > "$saves/saved_games.dat"
out="$("$program" --test-frames 1 2>&1)" || fail "exit code $? with a damaged list: $out"
[ "$(cat "$saves/saved_games.dat.damaged")" = "not a list" ] || fail "the damaged list was not kept aside"
grep -q "Kept" "$saves/saved_games.dat" || fail "the list was not made again from the league folders"

"$program" --test-frames 100000 >/dev/null 2>&1 &
first=$!
# A loaded machine can take many seconds to reach the lock. The lock file
# outlives every earlier run, so what is waited for is the first instance
# holding it (the kernel's list of locks names the file's inode).
lock="$home/DUVA_14_Mutex.lock"
held() { [ -e "$lock" ] && grep -q ":$(stat -c %i "$lock") " /proc/locks; }
for _ in $(seq 600); do
  held && break
  sleep 0.1
done
held || fail "the first instance never took the lock"
second="$("$program" --test-frames 1 2>&1)"
code=$?
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
[ $code -ne 0 ] || fail "second instance exited 0"
printf '%s\n' "$second" | grep -q "Duvanelle Baseball is already running..." ||
  fail "second instance said: $second"
echo "ok"
