#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build and checks what a user would get from it:
# the name, section and computed dependencies, every installed file the menu and Help rely on (the
# help page of every language in assets/help/ too), the copyright file and the changelog of this
# version, the installed desktop files still valid, a program that looks for its help page
# exactly where the package puts it, and no error or warning from lintian.
#
#   check_deb.sh <build dir> <output dir> <version> <full bindir> <full datadir> <app id> <source dir>
set -euo pipefail
build_dir=$1 out_dir=$2 version=$3 bindir=$4 datadir=$5 app_id=$6 source_dir=$7

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Debian packages never install under /usr/local, which belongs to the local administrator.
if [ "${bindir%/*}" != /usr ]; then
    echo "FAIL: the build is for ${bindir%/*}; a Debian package installs under /usr" \
        "(configure with -DCMAKE_INSTALL_PREFIX=/usr, as scripts/build does)"
    exit 1
fi

rm -rf "$out_dir"
mkdir -p "$out_dir"
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out_dir" >"$out_dir/cpack.log" 2>&1; then
    cat "$out_dir/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi

deb=$out_dir/tallimo_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$out_dir"
    echo "FAIL: no $deb"
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tallimo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
echo "Depends: $depends"
depended_packages=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# Qt Multimedia comes through the module that asks for the sound outputs.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libqt6multimedia6 libqt6sql6-sqlite fonts-noto-core; do
    grep -Fxq "$library" <<<"$depended_packages" || fail "Depends lacks $library"
done
# Qt's own texts (a message box's button, a text box's menu) follow the language from Qt's catalogs.
tr ',' '\n' <<<"$(field Recommends)" | awk '{ print $1 }' | grep -Fxq qt6-translations-l10n ||
    fail "Recommends lacks qt6-translations-l10n"
# Chinese and Japanese are drawn with the Noto CJK fonts (Arabic and Hebrew come with Noto's core).
tr ',' '\n' <<<"$(field Recommends)" | awk '{ print $1 }' | grep -Fxq fonts-noto-cjk ||
    fail "Recommends lacks fonts-noto-cjk"
# A school's server is reached through Qt Sql's PostgreSQL driver.
tr ',' '\n' <<<"$(field Recommends)" | awk '{ print $1 }' | grep -Fxq libqt6sql6-psql ||
    fail "Recommends lacks libqt6sql6-psql"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|')
for installed in "$bindir/tallimo" \
    "$datadir/tallimo/tallimo.html" \
    "$datadir/applications/tallimo.desktop" \
    "$datadir/icons/hicolor/48x48/apps/tallimo.png" \
    "$datadir/metainfo/$app_id.metainfo.xml" \
    "$datadir/doc/tallimo/copyright" \
    "$datadir/doc/tallimo/changelog.gz" \
    "$datadir/man/man1/tallimo.1.gz"; do
    grep -Fxq "$installed" <<<"$contents" || fail "the package lacks $installed"
done
# Reading aloud asks this module, loaded only then, whether there is a sound output.
grep -Eq '^/usr/lib/([^/]+/)?tallimo/libtallimo_sound_outputs\.so$' <<<"$contents" ||
    fail "the package lacks the sound outputs module"
help_pages=0
for page in "$source_dir"/assets/help/*/tallimo.html; do
    language=$(basename "$(dirname "$page")")
    help_pages=$((help_pages + 1))
    grep -Fxq "$datadir/tallimo/help/$language/tallimo.html" <<<"$contents" ||
        fail "the package lacks the $language help page"
done
[ "$help_pages" -gt 0 ] || fail "no help page found under $source_dir/assets/help"

root=$out_dir/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root$datadir/applications/tallimo.desktop" || fail "installed desktop entry invalid"
appstreamcli validate --no-net "$root$datadir/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "installed metainfo invalid"
head -n 1 "$root$datadir/doc/tallimo/copyright" |
    grep -Fxq "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
changelog_top=$(gzip -dc "$root$datadir/doc/tallimo/changelog.gz" | head -n 1)
[[ "$changelog_top" == "tallimo ($version) "* ]] ||
    fail "the changelog's newest entry is '$changelog_top', not version $version"
file "$root$datadir/icons/hicolor/48x48/apps/tallimo.png" | grep -q "PNG image data, 48 x 48" ||
    fail "the 48x48 icon is not a 48 x 48 PNG"
# Help falls back to the data folder compiled into the program; it must be the packaged one. Qt
# keeps string literals as UTF-16, so both encodings are searched. grep reads to the end (no -q):
# stopping at the first match would end strings with SIGPIPE, which pipefail counts as failure.
{ strings -a "$root$bindir/tallimo"; strings -a -el "$root$bindir/tallimo"; } |
    grep -Fx "$datadir/tallimo" >/dev/null ||
    fail "the program does not look for its help page in $datadir/tallimo"

# Errors fail the package, and so do warnings: the package has none today, so a new one is a
# fault to fix (or to explain in the README and suppress here).
if ! lintian --fail-on error,warning --no-tag-display-limit "$deb"; then
    fail "lintian reports errors or warnings"
fi

[ "$failures" -eq 0 ] || exit 1
echo "OK: $(basename "$deb")"
