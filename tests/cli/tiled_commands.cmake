# zmap tmx and zmap import, run as processes.
foreach(zmap_tiled_case IN ITEMS round_trip properties refusals failures usage)
    add_test(NAME cli_tiled_${zmap_tiled_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tiled_commands.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_tiled_case})
endforeach()
