# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. Installs the Debian packages (scripts/setup.sh) unless the script that started this one already did;
# the scripts this one starts are told so and skip it.
if [ "${IRU_VR_SETUP_DONE:-}" != 1 ]; then
  bash "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
  export IRU_VR_SETUP_DONE=1
fi
