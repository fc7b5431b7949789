# Sourced by ./run and ./run-tests.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(sed -E '/^(#|$)/d' "$root/packages.txt" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [cmake options]
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja "$@"
}

# build FOLDER [targets]. A compiler can take 2 GB, so small machines run fewer of them than they have cores.
build() {
    local folder=$1 cores by_memory
    shift
    cores=$(nproc)
    by_memory=$(awk '/^MemTotal/ { print int($2 / 2000000) + 1 }' /proc/meminfo)
    ninja -C "$folder" -j $((cores < by_memory ? cores : by_memory)) "$@"
}
