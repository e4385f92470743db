# Writes the CTest file of one test program: one CTest test per GoogleTest suite, run as
#   <program> --gtest_filter=<Suite>.*
# so that a suite shares one process and one start of the toolkit, while every test in it still gets
# its fresh application object from its fixture. The tests that match OWN_PROCESS (GoogleTest filter
# patterns, ":"-separated) each keep a process of their own: they change what a process holds only
# once (the toolkit's quit, the environment, the audio device).
#
# Run after each build of the program or change of this file (see selvaran_test in tests/CMakeLists.txt):
#   cmake -DTEST_EXECUTABLE=... -DCTEST_FILE=... -DNAME_PREFIX=... -DWORKING_DIRECTORY=...
#         -DTIMEOUT=... -DTIMEOUT_PER_TEST=... -DOWN_TIMEOUT=... -DENVIRONMENT=... [-DOWN_PROCESS=...]
#         -P SelvaranTestSuites.cmake

# GoogleTest's own matching of a name against a filter such as "A.*:B/C.x": "*" any text, "?" one sign.
function(gtest_pattern_matches name patterns result)
  set(${result} FALSE PARENT_SCOPE)
  string(REPLACE ":" ";" patterns "${patterns}")
  foreach(pattern ${patterns})
    string(REGEX REPLACE "([][+.^$(){}|\\\\])" "\\\\\\1" regex "${pattern}")
    string(REPLACE "*" ".*" regex "${regex}")
    string(REPLACE "?" "." regex "${regex}")
    if(name MATCHES "^${regex}$")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  TIMEOUT 60
  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${result}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." lines, each followed by its "  Test" lines; a "  # ..." remark may follow a name.
set(suites)
set(suite "")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line ${lines})
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    string(MAKE_C_IDENTIFIER "${suite}" key)
    set(tests_${key})
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND tests_${key} "${CMAKE_MATCH_1}")
  endif()
endforeach()

function(bracket text out)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

set(content "# Written by SelvaranTestSuites.cmake after the build of ${TEST_EXECUTABLE}\n")
function(add_one name filter timeout cost)
  bracket("${NAME_PREFIX}/${name}" quoted_name)
  bracket("${TEST_EXECUTABLE}" quoted_program)
  bracket("--gtest_filter=${filter}" quoted_filter)
  bracket("${WORKING_DIRECTORY}" quoted_dir)
  bracket("${ENVIRONMENT}" quoted_env)
  string(APPEND content
    "add_test(${quoted_name} ${quoted_program} ${quoted_filter})\n"
    "set_tests_properties(${quoted_name} PROPERTIES TIMEOUT ${timeout} COST ${cost}"
    " WORKING_DIRECTORY ${quoted_dir} ENVIRONMENT ${quoted_env})\n")
  set(content "${content}" PARENT_SCOPE)
endfunction()

foreach(suite ${suites})
  string(MAKE_C_IDENTIFIER "${suite}" key)
  set(shared)
  set(alone)
  foreach(test ${tests_${key}})
    set(own FALSE)
    if(OWN_PROCESS)
      gtest_pattern_matches("${suite}.${test}" "${OWN_PROCESS}" own)
    endif()
    if(own)
      list(APPEND alone "${test}")
    else()
      list(APPEND shared "${test}")
    endif()
  endforeach()
  if(shared)
    set(filter "${suite}.*")
    if(alone)
      list(TRANSFORM alone PREPEND "${suite}." OUTPUT_VARIABLE excluded)
      string(JOIN ":" excluded ${excluded})
      string(APPEND filter "-${excluded}")
    endif()
    # The time limit grows with the suite, so that a slow build (the sanitizers) fits and a hang still fails.
    list(LENGTH shared count)
    math(EXPR timeout "${TIMEOUT} + ${TIMEOUT_PER_TEST} * ${count}")
    # Until CTest has measured them, the larger suites start first.
    add_one("${suite}" "${filter}" ${timeout} ${count})
  endif()
  foreach(test ${alone})
    add_one("${suite}.${test}" "${suite}.${test}" ${OWN_TIMEOUT} 1)
  endforeach()
endforeach()

file(WRITE "${CTEST_FILE}" "${content}")
