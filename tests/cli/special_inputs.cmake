# Each command that reads a file, given special files: each ends within two seconds.
foreach(zmap_special_input IN ITEMS pipe ptmx folder sparse zero_link)
    foreach(zmap_special_command IN ITEMS text info save export render convert screen greys)
        set(zmap_special_test cli_special_${zmap_special_input}_${zmap_special_command})
        add_test(NAME ${zmap_special_test}
                 COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/special_inputs.sh $<TARGET_FILE:zmap>
                         ${CMAKE_CURRENT_BINARY_DIR} ${zmap_special_input} ${zmap_special_command})
        set_tests_properties(${zmap_special_test} PROPERTIES TIMEOUT 2)
    endforeach()
endforeach()
