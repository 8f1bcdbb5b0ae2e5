# shellcheck shell=bash
# What ./play, ./check and .ci/run share. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# install_packages [NAME...]: installs what is missing of packages.txt and the names given.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
    wanted+=("$@")
    if ! command -v apt-get >/dev/null; then
        [[ -f $root/build/build.ninja ]] ||
            echo "Klomb needs this system's equivalents of these Debian packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Klomb needs these packages; please install them as root: ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2 || true  # one dead source must not stop the rest
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || {
        echo "Please install these packages and try again: ${missing[*]}" >&2
        return 1
    }
}

# build PRESET [TARGET]: configures and builds; the whole project unless a target is named.
build() (
    cd "$root" &&
        cmake --preset "$1" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$1" --target "${2:-all}" >&2
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root" && ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}"
)
