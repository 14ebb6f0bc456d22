#!/usr/bin/env bash
# Builds the Debian package of both programs (build/package/korvald_VERSION_ARCH.deb) with
# Debian's hardening flags and installs it with apt, which brings in what it depends on. Run as
# root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=build/package
mapfile -t debian_flags < <(bash scripts/debian-flags.sh)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALD_TESTS=OFF \
    -DKORVALD_BENCH=OFF "${debian_flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/korvald_*.deb
(cd "$build" && cpack -G DEB)
package=("$PWD/$build"/korvald_*.deb)
apt-get install -y "${package[0]}"
echo "Installed: korvald-constructor and kgf (see man korvald-constructor, man kgf)."
