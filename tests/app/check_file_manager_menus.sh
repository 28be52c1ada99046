#!/usr/bin/env bash
# The "Calculate Checksums with Quorlin" entries of Dolphin (a KDE service
# menu) and Nemo (an action), as their file managers read them.
# desktop-file-validate knows only applications, so each action is checked
# as the application entry it would be: the same keys, the same Exec line.
#   check_file_manager_menus.sh SERVICE-MENU NEMO-ACTION
set -euo pipefail
servicemenu=$1 nemo=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
value() { sed -n "/^\[$2\]/,/^\[/{s/^$3=//p}" "$1" | head -n1; }

# Dolphin: a service for every file, one top-level action.
[[ $(value "$servicemenu" "Desktop Entry" Type) == Service ]] || fail "service menu: Type is not Service"
[[ $(value "$servicemenu" "Desktop Entry" MimeType) == *application/octet-stream\;* ]] || fail "service menu: not offered for every file"
actions=$(value "$servicemenu" "Desktop Entry" Actions)
[[ -n "$actions" ]] || fail "service menu: no Actions"
IFS=';' read -ra names <<<"$actions"
for action in "${names[@]}"; do
  [[ -n "$action" ]] || continue
  grep -q "^\[Desktop Action $action\]" "$servicemenu" || fail "service menu: no group for action $action"
  [[ $(value "$servicemenu" "Desktop Action $action" Name) == "Calculate Checksums with Quorlin" ]] || fail "service menu: action name"
  [[ $(value "$servicemenu" "Desktop Action $action" Exec) == "quorlin -- %f" ]] || fail "service menu: Exec"
done
as_app=$(mktemp --suffix=.desktop)
trap 'rm -f "$as_app"' EXIT
sed -e 's/^Type=Service$/Type=Application\nName=Quorlin\nExec=quorlin -- %f/' -e '/^X-KDE-/d' "$servicemenu" >"$as_app"
desktop-file-validate "$as_app" || fail "service menu: not a valid key file with valid Exec lines"

# Nemo: one selected file (not a folder), the same command.
grep -q '^\[Nemo Action\]$' "$nemo" || fail "nemo action: no [Nemo Action] group"
[[ $(value "$nemo" "Nemo Action" Name) == "Calculate Checksums with Quorlin" ]] || fail "nemo action: Name"
[[ $(value "$nemo" "Nemo Action" Exec) == "quorlin -- %F" ]] || fail "nemo action: Exec"
[[ $(value "$nemo" "Nemo Action" Selection) == s ]] || fail "nemo action: Selection is not a single file"
[[ -n $(value "$nemo" "Nemo Action" Extensions) ]] || fail "nemo action: Extensions missing (Nemo ignores the action)"
{ echo "[Desktop Entry]"; echo "Type=Application"; echo "Name=$(value "$nemo" "Nemo Action" Name)"
  echo "Exec=$(value "$nemo" "Nemo Action" Exec)"; echo "Icon=$(value "$nemo" "Nemo Action" Icon-Name)"; } >"$as_app"
desktop-file-validate "$as_app" || fail "nemo action: Exec line"
echo "ok: service menu and Nemo action"
