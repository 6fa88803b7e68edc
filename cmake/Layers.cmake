# Sets `result` to every source file below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> [HOT] FOLDERS <folder>... [USES <dependency>...])
#
# Adds an object library to the game. A HOT layer is optimised under the sanitizers too, because
# the tests spend their time in it; the others are left unoptimised there, to compile quickly.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER HOT "" "FOLDERS;USES")
    find_sources(sources ${LAYER_FOLDERS})
    if(NOT sources)
        return()
    endif()
    list(TRANSFORM LAYER_USES PREPEND PkgConfig::)

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${LAYER_USES})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
    if(LAYER_HOT AND TILLERHAVEN_SANITIZE)
        target_compile_options(${name} PRIVATE -O1)
    endif()
    target_link_libraries(game PRIVATE ${name})
endfunction()
