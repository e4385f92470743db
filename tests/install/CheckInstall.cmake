# Installs the build into a fresh prefix and checks that every file lies where the installed program
# and the desktop look for it: the program in bin, its sounds, music and help in share/selvaran, the
# desktop entry and its icon.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DSOURCE_DIR=<source> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/selvaran
  share/applications/selvaran.desktop
  share/icons/hicolor/scalable/apps/selvaran.svg)
file(GLOB sounds RELATIVE "${SOURCE_DIR}/assets/sounds" "${SOURCE_DIR}/assets/sounds/*.wav")
file(GLOB music RELATIVE "${SOURCE_DIR}/assets/music" "${SOURCE_DIR}/assets/music/*.mid")
file(GLOB help RELATIVE "${SOURCE_DIR}/assets/help" "${SOURCE_DIR}/assets/help/*.hlp")
foreach(name IN LISTS sounds music help)
  list(APPEND expected "share/selvaran/${name}")
endforeach()
list(LENGTH sounds sound_count)
if(sound_count LESS 11)
  message(FATAL_ERROR "only ${sound_count} sounds in the sources")
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/bin" OR EXISTS "${PREFIX}/bin/selvaran.hlp")
  message(FATAL_ERROR "the game's files belong under share/selvaran, not beside the installed program")
endif()
file(READ "${PREFIX}/share/applications/selvaran.desktop" entry)
if(NOT entry MATCHES "Exec=selvaran" OR NOT entry MATCHES "Icon=selvaran")
  message(FATAL_ERROR "the desktop entry does not start the program with its icon")
endif()
