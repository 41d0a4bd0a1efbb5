#!/bin/bash
# A build in a folder whose name has marks that ninja can't read in a depfile, an apostrophe among them,
# builds again only what changed: nothing at first, and then the one file that includes a changed header.
# So does a build folder elsewhere, whose name has such marks too, and a source whose path has marks that
# CMake can't work under at all, built where ./play and ./check build it. A compile step whose depfile
# can't be read fails, rather than leave ninja a wrong one.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=$scratch/cache
source "$root/tools/folders.sh"

fail() {
    echo "$*" >&2
    exit 1
}

# Two files of a library, one of which includes a header, in the folder that the argument names.
write_project() {
    mkdir -p "$1/include"
    cat >"$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(rebuild CXX)
include([==[$root/cmake/depfiles.cmake]==])
add_library(numbers STATIC one.cpp two.cpp)
target_include_directories(numbers PRIVATE include)
CMAKE
    printf '#include "one.hpp"\nint one() { return value; }\n' >"$1/one.cpp"
    printf 'int two() { return 2; }\n' >"$1/two.cpp"
    printf 'inline int value = 1;\n' >"$1/include/one.hpp"
}

# The source folder and its build folder. A source whose path CMake can't work under is built where
# ./play and ./check build it, in the folder that building_folder says, as it is called there.
refused="$scratch/Games #1 <Tim's> \"best\"; [2]"
while IFS='|' read -r project build; do
    write_project "$project"
    if [[ $project == "$refused" ]]; then
        # What CMake refuses under such a path, or fails at: a command's output, a configured file and a
        # trial compile.
        cat >>"$project/CMakeLists.txt" <<'CMAKE'
find_package(Threads REQUIRED)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/list.txt CONTENT "one.cpp\n")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/made.txt COMMAND ${CMAKE_COMMAND} -E touch made.txt)
add_custom_target(made ALL DEPENDS ${PROJECT_BINARY_DIR}/made.txt)
CMAKE
        project=$(building_folder "$project")
        build=$project/build
    fi
    said=$(cmake -G Ninja -S "$project" -B "$build" 2>&1) || fail "In $project, CMake said: $said"
    # The objects that a build makes, after the change that the arguments make, if any.
    built_after() {
        "$@"
        cmake --build "$build" | grep -c "Building CXX" || true
    }
    for case in "2|true" "0|true" "1|touch|$project/include/one.hpp" "0|true" "1|touch|$project/two.cpp"; do
        IFS='|' read -r -a change <<<"$case"
        made=$(built_after "${change[@]:1}")
        [[ $made == "${change[0]}" ]] ||
            fail "In $build, after '${change[*]:1}' the build made $made objects, not ${change[0]}"
    done
done <<EOF
$scratch/Mia's Games #2, été & more|$scratch/Mia's Games #2, été & more/build
$scratch/Tim's Games #3|$scratch/Tim's build #4, élan
$refused|
EOF

# The compiler makes a depfile that can't be read, and the step fails. Root may read any file, so as root
# the step runs as nobody.
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod a+rwx "$scratch"
compiler='printf "one.o: %s/one.cpp\n" "$0" >"$2" && chmod a-r "$2"'
if (cd "$scratch" && "${as_user[@]}" bash "$root/cmake/relative_depfile.sh" "$scratch" "$scratch/build" .. \
    bash -c "$compiler" "$scratch" -MF "$scratch/one.o.d") 2>/dev/null; then
    fail "A compile step whose depfile can't be read passed"
fi
