#!/usr/bin/env bash
# "Open With Quorlin" is offered by GIO for the files downloads are: the
# desktop entry, installed into a data folder of the test's own, is among the
# applications GIO registers for the type it finds for each sample file (by
# its name, over bytes that are no known format). Its Exec line ends the
# options before the file's name. GIO offers only programs it finds on PATH:
# the built quorlin's folder is put first.
#   check_open_with.sh DESKTOP-FILE QUORLIN
set -euo pipefail
entry=$1
PATH=$(cd "$(dirname "$2")" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf '%s\n' "$*" >&2; exit 1; }

grep -qx 'Exec=quorlin -- %f' "$entry" || fail "Exec does not end the options before the file: $(grep '^Exec=' "$entry")"
mkdir -p "$work/data/applications" "$work/files"
cp "$entry" "$work/data/applications/"
update-desktop-database "$work/data/applications"
name=$(basename "$entry")
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME=$work/config
for sample in debian-12.iso disk.img macos.dmg vm.qcow2 source.zip data.gz data.xz data.bz2 data.zst data.lz \
              data.lz4 data.lzma archive.7z archive.rar archive.tar archive.tar.gz archive.tar.xz archive.tar.bz2 \
              archive.tar.zst package.deb package.rpm app.flatpak App.AppImage app.apk tool.jar setup.msi setup.exe \
              firmware.bin; do
    head -c 600 /dev/urandom > "$work/files/$sample"
    type=$(gio info -a standard::content-type "$work/files/$sample" | sed -n 's/^ *standard::content-type: //p')
    [[ -n "$type" ]] || fail "$sample: GIO gives no type"
    offered=$(gio mime "$type")  # read whole: grep -q stopping early would fail the pipe
    grep -qx "	$name" <<<"$offered" || fail "$sample ($type): Quorlin is not offered: $offered"
done
echo "Open With Quorlin is offered for every kind of download"
