#!/usr/bin/env bash
# Installs a build into a scratch root and meets the installed programs as a user would:
# started from another folder, with no settings of their own yet, they find their files; the
# desktop entry, the AppStream metainfo, the MIME type and the manual pages in both languages
# validate; the Debian packages of the build, kgf alone without Qt and the constructor over it,
# list their dependencies and pass lintian.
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
# A model is known by its first line too, whatever its name; another text is not a model.
cp "$root/examples/warehouse.kgf" "$work/склад"
printf 'Korvald Graph-Fragment. Version 1.200\r\n' >"$work/fragment"
content_type() {
    XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/no-data" gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
[ "$(content_type "$work/склад")" = application/x-kgf-model ] ||
    fail "a model without .kgf is not known by its first line"
[ "$(content_type "$work/fragment")" != application/x-kgf-model ] ||
    fail "a fragment is taken for a model"
[ -f "$share/icons/hicolor/scalable/apps/org.korvald.constructor.svg" ] || fail "no icon"

# Each program's manual page in English under man1, and in Russian under ru/man1; man finds
# the one of the reader's language.
for program in kgf korvald-constructor; do
    for page in "$share/man/man1/$program.1.gz" "$share/man/ru/man1/$program.1.gz"; do
        [ -f "$page" ] || fail "no $page"
        warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
        lexgrog "$page" | grep -q ": \"$program - " || fail "lexgrog finds no name in $page"
    done
    LC_ALL= LANG=C MANPATH="$share/man" man -P cat "$program" 2>/dev/null | grep -qx 'NAME' ||
        fail "LANG=C man $program does not show the English page"
done
russian=(env LC_ALL= LANG=ru_RU.UTF-8)
if ! locale -a | grep -qix 'ru_RU.utf-\?8'; then
    echo "install test: no ru_RU.UTF-8 locale (scripts/setup.sh makes it); reading the Russian pages by man -L ru"
    russian=(env LC_ALL= LANG=C.UTF-8 man -L ru)
fi
for program in kgf korvald-constructor; do
    MANPATH="$share/man" "${russian[@]}" man -P cat "$program" 2>/dev/null | grep -qx 'ИМЯ' ||
        fail "man $program shows no Russian page in Russian"
done

# The Debian packages.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1 || fail "cpack"
version=$("$build/bin/kgf" --version | cut -d' ' -f2)
kgf_deb=("$work"/package/kgf_*.deb)
constructor_deb=("$work"/package/korvald-constructor_*.deb)
[ -f "${kgf_deb[0]}" ] && [ -f "${constructor_deb[0]}" ] || fail "cpack made $(ls "$work/package")"
for deb in "${kgf_deb[0]}" "${constructor_deb[0]}"; do
    dpkg-deb -I "$deb"
done
# kgf stands without Qt: neither its package nor its program needs it (it carries its C++
# runtime).
depends=$(dpkg-deb -f "${kgf_deb[0]}" Depends)
grep -q '\blibc6\b' <<<"$depends" || fail "kgf does not depend on libc6"
! grep -qi 'qt\|fonts' <<<"$depends" || fail "kgf depends on a desktop: $depends"
dpkg-deb -x "${kgf_deb[0]}" "$work/kgf-root"
! readelf -d "$work/kgf-root/usr/bin/kgf" | grep -qi 'NEEDED.*qt' || fail "kgf is linked with Qt"
dpkg-deb -c "${kgf_deb[0]}" >kgf-contents.txt
for file in usr/bin/kgf usr/share/man/man1/kgf.1.gz usr/share/man/ru/man1/kgf.1.gz \
    usr/share/doc/kgf/copyright; do
    grep -q "\./$file\$" kgf-contents.txt || fail "the kgf package lacks /$file"
done
! grep -q 'korvald-constructor\|usr/share/korvald' kgf-contents.txt ||
    fail "the kgf package holds the constructor's files"
# The constructor comes with kgf of its own version.
depends=$(dpkg-deb -f "${constructor_deb[0]}" Depends)
for dependency in "kgf (= $version)" libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 \
    fonts-liberation2 qt6-translations-l10n; do
    grep -qF "$dependency" <<<"$depends" || fail "the constructor does not depend on $dependency"
done
dpkg-deb -c "${constructor_deb[0]}" >constructor-contents.txt
for file in usr/bin/korvald-constructor usr/share/man/man1/korvald-constructor.1.gz \
    usr/share/man/ru/man1/korvald-constructor.1.gz usr/share/doc/korvald-constructor/copyright \
    usr/share/applications/org.korvald.constructor.desktop; do
    grep -q "\./$file\$" constructor-contents.txt || fail "the constructor's package lacks /$file"
done
! grep -q 'usr/bin/kgf$' constructor-contents.txt || fail "the constructor's package holds kgf"
# Debian's own checks, with their pedantic ones: any error or warning fails; what is left of
# the informational notes is shown.
if command -v lintian >/dev/null; then
    report=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning \
        "${kgf_deb[0]}" "${constructor_deb[0]}" 2>&1 |
        { grep -v '^running with root privileges' || true; }) || fail "lintian: $report"
    [ -z "$report" ] || echo "$report"
fi
echo "install test: passed"
