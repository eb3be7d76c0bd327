# Installation layout and the Debian package. Included from the top-level
# CMakeLists.txt; paths are relative to the source root.
include(GNUInstallDirs)

set(VALDMORA_APP_ID io.github.valdmora.Valdmora)
set(VALDMORA_RELEASE_DATE 2026-12-30)
set(_pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS valdmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game's asset search looks in <exe>/../share/valdmora/assets.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/valdmora/assets OPTIONAL)

install(FILES ${_pkg}/${VALDMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_pkg}/${VALDMORA_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${_pkg}/icons/valdmora.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VALDMORA_APP_ID}.svg)
foreach(px 48 64 128 256)
  install(FILES ${_pkg}/icons/valdmora-${px}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps RENAME ${VALDMORA_APP_ID}.png)
endforeach()

# Redraws the committed icons (cmake --build … --target valdmora_icons).
add_executable(make_icons EXCLUDE_FROM_ALL ${_pkg}/icons/make_icons.cpp)
target_link_libraries(make_icons PRIVATE Qt6::Gui)
add_custom_target(valdmora_icons COMMAND make_icons ${_pkg}/icons VERBATIM)

# --- Debian package: cpack -G DEB in the build folder ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valdmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Valdmora developers")
set(CPACK_PACKAGE_CONTACT "The Valdmora developers <valdmora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based strategy game: one night's struggle for a capital")
set(CPACK_PACKAGE_DESCRIPTION
  "Single-player turn-based strategy game: the government against the coup\nplotters over nine rounds on a 14-location city map. Text in Simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# libc/libstdc++/Qt library versions come from dpkg-shlibdeps; the list below
# names what the game loads at run time without linking it: the platform and
# media plugins, the GStreamer decoders (Vorbis, MP3) and a CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4), qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)

if(VALDMORA_BUILD_TESTS)
  add_test(NAME package
    COMMAND bash ${_pkg}/package_test.sh ${CMAKE_BINARY_DIR} ${VALDMORA_APP_ID} ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES LABELS package TIMEOUT 300
    ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/package;HOME=${CMAKE_BINARY_DIR}/test-home")
endif()
