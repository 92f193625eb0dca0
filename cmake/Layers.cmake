# A layer is a folder whose sources see only their own headers and those of the layers they use.

# `root` and the folders below it that hold files.
function(varnholt_header_folders out root)
  file(GLOB_RECURSE folders CONFIGURE_DEPENDS "${root}/*")
  list(TRANSFORM folders REPLACE "/[^/]+$" "")
  list(APPEND folders "${root}")
  list(TRANSFORM folders REPLACE "/+$" "")
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# varnholt_layer(<name> FOLDER <folder> TABLE <section> FRAMEWORK <name> [USES <layer>...] [PRIVATE_HEADERS <regex>])
#
# Makes three targets: <name> (the objects), <name>_api (its public headers and those of the layers it uses) and
# <name>_internals (the same with the folders that match PRIVATE_HEADERS). USES names such header targets. The layer's
# dictionary-fill functions go to the section TABLE.
function(varnholt_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER;TABLE;FRAMEWORK;PRIVATE_HEADERS" "USES" ${ARGN})
  cmake_path(ABSOLUTE_PATH LAYER_FOLDER NORMALIZE)
  varnholt_header_folders(all_folders "${LAYER_FOLDER}")
  set(public_folders ${all_folders})
  if(LAYER_PRIVATE_HEADERS)
    list(FILTER public_folders EXCLUDE REGEX "${LAYER_PRIVATE_HEADERS}")
  endif()
  set_property(GLOBAL APPEND PROPERTY VARNHOLT_PUBLIC_FOLDERS ${public_folders})
  list(TRANSFORM LAYER_USES REPLACE "_internals$" "_api" OUTPUT_VARIABLE used_apis)

  add_library(${name}_api INTERFACE)
  target_include_directories(${name}_api INTERFACE ${public_folders})
  target_link_libraries(${name}_api INTERFACE ${used_apis})

  add_library(${name}_internals INTERFACE)
  target_include_directories(${name}_internals INTERFACE ${all_folders})
  target_link_libraries(${name}_internals INTERFACE ${LAYER_USES})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${LAYER_FOLDER}/*.cpp")
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE ${name}_internals)
  target_compile_definitions(${name} PRIVATE NUQ_MODULE_TABLE=${LAYER_TABLE} NUQ_MODULE_FRAMEWORK="${LAYER_FRAMEWORK}")
  varnholt_precompile(${name})
endfunction()

# A shared library made of the objects of the given layers. Its SONAME carries the major version
# (libVarnholt.so.1), since a new major version may break what the old one's callers were built against.
function(varnholt_library name)
  list(TRANSFORM ARGN REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>" OUTPUT_VARIABLE objects)
  add_library(${name} SHARED ${objects})
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_options(${name} PRIVATE LINKER:--no-undefined LINKER:--gc-sections LINKER:-Bsymbolic-functions)
endfunction()

# Sources are found by globbing, so that adding a class is writing its file. The price is that a file left lying in
# a folder (a scratch copy, the remains of a merge) would be built in silently; in a git checkout, configuring names
# every source that git neither tracks nor has been told to add.
function(varnholt_report_untracked_sources)
  find_package(Git QUIET)
  if(NOT GIT_FOUND OR NOT EXISTS "${PROJECT_SOURCE_DIR}/.git")
    return()
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --others --exclude-standard -- "*.cpp" "*.h"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE untracked OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(untracked)
    string(REPLACE "\n" "\n  " untracked "${untracked}")
    message(WARNING "These sources are built but not tracked by git; add or remove them:\n  ${untracked}")
  endif()
endfunction()
