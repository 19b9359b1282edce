# Every project target links iruvr_common: one place for the language level and the warnings.
add_library(iruvr_common INTERFACE)
target_compile_features(iruvr_common INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(iruvr_common INTERFACE /W4 /WX /utf-8 /permissive- /Zc:__cplusplus)
else()
  target_compile_options(iruvr_common INTERFACE -Wall -Wextra -Wpedantic -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports impossible overlaps in inlined std::string appends (GCC bug 105329).
    target_compile_options(iruvr_common INTERFACE -Wno-restrict)
  endif()
endif()
if(WIN32)
  target_compile_definitions(iruvr_common INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

# Tests under Wine see the host's root as drive Z:; host paths compiled into them need that prefix.
set(IRUVR_HOST_ROOT "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(IRUVR_HOST_ROOT "Z:")
endif()

set(IRUVR_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(IRUVR_SANITIZE)
  add_compile_options(-fsanitize=${IRUVR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${IRUVR_SANITIZE})
endif()
