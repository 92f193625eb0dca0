# Compiler, linker and cache settings that all targets share.
include(CheckLinkerFlag)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition -fno-plt)
# Errors and logs name their source file relative to the repository.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(VARNHOLT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

check_linker_flag(CXX -fuse-ld=lld VARNHOLT_HAS_LLD)
if(VARNHOLT_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

find_program(VARNHOLT_CCACHE ccache)
if(VARNHOLT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(settings CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${CMAKE_BINARY_DIR}" builds_inside)
  if(builds_inside)
    # With relative paths all checkouts share one cache.
    list(APPEND settings "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1)
    file(RELATIVE_PATH way_up "${CMAKE_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
    add_compile_options("-fmacro-prefix-map=${way_up}=")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${settings} "${VARNHOLT_CCACHE}")
endif()

# Gives `target` the precompiled standard headers, and any further ones.
function(varnholt_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <functional> <memory> <optional> <ostream> <span> <string> <string_view>
    <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
endfunction()
