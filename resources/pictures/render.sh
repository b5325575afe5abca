#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the animal pictures and the program icon from their SVG sources.
#
# The animal pictures keep transparent surroundings, so an animal placed over
# another hides only what its own body covers; the habitat copies them
# unscaled, so each is exactly its size. The icons keep their alpha channel
# too. Date and time chunks are left out so that a re-run gives
# byte-identical files.
#
# Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
set -euo pipefail

pictures="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
icons="$(cd "$pictures/../icons" && pwd)"

# render_picture NAME WIDTH HEIGHT
render_picture() {
    local name="$1" width="$2" height="$3"
    rsvg-convert --width="$width" --height="$height" "$pictures/$name.svg" |
        convert png:- -strip -define png:exclude-chunks=date,time \
            -define png:color-type=6 -define png:bit-depth=8 \
            "PNG32:$pictures/$name.png"
}

# render_icon SIZE
render_icon() {
    local size="$1"
    rsvg-convert --width="$size" --height="$size" \
        --output="$icons/zorvane-$size.png" "$icons/zorvane.svg"
}

render_picture mouse 40 25
render_picture snake 50 35
render_picture falcon 80 40
render_picture worm 30 30
render_picture robin 50 50
render_picture kestrel 80 50

render_icon 48
render_icon 256
