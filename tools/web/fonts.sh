#!/bin/sh
# Prepares the fonts the page carries: the DejaVu Sans faces the game draws
# with, cut down to Latin-1, general punctuation and a few symbols (the game
# writes nothing else), and a fontconfig setup that knows only them.
#
#   tools/web/fonts.sh OUT_DIR      (writes OUT_DIR/fonts/*.ttf, OUT_DIR/fonts.conf)
set -eu
out=$1
src=/usr/share/fonts/truetype/dejavu
mkdir -p "$out/fonts"
unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2212,U+2605-2606,U+2713-2715"
for face in DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique; do
  [ -f "$src/$face.ttf" ] || continue
  dst="$out/fonts/$face.ttf"
  [ "$dst" -nt "$0" ] && [ "$dst" -nt "$src/$face.ttf" ] && continue
  /usr/bin/python3 -m fontTools.subset "$src/$face.ttf" --unicodes="$unicodes" --layout-features='*' \
    --output-file="$dst.tmp" && mv "$dst.tmp" "$dst"
done
[ -f "$out/fonts/DejaVuSans.ttf" ] || { echo "error: no DejaVuSans.ttf made (fonts-dejavu-core, python3-fonttools)" >&2; exit 1; }
cat > "$out/fonts.conf.tmp" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/fonts</dir>
  <cachedir>/tmp/fontconfig</cachedir>
</fontconfig>
CONF
if ! cmp -s "$out/fonts.conf.tmp" "$out/fonts.conf" 2>/dev/null; then mv "$out/fonts.conf.tmp" "$out/fonts.conf"; else rm "$out/fonts.conf.tmp"; fi
