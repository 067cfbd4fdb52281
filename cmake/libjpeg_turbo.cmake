# libjpeg-turbo for the Windows edition: the source of the version the desktop links (Debian's
# libjpeg62-turbo 2.1.5, with its SIMD code), from Debian's pool, cross-built as a static library
# by this build, so that the side picture decodes to the same bytes as on the desktop. Windows'
# own decoder gives other bytes (and Wine's yet others). The tarball is kept in
# SPREZOLIN_DOWNLOADS, outside the build tree, and checked against its SHA-256 before use.
include(ExternalProject)

set(SPREZOLIN_DOWNLOADS "${CMAKE_BINARY_DIR}/downloads" CACHE PATH "Where downloaded sources are kept")
set(jpeg_prefix "${CMAKE_BINARY_DIR}/libjpeg-turbo")
set(jpeg_library "${jpeg_prefix}/lib/libjpeg.a")

ExternalProject_Add(libjpeg_turbo_build
  URL http://deb.debian.org/debian/pool/main/libj/libjpeg-turbo/libjpeg-turbo_2.1.5.orig.tar.gz
  URL_HASH SHA256=254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
  DOWNLOAD_DIR "${SPREZOLIN_DOWNLOADS}"
  DOWNLOAD_NO_PROGRESS TRUE
  INSTALL_DIR "${jpeg_prefix}"
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DENABLE_SHARED=OFF
    -DWITH_TURBOJPEG=OFF
    -DREQUIRE_SIMD=ON
  # The static library alone, not the library's programs, and its four public headers.
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a <INSTALL_DIR>/lib/libjpeg.a
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
      <SOURCE_DIR>/jerror.h <INSTALL_DIR>/include
  BUILD_BYPRODUCTS "${jpeg_library}"
  LOG_CONFIGURE TRUE
  LOG_BUILD TRUE
  LOG_INSTALL TRUE
  LOG_OUTPUT_ON_FAILURE TRUE
)

file(MAKE_DIRECTORY "${jpeg_prefix}/include" "${jpeg_prefix}/lib")
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
  IMPORTED_LOCATION "${jpeg_library}"
  INTERFACE_INCLUDE_DIRECTORIES "${jpeg_prefix}/include")
add_dependencies(JPEG::JPEG libjpeg_turbo_build)
