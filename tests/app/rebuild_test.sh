#!/bin/bash
# A build in a folder whose name has marks that ninja can't read in a depfile, an apostrophe among them,
# builds again only what changed: nothing at first, and then the one file that includes a changed header.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project="$scratch/Mia's Games #2, été & more"
mkdir -p "$project/include"
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(rebuild CXX)
include([==[$root/cmake/depfiles.cmake]==])
add_library(numbers STATIC one.cpp two.cpp)
target_include_directories(numbers PRIVATE include)
CMAKE
printf '#include "one.hpp"\nint one() { return value; }\n' >"$project/one.cpp"
printf 'int two() { return 2; }\n' >"$project/two.cpp"
printf 'inline int value = 1;\n' >"$project/include/one.hpp"

cmake -G Ninja -S "$project" -B "$project/build" >/dev/null
# The objects that a build makes, after the change that the arguments make, if any.
built_after() {
    "$@"
    cmake --build "$project/build" | grep -c "Building CXX" || true
}
for case in "2|true" "0|true" "1|touch|$project/include/one.hpp" "0|true" "1|touch|$project/two.cpp"; do
    IFS='|' read -r -a change <<<"$case"
    made=$(built_after "${change[@]:1}")
    [[ $made == "${change[0]}" ]] ||
        { echo "After '${change[*]:1}' the build made $made objects, not ${change[0]}" >&2; exit 1; }
done
