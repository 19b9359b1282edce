# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. The six pages by the names --page takes, in the program's order (src/core/pages.cpp's kPages; the
# names are src/app/launch_options.cpp's): the scripts ask for each page by name.
# shellcheck disable=SC2034 # read by the scripts that source this
iruvr_pages=(overview holo bindings vr voice help)
