#!/usr/bin/env bash
# Starts the desktop constructor, optionally on a model file:
#   scripts/run-gui.sh [model.kgf]
# The program reads MB.INI, NODES.INI and HELP/ from the folder it starts in, so it is started in
# the folder beside the program where the build puts them. KORVALD_BUILD_DIR names the build
# folder (build/run by default, the one scripts/run.sh makes); it is built there when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${KORVALD_BUILD_DIR:-$root/build/run}")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<MSG
korvald-constructor is a desktop application and needs a graphical display, but this session
has none (neither DISPLAY nor WAYLAND_DISPLAY is set).
Without a display, use the command-line tool kgf instead: it checks a model, generates its
program and prints a summary on the terminal. It is built as $build/bin/kgf;
"kgf --help" lists its commands.
MSG
    exit 2
fi

model=()
if [ $# -gt 0 ]; then
    model=("$(realpath -m "$1")")
fi

exe="$build/bin/korvald-constructor"
if [ ! -x "$exe" ]; then
    echo "Building korvald-constructor in $build ..."
    bash "$root/scripts/build-run.sh" "$build"
fi

cd "$(dirname "$exe")"
exec "$exe" "${model[@]}"
