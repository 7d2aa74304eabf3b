# phonecase_module(target folder deps...): one static library per source folder.
# A folder without sources yet becomes an interface library, so the layer graph
# can be declared before every layer has code.
function(phonecase_module target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# phonecase_tests(name folder deps... [SLOW filter]): one test binary per
# folder of tests/. The tests the GoogleTest filter after SLOW names carry the
# label "slow", so `ctest -LE slow` is the quick run.
function(phonecase_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "SLOW" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  if(EMSCRIPTEN)
    phonecase_web_test(${name})  # run under node by tools/web/run-unit-tests.sh
    return()
  endif()
  set(environment "PHONECASE_TEST_BIN=${CMAKE_BINARY_DIR}")
  if(ARG_SLOW)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_SLOW}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "${environment}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_SLOW}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "${environment}" LABELS slow)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()
