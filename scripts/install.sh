#!/usr/bin/env bash
# Builds the Debian packages (build/package/kgf_VERSION_ARCH.deb, the command-line tool alone,
# and build/package/korvald-constructor_VERSION_ARCH.deb, which depends on it) with Debian's
# hardening flags and installs them with apt, which brings in what they depend on. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=build/package
mapfile -t debian_flags < <(bash scripts/debian-flags.sh)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALD_TESTS=OFF \
    -DKORVALD_BENCH=OFF "${debian_flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
apt-get install -y "$PWD/$build"/kgf_*.deb "$PWD/$build"/korvald-constructor_*.deb
echo "Installed: korvald-constructor and kgf (see man korvald-constructor, man kgf)."
