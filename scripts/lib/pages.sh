# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced. The six pages by the names --page takes, in the program's order: the ids of src/ui/page_table.cpp's
# rows (tests/ui/page_table_test.cpp holds this list to them). The scripts ask for each page by name.
# shellcheck disable=SC2034 # read by the scripts that source this
iruvr_pages=(overview holo bindings vr voice help)
