# The installed program finds its data at ../share/kelvora, so the whole tree can be moved.
install(TARGETS kelvora RUNTIME DESTINATION bin)
install(DIRECTORY ${KELVORA_DATA_DIR}/ DESTINATION share/kelvora)
install(FILES packaging/kelvora.desktop DESTINATION share/applications)
install(FILES packaging/kelvora.svg DESTINATION share/icons/hicolor/scalable/apps)

# What software centres show of the game; it names the menu entry above as what starts it.
install(FILES packaging/org.kelvora.kelvora.metainfo.xml DESTINATION share/metainfo)
