# vorn_host_tool(NAME SOURCE_DIR DIRECTORY): in a Windows build, the
# build-time tool NAME that the CMake directory DIRECTORY makes when it is
# built on the build machine (where WIN32 is false), as an imported
# executable NAME that custom commands run and depend on. All the tools of a
# build come from one build of the host-tools project beside this file (the
# target vorn_host_tools, over the framework's headless half), set up once
# every CMake file of the build has named its tools.
include_guard(GLOBAL)
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "The build-time tools need CMake 3.19 or later (cmake_language(DEFER)).")
endif()
include(ExternalProject)

set_property(GLOBAL PROPERTY VORN_HOST_PROJECT ${CMAKE_CURRENT_LIST_DIR})

function(vorn_host_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE_DIR" "")
  get_property(scheduled GLOBAL PROPERTY VORN_HOST_TOOLS SET)
  if(NOT scheduled)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vorn_add_host_tools)
  endif()
  set(tool ${CMAKE_BINARY_DIR}/host_tools/build/bin/${name})
  set_property(GLOBAL APPEND PROPERTY VORN_HOST_TOOLS ${tool})
  get_property(sources GLOBAL PROPERTY VORN_HOST_SOURCES)
  if(NOT arg_SOURCE_DIR IN_LIST sources)
    set_property(GLOBAL APPEND PROPERTY VORN_HOST_SOURCES ${arg_SOURCE_DIR})
  endif()
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${tool})
  add_dependencies(${name} vorn_host_tools)
endfunction()

function(vorn_add_host_tools)
  set(host ${CMAKE_BINARY_DIR}/host_tools)
  get_property(project GLOBAL PROPERTY VORN_HOST_PROJECT)
  get_property(tools GLOBAL PROPERTY VORN_HOST_TOOLS)
  get_property(sources GLOBAL PROPERTY VORN_HOST_SOURCES)
  # Rewritten only when a directory comes or goes, which configures the
  # host-tools project anew.
  file(GENERATE OUTPUT ${host}/sources.txt CONTENT "${sources}")
  ExternalProject_Add(vorn_host_tools
    SOURCE_DIR ${project}
    BINARY_DIR ${host}/build
    CMAKE_ARGS -DVORN_DIR=${project}/../.. -DVORN_HOST_SOURCES_FILE=${host}/sources.txt
               -DCMAKE_BUILD_TYPE=Release
    BUILD_BYPRODUCTS ${tools}
    INSTALL_COMMAND ""
    # Its own build decides what changed in the sources.
    BUILD_ALWAYS TRUE)
endfunction()
