#!/usr/bin/env bash
# A look at drillsim as a student uses it, on a virtual display:
#   xvfb-run -a -s "-screen 0 1024x768x24" drillsim/window/tests/screenshot_tour.sh \
#       build/drillsim/window /tmp
# chooses the materials, drills, enlarges, pauses, continues, resets, zooms the chart and opens
# the help window, saving a screenshot of the whole screen after each step as OUT/dshot-*.png.
set -euo pipefail
program_dir=$1
out=$(realpath "$2")
cd "$program_dir"
./drillsim &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --name "Odredjivanje otpora" | head -1)
sleep 1
read -r left top < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

shot() { import -window root "$out/dshot-$1.png"; }
# The form lies under the main window's menu bar, this many pixels high at the default font.
menu_bar=18
# Clicks at a point of the form.
click() { xdotool mousemove $((left + $1)) $((top + menu_bar + $2)) click 1; sleep 0.3; }
# Chooses list item `count` of a combo box by stepping down from its prompt.
choose() { click "$1" "$2"; xdotool key --repeat "$3" Down; sleep 0.3; }
# Types a value into a spin box and leaves it with Tab.
type_into() { click "$1" "$2"; xdotool key ctrl+a; xdotool type "$3"; xdotool key Tab; sleep 0.3; }

shot start
choose 60 306 4                 # tool K50
choose 60 338 5                 # workpiece C4730
click 36 396                    # Proces
sleep 4
shot mid-run
sleep 10
shot end

click 24 104                    # enlarging
type_into 160 139 10            # pre-hole 10 mm
click 68 436                    # Polazno stanje
click 36 396                    # Proces
sleep 6
shot enlarging-mid
click 100 396                   # Pauza
sleep 1
shot paused
click 36 396                    # Proces: continue
sleep 2
# Zoom: drag with the left button from upper left to lower right inside the plotting area.
xdotool mousemove $((left + 420)) $((top + menu_bar + 395)) mousedown 1
xdotool mousemove $((left + 470)) $((top + menu_bar + 420)); sleep 0.2
xdotool mousemove $((left + 545)) $((top + menu_bar + 455)) mouseup 1
sleep 0.5
shot zoomed
sleep 6
shot enlarging-end
click 68 436                    # Polazno stanje
shot reset
click 100 476                   # Help
sleep 1
shot help
click 36 476                    # Exit
wait "$program"
trap - EXIT
echo "screenshots in $out"
