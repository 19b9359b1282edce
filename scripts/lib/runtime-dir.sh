# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. Qt wants XDG_RUNTIME_DIR and warns at every start without it (root without a desktop login, say):
# then the program, the build's tools and the tests get a private one for this run, mode 0700.
source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/iru-vr-runtime.XXXXXX")
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  on_exit rm -rf "$XDG_RUNTIME_DIR"
fi
