# zmap export and convert, run as processes.
foreach(zmap_export_case IN ITEMS export convert failures usage names not_old_maps
                                standard_streams)
    add_test(NAME cli_export_${zmap_export_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/export_commands.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_export_case})
endforeach()
