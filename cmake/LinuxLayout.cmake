# The Linux program as it runs: the executable beside its resources/ in lib/iru-vr, found from bin/ through a
# symbolic link (the program locates resources/ through /proc/self/exe, which resolves the link), plus the
# desktop entry, the hicolor icons and the AppStream metadata under one reverse-DNS id, and the licences.
set(_app lib/iru-vr)
install(TARGETS iru-vr RUNTIME DESTINATION ${_app})
install(DIRECTORY "${CMAKE_BINARY_DIR}/resources/" DESTINATION ${_app}/resources)
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  message(STATUS \"Installing: \${_bin}/iru-vr -> ../${_app}/iru-vr\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  file(CREATE_LINK ../${_app}/iru-vr \"\${_bin}/iru-vr\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_bin}/iru-vr\")")

set(_dist "${PROJECT_SOURCE_DIR}/dist/linux")
set(_share "${CMAKE_BINARY_DIR}/share")
configure_file("${_dist}/app.desktop.in" "${_share}/${IRUVR_APP_ID}.desktop" @ONLY)
configure_file("${_dist}/app.metainfo.xml.in" "${_share}/${IRUVR_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_share}/${IRUVR_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${_share}/${IRUVR_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(DIRECTORY "${IRUVR_HICOLOR_DIR}/" DESTINATION share/icons/hicolor)

# Debian's copyright file names both licences with their full text: MIT for the program, the OFL for the fonts.
set(_ofl "${CMAKE_BINARY_DIR}/resources/fonts/OFL.txt")
add_custom_command(
  OUTPUT "${_share}/copyright"
  COMMAND ${CMAKE_COMMAND} "-DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE" "-DOFL=${_ofl}" "-DOUT=${_share}/copyright"
          "-DPRODUCT=${IRUVR_PRODUCT}" "-DMAKER=${IRUVR_MAKER}"
          -P "${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake"
  DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE" "${_ofl}" "${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake"
  COMMENT "Writing the copyright file"
  VERBATIM)
add_custom_target(iruvr_copyright ALL DEPENDS "${_share}/copyright")
add_dependencies(iruvr_copyright iruvr_resources)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${_share}/copyright" DESTINATION share/doc/iru-vr)
