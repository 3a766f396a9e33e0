# zmap text, save and info, run as processes.
foreach(zmap_doc_case IN ITEMS text save info failures usage read_errors standard_output targets
                             size_limit standard_streams)
    add_test(NAME cli_document_${zmap_doc_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/document_commands.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_doc_case})
endforeach()
