# iru-vr.exe's resource: the file icon IDI_ICON1 drawn by tools/icon, and the version details Explorer shows.
# FILEVERSION takes four numbers; the parts the project version leaves out are 0.
set(_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK} 0 0 0)
list(SUBLIST _parts 0 4 _parts)
string(JOIN "," IRUVR_RC_VERSION ${_parts})
set(_rc "${CMAKE_BINARY_DIR}/iru-vr.rc")
configure_file("${PROJECT_SOURCE_DIR}/dist/windows/iru-vr.rc.in" "${_rc}" @ONLY)
target_sources(iru-vr PRIVATE "${_rc}")
# windres does not report the files a script reads: name the icon, or a redrawn icon would not reach the exe.
set_source_files_properties("${_rc}" TARGET_DIRECTORY iru-vr PROPERTIES OBJECT_DEPENDS "${IRUVR_ICON_FILE}")
add_dependencies(iru-vr iruvr_icons)
