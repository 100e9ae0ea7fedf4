# The phone library's check build for another processor compiles its own sources and links
# nothing, so of the libraries it uses only the headers are needed: libspng, pugixml,
# libmpg123, LZ4 and zlib (baked images), OpenGL ES 2.0 / EGL and JNI. They are copied from the build machine's Debian
# packages into a folder of their own, so that the compiler sees these and never the rest
# of the build machine's /usr/include (its C library's headers are the build machine's).
set(MAKEOVER_CROSS_HEADERS ${CMAKE_BINARY_DIR}/third_party_headers)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE build_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT JAVA_HOME)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
set(cross_headers
    /usr/include/spng.h /usr/include/pugixml.hpp /usr/include/pugiconfig.hpp
    /usr/include/lz4.h /usr/include/lz4hc.h /usr/include/zlib.h /usr/include/zconf.h
    /usr/include/GLES2 /usr/include/GLES3 /usr/include/KHR /usr/include/EGL
    # Generated per processor; a 64-bit one's says what an aarch64 one would.
    /usr/include/${build_multiarch}/mpg123.h /usr/include/${build_multiarch}/fmt123.h
    ${JAVA_HOME}/include/jni.h ${JAVA_HOME}/include/linux/jni_md.h)
file(MAKE_DIRECTORY ${MAKEOVER_CROSS_HEADERS})
foreach(header ${cross_headers})
  if(NOT EXISTS ${header})
    message(FATAL_ERROR "The phone check build needs ${header} (scripts/deps.sh installs it)")
  endif()
  file(COPY ${header} DESTINATION ${MAKEOVER_CROSS_HEADERS})
endforeach()

foreach(library SPNG PUGIXML MPG123 LZ4 ZLIB GLES2 EGL)
  add_library(PkgConfig::${library} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${library} PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${MAKEOVER_CROSS_HEADERS})
endforeach()
set(JNI_INCLUDE_DIRS ${MAKEOVER_CROSS_HEADERS})
