#!/usr/bin/env bash
# tools/play without a display starts the game offscreen and says so in one
# line that tells how to stop it; with a display it says nothing. The build
# and the game are stand-ins here: only the script is under test.
set -u
script="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$root/tools" "$root/build/src"
cp "$script" "$root/tools/play"
printf '#!/usr/bin/env bash\nexit 0\n' > "$root/tools/build"
printf '#!/usr/bin/env bash\necho "driver=${SDL_VIDEODRIVER:-} audio=${SDL_AUDIODRIVER:-} args=$*"\n' \
  > "$root/build/src/duvanelle"
chmod +x "$root/tools/play" "$root/tools/build" "$root/build/src/duvanelle"

err="$root/err"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$root/tools/play" --x 2>"$err")" ||
  fail "play failed"
[ "$out" = "driver=offscreen audio=dummy args=--x" ] || fail "the game was started with: $out"
[ "$(wc -l < "$err")" -eq 1 ] || fail "expected one line, got: $(cat "$err")"
grep -q "offscreen" "$err" || fail "the line does not say offscreen: $(cat "$err")"
grep -q "Ctrl+C" "$err" || fail "the line does not say how to stop the game: $(cat "$err")"
grep -Eq "kill [0-9]+" "$err" || fail "the line does not name the process: $(cat "$err")"

out="$(DISPLAY=:9 "$root/tools/play" 2>"$err")" || fail "play failed with a display"
[ ! -s "$err" ] || fail "with a display it said: $(cat "$err")"
echo "ok"
