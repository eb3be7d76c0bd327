#!/usr/bin/env bash
# Installs the Debian 12 packages needed only to REGENERATE the assets
# (tools/make_sounds.sh). Building and playing the game never needs them;
# the asset generator itself needs only the Qt packages of scripts/install-deps.sh.
set -euo pipefail

PACKAGES=(sox libsox-fmt-all vorbis-tools lame)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "[install-tool-deps] installing: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
