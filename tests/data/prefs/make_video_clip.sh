#!/bin/sh
# Writes the short test clip the tutorial player tests play: 4 s of a white
# bar moving right on black, 160 x 90, VP8 in WebM, no sound (a few KB). The
# bar's left edge is at 4 px a picture (40 px a second), so a picture tells
# its own time.
set -e
out="${1:-$(dirname "$0")/VideoClip.webm}"
gst-launch-1.0 -q videotestsrc num-buffers=40 pattern=bar horizontal-speed=-4 \
  ! video/x-raw,width=160,height=90,framerate=10/1 \
  ! vp8enc deadline=1 target-bitrate=64000 keyframe-max-dist=10 \
  ! webmmux ! filesink location="$out"
