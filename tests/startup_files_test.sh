#!/usr/bin/env bash
# A first start in an empty home makes app.cfg and engine.cfg, readable by
# the user alone, exactly as the goldens beside this script hold them (app.cfg
# as the first run leaves it: the defaults, the start-up's crash flag cleared
# at the end and the skin built once); a second start leaves both as they are.
set -u
program="$1"
goldens="$2"
engine_golden="$3"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
config="$home/Duvanelle Developments/DUVA Baseball 14/config"
mkdir -p "$home/custom" "$home/user"
run() {
  timeout 60 "$program" --test-frames 20 "path_cust_data=$home/custom" "path_user_data=$home/user" >"$home/out" 2>&1 ||
    fail "the start failed: $(cat "$home/out")"
}

# The installation key is 20 random letters and digits: the golden holds a
# stand-in, and a second run must keep the key it finds.
masked_app_cfg() {
  sed '/^inst_key$/{n;s/^\t[0-9a-zA-Z]\{20\}$/\t<20 random characters>/}' "$config/app.cfg"
}

run
masked_app_cfg | cmp - "$goldens/app_after_first_run.cfg" || fail "app.cfg differs from the golden"
first_app_cfg="$(cat "$config/app.cfg")"
cmp "$config/engine.cfg" "$engine_golden" || fail "engine.cfg differs from the golden"
for file in app.cfg engine.cfg; do
  [ "$(stat -c %a "$config/$file")" = 600 ] || fail "$file is not 0600"
done
[ -f "$home/custom/misc/hints.txt" ] || fail "the first run did not install hints.txt"
[ -d "$home/user/saved_games" ] || fail "no saved_games folder in path_user_data"
engine_stamp="$(stat -c '%i %Y' "$config/engine.cfg")"

sleep 1
run
[ "$(cat "$config/app.cfg")" = "$first_app_cfg" ] || fail "the second run changed app.cfg"
[ "$(stat -c '%i %Y' "$config/engine.cfg")" = "$engine_stamp" ] || fail "the second run rewrote engine.cfg"

# An edited engine.cfg is read, never put back to the defaults.
sed -i 's/^\t100$/\t120/' "$config/engine.cfg"
edited="$(cat "$config/engine.cfg")"
run
[ "$(cat "$config/engine.cfg")" = "$edited" ] || fail "an edited engine.cfg was rewritten"

# A start that crashed (the flag still set) shows the box once and puts the
# graphics settings back.
sed -i '/^crashed_on_startup$/{n;s/.*/\t1/}' "$config/app.cfg"
sed -i '/^WINDOW_SIZE$/{n;s/.*/\t5/}' "$config/app.cfg"
run
grep -qF "DUVA found that the crashed_on_startup flag is set." "$home/out" || fail "no crash-guard box: $(cat "$home/out")"
grep -A1 -x "WINDOW_SIZE" "$config/app.cfg" | tail -1 | grep -qx $'\t0' || fail "WINDOW_SIZE was not reset"
grep -A1 -x "crashed_on_startup" "$config/app.cfg" | tail -1 | grep -qx $'\t0' || fail "the crash flag stayed set"
echo "ok"
