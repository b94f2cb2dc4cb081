#!/bin/sh
# The spots tools/gen-park-pictures draws the default park's pictures for
# are the spots a new park gets and the shipped fence-label rows: a park
# drawn by the tool shows its players and its fence distances where its
# pictures put them.
set -u
tool="$1"
check="$2"
labels="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! python3 "$tool" --spots-only --name default >"$work/tool.txt" 2>"$work/err.txt"; then
    echo "FAIL: the tool stopped:"
    cat "$work/err.txt"
    exit 1
fi
"$check" >"$work/model.txt" || { echo "FAIL: the check program stopped"; exit 1; }
grep -v '^fence_labels.txt:' "$work/tool.txt" >"$work/tool_sets.txt"
if ! diff -u "$work/model.txt" "$work/tool_sets.txt"; then
    echo "FAIL: the tool's coordinate sets (+) differ from a new park's (-)"
    exit 1
fi
# The shipped table holds the tool's rows for the default park's field
# pictures and its diagram.
for picture in field diagram; do
    row=$(sed -n "s/^fence_labels.txt: *default_diagram *$picture /default_diagram $picture /p" "$work/tool.txt" | tr -s ' ')
    shipped=$(grep "^default_diagram *$picture " "$labels" | tr -s ' ')
    if [ -z "$row" ] || [ "$row" != "$shipped" ]; then
        echo "FAIL: the tool's $picture fence-label row differs from the shipped one:"
        echo "  tool:    $row"
        echo "  shipped: $shipped"
        exit 1
    fi
done
# Bad distances get a clear refusal, not a picture.
if python3 "$tool" --spots-only 320 340 >"$work/bad.txt" 2>&1 || ! grep -q "seven fence distances" "$work/bad.txt"; then
    echo "FAIL: too few distances were not refused clearly"
    cat "$work/bad.txt"
    exit 1
fi
echo "park spots agree"
