#!/usr/bin/env bash
# The real game in a real window: from the main menu into a fight in the dojo, and back to the
# menu through the pause panel, with nothing but the pointer and keys, as a player would. In the
# fight the window is made smaller, minimised and restored, and loses and regains the focus; the
# game must go on drawing at each size and answer the keys afterwards.
#
#     tests/window/menu-fight-menu.sh BUILD_DIR
#
# The places of the buttons come from the test driver, which lays out the same screens; every
# step then waits for what the player would see (the colour of a button under the pointer) or
# for what the game stored. Exits 77 (skipped) when the X tools are missing.
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool xwd xprop convert

width=1280
height=720
small_width=960
small_height=540

fail() {
    echo "FAILED: $*"
    xwd -root -silent -display "$DISPLAY" 2>/dev/null | convert xwd:- "$build/window-test-failure.png" 2>/dev/null &&
        echo "the screen is in $build/window-test-failure.png"
    exit 1
}

# --- where the buttons are: the driver answers with their centres, from the lower left ---
centre_of() {  # HANDLER < driver answers
    grep -o "\"handler\":\"$1\",\"argument\":null,\"center\":\[[0-9.]*,[0-9.]*\]" | tail -1 |
        sed -E 's/.*\[([0-9]+)(\.[0-9]*)?,([0-9]+)(\.[0-9]*)?\]/\1 \3/'
}
driver=("$build/playtest" --content "$build/content" --size "${width}x$height")
read -r dojo_x dojo_y < <(printf 'step 3\n' | "${driver[@]}" --data-dir "$work/probe1" 2>/dev/null |
    centre_of NewMainMenu.OpenDojo)
read -r small_x small_y < <(printf 'step 300\n' |
    "$build/playtest" --content "$build/content" --size "${small_width}x$small_height" \
    --data-dir "$work/probe3" --scene dojo 2>/dev/null | centre_of NewUIManager.AtkX)
read -r quit_x quit_y < <(printf 'step 300\nkey down Escape\nstep 1\nkey up Escape\nstep 3\n' |
    "${driver[@]}" --data-dir "$work/probe2" --scene dojo 2>/dev/null | centre_of NewUIManager.DoQuit)
[ -n "${dojo_y:-}" ] || fail "the driver shows no dojo button on the menu"
[ -n "${quit_y:-}" ] || fail "the driver shows no quit button on the pause panel"
[ -n "${small_y:-}" ] || fail "the driver shows no attack button in a small window"
# The sword is drawn across the button's middle; a little below and right of it is lacquer.
small_x=$((small_x + 20))
small_y=$((small_height - small_y + 20))
dojo_y=$((height - dojo_y))
quit_y=$((height - quit_y))

# --- a screen of our own ---
start_screen "${width}x$height"

# True while the pixel at X Y (from the top left) is the red lacquer of a button.
lacquer_at() {
    local rgb
    rgb=$(xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
    [ -n "$rgb" ] || return 1
    local r=$((16#${rgb:1:2})) g=$((16#${rgb:3:2})) b=$((16#${rgb:5:2}))
    [ "$r" -ge 100 ] && [ $((r - g)) -ge 50 ] && [ $((r - b)) -ge 40 ]
}
no_lacquer_at() { ! lacquer_at "$@"; }
# Waits up to SECONDS for a command to hold; the game must live meanwhile.
wait_for() {  # SECONDS WHAT COMMAND...
    local seconds=$1 what=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
        [ $SECONDS -lt $end ] || fail "no $what after ${seconds} s"
        sleep 0.2
    done
}
stored() { grep -q "\"$1\"" "$work/data/preferences.json" 2>/dev/null; }
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2  # a hover first, as a hand would
    xdotool click 1
}

# --- the game ---
mkdir -p "$work/data"
"$build/seven-gates" --content "$build/content" --data-dir "$work/data" --size "${width}x$height" \
    >"$work/game.log" 2>&1 &
game_pid=$!
xdotool search --sync --onlyvisible --name 'Seven Gates' >/dev/null &
search_pid=$!
wait_for 30 "game window" bash -c "! kill -0 $search_pid 2>/dev/null"
window=$(xdotool search --onlyvisible --name 'Seven Gates' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true

wait_for 30 "main menu" lacquer_at "$dojo_x" "$dojo_y"
echo "the menu is up; the dojo button is at $dojo_x $dojo_y"
click "$dojo_x" "$dojo_y"
# A new survival run clears its save first; that is on disk within a frame.
wait_for 15 "survival run" stored SurvivalLevel
wait_for 15 "dojo instead of the menu" no_lacquer_at "$dojo_x" "$dojo_y"
echo "in the dojo"

# Fight a little: walk in and strike while the round comes in.
xdotool keydown w
sleep 1
xdotool keyup w
for _ in 1 2 3 4 5 6; do
    xdotool key j
    sleep 0.4
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the fight"

# The window is made smaller: the HUD is laid out again for it (the attack button is drawn where
# the driver puts it at that size). The window stays at the top left, as no window manager moves it.
xdotool windowsize "$window" "$small_width" "$small_height"
wait_for 10 "attack button in the smaller window" lacquer_at "$small_x" "$small_y"
echo "drawn again at ${small_width}x$small_height"
# Minimised and restored (the window manager's hidden state, set by hand), then focus lost and
# regained: the game lives through both and draws again.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
xprop -id "$window" -remove _NET_WM_STATE
root=$(xwininfo -root | grep -o 'Window id: 0x[0-9a-f]*' | cut -d' ' -f3)
xdotool keydown w
xdotool windowfocus "$root" 2>/dev/null || true
xdotool keyup w
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while minimised or away"
xdotool windowsize "$window" "$width" "$height"
echo "minimised, restored, away and back, and full size again"

# Escape opens the pause panel (once play has begun); its quit button goes back to the menu.
pause_shown() { lacquer_at "$quit_x" "$quit_y"; }
for _ in $(seq 10); do
    xdotool key Escape
    end=$((SECONDS + 2))
    while [ $SECONDS -lt $end ] && ! pause_shown; do sleep 0.2; done
    pause_shown && break
done
pause_shown || fail "no pause panel after Escape"
echo "the pause panel is up; its quit button is at $quit_x $quit_y"
click "$quit_x" "$quit_y"
wait_for 30 "main menu after quitting the fight" lacquer_at "$dojo_x" "$dojo_y"
echo "back in the menu"

# Escape in the menu leaves the game, cleanly.
xdotool key Escape
end=$((SECONDS + 15))
while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $end ] || fail "the game did not quit on Escape in the menu"
    sleep 0.2
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the game exited with $status"; }
echo "passed"
