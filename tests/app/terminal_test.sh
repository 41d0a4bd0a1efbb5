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

# Runs bash with the given commands where stderr is a terminal, a pseudo-terminal that `script` makes,
# and says what it showed there, whatever their status: the case judges that. `script` hands its command
# to $SHELL, which may be any shell, so the commands go to bash in a file of their own.
at_a_terminal() {
    printf '%s\n' "$1" >"$scratch/at_a_terminal"
    script -qec "bash '$scratch/at_a_terminal'" /dev/null || true
}

# Puts a program in place of the machine's, as a shell script of one line, such as "exit 1".
mkdir -p "$scratch/bin"
fake() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
    chmod a+rx "$scratch/bin/$1"
}

# The scripts as they are, in a folder whose name has a space, where a user other than root may read and
# write. As root, what needs a password runs as nobody, since root needs none.
game="$scratch/My Games"
mkdir -p "$game/tools" "$game/build/release"
cp "$project/play" "$game"
cp "$project/tools/packages.sh" "$project/tools/progress.sh" "$game/tools"
chmod a+rwx "$scratch"
chmod -R a+rwX "$game"
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

# Every package that ./play needs, as dpkg-query lists those that are installed.
installed=$(source "$project/tools/packages.sh" && printf 'installed %s\n' "${playing_packages[@]}")

case $1 in
    # The line redraws itself while a step stands still, and the output is kept whole meanwhile, a line
    # that the wait cut in two and a last one without an end included.
    TheLineMoves)
        shown=$(at_a_terminal "source '$project/tools/progress.sh'
            { echo '[1/2] first'; printf '[2/2] sec'; sleep 3.5; printf 'ond\nlast'; } |
                following Building >'$scratch/copy'")
        [[ $shown == *"Building: step 1 of 2, 3 s"* ]] || fail "The line stood still: $shown"
        diff <(printf '[1/2] first\n[2/2] second\nlast') "$scratch/copy"
        ;;

    # Where stderr and stdin are a terminal but there is no /dev/tty to open, as under setsid, the line
    # is drawn without a word of error, and the question is answered through stdin.
    WithoutTty)
        shown=$(at_a_terminal "setsid -w bash -c \"source '$project/tools/packages.sh'
            show_line 'Building the game'; show_line
            agreed <<<y && echo agreed\"")
        [[ $shown == *"Building the game"* && $shown == *agreed* && $shown != *tty* ]] ||
            fail "Without /dev/tty it showed: $shown"
        ;;

    # Started from a file manager with packages missing, ./play can't take a password, so it opens a
    # terminal window to run in, or else says what to run where a desktop user sees it.
    FromTheDesktop)
        # Every package is missing, sudo won't serve without a password, and the desktop's programs say
        # how they were called; nothing else of the machine's is on the path.
        fake dpkg-query ""
        fake sudo "exit 1"
        for program in x-terminal-emulator notify-send; do
            fake "$program" "echo $program \"\$@\" >>'$scratch/called'"
        done
        for program in bash dirname readlink grep; do
            ln -s "$(command -v "$program")" "$scratch/bin"
        done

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
            # What it says to run can be pasted as it stands, space and all.
            if [[ $has != *x-terminal-emulator* || -z $display ]]; then
                pasted=() run=${said##*in a terminal, run }
                [[ $run == "$said" ]] || eval "pasted=($run)"
                ((status == 1 && ${#pasted[@]} == 1)) && [[ ${pasted[0]} == "$game/play" ]] ||
                    fail "With '$has' and DISPLAY '$display' it said ($status): $said"
            fi
            for program in x-terminal-emulator notify-send; do
                [[ ! -e $scratch/bin/$program.off ]] || mv "$scratch/bin/$program.off" "$scratch/bin/$program"
            done
        done <<EOF
x-terminal-emulator notify-send|:1|x-terminal-emulator -e bash -c * play $game/play --window 800x480
notify-send|:1|notify-send * in a terminal, run *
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
        shown=$(echo y | at_a_terminal "PATH='$scratch/bin':\$PATH; unset WAVORA_YES
            source '$project/tools/packages.sh'; install_packages 'the game' foo")
        # Some count of the seconds, whichever a busy machine lets it show.
        [[ $shown == *"Looking for what is missing for the game, "[2-9]" s"*"missing for the game: foo."* ]] ||
            fail "While apt made its plan it showed: $shown"
        [[ $shown == *"Installing the packages: 9% (unpacking foo), "[2-9]" s"*"The packages are installed."* ]] ||
            fail "While apt stood on one step it showed: $shown"
        ;;

    # sudo asks through the terminal, and where there is no /dev/tty to open, as under setsid, through
    # stdin and stderr.
    SudoWithoutTty)
        fake sudo "[ \"\$1\" = -n ] || echo \"\$*\" >'$scratch/called'"
        ran="env PATH='$scratch/bin':\$PATH bash -c \"source '$project/tools/packages.sh'; as_root Doing true\""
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
        fake dpkg-query "echo dpkg-query >'$scratch/called'"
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
        fake sudo "exit 1"
        fake su "echo su >'$scratch/called'"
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

    *) fail "No case $1" ;;
esac
