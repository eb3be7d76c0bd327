#!/usr/bin/env bash
# Installs the Debian 12 packages needed only to REGENERATE the assets
# (tools/make_sounds.sh). Building and playing the game never needs them;
# the asset generator itself needs only the Qt packages of scripts/install-deps.sh.
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/install-deps.sh" sox libsox-fmt-all vorbis-tools lame
