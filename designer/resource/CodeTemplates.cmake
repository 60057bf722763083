# Makes CodeTemplates.cpp in the current binary directory from the code
# templates in templates/: each file's text as one raw string literal,
# under a delimiter no template holds. A changed template configures the
# build anew.
function(vorn_code_templates output)
  set(rows "")
  foreach(name Hpp Inc ApplicationMain)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/templates/${name}.template)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    string(FIND "${text}" ")vorn_template\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file} holds the end of the literal it is stored in.")
    endif()
    string(APPEND rows "    {\"${name}\", R\"vorn_template(${text})vorn_template\"},\n")
  endforeach()
  file(WRITE ${output}.new "// Made by the build from templates/*.template: do not edit.\n#include \"CodeTemplates.hpp\"\n\nconst CodeTemplate codeTemplates[3] = {\n${rows}};\n")
  # Rewritten only when it changes, so that a new configure builds nothing.
  configure_file(${output}.new ${output} COPYONLY)
endfunction()
