#!/usr/bin/env bash
# The Debian package: named hueloom_<version>_<arch>.deb, its dependencies
# declared, and hueloom-cli running from a temporary root it is unpacked into.
# usage: package_test.sh PACKAGE_DIR VERSION (the folder package_build.sh filled)
set -euo pipefail

packages="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb="$packages/hueloom_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack left: $(ls "$packages")"

# Dependencies: the libraries found by dpkg-shlibdeps and the CJK font; each
# names a package this machine knows.
depends="$(dpkg-deb -f "$deb" Depends)"
names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g')"
for needed in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libgif7 libserialport0 libzstd1 fonts-noto-cjk qt6-image-formats-plugins \
              qt6-translations-l10n; do
  grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
for name in $names; do
  apt-cache show "$name" >/dev/null 2>&1 || dpkg-query -W "$name" >/dev/null 2>&1 || fail "unknown package $name"
done

# Unpacked into a temporary root, the tool runs from there alone.
dpkg -x "$deb" "$work/root"
for file in usr/bin/hueloom usr/bin/hueloom-sim usr/share/hueloom/Language.ini \
            usr/share/applications/org.hueloom.Hueloom.desktop usr/share/icons/hicolor/scalable/apps/hueloom.svg; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
"$work/root/usr/bin/hueloom-cli" models | grep -q $'^15\tZK-Jn-RGBW\t' || fail "hueloom-cli from the package lists no models"
echo "package: ok"
