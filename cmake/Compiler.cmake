set(TILLERHAVEN_SANITIZE "" CACHE STRING "Sanitizers to build with, separated by commas")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -fPIC -fno-semantic-interposition -pthread)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)

if(TILLERHAVEN_SANITIZE)
    add_compile_options(-fsanitize=${TILLERHAVEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only -gdwarf-4 -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignore.txt)
    add_link_options(-fsanitize=${TILLERHAVEN_SANITIZE})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The fuzz preset counts the coverage of every layer for libFuzzer; only the fuzz targets link its driver.
option(TILLERHAVEN_FUZZ "Build the fuzz targets, with coverage for libFuzzer" OFF)
if(TILLERHAVEN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# These settings let ccache see through precompiled headers, and share one cache between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <sstream> <string> <string_view> <unordered_map> <variant> <vector>)
