# Fails when a file of LIBRARY includes a library that is not among LINKS (separated by commas).
# Run as: cmake -DSOURCE_ROOT=... -DLIBRARY=... -DLINKS=... -DSTAMP=... -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

string(REGEX REPLACE "[ ;]" "|" any_library "${TOLLVIK_ROWS}")
string(REPLACE "," ";" allowed "${LIBRARY},${LINKS}")
set(folder ${SOURCE_ROOT}/${LIBRARY})
file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp ${folder}/*.cu ${folder}/*.cuh)

foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^ *# *include")
    foreach(include IN LISTS includes)
        if(include MATCHES "[\"<]\\.\\./")
            message(SEND_ERROR "${file}: includes start at src/: ${include}")
        elseif(include MATCHES "[\"<](${any_library})/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
            message(SEND_ERROR "${file}: ${LIBRARY} does not link ${CMAKE_MATCH_1}: ${include}")
        else()
            continue()
        endif()
        set(failed TRUE)
    endforeach()
endforeach()

if(NOT failed)
    file(TOUCH ${STAMP})
endif()
