#!/usr/bin/env bash
# Checksum lists as the desktop sees them: the MIME type's globs, installed
# into a data folder of the test's own, give the names lists have the type
# text/x-checksum-list; GIO offers "Verify with Quorlin" for it, with an Exec
# line that checks the list; and the folder menus of Dolphin and Nemo offer
# "Create Checksum List with Quorlin" for folders.
#   check_list_type.sh MIME-XML VERIFY-DESKTOP SERVICE-MENU NEMO-ACTION QUORLIN
set -euo pipefail
mime=$1 verify=$2 servicemenu=$3 nemo=$4
PATH=$(cd "$(dirname "$5")" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
value() { sed -n "/^\[$2\]/,/^\[/{s/^$3=//p}" "$1" | head -n1; }

desktop-file-validate "$verify" || fail "the Verify entry is not valid"
[[ $(value "$verify" "Desktop Entry" Exec) == "quorlin --check -- %f" ]] || fail "Verify: Exec does not check the list"
[[ $(value "$verify" "Desktop Entry" Name) == "Verify with Quorlin" ]] || fail "Verify: Name"

mkdir -p "$work/data/mime/packages" "$work/data/applications" "$work/files"
cp "$mime" "$work/data/mime/packages/"
update-mime-database "$work/data/mime"
cp "$verify" "$work/data/applications/"
update-desktop-database "$work/data/applications"
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME=$work/config
name=$(basename "$verify")
for sample in SHA256SUMS MD5SUMS sha256sums.txt b2sums.txt debian-12.iso.sha256 file.md5 file.sha1 file.sha512 \
              file.sha3-256 file.b2 file.b3 album.sfv file.xxh128 Fedora-39-x86_64-CHECKSUM; do
    sha256sum /dev/null > "$work/files/$sample"
    type=$(gio info -a standard::content-type "$work/files/$sample" | sed -n 's/^ *standard::content-type: //p')
    [[ $type == text/x-checksum-list ]] || fail "$sample: type $type"
    offered=$(gio mime "$type")
    grep -qx "	$name" <<<"$offered" || fail "$sample: Verify with Quorlin is not offered: $offered"
done
# A signature (archlinux.iso.sig, SHA256SUMS.gpg as armored text) is
# offered for verifying too: Quorlin checks the file or list it signs.
for sample in archlinux.iso.sig SHA256SUMS.asc; do
    printf -- '-----BEGIN PGP SIGNATURE-----\n\niHUEABYIAB0WIQ\n-----END PGP SIGNATURE-----\n' > "$work/files/$sample"
    type=$(gio info -a standard::content-type "$work/files/$sample" | sed -n 's/^ *standard::content-type: //p')
    offered=$(gio mime "$type")
    grep -qx "	$name" <<<"$offered" || fail "$sample ($type): Verify with Quorlin is not offered: $offered"
done
# Files that are not lists keep their types.
for sample in notes.txt photo.jpg summary; do
    echo text > "$work/files/$sample"
    type=$(gio info -a standard::content-type "$work/files/$sample" | sed -n 's/^ *standard::content-type: //p')
    [[ $type != text/x-checksum-list ]] || fail "$sample taken for a list"
done

# The folder menus: Dolphin's service menu for folders, Nemo's action.
[[ $(value "$servicemenu" "Desktop Entry" MimeType) == "inode/directory;" ]] || fail "service menu: not for folders"
action=$(value "$servicemenu" "Desktop Entry" Actions)
action=${action%;}
[[ $(value "$servicemenu" "Desktop Action $action" Name) == "Create Checksum List with Quorlin" ]] || fail "service menu: Name"
[[ $(value "$servicemenu" "Desktop Action $action" Exec) == "quorlin --make-list -- %f" ]] || fail "service menu: Exec"
[[ $(value "$nemo" "Nemo Action" Name) == "Create Checksum List with Quorlin" ]] || fail "nemo action: Name"
[[ $(value "$nemo" "Nemo Action" Exec) == "quorlin --make-list -- %F" ]] || fail "nemo action: Exec"
[[ $(value "$nemo" "Nemo Action" Extensions) == "dir;" ]] || fail "nemo action: not for folders"
as_app=$work/as_app.desktop
{ echo "[Desktop Entry]"; echo "Type=Application"; echo "Name=Quorlin"
  echo "Exec=$(value "$servicemenu" "Desktop Action $action" Exec)"; } >"$as_app"
desktop-file-validate "$as_app" || fail "service menu: Exec line"
{ echo "[Desktop Entry]"; echo "Type=Application"; echo "Name=Quorlin"
  echo "Exec=$(value "$nemo" "Nemo Action" Exec)"; } >"$as_app"
desktop-file-validate "$as_app" || fail "nemo action: Exec line"
echo "ok: checksum lists have their type, Verify and Create Checksum List are offered"
