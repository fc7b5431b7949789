# Sourced by ./run and ./run-tests.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted installed missing as_root=()
    ((EUID == 0)) || as_root=(sudo)
    wanted=$(sed -E '/^(#|$)/d' "$root/packages.txt" | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    if ((${#missing[@]})); then
        "${as_root[@]}" apt-get update
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    install_missing_locales "${as_root[@]}"
}

# The C library's locales that tests switch to; a fresh system has generated none. Each is also enabled in
# /etc/locale.gen, so that the locales package keeps it when it generates its list anew.
test_locales=(tr_TR.UTF-8)

# install_missing_locales [command that runs as root]
install_missing_locales() {
    local available locale
    available=$(locale -a 2>/dev/null | sed 's/\.utf8$/.UTF-8/')
    for locale in "${test_locales[@]}"; do
        grep -qxF "$locale" <<<"$available" && continue
        if ! grep -qxF "$locale UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "$locale UTF-8" | "$@" tee -a /etc/locale.gen >/dev/null
        fi
        "$@" localedef -i "${locale%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$locale"
    done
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
