# vorn_designer_tool(NAME SOURCE...): a build-time tool over the designer's
# core, run on the build machine. In a Windows build NAME is the imported
# tool of the build-time tools' project (vorn_host_tool); built natively,
# in this tree or in that project, it is an executable of the sources given,
# and the project brings the designer's core when no directory before did.
# A macro, so that the caller's directory ends right after it in the tools'
# project, which only builds the tool.
macro(vorn_designer_tool name)
  if(VORN_WINDOWS)
    include(${CMAKE_SOURCE_DIR}/tools/host/HostTools.cmake)
    vorn_host_tool(${name} SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    if(NOT TARGET vorn_designer_core)
      set(VORN_DESIGNER_CORE_ONLY ON)
      add_subdirectory(${VORN_DIR}/designer designer_core)
    endif()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE vorn_designer_core)
    vorn_target_options(${name})
    if(PROJECT_NAME STREQUAL "VornHostTools")
      return()
    endif()
  endif()
endmacro()
