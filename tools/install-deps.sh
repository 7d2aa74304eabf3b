#!/bin/sh
# Installs the Debian packages named on the command line that are not yet
# installed. Does nothing when everything is present.
missing=""
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" = "0" ]; then
  run=""
elif command -v sudo >/dev/null 2>&1; then
  run="sudo"
else
  echo "error: packages are missing ($missing) and this user is not root and has no sudo." >&2
  echo "       Install them with your package manager, then run make again." >&2
  exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "error: apt-get not found; install these packages by hand:$missing" >&2
  exit 1
fi
$run apt-get update -qq || { echo "error: apt-get update failed" >&2; exit 1; }
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $run apt-get install -y -qq $missing || {
  echo "error: apt-get install failed for:$missing" >&2; exit 1; }
