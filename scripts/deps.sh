# Sourced by the scripts: installs what the build needs (apt-get when root), or prints the
# exact command and stops.
KORVAN_APT_PACKAGES="cmake g++ make pkg-config zlib1g-dev libgtest-dev libgmock-dev \
libbenchmark-dev qt6-base-dev qt6-base-dev-tools libgl-dev clang-14 libclang-rt-14-dev \
clang-format-14 clang-tidy-14 xvfb xauth x11-utils imagemagick python3 libarchive-dev \
libarchive-tools libssl-dev qt6-l10n-tools qt6-tools-dev libqt6svg6 qt6-translations-l10n \
desktop-file-utils appstream at-spi2-core python3-pyatspi"

korvan_missing_packages() {
    local missing=""
    for p in $KORVAN_APT_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

korvan_install_deps() {
    local missing
    missing="$(korvan_missing_packages)"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq --no-install-recommends $missing
    else
        echo "Korvan needs these packages:$missing"
        echo "Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
}
