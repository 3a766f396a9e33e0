# zmap pieces and zmap --version, run as processes. The version case is given the project's
# version to compare with.
foreach(zmap_pieces_case IN ITEMS pieces version failures usage)
    add_test(NAME cli_pieces_${zmap_pieces_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/pieces_command.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_pieces_case} ${PROJECT_VERSION})
endforeach()
