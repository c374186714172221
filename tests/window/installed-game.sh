#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix, the desktop entry and the icons in
# their places, and the installed program started from an unrelated folder with no --content,
# in a real window under a virtual X screen. It must find its content, keep its saves in the
# user's data folder, and leave on Escape in the main menu with status 0.
#
#     tests/window/installed-game.sh BUILD_DIR
#
# Exits 77 (skipped) when the X tools or desktop-file-validate are missing.
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/common.sh"
need_tools Xvfb xdotool desktop-file-validate

fail() {
    echo "FAILED: $*"
    [ -f "$work/game.log" ] && cat "$work/game.log"
    exit 1
}

# --- the install ---
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
game="$prefix/bin/seven-gates"
content="$prefix/share/seven-gates/content"
[ -x "$game" ] || fail "no $game"
[ -f "$content/scenes/MainMenu.json" ] || fail "no baked scenes under $content"
[ -f "$content/data/language.json" ] || fail "no language table under $content"
leftovers=$(find "$content" -name '*.d' | head -3)
[ -z "$leftovers" ] || fail "the bake's dependency files were installed: $leftovers"

entry="$prefix/share/applications/seven-gates.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx "Exec=$prefix/bin/seven-gates" "$entry" || fail "the entry does not start $game"
grep -qx "Icon=seven-gates" "$entry" || fail "the entry names no icon"

icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/seven-gates.svg" ] || fail "no scalable icon"
png_size() {  # FILE -> "WIDTH HEIGHT", read from the PNG header
    local b
    read -ra b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
for size in 16 24 32 48 64 128 256 512; do
    png="$icons/${size}x${size}/apps/seven-gates.png"
    [ -f "$png" ] || fail "no ${size}x$size icon"
    [ "$(png_size "$png")" = "$size $size" ] || fail "$png is $(png_size "$png"), not ${size}x$size"
done

# --- a screen of our own ---
start_screen 1280x720

# --- the installed game, from elsewhere, with a home of its own ---
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
env -u XDG_DATA_HOME HOME="$work/home" "$game" --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!
saves="$work/home/.local/share/seven-gates/preferences.json"
end=$((SECONDS + 60))
window=""
until [ -n "$window" ] && [ -s "$saves" ]; do
    kill -0 "$game_pid" 2>/dev/null || { game_pid=""; fail "the game ended on its own"; }
    [ $SECONDS -lt $end ] || fail "no window and no saves in $saves after 60 s"
    window=$(xdotool search --onlyvisible --name 'Seven Gates' 2>/dev/null | head -1 || true)
    sleep 0.2
done
echo "the installed game is up and saves to $saves"

# Escape in the main menu leaves the game; the menu reads it once it is on screen.
xdotool windowfocus --sync "$window" 2>/dev/null || true
end=$((SECONDS + 30))
while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $end ] || fail "the game did not quit on Escape"
    xdotool key Escape
    sleep 0.5
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with $status"
if grep -qi "error" "$work/game.log"; then fail "the game logged an error"; fi
echo "passed"
