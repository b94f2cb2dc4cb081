#!/usr/bin/env bash
# The fixed keys live in the installed data/program_keys.cfg, never in the
# program: no key value may appear among the program binary's strings.
set -u
program="$1"
keys_file="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v strings >/dev/null || fail "strings (binutils) is not installed"

# A settings file: a key's name on one line, its value on the next, indented
# by a tab; "#" starts a comment line.
values="$work/values"
sed -n 's/\r$//; s/^\t//p' "$keys_file" | sed '/^$/d' > "$values"
count=$(wc -l < "$values")
[ "$count" -gt 0 ] || fail "no key values read from $keys_file"
shortest=$(awk '{ print length }' "$values" | sort -n | head -1)

# Every value found among the strings of the file, one a line.
keys_in() { strings -a -n "$shortest" "$1" | grep -oF -f "$values" | sort -u; }

# The check finds a key that is there.
planted="$work/planted"
{ head -c 4096 /dev/urandom; printf '\0%s\0' "$(sed -n 2p "$values")"; head -c 4096 /dev/urandom; } > "$planted"
[ -n "$(keys_in "$planted")" ] || fail "the check does not find a key planted in a file"

found="$(keys_in "$program")"
[ -z "$found" ] || fail "key values in $program: $(printf '%s ' $found)"
echo "ok: none of $count key values in the program"
