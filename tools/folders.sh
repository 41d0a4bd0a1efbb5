# The folder that ./play and ./check build in, and their build folders. Both read this file.

# The marks that the build tools can't work under where a folder's path has one: CMake refuses "#", "<"
# and ">" in what it makes, its trial compiles fail under '"', it splits its lists at ";" and reads a
# backslash as a slash, ninja can't read its build file under "|", and "[", "]", "*" and "?" make
# CMake's globs match other folders or none. A line break or a tab is no better.
refused_marks='[][#<>";|*?\[:cntrl:]]'

# Says the folder to build the game in, whose path is the first argument: that folder itself where the
# tools can work under its path, and otherwise a link to it, of a plain path, in the user's cache, one for
# each folder that the game is kept in. Where even that can't be had, it says instead, in one line, the
# mark and what to do, and fails.
building_folder() {
    local game=$1 cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/wavora link key mark
    if [[ ! $game =~ $refused_marks ]]; then
        echo "$game"
        return
    fi
    mark=${BASH_REMATCH[0]}
    case $mark in
        [[:cntrl:]]) mark="a line break or a tab" ;;
        '"') mark="'\"'" ;;
        *) mark="\"$mark\"" ;;
    esac
    key=$(printf '%s' "$game" | sha256sum | cut -c 1-16)
    link=$cache/game-$key
    # A link that is in place already stays, as a build may be reading through it.
    if [[ $cache =~ $refused_marks || $cache != /* ]] || ! mkdir -p "$cache" 2>/dev/null ||
        ! { [[ $(readlink "$link") == "$game" ]] || ln -sfn "$game" "$link" 2>/dev/null; }; then
        echo "The build tools can't work in a folder whose path has $mark, and no link to it could be made" \
            "in $(printf %q "$cache"): move the game to a folder whose path has none of # < > \" ; | \\ [ ] * ?," \
            "or set XDG_CACHE_HOME to a folder where one can be made."
        return 1
    fi
    echo "$link"
}

# Makes anew each of the build folders named after the first argument, the folder built in, where CMake
# made it for another folder, as when the game's folder was moved or renamed since: CMake refuses to build
# there again. One line says so for each. The lists of an install stay, for the removal.
anew_where_moved() {
    local folder=$1 build cache made
    shift
    for build in "$@"; do
        cache=$folder/$build/CMakeCache.txt
        [[ -f $cache ]] || continue
        made=$(grep -E '^CMAKE_(CACHEFILE_DIR|HOME_DIRECTORY):INTERNAL=' "$cache" | sort)
        [[ $made != "CMAKE_CACHEFILE_DIR:INTERNAL=$folder/$build"$'\n'"CMAKE_HOME_DIRECTORY:INTERNAL=$folder" ]] ||
            continue
        echo "The build folder $build was made in another folder, so it is built anew here." >&2
        rm -rf "$cache" "$folder/$build/CMakeFiles" "$folder/$build/build.ninja"
    done
}
