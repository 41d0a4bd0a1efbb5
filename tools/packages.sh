# The Debian 12 packages that the project needs. ./play and ./check read this file.

playing_packages=(
    # building
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsndfile1-dev
    libcurl4-openssl-dev libcli11-dev libfmt-dev nlohmann-json3-dev
    # pictures and sounds
    python3 python3-pil python3-numpy librsvg2-bin fonts-sil-andika
    flite sox libsox-fmt-mp3 abcmidi fluidsynth fluidr3mono-gm-soundfont
    # running
    libgl1-mesa-dri ca-certificates xdg-utils
)

checking_packages=(
    "${playing_packages[@]}"
    clang-format-19 clang-tidy-19
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
    xvfb xauth xdotool
)

# Installs those of the named packages that are missing, as root: through sudo where there is one, and
# otherwise through su, which asks for root's password.
install_packages() {
    local package installed missing=() install
    if ! command -v dpkg-query >/dev/null; then
        echo "This isn't Debian, so see that you have what it calls: $*" >&2
        return
    fi
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    local apt='apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "$@"'
    install=(sh -c "$apt >&2" sh "${missing[@]}")
    if ((EUID == 0)); then
        "${install[@]}"
    elif command -v sudo >/dev/null; then
        sudo "${install[@]}"
    else
        echo "There is no sudo, so su asks for the password of root." >&2
        su root -c "$(printf '%q ' "${install[@]}")"
    fi
}
