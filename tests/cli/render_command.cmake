# zmap render, run as a process.
foreach(zmap_render_case IN ITEMS sizes background failures usage)
    add_test(NAME cli_render_${zmap_render_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_command.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_render_case})
endforeach()
