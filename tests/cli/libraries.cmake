# zmap starts as a small tool: neither it nor a library it loads is Qt Gui, Qt Widgets or D-Bus
# (the pictures come through libpng, the arguments through Qt Core).
add_test(NAME cli_loads_neither_qt_gui_nor_dbus
         COMMAND bash -c "ldd \"$0\" | grep -E 'libQt6(Gui|Widgets|DBus)|libdbus' && exit 1; ldd \"$0\" | grep -q libQt6Core"
                 $<TARGET_FILE:zmap>)
