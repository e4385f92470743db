# Each game folder builds its rules and its screens as two static libraries.
#
# A rules library is plain C++ over the game state: it links core and other rules libraries only. The
# build holds it to that:
#   - it gets no Qt include path, so a Qt include in its sources or headers does not compile;
#   - every project header outside core, its own headers and those of the rules libraries it links is
#     replaced on its include path by a stub that stops the compile with a message, so a rules file
#     that includes a screen, the platform layer or the application does not compile either;
#   - each of its headers is compiled on its own in the same setting, also one no source includes;
#   - it may link only rules libraries defined before it, so the rules libraries cannot link in a
#     circle, and selvaran_check_rules_libraries() fails the configure when anything else, or a rules
#     library defined later, was linked to one afterwards.

# The folders whose headers a rules library must not see unless they are its own or those it links.
set(SELVARAN_HEADER_FOLDERS app assets battle battle_ai planet shipyard start system ui)

# selvaran_rules_library(NAME SOURCES file.cpp... [HEADERS file.h...] [LINKS rules_library...])
# Adds the rules library NAME from sources in the current folder. HEADERS names the folder's rules
# headers that have no source of their own; LINKS the rules libraries of other folders it uses.
function(selvaran_rules_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS;LINKS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
    message(FATAL_ERROR "selvaran_rules_library(${name} SOURCES ... [HEADERS ...] [LINKS ...])")
  endif()
  foreach(link ${arg_LINKS})
    if(NOT TARGET ${link})
      message(FATAL_ERROR "rules library ${name} links ${link}, which is not defined before it: "
                          "a rules library links only core and rules libraries defined earlier")
    endif()
    get_target_property(is_rules ${link} SELVARAN_RULES)
    if(NOT is_rules)
      message(FATAL_ERROR "rules library ${name} links ${link}, which is not a rules library")
    endif()
  endforeach()

  # Its own headers: those beside its sources, and the extra ones.
  set(own_headers)
  foreach(file ${arg_SOURCES} ${arg_HEADERS})
    get_filename_component(stem ${file} NAME_WE)
    set(header ${CMAKE_CURRENT_SOURCE_DIR}/${stem}.h)
    if(EXISTS ${header})
      list(APPEND own_headers ${header})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES own_headers)

  # The headers it may see: its own and those of the rules libraries it links (core lies outside the
  # guarded folders).
  set(visible ${own_headers})
  foreach(link ${arg_LINKS})
    get_target_property(linked_headers ${link} SELVARAN_RULES_HEADERS)
    list(APPEND visible ${linked_headers})
  endforeach()
  list(REMOVE_DUPLICATES visible)

  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC core ${arg_LINKS} PRIVATE selvaran_warnings)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF
    SELVARAN_RULES TRUE SELVARAN_RULES_HEADERS "${visible}")

  # Stubs for every other project header, found before the real ones.
  # (Files are written only when they change, so that a new configure rebuilds nothing.)
  set(guard ${CMAKE_BINARY_DIR}/rules_guard/${name})
  set(stubs)
  foreach(folder ${SELVARAN_HEADER_FOLDERS})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      if(NOT header IN_LIST visible)
        get_filename_component(file_name ${header} NAME)
        set(stub ${guard}/${folder}/${file_name})
        file(CONFIGURE OUTPUT ${stub} @ONLY CONTENT
          "#error \"${name} is a rules library: it may include core and the rules it links, not ${folder}/${file_name}\"\n")
        list(APPEND stubs ${stub})
      endif()
    endforeach()
  endforeach()
  file(GLOB_RECURSE old_stubs ${guard}/*.h)
  foreach(stub ${old_stubs})
    if(NOT stub IN_LIST stubs)
      file(REMOVE ${stub})
    endif()
  endforeach()
  target_include_directories(${name} BEFORE PRIVATE ${guard})

  # Every own header compiled alone, with the same include path.
  set(checks)
  foreach(header ${own_headers})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${relative} check_name)
    set(check ${guard}_checks/${check_name}.cpp)
    file(CONFIGURE OUTPUT ${check} @ONLY CONTENT "#include \"${relative}\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(checks)
    add_library(${name}_headers OBJECT ${checks})
    target_link_libraries(${name}_headers PRIVATE core ${arg_LINKS} selvaran_warnings)
    target_include_directories(${name}_headers BEFORE PRIVATE ${guard})
    set_target_properties(${name}_headers PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    add_dependencies(${name} ${name}_headers)
  endif()

  set_property(GLOBAL APPEND PROPERTY SELVARAN_RULES_LIBRARIES ${name})
endfunction()

# selvaran_rules_probe(NAME RULES rules_library SOURCE file.cpp): an object library, left out of the
# normal build, that compiles SOURCE as if it were part of the rules library; a test builds it to
# show that the guard holds.
function(selvaran_rules_probe name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RULES;SOURCE" "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${arg_SOURCE})
  get_target_property(links ${arg_RULES} LINK_LIBRARIES)
  target_link_libraries(${name} PRIVATE ${links})
  target_include_directories(${name} BEFORE PRIVATE ${CMAKE_BINARY_DIR}/rules_guard/${arg_RULES})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
endfunction()

# Fails the configure when a rules library links anything but core, the warning set and rules
# libraries: called once every folder is added.
function(selvaran_check_rules_libraries)
  get_property(libraries GLOBAL PROPERTY SELVARAN_RULES_LIBRARIES)
  foreach(library ${libraries})
    list(FIND libraries ${library} position)
    get_target_property(links ${library} LINK_LIBRARIES)
    get_target_property(interface_links ${library} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface_links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      # CMake marks the links made from another folder with "::@(...)" before and "::@" after them.
      if(link MATCHES "^::@" OR link STREQUAL "core" OR link STREQUAL "selvaran_warnings")
        continue()
      endif()
      set(is_rules FALSE)
      if(TARGET ${link})
        get_target_property(is_rules ${link} SELVARAN_RULES)
      endif()
      if(NOT is_rules)
        message(FATAL_ERROR "rules library ${library} links ${link}: a rules library links only core "
                            "and other rules libraries")
      endif()
      # A link to a rules library defined later could close a circle.
      list(FIND libraries ${link} linked_position)
      if(NOT linked_position LESS position)
        message(FATAL_ERROR "rules library ${library} links ${link}, which is defined after it: the "
                            "rules libraries link in one direction only")
      endif()
    endforeach()
  endforeach()
endfunction()
