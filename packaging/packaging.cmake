# Installation layout and the Debian package. Included from the top-level
# CMakeLists.txt; paths are relative to the source root.
include(GNUInstallDirs)

# ============================================================================
# PLACEHOLDERS: the project has no public web address yet. These are the only
# copies; the metainfo (homepage, bug tracker, screenshot addresses), the
# package's Homepage field and the man page take them from here. Replace them
# before the first upload anywhere.
set(VALDMORA_HOMEPAGE https://valdmora.example.org)
set(VALDMORA_BUGTRACKER https://valdmora.example.org/issues)
set(VALDMORA_SCREENSHOT_URL ${VALDMORA_HOMEPAGE}/screenshots)
# ============================================================================

set(_pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(VALDMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/valdmora)

# The licence is stated once, in the README's "Licence" section; the
# copyright file and the metainfo repeat its words.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/README.md _readme)
if(NOT _readme MATCHES "\n## Licence\n\n([^\n]+(\n[^\n]+)*)\n\nSPDX identifier: `([^`]+)`")
  message(FATAL_ERROR "README.md: no Licence section with its SPDX identifier")
endif()
set(_licence_lines "${CMAKE_MATCH_1}")
set(VALDMORA_LICENSE_SPDX "${CMAKE_MATCH_3}")
string(REPLACE "\n" " " VALDMORA_LICENSE_TEXT "${_licence_lines}")
string(REPLACE "\n" "\n " VALDMORA_LICENSE_DEP5 " ${_licence_lines}")

# The releases in the metainfo are read from the changelog, so the two agree.
# Escaped for XML first; ";" too, which would split the list of lines.
file(READ ${_pkg}/changelog _changelog)
string(REPLACE "&" "&amp;" _changelog "${_changelog}")
string(REPLACE "<" "&lt;" _changelog "${_changelog}")
string(REPLACE ";" "@SEMICOLON@" _changelog "${_changelog}")
string(REPLACE "\n" ";" _changelog "${_changelog}")
set(VALDMORA_RELEASES_XML "")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(_items "")
set(_item "")
foreach(line IN LISTS _changelog)
  if(line MATCHES "^valdmora \\(([^)]+)\\)")
    set(_version ${CMAKE_MATCH_1})
    set(_items "")
    set(_item "")
  elseif(line MATCHES "^  \\* (.*)$")
    if(_item)
      string(APPEND _items "          <li>${_item}</li>\n")
    endif()
    set(_item "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND _item " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(_year ${CMAKE_MATCH_3})
    list(FIND _months ${CMAKE_MATCH_2} _m)
    math(EXPR _m "${_m} + 1")
    set(_d ${CMAKE_MATCH_1})
    foreach(v _m _d)
      string(LENGTH "${${v}}" _len)
      if(_len EQUAL 1)
        set(${v} 0${${v}})
      endif()
    endforeach()
    if(_item)
      string(APPEND _items "          <li>${_item}</li>\n")
    endif()
    # The newest entry, first in the file, dates the man page.
    if(NOT DEFINED VALDMORA_RELEASE_DATE)
      set(VALDMORA_RELEASE_DATE ${_year}-${_m}-${_d})
    endif()
    string(REPLACE "@SEMICOLON@" ";" _items "${_items}")
    string(APPEND VALDMORA_RELEASES_XML
      "    <release version=\"${_version}\" date=\"${_year}-${_m}-${_d}\">\n"
      "      <description>\n        <ul>\n${_items}        </ul>\n      </description>\n    </release>\n")
  endif()
endforeach()

# Screenshots, taken by render_sample (target valdmora_screenshots): file,
# caption, Chinese caption. The first is the software centre's default.
set(VALDMORA_SCREENSHOTS
  "match_attack|An attack chosen on the city map, with its odds and the match record|在城市地图上选定进攻，显示胜算与战报"
  "match_computer_move|The computer's move, shown by an arrow on the map|电脑的行动以地图上的箭头标出"
  "faction|Choosing a side and the computer's strength|选择阵营与电脑强度"
  "match_settlement|The settlement after nine rounds, with the match report|九个回合后的结算与对局报告")
set(VALDMORA_SCREENSHOTS_XML "")
set(_shot_files "")
set(_first TRUE)
foreach(entry IN LISTS VALDMORA_SCREENSHOTS)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 _file)
  list(GET entry 1 _caption)
  list(GET entry 2 _caption_zh)
  if(_first)
    string(APPEND VALDMORA_SCREENSHOTS_XML "    <screenshot type=\"default\">\n")
    set(_first FALSE)
  else()
    string(APPEND VALDMORA_SCREENSHOTS_XML "    <screenshot>\n")
  endif()
  string(APPEND VALDMORA_SCREENSHOTS_XML
    "      <caption>${_caption}</caption>\n"
    "      <caption xml:lang=\"zh-CN\">${_caption_zh}</caption>\n"
    "      <image type=\"source\" width=\"1280\" height=\"720\">${VALDMORA_SCREENSHOT_URL}/${_file}.png</image>\n"
    "    </screenshot>\n")
  list(APPEND _shot_files ${_pkg}/screenshots/${_file}.png)
endforeach()

install(TARGETS valdmora RUNTIME DESTINATION games)
# The sound module, where Debian keeps a game's private libraries; the game
# looks for it in <exe>/../lib/games/valdmora.
install(TARGETS valdmora_audio LIBRARY DESTINATION lib/games/valdmora)
# The compilers' version notes (.comment) are of no use in the installed game;
# Debian's own packaging strips them too.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/valdmora\")
  execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/games/valdmora/libvaldmora_audio.so\")")
# The game's asset search looks in <exe>/../share/valdmora/assets.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/valdmora/assets OPTIONAL)
install(FILES ${VALDMORA_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/valdmora/translations)
install(FILES ${_shot_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/valdmora/screenshots)

configure_file(${_pkg}/valdmora.desktop.in ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_pkg}/${VALDMORA_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VALDMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${_pkg}/icons/valdmora.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VALDMORA_APP_ID}.svg)
foreach(px 48 64 128 256)
  install(FILES ${_pkg}/icons/valdmora-${px}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps RENAME ${VALDMORA_APP_ID}.png)
endforeach()

# The copyright file, the changelog and the man page, compressed as Debian
# wants them (gzip -9n: no name or time stamp inside, the same bytes every build).
configure_file(${_pkg}/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
configure_file(${_pkg}/valdmora.6.in ${CMAKE_BINARY_DIR}/valdmora.6 @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_EXECUTABLE} -9nc ${_pkg}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${_pkg}/changelog VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/valdmora.6.gz
  COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_BINARY_DIR}/valdmora.6 > ${CMAKE_BINARY_DIR}/valdmora.6.gz
  DEPENDS ${CMAKE_BINARY_DIR}/valdmora.6 VERBATIM)
add_custom_target(valdmora_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/valdmora.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${VALDMORA_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/valdmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Redraws the committed icons (cmake --build … --target valdmora_icons).
add_executable(make_icons EXCLUDE_FROM_ALL ${_pkg}/icons/make_icons.cpp)
target_link_libraries(make_icons PRIVATE Qt6::Gui)
add_custom_target(valdmora_icons COMMAND make_icons ${_pkg}/icons VERBATIM)
# Retakes the committed screenshots (with -DVALDMORA_BUILD_TOOLS=ON).
if(TARGET render_sample)
  add_custom_target(valdmora_screenshots
    COMMAND bash ${_pkg}/screenshots/take.sh $<TARGET_FILE:render_sample> ${_pkg}/screenshots
    VERBATIM)
endif()

# --- Debian package: cpack -G DEB in the build folder ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valdmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Valdmora developers")
set(CPACK_PACKAGE_CONTACT "The Valdmora developers <valdmora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based strategy game of one night's struggle for a capital")
set(CPACK_PACKAGE_DESCRIPTION
  "Single-player turn-based strategy game: the government against the coup\nplotters over nine rounds on a city map of fourteen locations, with\nstrength cards, marches, attacks and influence. Text in Simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VALDMORA_HOMEPAGE})
# Every linked library (libc, libstdc++, Qt) with its version comes from
# dpkg-shlibdeps; the list below names only what the game loads at run time
# without linking it: the platform plugins, the GStreamer decoders (Vorbis,
# MP3) and a CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)

if(VALDMORA_BUILD_TESTS)
  add_test(NAME package
    COMMAND bash ${_pkg}/package_test.sh ${CMAKE_BINARY_DIR} ${VALDMORA_APP_ID} ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES LABELS package TIMEOUT 300
    ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/package;HOME=${CMAKE_BINARY_DIR}/test-home")
endif()
