#!/usr/bin/env bash
# The cleaner on game folders laid out by `cmake --install` and as the Windows zip lays them:
# everything the installation brought stays, the rest moves, and `clean --undo` puts it back.
# `clean-installed-test.sh BUILD_DIR SOURCE_DIR`
set -euo pipefail
build="$1" src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
listing() { (cd "$1" && find . -path ./Korvan -prune -o -print | LC_ALL=C sort); }

check() { # GAMEFOLDER: strays added, cleaned, undone
    local game="$1" cli="$1/korvan-cli"
    printf 'game' >"$game/totala.exe"
    printf 'stray' >"$game/readme.txt"
    mkdir -p "$game/junk" && printf 'j' >"$game/junk/a.txt"
    local before
    before="$(listing "$game")"
    "$cli" --ta "$game" --yes-all clean >"$tmp/clean.out" 2>&1 || fail "clean: $(cat "$tmp/clean.out")"
    while IFS= read -r entry; do
        entry="${entry%$'\r'}"
        [ -e "$game/${entry//\\//}" ] || fail "the cleaner moved the installation's $entry"
        grep -qF "    ${entry%%\\*}" "$tmp/clean.out" && fail "the question named $entry"
    done <"$game/Korvan/KVN-Misc/Installed.txt"
    [ -f "$game/CleanedFiles/readme.txt" ] && [ -f "$game/CleanedFiles/junk/a.txt" ] ||
        fail "the strays were not moved: $(listing "$game")"
    grep -qx '    readme.txt' "$tmp/clean.out" || fail "the question did not name readme.txt"
    [ -f "$game/totala.exe" ] || fail "the game's program moved"
    "$cli" --ta "$game" clean --undo >"$tmp/undo.out" 2>&1 || fail "undo: $(cat "$tmp/undo.out")"
    [ "$(listing "$game")" = "$before" ] || fail "after the undo: $(listing "$game")"
}

cmake --install "$build" --prefix "$tmp/installed" >/dev/null
grep -qx $'korvan-cli\r' "$tmp/installed/Korvan/KVN-Misc/Installed.txt" || fail "no install list"
check "$tmp/installed"

# The zip's layout: the programs beside their libraries, plugin folders and text, listed by
# the script that makes the zip.
zip="$tmp/zip"
cmake --install "$build" --prefix "$zip" >/dev/null
mkdir -p "$zip/platforms" "$zip/styles"
for f in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qmodernwindowsstyle.dll Korvan-Windows.txt; do
    printf 'lib' >"$zip/$f"
done
rm "$zip/Korvan/KVN-Misc/Installed.txt"
bash "$src/scripts/write-install-list" "$zip"
grep -qx $'platforms\\\\qwindows.dll\r' "$zip/Korvan/KVN-Misc/Installed.txt" || fail "zip list"
check "$zip"
echo "1 passed, 0 failed"
