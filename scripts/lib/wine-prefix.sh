# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. wine_prefix_start DIR: Wine runs in the prefix DIR for the rest of the script, with one persistent
# server for the whole run, or every Wine program waits for a new one.
source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"
# Wine turns Windows file names into Unix ones through the locale's character set: under a locale that is not
# UTF-8 (none set, as in a bare container) every name outside ASCII, such as the tests' Chinese folders, fails.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then export LC_ALL=C.UTF-8; fi
wine_prefix_start() {
  export WINEPREFIX="$1" WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  # A server already running for this prefix is someone else's: use it and leave it running.
  if wineserver -p 2>/dev/null; then on_exit _wine_prefix_stop "$WINEPREFIX"; fi
  # The server's service processes inherit the first caller's outputs: give them nothing to hold open.
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
_wine_prefix_stop() { WINEPREFIX="$1" wineserver -k 2>/dev/null || true; }
