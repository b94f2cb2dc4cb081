#!/usr/bin/env bash
# The skin at start-up: a stored skin that is missing gives way to the first
# installed one that loads, which is stored; "build_skin=" makes the skin's
# cache again and ends the program; an installation without the busy strip's
# picture ends with its error. Nothing is written into the installation.
set -u
program="$1"
build_data="$2"
source_data="$3"
default_data="$4"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

# An installation of its own: the program with its data beside it.
install="$home/install"
mkdir -p "$install/data" "$DUVA_HOME"
cp "$program" "$install/duvanelle"
for entry in "$build_data"/* "$source_data"/*; do
  [ -e "$install/data/$(basename "$entry")" ] || cp -r "$entry" "$install/data/"
done
cp -r "$default_data" "$install/default_data"
touch -d '2001-01-01' "$install"
find "$install" -exec touch -h -d '2001-01-01' {} +
run() { timeout 60 "$install/duvanelle" "$@" >"$home/out" 2>&1; }

# The first start loads the skin from the installation, which keeps no cache
# of it, and copies the skins into the user's folder with the basic game
# data; the next start builds the cache there.
run --test-frames 5 || fail "the first start failed: $(cat "$home/out")"
config="$(find "$DUVA_HOME" -name app.cfg)"
[ -n "$(find "$DUVA_HOME" -type d -path '*skins/duva default')" ] || fail "the first start copied no skins"
run --test-frames 5 || fail "the second start failed: $(cat "$home/out")"
bin="$(find "$DUVA_HOME" -path '*skins/duva default/skin.bin')"
[ -f "$bin" ] || fail "no skin cache in the user's folder"

sed -i '/^CURRENT_SKIN$/{n;s/.*/\tno such skin/}' "$config"
run --test-frames 5 || fail "a missing stored skin stopped the start: $(cat "$home/out")"
[ "$(sed -n '/^CURRENT_SKIN$/{n;p}' "$config")" = $'\tduva default' ] ||
  fail "the skin that loaded was not stored: $(sed -n '/^CURRENT_SKIN$/{n;p}' "$config")"

before="$(stat -c %Y "$bin")"
sleep 1.1
run "build_skin=duva default" --test-frames 100000 || fail "the skin rebuild failed: $(cat "$home/out")"
[ "$(stat -c %Y "$bin")" != "$before" ] || fail "build_skin did not make the skin's cache again"
run "build_skin=no such skin" --test-frames 100000 && fail "a rebuild of a missing skin exited 0"
grep -q "build_skin parameter provided, but the skin files are missing..." "$home/out" ||
  fail "no word about the missing skin: $(cat "$home/out")"

# A rebuild asked on a first start makes the cache in the user's copy.
mkdir -p "$home/fresh"
DUVA_HOME="$home/fresh" run "build_skin=duva default" --test-frames 100000 ||
  fail "a rebuild on a first start failed: $(cat "$home/out")"
[ -f "$(find "$home/fresh" -path '*skins/duva default/skin.bin')" ] || fail "a first start's rebuild made no cache"

[ -z "$(find "$install" -newermt '2002-01-01')" ] ||
  fail "the start-up wrote into the installation: $(find "$install" -newermt '2002-01-01')"

rm "$install/data/loading.png"
rm -f "$(dirname "$(dirname "$(dirname "$bin")")")/loading.png"
run --test-frames 5 && fail "a start without the busy strip's picture exited 0"
grep -q "Failed to load loading animation image. Please reinstall DUVA." "$home/out" ||
  fail "no word about the missing picture: $(cat "$home/out")"
echo "ok"
