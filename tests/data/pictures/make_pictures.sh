#!/usr/bin/env bash
# Makes the fixture pictures of the picture import tests with ImageMagick's
# `convert`. The pictures are committed; run this only to make them again
# (from this folder): bash make_pictures.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 3 x 2: red, green, blue over white, black, (128, 64, 32).
printf 'P3\n3 2\n255\n255 0 0  0 255 0  0 0 255\n255 255 255  0 0 0  128 64 32\n' >"$work/still.ppm"
convert "$work/still.ppm" -strip -define png:color-type=2 still_3x2.png
convert "$work/still.ppm" -strip -type TrueColor BMP3:still_3x2.bmp
convert "$work/still.ppm" -strip -quality 100 still_3x2.jpg

# 2 x 8, a grey ramp downwards: taller than a zone of four channels.
printf 'P3\n2 8\n255\n' >"$work/tall.ppm"
for v in 0 32 64 96 128 160 192 224; do printf '%d %d %d  %d %d %d\n' $v $v $v $v $v $v >>"$work/tall.ppm"; done
convert "$work/tall.ppm" -strip -define png:color-type=2 tall_2x8.png

# 4 x 1 greys for brightness levels.
printf 'P3\n4 1\n255\n0 0 0  85 85 85  170 170 170  255 255 255\n' >"$work/greys.ppm"
convert "$work/greys.ppm" -strip -define png:color-type=2 greys_4x1.png

# Four frames of a 3-lamp strip held 20, 50, 100 and 1000 ms (delays in
# hundredths of a second), looping.
printf 'P3\n3 1\n255\n255 0 0  0 0 0  0 0 0\n' >"$work/f1.ppm"
printf 'P3\n3 1\n255\n0 0 0  0 255 0  0 0 0\n' >"$work/f2.ppm"
printf 'P3\n3 1\n255\n0 0 0  0 0 0  0 0 255\n' >"$work/f3.ppm"
printf 'P3\n3 1\n255\n255 255 255  255 255 255  255 255 255\n' >"$work/f4.ppm"
convert -delay 2 "$work/f1.ppm" -delay 5 "$work/f2.ppm" -delay 10 "$work/f3.ppm" -delay 100 "$work/f4.ppm" \
  -loop 0 -strip four_frames.gif

# A PNG cut off after its header, and an empty file.
head -c 50 still_3x2.png >damaged.png
: >empty.png
