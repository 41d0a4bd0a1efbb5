# Runs the compiler's command that follows the build's source and binary folders and the source's path as
# ninja is to read it, and then writes those folders' paths in the depfile that it made (-MF) relative to
# the binary folder, where ninja runs it: ninja can't read them where they have an apostrophe, or another
# mark that cmake/depfiles.cmake names.
set -uo pipefail
source=$1 binary=$2 source_read=$3
shift 3
"$@" || exit

depfile="" previous=""
for argument; do
    [[ $previous != -MF ]] || depfile=$argument
    previous=$argument
done
[[ -f $depfile ]] || exit 0

# A folder as the compiler writes it in a depfile, in make's quoting, with the slash that follows it.
quoted() {
    local path=${1//'$'/'$$'}
    path=${path//'#'/'\#'}
    printf '%s/' "${path//' '/'\ '}"
}
# A depfile that can't be read or written fails the step, rather than leaving ninja a wrong one.
deps=$(<"$depfile") || exit
deps=${deps//"$(quoted "$binary")"/}
deps=${deps//"$(quoted "$source")"/"$source_read/"}
printf '%s\n' "$deps" >"$depfile"
