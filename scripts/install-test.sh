#!/usr/bin/env bash
# Installs a build into a scratch root and meets the installed programs as a user would:
# started from another folder, with no settings of their own yet, they find their files; the
# desktop entry, the AppStream metainfo, the MIME type and the manual pages validate; the
# Debian package of the build lists its dependencies and passes lintian.
#   scripts/install-test.sh BUILD_FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "install test: $*" >&2
    exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
share="$usr/share"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=offscreen
config="$XDG_CONFIG_HOME/korvald"

# The constructor: its files from the share folder, its settings made in the configuration
# folder from the supplied ones at the first start (not by --files, which only tells), nothing
# written into the start folder.
"$usr/bin/korvald-constructor" --version 2>/dev/null | grep -qx 'korvald-constructor [0-9.]*' ||
    fail "korvald-constructor --version"
"$usr/bin/korvald-constructor" --help 2>/dev/null | grep -q -- '--files' ||
    fail "korvald-constructor --help"
"$usr/bin/korvald-constructor" --files >files.txt 2>/dev/null
diff - files.txt <<EXPECTED || fail "the constructor looks for its files elsewhere"
MB.INI: $config/MB.INI
NODES.INI: $share/korvald/NODES.INI
HELP/MBH.HLP: $share/korvald/HELP/MBH.HLP
Настройки пользователя: $config/constructor.conf
EXPECTED
[ ! -e "$XDG_CONFIG_HOME" ] || fail "--files made the configuration folder"
# Its window comes up on a model and stays until it is stopped.
status=0
timeout 5 "$usr/bin/korvald-constructor" "$root/examples/warehouse.kgf" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "the constructor ended at start with status $status"
cmp -s "$config/MB.INI" "$share/korvald/MB.INI" || fail "MB.INI not made from the supplied one"
[ ! -e MB.INI ] || fail "MB.INI written into the start folder"

# The command-line tool: the same program text as the build's.
"$usr/bin/kgf" --version | grep -qx 'kgf [0-9.]*' || fail "kgf --version"
"$usr/bin/kgf" generate "$root/examples/warehouse.kgf" installed.cpp >/dev/null
"$build/bin/kgf" generate "$root/examples/warehouse.kgf" built.cpp >/dev/null
cmp -s installed.cpp built.cpp || fail "the installed kgf writes another program"

# Desktop integration.
desktop="$share/applications/org.korvald.constructor.desktop"
report=$(desktop-file-validate "$desktop") || fail "desktop-file-validate: $report"
! grep -E 'error|warning' <<<"$report" || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$share/metainfo/org.korvald.constructor.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q '\*\.kgf' "$share/mime/application/x-kgf-model.xml" 2>/dev/null ||
    grep -q 'application/x-kgf-model:\*\.kgf' "$share/mime/globs" || fail "no MIME type for *.kgf"
[ -f "$share/icons/hicolor/scalable/apps/org.korvald.constructor.svg" ] || fail "no icon"
for page in "$share"/man/man1/kgf.1.gz "$share"/man/man1/korvald-constructor.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

# The Debian package.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1 || fail "cpack"
deb=("$work"/package/korvald_*.deb)
dpkg-deb -I "${deb[0]}"
depends=$(dpkg-deb -f "${deb[0]}" Depends)
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 fonts-liberation2 \
    qt6-translations-l10n; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "the package does not depend on $dependency"
done
dpkg-deb -c "${deb[0]}" >contents.txt
grep -q '\./usr/bin/korvald-constructor$' contents.txt || fail "the package lacks the constructor"
# Debian's own checks, with their pedantic ones: any error or warning fails; what is left of
# the informational notes is shown.
if command -v lintian >/dev/null; then
    report=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning \
        "${deb[0]}" 2>&1 | { grep -v '^running with root privileges' || true; }) ||
        fail "lintian: $report"
    [ -z "$report" ] || echo "$report"
fi
echo "install test: passed"
