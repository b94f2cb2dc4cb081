#!/usr/bin/env bash
# "--test-frames" takes a number of frames, 0 or more: anything else ends the
# start with a message and a non-zero exit instead of a run without an end.
set -u
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

for value in abc -1 -0 "" 12x " 3" 1.5 2147483648 99999999999; do
  out="$(timeout 20 "$program" --test-frames "$value" 2>&1)"
  code=$?
  [ $code -ne 0 ] && [ $code -ne 124 ] || fail "'$value' gave exit code $code"
  printf '%s\n' "$out" | grep -qF -- "--test-frames needs a number of frames, 0 or more, not \"$value\"." ||
    fail "'$value' said: $out"
done
for form in "--test-frames=-5" "--test-frames=x"; do
  out="$(timeout 20 "$program" "$form" 2>&1)" && fail "$form was taken"
  printf '%s\n' "$out" | grep -qF -- "--test-frames needs a number of frames" || fail "$form said: $out"
done
out="$(timeout 20 "$program" --test-frames 2>&1)" && fail "a missing count was taken"
printf '%s\n' "$out" | grep -qF -- "--test-frames needs a number of frames, 0 or more." || fail "missing count said: $out"

for value in 0 2 "=3"; do
  if [ "$value" = "=3" ]; then args=("--test-frames=3"); else args=(--test-frames "$value"); fi
  out="$(timeout 60 "$program" "${args[@]}" 2>&1)" || fail "${args[*]} failed: $out"
done
echo "ok"
