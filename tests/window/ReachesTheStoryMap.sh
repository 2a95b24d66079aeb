#!/usr/bin/env bash
# Plays the real game in a real window under a virtual X server: from a data folder that holds nothing but the word
# that the tutorial's lessons are done, so that none covers the map, the mouse agrees to the terms and the story map
# comes up. What is on screen is told from the window's own pixels.
# usage: ReachesTheStoryMap.sh GAME SERVER SHOTS
set -euo pipefail
game=$1 server=$2 shots=$3
skipped=77
limit=120

work=$(mktemp -d)
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "window: $*" >&2
    if [[ -f $work/game.log ]]; then grep -v '^ALSA lib' "$work/game.log" | tail -20 >&2 || true; fi
    if [[ ${window-} ]] && kill -0 "${running-}" 2>/dev/null; then
        mkdir -p "$shots"
        grab "$shots/failure.png" && echo "window: the screen is in $shots/failure.png" >&2
    fi
    exit 1
}

# grab FILE [OPTIONS...]: a picture of the game's window. Bounded in time, as a window that is gone would make it wait
# for a click instead.
grab() { timeout 20 import -window "$window" "${@:2}" "$1" 2>/dev/null; }

# waitFor SECONDS WHAT COMMAND...: runs the command until it succeeds.
waitFor() {
    local seconds=$1 what=$2 start=$SECONDS
    shift 2
    until "$@"; do
        ((SECONDS - start < seconds)) || fail "no $what after $seconds s"
        sleep 0.2
    done
}

# A display of its own, so that other tests may run beside this one.
command -v Xvfb >/dev/null || { echo "window: skipped, there is no Xvfb"; exit $skipped; }
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
start=$SECONDS
until [[ -s $work/display ]]; do
    kill -0 "${pids[0]}" 2>/dev/null || { echo "window: skipped, Xvfb cannot start: $(tail -1 "$work/xvfb.log")"; exit $skipped; }
    ((SECONDS - start < 30)) || { echo "window: skipped, Xvfb gave no display"; exit $skipped; }
    sleep 0.1
done
export DISPLAY=:$(head -1 "$work/display")

"$server" --port 0 --data-dir "$work/server" >"$work/server.log" 2>&1 &
pids+=($!)
listening() { address=$(sed -n 's/^listening on //p' "$work/server.log") && [[ $address ]]; }
waitFor 30 server listening
cat >"$work/settings.json" <<SETTINGS
{ "prod": { "api": "$address", "content": "$address" },
  "preprod": { "api": "$address", "content": "$address" },
  "deviceServices": "sandbox" }
SETTINGS

mkdir -p "$work/data"
echo '{ "TutoProgress": 1000 }' >"$work/data/preferences.json"
launched=$(date +%s.%N)
SDL_VIDEODRIVER=x11 "$game" --config "$work/settings.json" --data-dir "$work/data" --size 1280x720 >"$work/game.log" 2>&1 &
running=$!
pids+=($running)
found() {
    kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
    window=$(xdotool search --name '^Card Battle$' 2>/dev/null | head -1) && [[ $window ]]
}
waitFor 60 window found

# mean GEOMETRY: the mean colour of a part of the window, as "RED GREEN BLUE" from 0 to 255.
mean() {
    grab txt:- -crop "$1" +repage -resize '1x1!' -depth 8 |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# is COLOUR GEOMETRY: whether a part of the window is mostly green, blue, gold or timber brown.
is() {
    local red green blue
    read -r red green blue < <(mean "$2") || return 1
    case $1 in
    green) ((green > red + 40 && green > blue + 40)) ;;
    blue) ((blue > red + 30 && blue > green)) ;;
    gold) ((red > 170 && green > 110 && blue < 100 && red > green)) ;;
    brown) ((red >= 90 && red < 170 && red > green + 30 && green > blue + 20)) ;;
    esac
}

# The terms of a first start: "Read the terms" in blue and "I agree" in green, in the middle of the window.
agree=(795 523)
terms() { kill -0 "$running" 2>/dev/null || fail "the game ended by itself"; is blue 200x30+380+508 && is green 200x30+680+508; }
# The story map under the home: the navigation bar's timber, its Home tab lit in gold, the blue Story button above.
storyMap() {
    kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
    is brown 200x16+120+700 && is gold 120x20+665+690 && is blue 160x40+40+570
}

waitFor $limit terms terms
awk -v from="$launched" -v to="$(date +%s.%N)" 'BEGIN { printf "window: the terms after %.1f s\n", to - from }'
storyMap && fail "the story map shows before the terms are agreed to"
# The dialog's opening is over once two looks a moment apart agree.
sleep 0.5
waitFor 10 terms terms
xdotool mousemove --window "$window" "${agree[@]}" click 1
waitFor $limit "story map after the click" storyMap
terms && fail "the terms are still up over the story map"
mkdir -p "$shots"
grab "$shots/story-map.png" || fail "no picture of the story map"

# Ending it as the desktop would must be a clean exit, without a fault or, in the sanitizer build, a leak.
kill -TERM "$running"
status=0
wait "$running" || status=$?
((status == 0)) || fail "the game ended with $status on SIGTERM"
echo "window: the mouse reached the story map"
