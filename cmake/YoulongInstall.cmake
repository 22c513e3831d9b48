# `cmake --install`: the programs under the program folder (bin/, or games/ as the Debian
# package has it), the shipped maps and sounds under share/youlong/. An installed program
# finds its data relative to its own folder, so any prefix and program folder work.
file(RELATIVE_PATH installed_data /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/youlong)
foreach(program IN ITEMS Youlong YoulongEdit)
  target_compile_definitions(${program} PRIVATE YOULONG_INSTALLED_DATA="${installed_data}")
endforeach()
install(TARGETS Youlong YoulongEdit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${YOULONG_SHIPPED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/youlong)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/youlong)
