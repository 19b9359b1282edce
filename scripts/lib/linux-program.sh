# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. Sets up (once per run), then configures and builds the Linux program, build/linux/iru-vr, for a
# script that starts it.
source "$(dirname "${BASH_SOURCE[0]}")/setup-once.sh"
source "$(dirname "${BASH_SOURCE[0]}")/runtime-dir.sh"
cmake --preset linux >/dev/null
cmake --build --preset linux --target iru-vr
