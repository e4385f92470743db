# Builds the probes of tests/rules in one go and checks that each compiles or stops as it should.
#   cmake -DBUILD_DIR=<build> -DGENERATOR=<generator> -DMAKE_PROGRAM=<make> -P CheckRulesGuard.cmake

# probe | what the build must print for it ("" = it must compile)
set(cases
  "rules_probe_erlaubt|"
  "rules_probe_qt|QString: No such file"
  "rules_probe_bildschirm|planet_rules is a rules library: it may include core and the rules it links, not planet/Planeten.h"
  "rules_probe_plattform|planet_rules is a rules library: it may include core and the rules it links, not ui/Platform.h"
  "rules_probe_fremde_regeln|planet_rules is a rules library: it may include core and the rules it links, not battle/Kampffeld.h")

set(probes)
foreach(case ${cases})
  string(REGEX REPLACE "\\|.*" "" probe "${case}")
  list(APPEND probes ${probe})
  # The probe's object from an earlier run goes first, so that the build compiles it anew.
  file(GLOB_RECURSE objects "${BUILD_DIR}/tests/rules/CMakeFiles/${probe}.dir/*.o")
  if(objects)
    file(REMOVE ${objects})
  endif()
endforeach()

# One build of all probes that keeps going past those that must fail. Under make each probe is built
# by its "/fast" target, which skips the checks of every library it depends on; those are built.
if(GENERATOR MATCHES "Ninja")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probes} -- -k 0
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
else()
  list(TRANSFORM probes APPEND /fast)
  execute_process(COMMAND ${MAKE_PROGRAM} -k ${probes} WORKING_DIRECTORY ${BUILD_DIR}
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()

set(failures)
foreach(case ${cases})
  string(REGEX REPLACE "\\|.*" "" probe "${case}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${case}")
  file(GLOB_RECURSE objects "${BUILD_DIR}/tests/rules/CMakeFiles/${probe}.dir/*.o")
  if(expected STREQUAL "")
    if(NOT objects)
      list(APPEND failures "${probe} should compile")
    endif()
  elseif(objects)
    list(APPEND failures "${probe} compiled, but should stop with \"${expected}\"")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND failures "${probe} did not stop with \"${expected}\"")
    endif()
  endif()
endforeach()

if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}\n\nThe build said:\n${output}")
endif()
