# shellcheck shell=bash
# Sourced by run.sh, test.sh, tools/tidy.sh and .ci/run: the Debian 12 packages, and how to get the missing ones.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libunibreak-dev
    fonts-comfortaa fonts-wqy-microhei libgl1-mesa-dri
    libsqlite3-dev nlohmann-json3-dev libpugixml-dev libglm-dev libfmt-dev libspdlog-dev libcli11-dev
    libhowardhinnant-date-dev librsvg2-dev libstb-dev liblz4-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

install_missing() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run, as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
