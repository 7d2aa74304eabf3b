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

# phonecase_tests(name folder deps...): one test binary per folder of tests/.
function(phonecase_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gmock GTest::gtest_main)
  if(EMSCRIPTEN)
    phonecase_web_test(${name})  # run under node by tools/web/run-unit-tests.sh
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "PHONECASE_TEST_BIN=${CMAKE_BINARY_DIR}")
endfunction()
