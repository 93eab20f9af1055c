#!/bin/sh
# Installs a build into a scratch prefix and checks what was installed as the desktop and
# Debian tools would: the desktop entries, the AppStream metainfo, the file types and the
# manual pages; then the installed programs, started outside the build tree, find their help.
#   scripts/check_install.sh BUILD_FOLDER
set -eu
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"

desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net --pedantic "$share"/metainfo/*.metainfo.xml >/dev/null
update-mime-database "$share/mime" 2>/dev/null
for program in kantelvo saldoma; do
    test -f "$share/icons/hicolor/scalable/apps/fi.kantelvo.$program.svg"
    for size in 16 24 32 48 64 128 256; do
        test -f "$share/icons/hicolor/${size}x${size}/apps/fi.kantelvo.$program.png"
    done
    # groff -ww warns of anything doubtful; a warning fails the check.
    warnings=$(zcat "$share/man/man1/$program.1.gz" | groff -ww -z -man 2>&1)
    [ -z "$warnings" ] || { echo "$program.1: $warnings" >&2; exit 1; }
done
# The file types by content and by name, as the installed definitions give them.
grep -q 'application/x-kantelvo-tree' "$share/mime/globs2"
grep -q 'application/x-saldoma-tree' "$share/mime/globs2"
grep -aq 'application/x-kantelvo-tree' "$share/mime/magic"
grep -aq 'application/x-saldoma-tree' "$share/mime/magic"

# The installed programs find their help files beside them, from any directory.
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cat > "$work/help.script" <<'SCRIPT'
wait 100
click 80 56
wait 100
expect-text 1 1 "Choose help topic ?"
key P
wait 100
SCRIPT
for program in kantelvo saldoma; do
    (cd "$work" && "$prefix/bin/$program" --headless --script help.script >/dev/null)
done
echo "check_install: the installation is sound"
