# kelvora_layer(<name> [ON <layer beneath>] [USES <libraries>...])
#
# Makes the library <name>_layer of everything in src/<name>. A layer's include path holds a link to its own
# folder and to those of the layers beneath, and nothing else, so that an include which points upwards does not
# compile.
function(kelvora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ON" "USES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name}_layer STATIC ${sources})
    target_include_directories(${name}_layer PUBLIC ${includes})
    target_link_libraries(${name}_layer PRIVATE ${arg_USES})
    kelvora_precompile(${name}_layer)
    if(arg_ON)
        target_link_libraries(${name}_layer PUBLIC ${arg_ON}_layer)
    endif()
endfunction()
