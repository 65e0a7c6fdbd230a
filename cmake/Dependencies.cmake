# The installed libraries, each as a target `dep::NAME`.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only header folders and libraries are taken over: a library's own macros would invalidate the precompiled headers.
function(tormelix_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED)
  target_include_directories(dep::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(dep::${name} INTERFACE ${${name}_LIBRARIES})
endfunction()

tormelix_dependency(fmt fmt)
tormelix_dependency(crypto libcrypto)
tormelix_dependency(sodium libsodium)
tormelix_dependency(enet libenet)
tormelix_dependency(sqlite sqlite3)
tormelix_dependency(httplib cpp-httplib)
tormelix_dependency(zip libzip)
tormelix_dependency(curl libcurl)
tormelix_dependency(sdl sdl2 SDL2_image SDL2_mixer)
tormelix_dependency(gles glesv2)
tormelix_dependency(freetype freetype2)
tormelix_dependency(gtest gtest_main gmock)
tormelix_dependency(benchmark benchmark)

# The shared library was built with these, and its header must agree with it.
target_compile_options(dep::httplib INTERFACE ${httplib_CFLAGS_OTHER})

# This one comes with the compiler.
add_library(dep::backtrace INTERFACE IMPORTED)
target_link_libraries(dep::backtrace INTERFACE backtrace)
