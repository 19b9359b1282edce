# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. on_exit COMMAND [ARG...]: run the command when the script ends, the last one registered first, so
# that the scripts' libraries can each leave their own clean-up without replacing another's trap.
if [ -z "${_iruvr_on_exit_loaded:-}" ]; then
  _iruvr_on_exit_loaded=1
  _iruvr_on_exit=()
  _iruvr_run_on_exit() {
    local command
    for command in "${_iruvr_on_exit[@]}"; do eval "$command" || true; done
  }
  on_exit() {
    _iruvr_on_exit=("$(printf '%q ' "$@")" "${_iruvr_on_exit[@]}")
    trap _iruvr_run_on_exit EXIT
  }
fi
