#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test Tabrino.
# Idempotent: packages already present are skipped by apt-get.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang-14 libclang-rt-14-dev
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own qtbase_<language>.qm for the standard dialogs (none for Romanian;
  # Portuguese reads the Brazilian one)
  qt6-translations-l10n
  qt6-svg-dev qt6-pdf-dev qt6-connectivity-dev qt6-serialport-dev
  qt6-networkauth-dev qt6-multimedia-dev qtkeychain-qt6-dev libqt6opengl6-dev
  qt6-qpa-plugins libgl-dev
  # libraries the program calls
  libopencv-core-dev libopencv-imgproc-dev liblzo2-dev zlib1g-dev libminizip-dev
  libxml2-dev libqrencode-dev libusb-1.0-0-dev libzxing-dev libzint-dev
  libicu-dev libcups2-dev qt6-image-formats-plugins librlottie-dev
  # page boxes, catalogue facts and one-page copies of PDF files
  libqpdf-dev
  # SyncTeX files of PDFs made by TeX (the PDF source synchroniser)
  libsynctex-dev
  # the key-repeat delay of an X11 desktop
  libx11-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils python3
  # the install test reads the MIME database it builds
  shared-mime-info
  # writes the committed xls test fixtures (tests/data/datasource/make_xls_fixtures.py)
  python3-xlwt
  cups-daemon cups-client xvfb xauth fonts-noto-cjk fonts-dejavu-core fonts-dejavu-extra locales umockdev libumockdev-dev
  # the desktop-notice tests start a private session bus
  dbus-daemon
  # and so do the screen-capture tests (with the bus tools)
  dbus
  # the tutorial player: Qt Multimedia plays through GStreamer (VP8/WebM from
  # plugins-good, H.264/AAC in MP4 from libav); the tools make the test clip
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools
)

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale: the file and number tests run once under it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

# USB printers can be opened without root.
rules_src="$(cd "$(dirname "$0")/.." && pwd)/resources/udev/60-tabrino-printers.rules"
if [ -f "$rules_src" ] && [ -d /etc/udev/rules.d ]; then
  if ! cmp -s "$rules_src" /etc/udev/rules.d/60-tabrino-printers.rules 2>/dev/null; then
    $SUDO install -m 644 "$rules_src" /etc/udev/rules.d/60-tabrino-printers.rules
    command -v udevadm >/dev/null && $SUDO udevadm control --reload-rules 2>/dev/null || true
  fi
fi

# The label printers' CUPS driver, once a build has made it (the filter and
# one printer description per model): the print server finds the filter in
# its filter folder and offers the descriptions when a printer is added. No
# print server needs to run; nothing is done before the first build.
repo="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${TABRINO_BUILD_DIR:-$repo/build}"
filter_src="$build_dir/src/tabrino-label-filter"
ppd_src_dir="$build_dir/cups/ppd"
if [ -x "$filter_src" ] && [ -d "$ppd_src_dir" ]; then
  serverbin="$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)"
  if ! cmp -s "$filter_src" "$serverbin/filter/tabrino-label-filter" 2>/dev/null; then
    $SUDO install -D -o root -g root -m 755 "$filter_src" "$serverbin/filter/tabrino-label-filter"
  fi
  for ppd in "$ppd_src_dir"/tabrino-*.ppd; do
    [ -f "$ppd" ] || continue
    target="/usr/share/ppd/tabrino/$(basename "$ppd")"
    cmp -s "$ppd" "$target" 2>/dev/null || $SUDO install -D -m 644 "$ppd" "$target"
  done
fi
