#!/usr/bin/env bash
# Renders the animal pictures and the program icon from their SVG sources.
#
# The animal pictures are flattened onto white and written as plain RGB:
# the habitat copies them unscaled, so each must be opaque and exactly its
# size. The icons keep their alpha channel. Date and time chunks are left
# out so that a re-run gives byte-identical files.
#
# Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
set -euo pipefail

pictures="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
icons="$(cd "$pictures/../icons" && pwd)"

# render_opaque NAME WIDTH HEIGHT
render_opaque() {
    local name="$1" width="$2" height="$3"
    rsvg-convert --width="$width" --height="$height" --background-color=white \
        "$pictures/$name.svg" |
        convert png:- -background white -alpha remove -alpha off \
            -strip -define png:exclude-chunks=date,time \
            -define png:color-type=2 -define png:bit-depth=8 \
            "PNG24:$pictures/$name.png"
}

# render_icon SIZE
render_icon() {
    local size="$1"
    rsvg-convert --width="$size" --height="$size" \
        --output="$icons/zorvane-$size.png" "$icons/zorvane.svg"
}

render_opaque mouse 40 25
render_opaque snake 50 35
render_opaque falcon 80 40
render_opaque worm 30 30
render_opaque robin 50 50
render_opaque kestrel 80 50

render_icon 48
render_icon 256
