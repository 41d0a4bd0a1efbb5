#!/bin/bash
# What ./play and ./check show a person, at a terminal and without one, and what they leave. The case to
# run is the argument.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Runs bash with the given commands at a terminal of their own, which tests/app/at_a_terminal.py makes,
# and says what it showed there, whatever their status: the case judges that. What is typed at that
# terminal is what the command after them writes, if there is one, which may be a function of this file,
# or else nothing, whatever terminal the test itself was started at. With --hang-up first, the terminal
# closes once that command has ended. The commands go to bash in a file of their own, and they name the
# paths below as variables, since a person's folder may have any name. It fails where what they started
# runs on after them.
at_a_terminal() {
    local options=() typing=()
    [[ $1 != --hang-up ]] || { options=("$1") && shift; }
    printf '%s\n' "$1" >"$scratch/at_a_terminal"
    shift
    if (($# > 0)); then
        [[ $(type -t "$1") != function ]] || export -f "$1"
        typing=(bash -c '"$@"' typing "$@")
    fi
    /usr/bin/python3 -B "$project/tests/app/at_a_terminal.py" "${options[@]}" "$scratch/at_a_terminal" \
        "${typing[@]}" </dev/null
}

# Whether the process runs, as one that has ended doesn't, though init may not have taken note of it yet.
runs() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) && [[ ${stat##*) } != Z* ]]
}

# Puts a program in place of the machine's, as a bash script of one line, such as "exit 1", which may
# name $scratch.
mkdir -p "$scratch/bin"
fake() {
    printf '#!/bin/bash\nscratch=%q\n%s\n' "$scratch" "$2" >"$scratch/bin/$1"
    chmod a+rx "$scratch/bin/$1"
}
# sudo goes by the user's groups where it can't say whether it serves, so a case that fakes sudo as one
# that doesn't serve fakes them too, whoever runs the test.
no_sudo() {
    fake sudo "exit 1"
    fake id 'echo users'
}

# The scripts as they are, in a folder whose name has a space, an apostrophe and letters beyond ASCII,
# where a user other than root may read and write. As root, what needs a password runs as nobody, since
# root needs none.
game="$scratch/Mia's Games, été"
mkdir -p "$game/tools" "$game/build/release"
cp "$project/play" "$project/check" "$game"
cp "$project/tools/packages.sh" "$project/tools/progress.sh" "$project/tools/folders.sh" "$game/tools"
chmod a+rwx "$scratch"
chmod -R a+rwX "$game"
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
export project scratch game

# Every package that ./play needs, and every one that ./check needs, as dpkg-query lists those that are
# installed.
installed=$(source "$project/tools/packages.sh" && printf 'installed %s\n' "${playing_packages[@]}")
checkable=$(source "$project/tools/packages.sh" && printf 'installed %s\n' "${checking_packages[@]}")

# ./check with every package there, and every program that it runs faked but what `check_fakes` says:
# the linter finds a fault in each file, and the tests pass.
check_fakes() {
    mkdir -p "$game/src" "$game/tools" "$game/benchmarks" "$game/tests"
    touch "$game/src/one.cpp" "$game/src/two.cpp"
    fake dpkg-query "echo '$checkable'"
    fake clang-format-19 "exit 0"
    fake cmake 'case $1 in --build) echo "[1/1] Linking wavora" ;; esac'
    fake ctest 'echo "100% tests passed, 0 tests failed out of 1"'
    fake clang-tidy-19 'echo "$4:1:1: warning: a fault of $4 [lint]"; exit 1'
}

case $1 in
    # The line redraws itself while a step stands still, and the output is kept whole meanwhile, a line
    # that the wait cut in two and a last one without an end included.
    TheLineMoves)
        shown=$(at_a_terminal 'source "$project/tools/progress.sh"
            { echo "[1/2] first"; printf "[2/2] sec"; sleep 3.5; printf "ond\nlast"; } |
                following Building >"$scratch/copy"')
        # Some count of the seconds, whichever a busy machine lets it show.
        [[ $shown == *"Building: step 1 of 2, "[2-9]" s"* ]] || fail "The line stood still: $shown"
        diff <(printf '[1/2] first\n[2/2] second\nlast') "$scratch/copy"
        ;;

    # Where stderr and stdin are a terminal but there is no /dev/tty to open, as under setsid, the line
    # is drawn without a word of error, and the question is answered through stdin.
    WithoutTty)
        shown=$(at_a_terminal 'setsid -w bash -c "source \"\$project/tools/packages.sh\"
            show_line \"Building the game\"; show_line
            agreed <<<y && echo agreed"')
        [[ $shown == *"Building the game"* && $shown == *agreed* && $shown != *tty* ]] ||
            fail "Without /dev/tty it showed: $shown"
        ;;

    # Started from a file manager with packages missing, ./play can't take a password, so it opens a
    # terminal window to run in, or else says what to run where a desktop user sees it.
    FromTheDesktop)
        # Every package is missing, sudo won't serve without a password, and the desktop's programs say
        # how they were called; nothing else of the machine's is on the path.
        fake dpkg-query ""
        no_sudo
        fake x-terminal-emulator 'echo x-terminal-emulator "$@" >>"$scratch/called"'
        # The notice as the desktop shows it: notify-send reads C's escapes, and the desktop then reads
        # the text as markup.
        cat >"$scratch/bin/notify-send" <<NOTIFY
#!/usr/bin/python3
import html, os, re, sys
escapes = {"b": "\\b", "f": "\\f", "n": "\\n", "r": "\\r", "t": "\\t", "v": "\\v"}
def unescaped(match):
    code = match.group(1)
    return chr(int(code, 8)) if code[0] in "01234567" else escapes.get(code, code)
summary, body = (re.sub(r"\\\\([0-7]{1,3}|.)", unescaped, text, flags=re.S) for text in sys.argv[-2:])
body = html.unescape(re.sub("<[^>]*>", "", body))
with open(os.path.join(os.path.dirname(os.path.dirname(sys.argv[0])), "called"), "a") as called:
    called.write(f"notify-send {summary}: {body}\\n")
NOTIFY
        chmod a+rx "$scratch/bin/notify-send"
        for program in bash dirname readlink grep; do
            ln -s "$(command -v "$program")" "$scratch/bin"
        done

        # Whether the command at the end of the line, pasted into a terminal, runs ./play.
        runs_play() {
            local run=${1##*in a terminal, run } pasted=()
            [[ $run != "$1" ]] && eval "pasted=($run)" 2>/dev/null && ((${#pasted[@]} == 1)) &&
                [[ ${pasted[0]} == "$game/play" ]]
        }

        # What the desktop has, and what ./play should then call.
        while IFS='|' read -r has display expected; do
            rm -f "$scratch/called" "$scratch/bin/x-terminal-emulator.off" "$scratch/bin/notify-send.off"
            for program in x-terminal-emulator notify-send; do
                [[ $has == *$program* ]] || mv "$scratch/bin/$program" "$scratch/bin/$program.off"
            done
            status=0
            said=$(setsid -w "${as_user[@]}" env -i PATH="$scratch/bin" ${display:+DISPLAY=$display} \
                bash "$game/play" --window 800x480 </dev/null 2>&1) || status=$?
            called=$(cat "$scratch/called" 2>/dev/null || true)
            [[ $called == $expected ]] || fail "With '$has' and DISPLAY '$display' it called: $called"
            # What it says to run, on the terminal and on the desktop, can be pasted as it stands,
            # whatever the folder's name.
            if [[ $has != *x-terminal-emulator* || -z $display ]]; then
                ((status == 1)) && runs_play "$said" ||
                    fail "With '$has' and DISPLAY '$display' it said ($status): $said"
                [[ $called != notify-send* ]] || runs_play "$called" ||
                    fail "With '$has' and DISPLAY '$display' the desktop showed: $called"
            fi
            for program in x-terminal-emulator notify-send; do
                [[ ! -e $scratch/bin/$program.off ]] || mv "$scratch/bin/$program.off" "$scratch/bin/$program"
            done
        done <<EOF
x-terminal-emulator notify-send|:1|x-terminal-emulator -e bash -c * play $game/play --window 800x480
notify-send|:1|notify-send Wavora Brimbly Drovels: * in a terminal, run *
x-terminal-emulator notify-send||
EOF
        ;;

    # The line says what it is doing from the start, while apt works out the plan, and counts the seconds
    # where apt stands on one step of the install.
    TheInstallSaysHowFar)
        fake dpkg-query ""
        fake sudo 'case $1 in -n) exit 0 ;; -S) shift ;; esac; exec "$@"'
        fake apt-cache "echo 'Installed-Size: 3000'"
        fake apt-get "case \"\$*\" in
            *--simulate*) sleep 3.5; echo 'Inst foo (1.0 Debian:12/stable [amd64])' ;;
            *--print-uris*) echo \"'http://deb/foo.deb' foo.deb 2000000 SHA256:0\" ;;
            *Status-Fd*install*) echo 'pmstatus:foo:9.0909:Unpacking foo' >&3; sleep 3.5
                echo 'pmstatus:foo:90:Setting up foo' >&3 ;;
        esac"
        # It asks, as it does unless told not to, as ./check -y tells the tests that it runs.
        shown=$(at_a_terminal 'PATH=$scratch/bin:$PATH; unset WAVORA_YES
            source "$project/tools/packages.sh"; install_packages "the game" foo' echo y)
        # Some count of the seconds, whichever a busy machine lets it show.
        [[ $shown == *"Looking for what is missing for the game, "[2-9]" s"*"missing for the game: foo."* ]] ||
            fail "While apt made its plan it showed: $shown"
        [[ $shown == *"Installing the packages: 9% (unpacking foo), "[2-9]" s"*"The packages are installed."* ]] ||
            fail "While apt stood on one step it showed: $shown"
        ;;

    # The first thing that ./play says, before dpkg or apt is asked anything, is what it looks for, as
    # that may take apt seconds on a bare system.
    PlaySaysFirstWhatItLooksFor)
        fake dpkg-query 'echo "dpkg-query was asked" >&2'
        fake sudo 'case $1 in -n) exit 0 ;; -S) shift ;; esac; exec "$@"'
        fake apt-get 'echo "apt-get was asked" >&2; exit 1'
        shown=$(at_a_terminal 'PATH=$scratch/bin:$PATH bash "$game/play" -y')
        [[ $shown == *"Looking for what is missing for the game"*"dpkg-query was asked"*"apt-get was asked"* ]] ||
            fail "It showed: $shown"
        ;;

    # sudo asks through the terminal, and where there is no /dev/tty to open, as under setsid, through
    # stdin and stderr.
    SudoWithoutTty)
        fake sudo '[ "$1" = -n ] || echo "$*" >"$scratch/called"'
        ran='env PATH="$scratch/bin:$PATH" bash -c "source \"\$project/tools/packages.sh\"; as_root Doing true"'
        at_a_terminal "${as_user[*]} $ran" >/dev/null
        called=$(cat "$scratch/called")
        [[ $called == true ]] || fail "At a terminal sudo was called with: $called"
        setsid -w "${as_user[@]}" bash -c "$ran" </dev/null 2>/dev/null
        called=$(cat "$scratch/called")
        [[ $called == "-S true" ]] || fail "Without /dev/tty sudo was called with: $called"
        ;;

    # ./play --help gives ./play's own options before the game's, and where the game isn't built yet it
    # says so, and installs nothing to build it.
    HelpGivesPlaysOwnOptions)
        fake dpkg-query 'echo dpkg-query >"$scratch/called"'
        said=$(PATH="$scratch/bin:$PATH" bash "$game/play" --help 2>&1)
        [[ $said == *--install-menu*--remove-menu*"The game isn't built yet"* && ! -e $scratch/called ]] ||
            fail "Unbuilt, it said: $said"
        fake wavora "echo The game: \"\$@\"" && mv "$scratch/bin/wavora" "$game/build/release"
        said=$(PATH="$scratch/bin:$PATH" bash "$game/play" -y --help 2>&1)
        [[ $said == *"-y, --yes"*--install-menu*--remove-menu*"The game: --help" ]] ||
            fail "Built, it said: $said"
        ;;

    # A removal asks for root's password only where the lists of the install name something that is
    # still there to take away; otherwise it says so, and the lists go.
    RemovalAsksOnlyWhereSomethingIsLeft)
        build=$game/build/release
        fake dpkg-query "echo '$installed'"
        no_sudo
        fake su 'echo su >"$scratch/called"'
        touch "$build/uninstall.cmake" "$scratch/there"
        mkdir -p "$scratch/empty" "$scratch/full" && touch "$scratch/full/other"
        # The manifest, the folders, and whether root is asked.
        while IFS='|' read -r files folders asked; do
            rm -f "$scratch/called" "$build"/install_*.txt
            [[ -z $files ]] || printf '%s\n' "$files" >"$build/install_manifest.txt"
            [[ -z $folders ]] || printf '%s\n' "$folders" >"$build/install_folders.txt"
            said=$(setsid -w "${as_user[@]}" env PATH="$scratch/bin:$PATH" bash "$game/play" --remove-menu \
                </dev/null 2>&1)
            if [[ $asked == yes ]]; then
                [[ -e $scratch/called ]] || fail "With '$files' and '$folders' root wasn't asked: $said"
            else
                [[ ! -e $scratch/called && $said == "Nothing was left to remove." ]] ||
                    fail "With '$files' and '$folders' it said: $said"
                [[ ! -e $build/install_manifest.txt && ! -e $build/install_folders.txt ]] ||
                    fail "With '$files' and '$folders' the lists stayed"
            fi
        done <<EOF
||no
$scratch/gone|$scratch/gone-folder|no
$scratch/gone|$scratch/full|no
$scratch/there||yes
$scratch/gone|$scratch/empty|yes
EOF
        ;;

    # The lists that `cmake --install` writes as root stay the user's, as the build folder is, so that
    # the removal may read them and a clean may delete them.
    TheMenuListsStayTheUsers)
        ((EUID == 0)) || exit 77 # Only root can hand a file to another user.
        build=$game/build/release
        fake dpkg-query "echo '$installed'"
        fake cmake "[ \"\$1\" != --install ] || { cd \"\$2\" && touch install_manifest.txt install_folders.txt; }"
        touch "$build/build.ninja"
        chown -R 65534:65534 "$game"
        PATH="$scratch/bin:$PATH" bash "$game/play" --install-menu </dev/null 2>/dev/null
        owners=$(stat -c %u "$build/install_manifest.txt" "$build/install_folders.txt" | sort -u)
        [[ $owners == 65534 ]] || fail "The lists are owned by $owners"
        ;;

    # At a terminal, what the linter found is shown whole after the tests, and so is the verdict.
    CheckShowsWhatTheLinterFound)
        check_fakes
        shown=$(at_a_terminal 'PATH=$scratch/bin:$PATH; bash "$game/check"')
        [[ $shown == *"src/one.cpp:1:1: warning: a fault of src/one.cpp"* &&
            $shown == *"src/two.cpp:1:1: warning: a fault of src/two.cpp"* &&
            $shown == *"clang-tidy found the faults above."*"100% tests passed"* && $shown != *[Bb]inary* ]] ||
            fail "It showed: $shown"
        ;;

    # Ctrl-C, a TERM sent to ./check itself, as a CI's time limit sends it, and the HUP of a terminal that
    # closes each stop all that ./check started within seconds, the linters too, which have a process group
    # of their own, and a test that takes no HUP, as an X server takes it for a reset. Nothing is left in
    # the temporary folder. Where the terminal is still there, ./check says that it was stopped, claiming
    # no fault.
    CheckStopsWhole)
        check_fakes
        fake nproc "echo 2" # so that two linters run at once on one core too
        # As ctest and ninja do, the tests end at a signal and say so through their status; the one under
        # way left a file in the temporary folder.
        fake ctest 'trap "exit 8" INT TERM HUP; mktemp >/dev/null
            { trap "" HUP; exec sleep 300; } & echo "$$ $!" >"$scratch/ctest"; wait'
        fake clang-tidy-19 'echo $$ >>"$scratch/linters"; exec sleep 300'
        # Once the tests and the linters are under way, ./check is stopped the way that the argument names.
        stop() {
            until [[ -s $scratch/ctest && $(grep -c "" "$scratch/linters" 2>/dev/null) == 2 ]]; do
                sleep 0.1
            done
            case $1 in
                ctrl-c) printf '\003' ;;
                term) kill -TERM "$(cat "$scratch/check")" ;;
                hup) ;; # The terminal closes as this ends.
            esac
        }
        mkdir "$scratch/tmp"
        # How it is stopped, whether the terminal closes then, and what it shows.
        while read -r way options shows; do
            rm -f "$scratch/ctest" "$scratch/linters"
            [[ $options == --hang-up ]] || options=""
            shown=$(TMPDIR=$scratch/tmp at_a_terminal ${options:+"$options"} 'PATH=$scratch/bin:$PATH
                (echo $BASHPID >"$scratch/check"; exec bash "$game/check"); echo "It ended with $?."' stop "$way")
            [[ $shown == $shows && $shown != *"found the faults"* ]] || fail "Stopped by $way, it showed: $shown"
            # Signalled, each of them is gone within seconds.
            for _ in {1..100}; do
                left=""
                for pid in $(cat "$scratch/check" "$scratch/ctest" "$scratch/linters"); do
                    ! runs "$pid" || left+=" $(tr '\0' ' ' <"/proc/$pid/cmdline")"
                done
                [[ -n $left ]] || break
                sleep 0.1
            done
            [[ -z $left ]] || fail "Stopped by $way, these ran on: $left"
            left=$(ls -A "$scratch/tmp")
            [[ -z $left ]] || fail "Stopped by $way, it left in the temporary folder: $left"
        done <<'EOF'
ctrl-c - *./check was stopped before it was done, so it has no verdict.*It ended with 130.*
term - *./check was stopped before it was done, so it has no verdict.*It ended with 130.*
hup --hang-up *
EOF
        ;;

    # The terminal that a case makes ends with the test, whatever stops that: what runs there ends too,
    # even what takes no HUP, as an X server takes it for a reset.
    TheTerminalEndsWithTheTest)
        printf '%s\n' 'trap "" HUP; sleep 300 & echo $! >"$scratch/sleep"; wait' >"$scratch/at_a_terminal"
        for way in TERM INT HUP; do
            rm -f "$scratch/sleep"
            /usr/bin/python3 -B "$project/tests/app/at_a_terminal.py" "$scratch/at_a_terminal" </dev/null \
                >/dev/null 2>&1 &
            until [[ -s $scratch/sleep ]]; do sleep 0.1; done
            kill "-$way" $!
            wait $! || true
            for _ in {1..100}; do
                runs "$(cat "$scratch/sleep")" || continue 2
                sleep 0.1
            done
            kill -KILL "$(cat "$scratch/sleep")"
            fail "The test stopped by $way left what ran at its terminal"
        done
        ;;

    # Where the game's folder has a mark that the build tools can't work under, ./play and ./check run
    # them in a folder of a plain path that is the game's. Where no such folder can be had, they say so at
    # once, before anything is looked for, in one line that names the mark.
    TheToolsRunWhereTheyCan)
        check_fakes
        refused="$scratch/Games #1 <Tim's> \"best\""
        mv "$game" "$refused"
        game=$refused
        fake cmake 'pwd -L >>"$scratch/ran_in"'
        fake dpkg-query "echo asked >\"\$scratch/asked\"; echo '$checkable'"
        for script in play check; do
            rm -f "$scratch/ran_in"
            XDG_CACHE_HOME=$scratch/cache PATH="$scratch/bin:$PATH" bash "$game/$script" </dev/null >/dev/null 2>&1 ||
                true
            [[ -s $scratch/ran_in ]] || fail "./$script ran no cmake"
            while IFS= read -r folder; do
                [[ $folder != *[\#\<\>\"]* && $folder -ef $game ]] || fail "./$script ran cmake in $folder"
            done <"$scratch/ran_in"

            rm -f "$scratch/asked"
            status=0
            said=$(XDG_CACHE_HOME="$scratch/cache #2" PATH="$scratch/bin:$PATH" bash "$game/$script" \
                </dev/null 2>&1) || status=$?
            [[ $status == 1 && $said != *$'\n'* && $said == *'"#"'*XDG_CACHE_HOME* && ! -e $scratch/asked ]] ||
                fail "Where no link could be made, ./$script said ($status): $said"
        done
        ;;

    # A build folder that CMake made for another folder, as where the game's folder was moved since, is
    # made anew, and one line says so; one made for this folder is kept.
    AMovedBuildIsMadeAnew)
        check_fakes
        fake cmake ''
        fake wavora 'echo The game'
        for build in release check dev benchmark fuzz; do
            made_in=/elsewhere
            [[ $build != dev ]] || made_in=$game
            mkdir -p "$game/build/$build"
            printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' \
                "$made_in/build/$build" "$made_in" >"$game/build/$build/CMakeCache.txt"
            touch "$game/build/$build/build.ninja"
        done
        cp "$scratch/bin/wavora" "$game/build/release"
        anew() { echo "The build folder build/$1 was made in another folder, so it is built anew here."; }
        said=$(PATH="$scratch/bin:$PATH" bash "$game/play" </dev/null 2>&1)
        [[ $said == "$(anew release)"$'\n'*"The game" && ! -e $game/build/release/CMakeCache.txt ]] ||
            fail "./play said: $said"
        said=$(PATH="$scratch/bin:$PATH" bash "$game/check" </dev/null 2>&1) || true
        [[ $said == "$(anew check)"$'\n'"$(anew benchmark)"$'\n'"$(anew fuzz)"$'\n'* && $said != *build/dev* ]] ||
            fail "./check said: $said"
        [[ -f $game/build/dev/CMakeCache.txt ]] || fail "./check made anew the build folder made here"
        ;;

    # Started from a file manager, whatever stops ./play is shown on the desktop too: the line that says
    # why, or else one that says how to see it.
    EveryFailureReachesTheDesktop)
        fake notify-send 'echo "${@: -1}" >>"$scratch/shown"'
        fake sudo 'case $1 in -n) exit 0 ;; -S) shift ;; esac; exec "$@"'
        fake apt-get 'exit 1'
        none=""
        mv "$game" "$scratch/Games #1"
        game="$scratch/Games #1"
        # The cache folder, the packages that are installed, and what the desktop shows, as the build fails.
        fake cmake 'exit 1'
        while IFS='|' read -r cache packages shown; do
            rm -f "$scratch/shown"
            fake dpkg-query "echo '${!packages}'"
            setsid -w env XDG_CACHE_HOME="$cache" DISPLAY=:1 PATH="$scratch/bin:$PATH" bash "$game/play" \
                </dev/null >/dev/null 2>&1 && fail "./play passed with '$cache' and '$packages'"
            [[ $(cat "$scratch/shown" 2>/dev/null) == $shown ]] ||
                fail "With '$cache' and '$packages' the desktop showed: $(cat "$scratch/shown" 2>/dev/null)"
        done <<EOF
$scratch/cache|installed|The build failed; all it said is in *play.log.
$scratch/cache #2|installed|The build tools can't work in a folder whose path has "#"*
$scratch/cache|none|./play stopped before it was done: in a terminal, run * to see why.
EOF
        ;;

    *) fail "No case $1" ;;
esac
