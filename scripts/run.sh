#!/usr/bin/env bash
# Sets everything up, builds, and starts the constructor on the example model. Without a
# graphical display it says so and shows the same model through the command-line tool kgf:
# its summary, its check, and its generated program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=build/run
bash scripts/build-run.sh "$build"

model=examples/warehouse.kgf
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    KORVALD_BUILD_DIR="$build" exec bash scripts/run-gui.sh "$model"
fi

program="$build/warehouse.cpp"
cat <<MSG
There is no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the desktop
constructor cannot open its window. The command-line tool kgf ($build/bin/kgf) does the headless
part of its job; here it is on $model.

MSG
"$build/bin/kgf" info "$model"
echo
"$build/bin/kgf" check "$model" && echo "Проверка графа: замечаний нет."
"$build/bin/kgf" generate "$model" "$program"
echo "Программа модели записана в $program"
