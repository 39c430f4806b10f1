#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo in desktop/, and an entry that
# scripts/install-desktop-entry writes for a game folder whose path needs quoting, pass the
# validators of the desktop (desktop-file-validate, appstreamcli), and the metainfo names the
# entry and the program the entry starts.
set -euo pipefail
root="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

entry="$root/desktop/io.github.korvan.Korvan.desktop"
meta="$root/desktop/io.github.korvan.Korvan.metainfo.xml"
# Hints are advice; an error or a warning fails.
check_entry() {
    local out
    out="$(desktop-file-validate "$1" 2>&1)" || fail "desktop-file-validate $1: $out"
    if printf '%s\n' "$out" | grep -E ': (error|warning):' >/dev/null; then
        fail "desktop-file-validate $1: $out"
    fi
}
check_entry "$entry"
appstreamcli validate --no-net "$meta" >"$tmp/as.log" 2>&1 || fail "appstreamcli: $(cat "$tmp/as.log")"

exec_program="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$meta" ||
    fail "the metainfo does not launch $(basename "$entry")"
grep -q "<binary>$exec_program</binary>" "$meta" ||
    fail "the metainfo does not provide the program the entry starts ($exec_program)"

game="$tmp/Games/T \"A\" \$1"
mkdir -p "$game/Korvan/KVN-Misc"
printf '#!/bin/sh\n' >"$game/korvan-gui"
chmod +x "$game/korvan-gui"
XDG_DATA_HOME="$tmp/xdg" "$root/scripts/install-desktop-entry" "$game" >/dev/null
for made in "$tmp"/xdg/applications/*.desktop; do
    check_entry "$made"
done
echo "ok"
