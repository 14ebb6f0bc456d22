#!/usr/bin/env bash
# Installs, by name from Debian's archive, every package the build and the tests need that is
# not on the machine yet. Safe to run again: with nothing missing it touches nothing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev
    qt6-base-dev libgl-dev fonts-liberation2 qt6-translations-l10n
    clang-format-14
    dpkg-dev file desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db lintian
    locales librsvg2-bin imagemagick
    clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi

# The Russian manual pages are read under a Russian locale.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    localedef -i ru_RU -c -f UTF-8 ru_RU.UTF-8
fi
