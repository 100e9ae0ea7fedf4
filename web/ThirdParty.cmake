# The libraries the platform links, built for WebAssembly from Debian's source packages
# (scripts/web-deps.sh unpacks them into MAKEOVER_WEB_THIRD_PARTY). They stand in for the
# pkg-config targets of the desktop build, so platform/ builds here unchanged.
set(MAKEOVER_WEB_THIRD_PARTY "" CACHE PATH "Unpacked sources of zlib, libspng and pugixml")
if(NOT IS_DIRECTORY "${MAKEOVER_WEB_THIRD_PARTY}")
  message(FATAL_ERROR "MAKEOVER_WEB_THIRD_PARTY must name the unpacked sources (scripts/web-deps.sh)")
endif()

function(makeover_source_dir var pattern)
  file(GLOB found LIST_DIRECTORIES true "${MAKEOVER_WEB_THIRD_PARTY}/${pattern}")
  list(FILTER found EXCLUDE REGEX "\\.(tar|dsc|gz|xz|bz2)")
  list(LENGTH found n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one ${pattern} in ${MAKEOVER_WEB_THIRD_PARTY}, found: ${found}")
  endif()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

makeover_source_dir(ZLIB_DIR "zlib-*")
makeover_source_dir(SPNG_DIR "libspng-*")
makeover_source_dir(PUGIXML_DIR "pugixml-*")

set(ZLIB_SOURCES adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast
    inflate inftrees trees uncompr zutil)
list(TRANSFORM ZLIB_SOURCES PREPEND "${ZLIB_DIR}/")
list(TRANSFORM ZLIB_SOURCES APPEND ".c")
add_library(web_zlib STATIC ${ZLIB_SOURCES})
target_include_directories(web_zlib SYSTEM PUBLIC "${ZLIB_DIR}")
target_compile_options(web_zlib PRIVATE -w)

add_library(web_spng STATIC "${SPNG_DIR}/spng/spng.c")
target_include_directories(web_spng SYSTEM PUBLIC "${SPNG_DIR}/spng")
target_compile_definitions(web_spng PUBLIC SPNG_STATIC)
target_compile_options(web_spng PRIVATE -w)
target_link_libraries(web_spng PUBLIC web_zlib)

add_library(web_pugixml STATIC "${PUGIXML_DIR}/src/pugixml.cpp")
target_include_directories(web_pugixml SYSTEM PUBLIC "${PUGIXML_DIR}/src")
target_compile_options(web_pugixml PRIVATE -w)

# The names platform/CMakeLists.txt links. GLES2 and EGL come with the compiler; SDL is
# not used by anything the web build compiles.
add_library(PkgConfig::SPNG INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SPNG INTERFACE web_spng)
add_library(PkgConfig::PUGIXML INTERFACE IMPORTED)
target_link_libraries(PkgConfig::PUGIXML INTERFACE web_pugixml)
foreach(name GLES2 EGL SDL2 SDL2_MIXER)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
endforeach()
