# Sourced by the CD's scripts: where the CD is, where the programs are, and how to tell the user
# something when there is no terminal (the start menu starts them without one).

cd_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A program of Corvantis Quorvale: installed on the path, installed for this user, or the copy on
# the CD. Prints its path; fails when there is none.
find_program() {
  local name=$1 path
  for path in "$(command -v "$name" 2>/dev/null)" "$HOME/.local/bin/$name" "$cd_root/Quorvale/program/bin/$name"; do
    if [ -n "$path" ] && [ -x "$path" ]; then
      echo "$path"
      return 0
    fi
  done
  return 1
}

# The path of the program NAME; when it is nowhere, tells the user to install it first and ends.
need_program() {
  find_program "$1" && return 0
  tell error "Corvantis Quorvale is not installed. Choose \"Install Corvantis Quorvale\" in the start menu first."
  exit 1
}

# tell info|error TEXT: a message box of the desktop, else a notification, else standard error.
tell() {
  local kind=$1 text=$2 title="Corvantis Quorvale"
  echo "$text" >&2
  if command -v zenity >/dev/null; then
    zenity "--$kind" --title="$title" --text="$text" 2>/dev/null || true
  elif command -v kdialog >/dev/null; then
    if [ "$kind" = error ]; then kdialog --title "$title" --error "$text"; else kdialog --title "$title" --msgbox "$text"; fi
  elif command -v notify-send >/dev/null; then
    notify-send "$title" "$text" || true
  fi
}
