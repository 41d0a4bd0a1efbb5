# The Debian 12 packages that the project needs. ./play, ./check and tools/fuzz/build read this file.
source "$(dirname "${BASH_SOURCE[0]}")/progress.sh"

playing_packages=(
    # building
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsndfile1-dev
    libcurl4-openssl-dev libcli11-dev libfmt-dev nlohmann-json3-dev libjpeg62-turbo-dev libspng-dev
    # pictures and sounds
    python3 python3-pil python3-numpy librsvg2-bin fonts-sil-andika
    flite sox libsox-fmt-mp3 abcmidi fluidsynth fluidr3mono-gm-soundfont
    # running
    libgl1-mesa-dri ca-certificates xdg-utils
)

# clang, whose libFuzzer the fuzzing targets are built with (tools/fuzz/build, and ./check, which builds
# them too), and the symbolizer that reads its line tables.
fuzzing_tools=(clang-19 libclang-rt-19-dev llvm-19)

checking_packages=(
    "${playing_packages[@]}"
    clang-format-19 clang-tidy-19
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev zlib1g-dev
    xvfb xauth xdotool
    "${fuzzing_tools[@]}"
)

fuzzing_packages=("${playing_packages[@]}" "${fuzzing_tools[@]}")

# The packages among those named that aren't installed, one a line.
missing_packages() {
    local package installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || echo "$package"
    done
}

# Installs those of the named packages that are missing, as root, for what the first argument names ("the
# game"). At a terminal it first says what apt would install and asks once, before any password; without
# one, or with WAVORA_YES=1, it goes ahead.
install_packages() {
    local needer=$1 plan missing
    shift
    if ! command -v dpkg-query >/dev/null; then
        echo "This isn't Debian, so see that you have what it calls: $*" >&2
        return
    fi
    # Finding out takes apt seconds on a bare system, so the line says so first.
    show_line "$looking_for $needer"
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        show_line ""
        return 0
    fi

    # A plan needs no root, only apt's package lists: where they serve, the question comes first. Where
    # they don't, root brings them up to date and then asks.
    local ask=no
    if [[ -t 0 && -t 2 && ${WAVORA_YES:-} != 1 ]]; then
        if plan=$(plan_shown /dev/null "$needer" "${missing[@]}"); then
            echo "$plan" >&2
            agreed || return 1
        else
            echo "apt's package lists are missing or out of date, so they are brought up to date first, as root;" \
                "then it says what apt would install and asks." >&2
            ask=yes
        fi
    else
        show_line ""
    fi
    as_root Installing bash "$(readlink -f "${BASH_SOURCE[0]}")" install_as_root "$ask" "$needer" "${missing[@]}"
}

# Runs a command as root: through sudo where it will serve, and otherwise through su, which asks for the
# password of root. The first argument names what needs root, as in "Installing needs root".
as_root() {
    local doing=$1
    shift
    if ((EUID == 0)); then
        "$@"
    elif sudo_serves; then
        echo "$doing needs root, so sudo may ask for your password." >&2
        # Where there is no /dev/tty to open, sudo asks through stdin and stderr, which su does anyway.
        if { true </dev/tty; } 2>/dev/null; then
            sudo "$@"
        else
            sudo -S "$@"
        fi
    else
        if command -v sudo >/dev/null; then
            echo "You are not among the users whom sudo serves here, so su asks for the password of root." >&2
        else
            echo "There is no sudo, so su asks for the password of root." >&2
        fi
        su root -c "$(printf '%q ' "$@")"
    fi
}

# Whether installing what is missing needs a password, which only a terminal can take.
needs_password() {
    ((EUID != 0)) && ! sudo -n true 2>/dev/null
}

# Whether sudo will serve this user, found out without a password prompt that is bound to fail: sudo can
# only say which users it serves once it has a password, so this goes by Debian's own rule, which lets
# the group "sudo" use it.
sudo_serves() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null || id -nG | grep -qwE 'sudo|admin|wheel'
}

# What apt would install for the named packages, missing for what the first argument names, from the package lists as they are, which any user may
# read. Fails where the lists don't know one of them.
say_plan() {
    local needer=$1 plan new upgraded download disk
    shift
    # An amount as people say it: "40 kB", "2.5 MB", "255 MB".
    local sizes='function megabytes(mb) {
        return mb < 1 ? sprintf("%.0f kB", mb * 1000) : sprintf(mb < 10 ? "%.1f MB" : "%.0f MB", mb) }'
    # A plan only: apt-get install itself goes ahead unasked when nothing more than the named comes in.
    plan=$(LC_ALL=C apt-get install --simulate --no-install-recommends "$@") || return
    new=$(awk '/^Inst / && $3 !~ /^\[/ {n++} END {print n + 0}' <<<"$plan")
    upgraded=$(awk '/^Inst / && $3 ~ /^\[/ {n++} END {print n + 0}' <<<"$plan")
    download=$(LC_ALL=C apt-get install --print-uris -qq --no-install-recommends "$@" |
        awk "$sizes"'{mb += $3 / 1e6} END {print megabytes(mb)}')
    # shellcheck disable=SC2046 # one word a package
    disk=$(apt-cache show --no-all-versions $(awk '/^Inst / && $3 !~ /^\[/ {print $2}' <<<"$plan") 2>/dev/null |
        awk "$sizes"'/^Installed-Size:/ {mb += $2 * 1024 / 1e6} END {print megabytes(mb)}')
    echo "These Debian packages are missing for $needer: $*."
    echo "With what they need in turn, apt would install $(counted "$new" package) and upgrade" \
        "$upgraded: $download to download, about $disk on disk."
}

# What the line says while apt finds out what is missing, for what follows it ("the game").
looking_for="Looking for what is missing for"

# Says what say_plan says, while the line counts the seconds that apt takes to find it out. apt's
# complaints go to the file that the first argument names.
plan_shown() {
    local complaints=$1
    shift
    say_plan "$@" 2>"$complaints" | following "$looking_for $1"
    return "${PIPESTATUS[0]}"
}

# "1 package", "2 packages".
counted() {
    (($1 == 1)) && echo "$1 $2" || echo "$1 $2s"
}

# Asks at the terminal, which is stdin, where Enter says yes.
agreed() {
    local answer
    read -r -p "Install them now? [Y/n] " answer || answer=n
    if [[ $answer != "" && $answer != [Yy]* ]]; then
        echo "Nothing was installed." >&2
        return 1
    fi
}

# Runs apt-get with its output in `log`, and shows its progress at the terminal from the lines that apt
# and dpkg write to its status file descriptor: what it fetches as `fetching`, and then what dpkg does.
# apt may stand on one step for many seconds, as while it unpacks a large package or runs a trigger, and
# meanwhile the line counts them, so that it never stands still.
apt_with_progress() {
    local log=$1 fetching=$2 line="" partial="" kind what percent description now
    local said=$2 shown="" since=$SECONDS
    shift 2
    show_line "$fetching"
    {
        apt-get -o APT::Status-Fd=3 "$@" 3>&1 >"$log" 2>&1
        echo "status:$?"
    } | while :; do
        now=$said
        # A second's wait at most, so that the seconds go on; a line cut short by it is kept whole.
        if IFS= read -r -t 1 line; then
            IFS=: read -r kind what percent description <<<"$partial$line"
            partial=""
            case $kind in
                dlstatus) now="$fetching: ${percent%.*}%" ;;
                pmstatus) now="Installing the packages: ${percent%.*}% (${description,})" ;;
                status) return "$what" ;;
            esac
        elif (($? > 128)); then
            partial+=$line
        else
            return 1 # apt's status went missing
        fi
        if [[ $now != "$said" ]]; then
            said=$now since=$SECONDS
        fi
        ((SECONDS - since < 2)) || now+=", $((SECONDS - since)) s"
        if [[ $now != "$shown" ]]; then
            show_line "$now"
            shown=$now
        fi
    done
}

# Run as root: with "yes" first, asks once at the terminal after saying how much apt would install for
# what the second argument names.
install_as_root() {
    local ask=$1 needer=$2 log
    shift 2
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C
    log=$(mktemp)
    if ! apt_with_progress "$log" "Bringing apt's package lists up to date" update -qq; then
        show_line
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    show_line ""
    if [[ $ask == yes ]]; then
        plan_shown /dev/stderr "$needer" "$@" >&2 || return
        agreed || return
    elif [[ ! -t 2 ]]; then
        echo "Installing the Debian packages $*" >&2
    fi
    if ! apt_with_progress "$log" "Downloading the packages" install -qq --no-install-recommends "$@"; then
        show_line
        tail -n 20 "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    show_line "The packages are installed."
    show_line
}

# Run as a script, this file calls the function that its arguments name: that is how root runs it.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    "$@"
fi
