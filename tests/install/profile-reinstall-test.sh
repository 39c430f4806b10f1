#!/usr/bin/env bash
# Profiles belong to the player: installing Korvan again over a game folder keeps them, and
# one saved before loads the same ticks after.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_DATA_HOME="$tmp/xdg"

game="$tmp/game"
cmake --install "$build" --prefix "$game" >/dev/null
cli="$game/korvan-cli"
mkdir -p "$game/Korvan/Race-Arm" "$game/Korvan/Map-Misc"
printf 'arm' >"$game/Korvan/Race-Arm/arm.fbi"
printf 'map' >"$game/Korvan/Map-Misc/Desert.ufo"
printf 'Arm\r\n' >"$game/Korvan/KVN-Sel/selRaces.txt"
printf 'Desert.ufo\r\n' >"$game/Korvan/KVN-Sel/selMaps.txt"
"$cli" --ta "$game" profile save "Night Games" >/dev/null
code="$("$cli" --ta "$game" setup code)"

printf '\r\n' >"$game/Korvan/KVN-Sel/selRaces.txt"
printf '\r\n' >"$game/Korvan/KVN-Sel/selMaps.txt"
cmake --install "$build" --prefix "$game" >/dev/null
[ "$("$cli" --ta "$game" profile list)" = "Night Games" ] || fail "the profile is gone"
"$cli" --ta "$game" profile load "Night Games" >/dev/null
[ "$(cat "$game/Korvan/KVN-Sel/selRaces.txt")" = $'Arm\r' ] || fail "races not loaded"
[ "$(cat "$game/Korvan/KVN-Sel/selMaps.txt")" = $'Desert.ufo\r' ] || fail "maps not loaded"
[ "$("$cli" --ta "$game" setup code)" = "$code" ] || fail "another setup code"
echo "profiles outlive a reinstall"
