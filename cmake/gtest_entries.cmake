# vorn_gtest_program(NAME SOURCES... [SHARDS N]) makes the GoogleTest program
# NAME of the sources and its ctest entries. Natively every test is an entry
# of its own, so ctest -j spreads them and a failure names its test. Under
# Wine every program start costs a fraction of a second, so a program is
# split into N entries instead (GoogleTest's sharding, VORN_WINE_SHARDS by
# default) that run side by side; a single entry keeps the program's name.
include(GoogleTest)

set(VORN_WINE_SHARDS 4 CACHE STRING "ctest entries each GoogleTest program is split into under Wine")

function(vorn_gtest_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vorn_framework GTest::gtest_main)
  vorn_target_options(${name})
  if(NOT VORN_WINDOWS)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
    return()
  endif()
  set(shards ${VORN_WINE_SHARDS})
  if(DEFINED arg_SHARDS)
    set(shards ${arg_SHARDS})
  endif()
  if(shards LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    add_test(NAME ${name}_${number}of${shards} COMMAND ${name})
    set_tests_properties(${name}_${number}of${shards} PROPERTIES
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
