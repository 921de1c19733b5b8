#!/usr/bin/env bash
# Installs everything the build, the tests and the program need. Safe to run again:
# it installs only what is missing and reinstalls the npm tree only when its lock changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libqt6sql6-sqlite
  qt6-svg-dev qt6-websockets-dev qt6-multimedia-dev qt6-pdf-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
  libbenchmark-dev clang-14 libclang-rt-14-dev
  xvfb xauth imagemagick fonts-dejavu-core fonts-noto-core fonts-noto-cjk dbus
  curl python3 python3-websockets wrk nginx-light libnginx-mod-rtmp
  zlib1g-dev zip unzip
  util-linux iproute2 python3-zeroconf
  bible-kjv
  pulseaudio pulseaudio-utils espeak-ng sox
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus-daemon dbus-bin
  libreoffice-impress-nogui qpdf
  openssl
  stress-ng
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ "${#missing[@]}" -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "setup: apt-get is not available; install these packages by hand: ${missing[*]}" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: installing packages needs root; run 'sudo scripts/setup.sh' (missing: ${missing[*]})" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# Third-party sources Debian does not package (whisper.cpp, the Geist fonts).
stamp=third_party/node_modules/.lock-stamp
if [ ! -f "$stamp" ] || ! cmp -s third_party/package-lock.json "$stamp"; then
  echo "setup: installing third_party npm packages"
  (cd third_party && npm ci --no-audit --no-fund --ignore-scripts)
  cp third_party/package-lock.json "$stamp"
fi
echo "setup: done"
