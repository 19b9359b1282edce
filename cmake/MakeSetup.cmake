# Run at build time (cmake -P) by the iruvr_setup target of cmake/WindowsSetup.cmake: installs the program into a
# fresh stage folder exactly as the zip lays it out, lists those files for the uninstaller, and runs makensis on
# dist/windows/setup.nsi. makensis (a minute of LZMA) runs only when a staged file, the script or the icon changed.
foreach(_var BUILD_DIR STAGE NSI MAKENSIS OUTFILE VERSION VERSION4 PUBLISHER ICON)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "MakeSetup.cmake needs -D${_var}=...")
  endif()
endforeach()
get_filename_component(_work "${STAGE}" DIRECTORY)
set(_list "${_work}/uninstall-files.nsh")
set(_stamp "${_work}/fingerprint.txt")

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller deletes these files and then the folders, deepest first, each only if it is empty: a folder the
# player chose keeps whatever else it holds.
file(GLOB_RECURSE _entries LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT _entries)
set(_deletes "")
set(_folders "")
set(_fingerprint "")
set(_bytes 0)
foreach(_entry IN LISTS _entries)
  string(REPLACE "/" "\\" _win "${_entry}")
  if(IS_DIRECTORY "${STAGE}/${_entry}")
    list(PREPEND _folders "RMDir \"$INSTDIR\\${_win}\"\n")
  else()
    file(SIZE "${STAGE}/${_entry}" _size)
    file(TIMESTAMP "${STAGE}/${_entry}" _time "%s" UTC)
    math(EXPR _bytes "${_bytes} + ${_size}")
    string(APPEND _deletes "Delete \"$INSTDIR\\${_win}\"\n")
    string(APPEND _fingerprint "${_entry} ${_size} ${_time}\n")
  endif()
endforeach()
string(JOIN "" _folders ${_folders})
file(WRITE "${_list}" "${_deletes}${_folders}")
math(EXPR _kb "(${_bytes} + 1023) / 1024")

set(_defines "-DVERSION=${VERSION}" "-DVERSION4=${VERSION4}" "-DPUBLISHER=${PUBLISHER}" "-DICON=${ICON}"
             "-DSTAGE=${STAGE}" "-DUNINSTALL_LIST=${_list}" "-DESTIMATED_KB=${_kb}" "-DOUTFILE=${OUTFILE}")
file(SHA256 "${NSI}" _script)
file(SHA256 "${ICON}" _icon)
string(APPEND _fingerprint "${_defines}\n${_script}\n${_icon}\n")
if(EXISTS "${OUTFILE}" AND EXISTS "${_stamp}")
  file(READ "${_stamp}" _old)
  if(_old STREQUAL _fingerprint)
    return()
  endif()
endif()

# A failed run leaves neither a setup program nor a fingerprint behind.
file(REMOVE "${OUTFILE}" "${_stamp}")
message(STATUS "Making ${OUTFILE}")
execute_process(COMMAND "${MAKENSIS}" -V2 -WX -INPUTCHARSET UTF8 ${_defines} "${NSI}" COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${_stamp}" "${_fingerprint}")
