#!/bin/sh
# Makes the Debian package of the build in BUILD_DIR with cpack, unpacks it with dpkg -x into a temporary
# root as apt would install it, and checks its fields and files.
#   check_package.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1 id=$2 version=$3
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail cpack; }
arch=$(dpkg --print-architecture)
deb=$work/quillmark_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillmark ] || fail "Package"
[ "$(field Version)" = "$version" ] || fail "Version"
[ "$(field Section)" = graphics ] || fail "Section"
[ -n "$(field Maintainer)" ] || fail "Maintainer"
description=$(field Description)
[ "$(echo "$description" | wc -l)" -gt 1 ] || fail "no long description"
case $description in *";"*) fail "Description holds a CMake list: $description" ;; esac
# Filled by dpkg-shlibdeps from the libraries the program links.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    case ", $depends," in
        *", $library "* | *", $library,"*) ;;
        *) fail "Depends lacks $library: $depends" ;;
    esac
done

# The copyright file Debian's policy asks of every package, at its place.
dpkg-deb -c "$deb" | grep -q ' \./usr/share/doc/quillmark/copyright$' ||
    fail "no /usr/share/doc/quillmark/copyright in $(dpkg-deb -c "$deb")"

# Qt's translations of its dialogs, which the program loads for its languages.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends: $(field Recommends)"

dpkg -x "$deb" "$work/root"
"$here/check_tree.sh" "$work/root/usr" "$id" "$version"
# Nothing outside /usr.
extra=$(cd "$work/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$extra" ] || fail "outside /usr: $extra"
echo "$(basename "$deb"): Depends: $depends"
