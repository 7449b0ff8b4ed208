# Sourced by the other scripts: the Debian 12 packages that Kelvora needs, and how to get them.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libstb-dev libzstd-dev
    libopenal-dev libphysfs-dev libsqlite3-dev nlohmann-json3-dev libpugixml-dev
    libspdlog-dev libbackward-cpp-dev libdw-dev libcli11-dev
    librsvg2-dev libcairo2-dev fonts-dejavu-core
    libfluidsynth-dev musescore-general-soundfont-small libsndfile1-dev
    libx11-dev libgtest-dev libgmock-dev
)
test_packages=(clang-format xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils appstream desktop-file-utils)

# Installs those of the given packages that are missing, and says so.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so the counterparts of these packages are taken to be installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
