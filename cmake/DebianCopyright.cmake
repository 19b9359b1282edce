# Writes a machine-readable Debian copyright file from the project's LICENSE and the fonts' OFL text.
# Usage: cmake -DLICENSE=... -DOFL=... -DOUT=... -DPRODUCT=... -DMAKER=... -P DebianCopyright.cmake
function(licence_body file out)
  file(READ "${file}" _text)
  string(STRIP "${_text}" _text)
  # Continuation lines start with a space; an empty line is written " .".
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" _text "${_text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" _text "${_text}")
  string(REPLACE "\n" "\n " _text "${_text}")
  set(${out} " ${_text}" PARENT_SCOPE)
endfunction()

licence_body("${LICENSE}" _mit)
licence_body("${OFL}" _ofl)
file(WRITE "${OUT}" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PRODUCT}
Upstream-Contact: ${MAKER}

Files: *
Copyright: 2026 ${MAKER}
License: MIT

Files: usr/lib/iru-vr/resources/fonts/*
Copyright: 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'
License: OFL-1.1

License: MIT
${_mit}

License: OFL-1.1
${_ofl}
")
