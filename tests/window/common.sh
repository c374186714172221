# Sourced by the window tests, after `set -euo pipefail`: a work folder that goes at the end
# together with the game and the X screen, and the X screen itself. The test defines `fail`
# and sets game_pid when it starts the game.

skip=77
# Exits 77 (skipped) unless every tool named is installed.
need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $skip; }
    done
}

work=$(mktemp -d)
game_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A virtual X screen of WIDTHxHEIGHT pixels of our own; DISPLAY names it.
start_screen() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
}
