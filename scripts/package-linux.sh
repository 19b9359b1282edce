#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Linux program and its Debian package: build/linux/iru-vr_<version>_<arch>.deb, the program under
# /usr/lib/iru-vr with a link in /usr/bin, its desktop entry, icons and AppStream metadata; the dependencies come
# from dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/setup-once.sh
source scripts/lib/runtime-dir.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"
(cd build/linux && cpack -G DEB >/dev/null)
ls -1 "$PWD"/build/linux/iru-vr_*.deb
