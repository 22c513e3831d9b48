# Installs one menu entry with its Exec line naming the installed program by its full
# path. Run at install time, when the prefix is known (`cmake --install --prefix` may
# choose another than the build's). Given: entry (the source file), program and
# destination (relative to the prefix).
file(READ ${entry} text)
set(command ${CMAKE_INSTALL_PREFIX}/${program})
if(command MATCHES " ")
  set(command "\"${command}\"")
endif()
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${command}" text "${text}")
get_filename_component(name ${entry} NAME)
set(target $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}/${name})
message(STATUS "Installing: ${target}")
file(WRITE ${target} "${text}")
