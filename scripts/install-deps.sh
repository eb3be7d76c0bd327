#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need.
# Only missing packages are installed; with everything present this is a few
# dpkg queries and nothing else. Given package names, it installs those
# instead (tools/install-tool-deps.sh does that for the asset tools).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-noto-cjk fonts-noto-color-emoji
  libbenchmark-dev
  desktop-file-utils appstream file strace lintian man-db
  clang libclang-rt-14-dev
)
[[ $# -gt 0 ]] && PACKAGES=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "[install-deps] installing: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
