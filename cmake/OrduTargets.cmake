# Every library takes the .cpp files of its folder (not of subfolders), so
# adding a source file needs no edit here. Tests of a folder live in its
# tests/ subfolder and become one test executable.

# ordu_library(NAME <target> [QT] DEPS <targets...>)
function(ordu_library)
  cmake_parse_arguments(L "QT" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${L_NAME} STATIC ${sources})
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${L_NAME} PUBLIC ${L_DEPS} PRIVATE ordu_warnings)
  if(L_QT)
    set_target_properties(${L_NAME} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# ordu_tests(NAME <target> DEPS <targets...>): tests/*.cpp of the current folder.
function(ordu_tests)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  if(NOT ORDU_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} ordu_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    ORDU_DATA_DIR="${ORDU_DATA_DIR}"
    ORDU_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# ordu_benchmark(NAME <target> DEPS <targets...>): bench/*.cpp of the current folder.
# Benchmarks are built, not run by ctest.
function(ordu_benchmark)
  cmake_parse_arguments(B "" "NAME" "DEPS" ${ARGN})
  if(NOT ORDU_BUILD_BENCHMARKS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${B_NAME} ${sources})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} ordu_warnings benchmark::benchmark benchmark::benchmark_main)
endfunction()

# ordu_fuzz_test(NAME <name> SOURCES <files...> LIBS <targets...> CORPUS <seed folder>
#                SECONDS <n> MAX_LEN <bytes> TIMEOUT <ctest seconds> [INPUT_TIMEOUT <seconds>]
#                [DICT <dictionary file>] [NO_LEAK_CHECK])
# Only in a build folder configured with ORDU_FUZZ=ON (clang, see the top
# CMakeLists.txt): builds <name>_fuzzer from SOURCES linked with the project's
# libraries LIBS, which that folder compiles with the fuzzer's instrumentation
# and the sanitizers, and runs it for SECONDS as the ctest <name>_fuzz_brief
# (label fuzz), growing a working corpus in the build folder from the seed
# corpus. NO_LEAK_CHECK is for code whose libraries keep allocations for the
# life of the process; DICT gives libFuzzer the format's keywords. The target
# ordu_fuzzers builds every fuzzer. Each fuzzer also gets the script
# fuzz-targets/<name>.cmake in the build folder, which tools/fuzz.sh runs for
# a long session (cmake -DSECONDS=<n> -P <script>).
function(ordu_fuzz_test)
  cmake_parse_arguments(F "NO_LEAK_CHECK" "NAME;CORPUS;SECONDS;MAX_LEN;TIMEOUT;INPUT_TIMEOUT;DICT"
                        "SOURCES;LIBS" ${ARGN})
  if(NOT ORDU_FUZZ)
    return()
  endif()
  add_executable(${F_NAME}_fuzzer ${F_SOURCES})
  target_link_libraries(${F_NAME}_fuzzer PRIVATE ${F_LIBS} ordu_warnings)
  target_link_options(${F_NAME}_fuzzer PRIVATE -fsanitize=fuzzer)
  add_dependencies(ordu_fuzzers ${F_NAME}_fuzzer)
  set(run_options)
  if(F_INPUT_TIMEOUT)
    list(APPEND run_options -DINPUT_TIMEOUT=${F_INPUT_TIMEOUT})
  endif()
  if(F_NO_LEAK_CHECK)
    list(APPEND run_options -DNO_LEAK_CHECK=ON)
  endif()
  if(F_DICT)
    list(APPEND run_options -DDICT=${F_DICT})
  endif()
  set(work_corpus ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}_fuzz_corpus)
  set(script "if(NOT DEFINED SECONDS)\n  set(SECONDS ${F_SECONDS})\nendif()\n")
  foreach(pair BUILD_DIR=${CMAKE_BINARY_DIR} TARGET=${F_NAME}_fuzzer WORK_CORPUS=${work_corpus}
               SEED_CORPUS=${F_CORPUS} MAX_LEN=${F_MAX_LEN} INPUT_TIMEOUT=${F_INPUT_TIMEOUT} DICT=${F_DICT})
    string(REPLACE "=" ";" kv "${pair}")
    list(GET kv 0 key)
    list(LENGTH kv n)
    set(value "")
    if(n GREATER 1)
      list(GET kv 1 value)
    endif()
    string(APPEND script "set(${key} \"${value}\")\n")
  endforeach()
  if(F_NO_LEAK_CHECK)
    string(APPEND script "set(NO_LEAK_CHECK ON)\n")
  endif()
  string(APPEND script "set(FINAL_STATS ON)\n")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets/${F_NAME}.cmake
       CONTENT "${script}set(FUZZER \"$<TARGET_FILE:${F_NAME}_fuzzer>\")\ninclude(${CMAKE_SOURCE_DIR}/cmake/RunFuzz.cmake)\n")
  add_test(NAME ${F_NAME}_fuzz_brief
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${F_NAME}_fuzzer
                   -DFUZZER=$<TARGET_FILE:${F_NAME}_fuzzer>
                   -DWORK_CORPUS=${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}_fuzz_corpus
                   -DSEED_CORPUS=${F_CORPUS} -DSECONDS=${F_SECONDS} -DMAX_LEN=${F_MAX_LEN} ${run_options}
                   -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzz.cmake)
  set_tests_properties(${F_NAME}_fuzz_brief PROPERTIES TIMEOUT ${F_TIMEOUT} LABELS fuzz)
endfunction()
