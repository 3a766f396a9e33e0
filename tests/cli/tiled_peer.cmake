# Our Tiled maps against Tiled's own tools, run as processes; skipped where they are missing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(zmap_tiled_case IN ITEMS rasterizer json tiled_tmx)
    add_test(NAME cli_tiled_peer_${zmap_tiled_case}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tiled_peer.sh $<TARGET_FILE:zmap>
                     ${CMAKE_CURRENT_BINARY_DIR} ${zmap_tiled_case} ${Python3_EXECUTABLE})
    set_tests_properties(cli_tiled_peer_${zmap_tiled_case} PROPERTIES SKIP_RETURN_CODE 77
                         TIMEOUT 300)
endforeach()
