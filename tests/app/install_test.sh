#!/bin/bash
# The removal takes away everything that the install put in place, folders included, and nothing that was
# there before: an empty folder of the desktop's, or a file beside the game's. It counts only the files that
# it removed. It leaves no list of the install in the build folder, where root would own it, and a second
# removal says that nothing was left. A packager's staging folder that isn't there yet is made by the
# install, and taken away again by the removal.
set -euo pipefail
build=$1
staging=$(mktemp -d)
export DESTDIR=$staging
trap 'rm -rf "$staging"' EXIT
mkdir -p "$DESTDIR/usr/local/share/applications" "$DESTDIR/usr/local/share/icons/hicolor/48x48" "$DESTDIR/usr/local/bin"
touch "$DESTDIR/usr/local/bin/other"
before=$(cd "$DESTDIR" && find . | sort)

# Twice, as someone may, and the second finds the folders already there.
cmake --install "$build" --prefix /usr/local >/dev/null
cmake --install "$build" --prefix /usr/local >/dev/null
[[ -f $DESTDIR/usr/local/share/wavora/pictures.json && -f $DESTDIR/usr/local/bin/wavora ]]
# One that someone took away by hand since isn't counted as removed.
rm "$DESTDIR/usr/local/bin/wavora"
removed=$(($(grep -c "" "$build/install_manifest.txt") - 1))
said=$(cmake -P "$build/uninstall.cmake" 2>&1)
[[ $said == "Removed the $removed files that the install put in place, and the folders that it made." ]] ||
    { echo "Of $removed files the removal said: $said" >&2; exit 1; }
diff <(echo "$before") <(cd "$DESTDIR" && find . | sort)
[[ ! -e $build/install_manifest.txt && ! -e $build/install_folders.txt ]]
said=$(cmake -P "$build/uninstall.cmake" 2>&1)
[[ $said == "Nothing was left to remove." ]] || { echo "A second removal said: $said" >&2; exit 1; }

# Staged into a folder that isn't there yet.
export DESTDIR=$staging/stage
timeout 120 cmake --install "$build" --prefix /usr/local >/dev/null ||
    { echo "The install into a folder not yet made failed or never ended" >&2; exit 1; }
[[ -f $DESTDIR/usr/local/bin/wavora ]]
grep -qx / "$build/install_folders.txt" || { echo "The staging folder wasn't noted" >&2; exit 1; }
cmake -P "$build/uninstall.cmake" >/dev/null 2>&1
[[ ! -e $DESTDIR ]] || { echo "The removal left: $(find "$DESTDIR")" >&2; exit 1; }
