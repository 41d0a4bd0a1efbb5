#!/bin/bash
# The removal takes away everything that the install put in place, folders included, and nothing that was
# there before: an empty folder of the desktop's, or a file beside the game's. It counts only the files that
# it removed. It leaves no list of the install in the build folder, where root would own it, and a second
# removal says that nothing was left. A packager's staging folder that isn't there yet is made by the
# install, and taken away again by the removal; an install elsewhere after that one takes away only what
# it made itself. A build folder moved since the install removes it all the same.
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
[[ ! -e $build/install_manifest.txt && ! -e $build/install_folders.txt && ! -e $build/install_place.txt ]]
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

# An install elsewhere after one into a staging folder that wasn't there yet, all of whose folders were
# noted: its removal leaves the empty folders that were there before it.
timeout 120 cmake --install "$build" --prefix /usr/local >/dev/null
export DESTDIR=$staging/other
mkdir -p "$DESTDIR/usr/local/bin" "$DESTDIR/usr/local/share/applications"
before=$(cd "$DESTDIR" && find . | sort)
cmake --install "$build" --prefix /usr/local >/dev/null
cmake -P "$build/uninstall.cmake" >/dev/null 2>&1
diff <(echo "$before") <(cd "$DESTDIR" && find . | sort) ||
    { echo "After an install into a new staging folder, the removal elsewhere took the folders above" >&2; exit 1; }

# Where the build folder was moved since the install, the removal there still takes away what it put in place.
cmake --install "$build" --prefix /usr/local >/dev/null
moved=$staging/moved
mkdir "$moved"
mv "$build"/install_{manifest,folders,place}.txt "$moved"
cp "$build/uninstall.cmake" "$moved"
cmake -P "$moved/uninstall.cmake" >/dev/null 2>&1
diff <(echo "$before") <(cd "$DESTDIR" && find . | sort) ||
    { echo "Where the build folder was moved, the removal left what the install put in place" >&2; exit 1; }
