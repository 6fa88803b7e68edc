# Deletes what lies under ROOT but is not in the list of outputs in LIST, so that a source taken away takes its
# game file with it.
cmake_minimum_required(VERSION 3.25)
file(READ ${LIST} outputs)
file(GLOB_RECURSE present LIST_DIRECTORIES false ${ROOT}/*)
foreach(file ${present})
    if(NOT file IN_LIST outputs)
        message(STATUS "Removing ${file}, whose source is gone")
        file(REMOVE ${file})
    endif()
endforeach()
