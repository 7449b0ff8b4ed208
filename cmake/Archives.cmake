# The game's data, as it lies in KELVORA_DATA_DIR and is installed. Whatever bakes into that folder makes the target
# game-data depend on it.
add_custom_target(game-data ALL)

# kelvora_archive(<name> <folders of res/>...)
#
# Packs the folders into res/<name>.bin, a zip file.
function(kelvora_archive name)
    set(res ${PROJECT_SOURCE_DIR}/res)
    set(files "")
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${res} ${res}/${folder}/*)
        list(APPEND files ${found})
    endforeach()

    # The listing changes when a file is taken away, which the remaining files' dates would not show.
    set(listing ${PROJECT_BINARY_DIR}/archives/${name}.txt)
    list(JOIN files "\n" lines)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${lines}" @ONLY)

    set(archive ${KELVORA_DATA_DIR}/res/${name}.bin)
    list(TRANSFORM files PREPEND ${res}/)
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip --files-from=${listing}
        WORKING_DIRECTORY ${res}
        DEPENDS ${files} ${listing}
        COMMENT "Packing ${name}.bin"
        VERBATIM)
    add_custom_target(${name}-archive DEPENDS ${archive})
    add_dependencies(game-data ${name}-archive)
endfunction()

set(baked_folders art sounds)
set(engine_folders shaders)
set(framework_folders particles bone)
file(GLOB game_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/res ${PROJECT_SOURCE_DIR}/res/*)
list(REMOVE_ITEM game_folders ${baked_folders} ${engine_folders} ${framework_folders})

kelvora_archive(box ${engine_folders})
kelvora_archive(zv ${framework_folders})
kelvora_archive(game ${game_folders})

configure_file(${PROJECT_SOURCE_DIR}/src/config.json.in ${KELVORA_DATA_DIR}/src/config.json @ONLY)
