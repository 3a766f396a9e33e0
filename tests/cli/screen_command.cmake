# zmap screen and zmap greys, run as processes. The pixel checks decode the PNGs with Python.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(zmap_screen_case IN ITEMS sizes pixels failures usage greys)
    add_test(NAME cli_screen_${zmap_screen_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screen_command.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_screen_case} ${Python3_EXECUTABLE})
endforeach()
