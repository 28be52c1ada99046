#!/usr/bin/env bash
# Draws the window's logo at twice its size (176x62) for 2x screens, in the
# 88x31 logo's colours and layout: a blue frame, a white "Q" on blue at the
# left, "Quorlin" in blue and "checksums" in grey on white at the right.
#   scripts/make_logo.sh [output.png]     (default ui/images/logo@2x.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/ui/images/logo@2x.png}
blue='#1D5FA6'
convert -size 176x62 "xc:$blue" \
  -fill white -draw "rectangle 62,2 173,59" \
  -font DejaVu-Sans-Bold -pointsize 44 -fill white -annotate +14+47 'Q' \
  -font DejaVu-Sans-Bold -pointsize 21 -fill "$blue" -annotate +68+27 'Quorlin' \
  -font DejaVu-Sans -pointsize 17 -fill '#808080' -annotate +68+51 'checksums' \
  -strip "PNG24:$out"
echo "wrote $out"
