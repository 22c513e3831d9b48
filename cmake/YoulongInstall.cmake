# `cmake --install`: the programs under bin/, the shipped maps and sounds under
# share/youlong/, and `make package`'s Debian package of the same tree.
# An installed program finds its data relative to its own folder, so any prefix works.
file(RELATIVE_PATH installed_data /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/youlong)
foreach(program IN ITEMS Youlong YoulongEdit)
  target_compile_definitions(${program} PRIVATE YOULONG_INSTALLED_DATA="${installed_data}")
endforeach()
install(TARGETS Youlong YoulongEdit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${YOULONG_SHIPPED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/youlong)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/youlong)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME youlong)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Youlong developers <youlong@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Full-screen Snake game 游龙无双 and its map editor")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages come from the binaries; the rest are what they load at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are the faces the programs' Chinese fonts are mapped to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-arphic-ukai, fonts-arphic-uming, fonts-wqy-zenhei, fonts-dejavu-core")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
