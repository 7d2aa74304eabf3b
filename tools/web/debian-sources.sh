#!/bin/sh
# Makes Debian's source packages reachable to `apt-get source`: adds deb-src
# entries for the main archive (the security pool's sources are not served)
# and refreshes the package lists once. Needs root or sudo.
set -eu
list=/etc/apt/sources.list.d/phonecase-web-src.sources
# Source packages already known (these entries, or the machine's own): nothing to do.
if apt-cache showsrc zlib 2>/dev/null | grep -q '^Package: zlib'; then exit 0; fi

if [ "$(id -u)" = "0" ]; then run=""; elif command -v sudo >/dev/null 2>&1; then run="sudo"; else
  echo "error: adding deb-src entries needs root or sudo" >&2; exit 1; fi
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "Adding deb-src entries for $codename to $list"
$run tee "$list" >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
$run apt-get update -qq
