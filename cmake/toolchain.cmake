set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules are stated in float arithmetic, so nothing may widen or fuse it unseen.
add_compile_options(-ffp-contract=off -Wdouble-promotion)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside the standard library.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)
endif()

option(VELKARO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(VELKARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The sanitize test preset (CMakePresets.json) sets ASAN_OPTIONS=intercept_tls_get_addr=0, so that the
  # leak checker keeps no list of its own of the thread-local blocks of libraries loaded at run time, such as
  # OpenGL's software driver. Without it, now and then a test process passed its test and then crashed in the
  # check at exit ("Tracer caught signal 11" at a small address; one run in a hundred of the test that showed
  # it), scanning a range that, most likely, that list still held. The blocks are still found through the C
  # library's own pointers to them: with the setting, 600 such runs neither crashed nor reported a leak. Not
  # scanning thread-local storage at all (use_tls=0) stops the crash too, but then the libraries' caches are
  # reported as leaks.
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Debian 12's mold can lay the read-only-after-relocation segment out so that the loader cannot protect it, and
  # the program then fails to start; page-aligned segments never meet that.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Precompiles the library headers that nearly every file needs, and any more that are named.
function(velkaro_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp> <glm/common.hpp> ${ARGN})
endfunction()
