# ninja reads no apostrophe in the paths of a compiler's depfile, nor some other marks, and takes each such
# path for two that aren't there: in a folder whose name has one, every object would be built again at
# every build. There the compiler runs through relative_depfile.sh, which writes the paths of the build's
# own folders in the depfile relative to the build folder, where ninja runs it. The source is written as
# the way up to it where it holds the build folder; elsewhere its path relative to the build folder would
# have its own name, whose marks ninja reads in no quoting, so it is reached through a link in the build
# folder.
if(CMAKE_GENERATOR MATCHES "Ninja" AND "${CMAKE_SOURCE_DIR}${CMAKE_BINARY_DIR}" MATCHES "[^-A-Za-z0-9+,/_.~ ]")
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE inside)
    if(inside)
        file(RELATIVE_PATH source_read "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
    else()
        set(source_read source)
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/${source_read}" SYMBOLIC)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
        bash ${CMAKE_CURRENT_LIST_DIR}/relative_depfile.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${source_read})
endif()
