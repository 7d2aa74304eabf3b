# PHONECASE_FUZZ: the whole tree with the sanitizers and libFuzzer's coverage
# hooks, for the harnesses in fuzz/ (`make fuzz` configures build-fuzz/ with
# clang). The ordinary g++ build replays the harnesses' corpora instead.
option(PHONECASE_FUZZ "Build the libFuzzer harnesses in fuzz/ (needs clang)" OFF)
if(PHONECASE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PHONECASE_FUZZ needs clang++ (libFuzzer); this build uses ${CMAKE_CXX_COMPILER_ID}")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
