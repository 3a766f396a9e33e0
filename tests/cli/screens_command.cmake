# zmap screens, run as processes; the sheet is compared with zmap screen, decoded with Python.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(zmap_screens_case IN ITEMS tiles failures usage)
    add_test(NAME cli_screens_${zmap_screens_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screens_command.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_screens_case} ${Python3_EXECUTABLE})
endforeach()
