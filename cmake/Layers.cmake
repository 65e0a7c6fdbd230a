# tormelix_library(NAME FOLDER [USES layers...] [LINKS libraries...])
# One static library of every source under FOLDER but main.cpp. Layers are public, installed libraries private.
function(tormelix_library name folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM ARG_USES PREPEND tormelix_)
  add_library(tormelix_${name} STATIC ${sources})
  target_include_directories(tormelix_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tormelix_${name} PUBLIC ${ARG_USES} dep::fmt PRIVATE ${ARG_LINKS})
  target_precompile_headers(tormelix_${name} REUSE_FROM tormelix_pch)
endfunction()

# tormelix_program(NAME FOLDER layers...): the program whose main.cpp is in FOLDER.
function(tormelix_program name folder)
  list(TRANSFORM ARGN PREPEND tormelix_)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
