#!/usr/bin/env bash
# scripts/install-desktop-entry on a game folder whose path needs quoting: the entry starts
# that folder's program, names the folder, brings the icon, and goes again with --remove; a
# folder without Korvan is refused.
set -euo pipefail
script="$1/scripts/install-desktop-entry"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

game="$tmp/Games/T \"A\" \$1"
mkdir -p "$game/Korvan/KVN-Misc"
printf '#!/bin/sh\n' >"$game/korvan-gui"
chmod +x "$game/korvan-gui"
export XDG_DATA_HOME="$tmp/xdg"

"$script" "$game" >/dev/null
entries=("$XDG_DATA_HOME"/applications/*.desktop)
[ "${#entries[@]}" = 1 ] && [ -f "${entries[0]}" ] || fail "no single entry: ${entries[*]}"
entry="${entries[0]}"
grep -qx 'Exec="'"$tmp"'/Games/T \\\\"A\\\\" \\\\$1/korvan-gui"' "$entry" || fail "Exec: $(grep ^Exec "$entry")"
grep -qx "Name=Korvan (T \"A\" \$1)" "$entry" || fail "Name: $(grep ^Name= "$entry")"
grep -qx 'Icon=korvan' "$entry" || fail "Icon"
[ -f "$XDG_DATA_HOME/icons/hicolor/scalable/apps/korvan.svg" ] || fail "icon not installed"

"$script" "$game" >/dev/null # again: the same entry refreshed, not a second one
entries=("$XDG_DATA_HOME"/applications/*.desktop)
[ "${#entries[@]}" = 1 ] || fail "a second entry"

"$script" --remove "$game" >/dev/null
[ ! -e "$entry" ] || fail "still there after --remove"

mkdir -p "$tmp/empty"
if "$script" "$tmp/empty" 2>/dev/null; then fail "a folder without Korvan was accepted"; fi
if "$script" "$tmp/nowhere" 2>/dev/null; then fail "a missing folder was accepted"; fi
echo "ok"
