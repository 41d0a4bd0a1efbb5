# wavora_layer(<folder> [USES <layer>...] [PRIVATE <library>...])
#
# Makes the library wavora_<folder> from src/<folder>. Its headers are reached through a directory
# of its own, so code can include "<folder>/..." only from a layer that it is linked to.
function(wavora_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(headers ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)

    list(TRANSFORM layer_USES PREPEND wavora_)
    add_library(wavora_${folder} STATIC ${sources})
    target_include_directories(wavora_${folder} PUBLIC ${headers})
    target_link_libraries(wavora_${folder} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
endfunction()
