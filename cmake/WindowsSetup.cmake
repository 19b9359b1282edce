# The Windows setup program beside the zip: <the zip's name>-setup.exe, made by NSIS from the same install
# rules (cmake/MakeSetup.cmake). Every Windows build makes it, so the test that installs it has it.
find_program(IRUVR_MAKENSIS makensis REQUIRED)
set(IRUVR_SETUP_FILE "${CMAKE_BINARY_DIR}/${IRUVR_WINDOWS_PACKAGE}-setup.exe")
string(REPLACE "," "." _version4 "${IRUVR_RC_VERSION}")
add_custom_target(iruvr_setup ALL
  COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DSTAGE=${CMAKE_BINARY_DIR}/setup/stage"
          "-DNSI=${PROJECT_SOURCE_DIR}/dist/windows/setup.nsi" "-DMAKENSIS=${IRUVR_MAKENSIS}"
          "-DOUTFILE=${IRUVR_SETUP_FILE}" "-DVERSION=${PROJECT_VERSION}" "-DVERSION4=${_version4}"
          "-DPUBLISHER=${CPACK_PACKAGE_VENDOR}" "-DICON=${IRUVR_ICON_FILE}"
          -P "${PROJECT_SOURCE_DIR}/cmake/MakeSetup.cmake"
  COMMENT "The setup program"
  VERBATIM)
# Everything the install rules copy: the program with its DLLs, resources/ (fonts, presets, keymaps), the icon.
add_dependencies(iruvr_setup iru-vr)
