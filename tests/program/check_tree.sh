#!/bin/sh
# Checks an installed Quillmark under PREFIX (ROOT/usr, in an unpacked package or an install root): every
# file at its standard place, each checked by the desktop's own validators and readers, and the program
# answering --version without a display.
#   check_tree.sh PREFIX APP_ID VERSION
set -eu
prefix=$1 id=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
for file in "$prefix/bin/quillmark" "$prefix/bin/quillmark-cli" "$desktop" "$metainfo" \
    "$share/icons/hicolor/scalable/apps/$id.svg" "$share/man/man1/quillmark.1.gz" \
    "$share/man/man1/quillmark-cli.1.gz" "$share/bash-completion/completions/quillmark-cli" \
    "$share/doc/quillmark/copyright"; do
    [ -f "$file" ] || fail "missing $file"
done
[ -x "$prefix/bin/quillmark" ] || fail "quillmark is not executable"
[ -x "$prefix/bin/quillmark-cli" ] || fail "quillmark-cli is not executable"

for size in 16 22 24 32 48 64 128 256 512; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
file -b "$share/icons/hicolor/scalable/apps/$id.svg" | grep -q "SVG" || fail "the scalable icon is no SVG"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quillmark %F' "$desktop" || fail "Exec"
# Only the program's own documents: a DOS EPS document is image/x-eps in the shared MIME database, and
# claiming application/postscript would offer the program for every PostScript file.
grep -qx 'MimeType=image/x-eps;' "$desktop" || fail "MimeType: $(grep MimeType "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "Icon"
# In the program's languages, in the menus and in the software centre.
for language in de fr it es; do
    grep -q "^Comment\[$language\]=" "$desktop" || fail "no Comment[$language]"
done

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$(dirname "$prefix")" || fail "appstreamcli validate-tree"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "release $version"
for language in en de fr it es; do
    grep -q "<lang>$language</lang>" "$metainfo" || fail "the AppStream languages lack $language"
done

# The package's copyright file in Debian's machine-readable format: its header first, then paragraphs of
# files, each with its copyright and a licence whose text is given.
copyright=$share/doc/quillmark/copyright
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$copyright")" = "Format: $format" ] || fail "copyright: no Format line first"
awk '
    function check() {
        if (files && !(copyright && name)) bad = bad " a Files paragraph without Copyright or License;"
        if (files && name && !text) used[name] = 1          # its text in a License paragraph of its own
        if (!files && name && text) given[name] = 1
        if (!files && name && !text) bad = bad " licence " name " without text;"
        files = copyright = text = 0; name = ""
    }
    /^$/ { check(); next }
    /^Files: / { files = 1 }
    /^Copyright: / { copyright = 1 }
    /^License: / { name = $2 }
    /^ / { text = 1 }
    END {
        check()
        for (licence in used) if (!(licence in given)) bad = bad " licence " licence " has no text;"
        if (bad) { print bad; exit 1 }
    }
' "$copyright" || fail "copyright: not in the machine-readable format"
grep -q '^Files: \*$' "$copyright" || fail "copyright: no Files: * paragraph"

# The manual page and the AppStream description say what the program does today.
manual=$(zcat "$share/man/man1/quillmark.1.gz" | sed 's/\\-/-/g')
for word in Export PDF/X SVG PNG TIFF readability Undo Redo Copy two-track "spot ink" quillmark-cli Help; do
    printf '%s\n' "$manual" | grep -qi -- "$word" || fail "the manual page does not mention $word"
    grep -qi -- "$word" "$metainfo" || fail "the AppStream description does not mention $word"
done

# The manual pages read without a warning from man's own formatter.
for page in quillmark quillmark-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done

# No display: the answer must come before the application starts.
answer=$(DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb "$prefix/bin/quillmark" --version) || fail "--version"
[ "$answer" = "quillmark $version" ] || fail "--version says: $answer"
answer=$("$prefix/bin/quillmark-cli" --version) || fail "quillmark-cli --version"
[ "$answer" = "quillmark-cli $version" ] || fail "quillmark-cli --version says: $answer"
echo "$prefix: every file in place and valid"
