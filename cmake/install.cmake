# `cmake --install` lays the game out in the usual way: the program in bin/, its content in share/velkaro/, and
# a menu entry and icon where desktops look for them.
include(GNUInstallDirs)

set(velkaro_content ${CMAKE_INSTALL_DATADIR}/velkaro)
# The program finds its content from where it is, so that a prefix can be moved as a whole.
cmake_path(ABSOLUTE_PATH velkaro_content BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE content_folder)
cmake_path(RELATIVE_PATH content_folder BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})
set_source_files_properties(src/engine/io/files.cpp PROPERTIES
  COMPILE_DEFINITIONS VELKARO_INSTALLED_CONTENT="${content_folder}" SKIP_PRECOMPILE_HEADERS ON)

install(TARGETS velkaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What the game reads as it runs; the tables and texts go as the build generates them.
foreach(folder art audio kit scenes skeletons templates)
  install(DIRECTORY assets/${folder} DESTINATION ${velkaro_content}/assets)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION ${velkaro_content}/generated)

# The menu entry names the program by its full path, which is known once the prefix is. Each prefix has a draft
# of its own, so that installs into several prefixes at once do not meet.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velkaro\")
  cmake_path(NORMAL_PATH program)
  string(MD5 draft \"\${program}\")
  set(draft \"${PROJECT_BINARY_DIR}/desktop-entries/\${draft}/velkaro.desktop\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/velkaro.desktop.in\" \"\${draft}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"\${draft}\")")
install(FILES assets/art/WindowIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME velkaro.svg)
# Drawn from it by tools/icongen.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
