#!/usr/bin/env bash
# gen_skin refuses to make a skin when a picture's drawing was not rendered,
# was rendered at another size or draws nothing, and keeps the skin made
# before; with the renderings in place it makes the picture.
#   gen_skin_test.sh GEN_SKIN RSVG_CONVERT
set -u
gen_skin="$1" rsvg="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/duva_gen_skin_XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/art" "$work/rendered" "$work/skins"
failed=0
check() {  # NAME EXPECTED_EXIT (0 or 1)
  if "$gen_skin" "$work/manifest.txt" "$work/skins" "$work/skin_names.h" "$work/rendered" 2>"$work/err"; then got=0; else got=1; fi
  if [ "$got" != "$2" ]; then echo "FAIL: $1 (exit $got, expected $2): $(cat "$work/err")"; failed=1; fi
}
cat >"$work/manifest.txt" <<'M'
skin t
image ARROW arrow.png 6 9 art arrow.svg
M
echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6 9"><path d="M0 0 L6 4.5 L0 9 Z"/></svg>' >"$work/art/arrow.svg"
echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6 9"></svg>' >"$work/art/empty.svg"

check "a drawing that was never rendered" 1
[ -e "$work/skins/t" ] && { echo "FAIL: a skin was made without its picture"; failed=1; }

"$rsvg" --width 9 --height 6 --output "$work/rendered/arrow_6x9.png" "$work/art/arrow.svg"
check "a rendering of the wrong size" 1

"$rsvg" --width 6 --height 9 --output "$work/rendered/arrow_6x9.png" "$work/art/empty.svg"
check "a rendering that draws nothing" 1

"$rsvg" --width 6 --height 9 --output "$work/rendered/arrow_6x9.png" "$work/art/arrow.svg"
check "the rendered drawing" 0
[ -s "$work/skins/t/images/arrow.png" ] || { echo "FAIL: no arrow.png in the made skin"; failed=1; }

# A damaged rendering later leaves the skin made before in place.
echo "not a picture" >"$work/rendered/arrow_6x9.png"
check "a damaged rendering" 1
[ -s "$work/skins/t/images/arrow.png" ] || { echo "FAIL: the previous skin was lost"; failed=1; }

sed -i 's/art arrow.svg/art arrow.png/' "$work/manifest.txt"
check "a drawing that is not an svg file" 1

# The renderer itself fails on a damaged drawing, so the build stops there.
echo '<svg' >"$work/art/broken.svg"
if "$rsvg" --width 6 --height 9 --output "$work/broken.png" "$work/art/broken.svg" 2>/dev/null; then
  echo "FAIL: rsvg-convert accepted a damaged drawing"; failed=1
fi
exit $failed
