# ninja reads no apostrophe in the paths of a compiler's depfile, nor some other marks, and takes each such
# path for two that aren't there: in a folder whose name has one, every object would be built again at
# every build. There the compiler runs through relative_depfile.sh, which writes the paths of the build's
# own folders in the depfile relative to the build folder, where ninja runs it.
if(CMAKE_GENERATOR MATCHES "Ninja")
    foreach(folder IN ITEMS "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
        if(folder MATCHES "[^-A-Za-z0-9+,/_.~ ]")
            set(CMAKE_CXX_COMPILER_LAUNCHER
                bash ${CMAKE_CURRENT_LIST_DIR}/relative_depfile.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
        endif()
    endforeach()
endif()
