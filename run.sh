#!/usr/bin/env bash
# Builds Brakkon and plays it against the sandbox, which stands in for its servers on this machine.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    cat <<TEXT
Usage: ./run.sh [--player 1|2] [--port NUMBER] [--size WxH] [--notices]

  --player 2     a second window, as the first player's friend
  --port NUMBER  the first of the sandbox's three ports (default: 8470)
  --size WxH     the game's screen (default: 800x480)
  --notices      the sandbox shows a notice and its event page at each start

Accounts and downloads are kept in $data. Delete that folder to begin anew.
TEXT
}

fail() {
    echo "run.sh: $*" >&2
    exit 1
}

data=${XDG_DATA_HOME:-$HOME/.local/share}/brakkon
player=1
port=8470
size=800x480
notices=()
while (($#)); do
    case "$1" in
        --help) usage && exit ;;
        --notices) notices=(--notices) && shift && continue ;;
        --player) player=${2:-} ;;
        --port) port=${2:-} ;;
        --size) size=${2:-} ;;
        *) fail "unknown option \"$1\" (try --help)" ;;
    esac
    shift 2 || fail "$1 needs a value"
done
[[ $player == [12] ]] || fail "--player is 1 or 2"
[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || fail "there is no display to open a window on (DISPLAY is not set)"

scripts/install-packages
mkdir -p build "$data/sandbox"
(
    # Two windows may be started at once.
    flock 9
    [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target brakkon brakkon-renderer brakkon-sandbox
) 9>build/run.lock

started=()
stop_started() {
    ((${#started[@]})) || return 0
    kill "${started[@]}" 2>/dev/null || true
    wait
}
trap stop_started EXIT
trap 'exit 130' INT TERM

# The sandbox inherits the lock, and so holds it for as long as it runs.
log=$data/sandbox/log.txt
exec 9>"$data/sandbox/lock"
if flock -n 9; then
    : >"$log"
    build/release/brakkon-sandbox --data "$data/sandbox" --port "$port" "${notices[@]}" >>"$log" 2>&1 &
    started+=($!)
elif ((${#notices[@]})); then
    echo "run.sh: the sandbox is already running, so --notices waits for its next start" >&2
fi
exec 9>&-
until grep -qs 'is ready' "$log"; do
    if flock -n "$data/sandbox/lock" true; then fail "the sandbox did not start: $(<"$log") (--port chooses other ports)"; fi
    sleep 0.05
done

build/release/brakkon --settings "$data/sandbox/player$player.json" --documents "$data/player$player" --size "$size" &
started+=($!)
wait $!
