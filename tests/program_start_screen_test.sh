#!/usr/bin/env bash
# A fresh installation opens on its start screen: the first run installs the
# user's data and records itself in app.cfg, the screen matches the golden
# picture with both bars hidden, and a second run installs nothing and shows
# the same screen. The picture is taken on the first frame, before the
# getting-started dialog opens in front of the screen.
set -u
program="$1"
golden="$2"
compare="$3"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export DUVA_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
user="$home/documents/Duvanelle Developments/DUVA Baseball 14"
config="$home/Duvanelle Developments/DUVA Baseball 14/config/app.cfg"
value() { sed -n "/^$1\$/{n;s/^\t//;p}" "$config"; }

out="$(timeout 90 "$program" --test-frames 1 --screenshot "$home/shot.png" 2>&1)" || fail "exit code $?: $out"
# Every file of every package the build made lies in the user's folder.
packages="$(dirname "$program")/default_data"
count=0
for package in "$packages"/*.tar; do
  while IFS= read -r entry; do
    case "$entry" in */) [ -d "$user/$entry" ] || fail "$(basename "$package"): no folder $entry in the user's folder";;
      *) [ -f "$user/$entry" ] || fail "$(basename "$package"): no $entry in the user's folder";;
    esac
    count=$((count + 1))
  done < <(tar tf "$package")
done
[ "$count" -gt 100 ] || fail "only $count entries in the packages of $packages"
for file in misc/hints.txt misc/wpa_table.txt database/names.txt text/english.xml; do
  [ -f "$user/$file" ] || fail "no $file in the user's folder"
done
[ -d "$user/skins" ] || fail "no skins in the user's folder"
[ "$(value version_major).$(value version_minor).$(value version_build)" = "14.7.42" ] ||
  fail "app.cfg holds the version $(value version_major).$(value version_minor).$(value version_build)"
[ -n "$(value default_ini_date)" ] || fail "no default_ini_date in app.cfg"
[ "$(value crashed_on_startup)" = "0" ] || fail "crashed_on_startup is '$(value crashed_on_startup)'"
[[ "$(value inst_key)" =~ ^[0-9a-zA-Z]{20}$ ]] || fail "inst_key is '$(value inst_key)'"
python3 "$compare" "$home/shot.png" "$golden" || fail "the start screen differs from $golden"

stamps() { (cd "$user" && find database text pictures ballparks ballcaps templates misc -type f -printf '%p %T@\n' | sort); }
before="$(stamps)"
key="$(value inst_key)"
sleep 1.1
out="$(timeout 90 "$program" --test-frames 1 --screenshot "$home/second.png" 2>&1)" || fail "second run: exit code $?: $out"
[ "$(stamps)" = "$before" ] || fail "the second run installed the user's data again: $(diff <(echo "$before") <(stamps) | head -5)"
[ "$(value inst_key)" = "$key" ] || fail "the second run changed inst_key"
DUVA_UPDATE_GOLDEN=0 python3 "$compare" "$home/second.png" "$golden" || fail "the second run shows another screen"
echo "ok"
