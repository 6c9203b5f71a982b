# Runs one fuzzer briefly (ctest); see ordu_fuzz_test. Builds it first when a
# partial build left it out. Variables: BUILD_DIR, TARGET, FUZZER, WORK_CORPUS,
# SEED_CORPUS, SECONDS, MAX_LEN, and optionally INPUT_TIMEOUT (seconds one
# input may take), DICT (a dictionary file), NO_LEAK_CHECK and FINAL_STATS
# (libFuzzer's closing figures: executions, coverage).
if(NOT EXISTS "${FUZZER}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${TARGET}
                  RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "building ${TARGET} failed")
  endif()
endif()
file(MAKE_DIRECTORY "${WORK_CORPUS}")
set(options -max_total_time=${SECONDS} -max_len=${MAX_LEN} -rss_limit_mb=2048)
if(INPUT_TIMEOUT)
  list(APPEND options -timeout=${INPUT_TIMEOUT})
endif()
if(DICT)
  list(APPEND options -dict=${DICT})
endif()
if(FINAL_STATS)
  list(APPEND options -print_final_stats=1)
endif()
if(NO_LEAK_CHECK)
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()
execute_process(COMMAND "${FUZZER}" ${options}
                        -artifact_prefix=${WORK_CORPUS}/ "${WORK_CORPUS}" "${SEED_CORPUS}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} found a fault; the input is in ${WORK_CORPUS}")
endif()
