# What software centres list: a desktop entry that opens the game in a terminal, AppStream's
# metainfo, whose release is debian/changelog's latest, and the icon in the hicolor theme, drawn
# at build time from the page's own. Each is named by the game's id, packaging/appstream-id.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/appstream-id VOIDFARER_APPSTREAM_ID LIMIT_COUNT 1)
# The metainfo file is data about the game, under terms a software centre may merge and share.
set(VOIDFARER_METADATA_LICENCE "FSFAP")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/voidfarer.spec.in licence REGEX "^%global licence ")
string(REGEX REPLACE "^%global licence +" "" VOIDFARER_LICENCE "${licence}")

file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog latest REGEX "^ -- " LIMIT_COUNT 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([^)-]+)(-[^)]*)?\\)"
    OR NOT latest MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "debian/changelog's latest entry gives no version and date")
endif()
string(REGEX MATCH "\\(([^)-]+)" version "${heading}")
set(VOIDFARER_RELEASE_VERSION "${CMAKE_MATCH_1}")
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " date "${latest}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
  set(month "0${month}")
endif()
set(day "${CMAKE_MATCH_1}")
if(day LESS 10)
  set(day "0${day}")
endif()
set(VOIDFARER_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")

if(IS_ABSOLUTE "${VOIDFARER_GAMES_DIR}")
  set(VOIDFARER_FULL_GAMES_DIR "${VOIDFARER_GAMES_DIR}")
else()
  set(VOIDFARER_FULL_GAMES_DIR "${CMAKE_INSTALL_PREFIX}/${VOIDFARER_GAMES_DIR}")
endif()
set(desktop ${CMAKE_CURRENT_BINARY_DIR}/desktop)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/voidfarer.desktop.in
  ${desktop}/${VOIDFARER_APPSTREAM_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/voidfarer.metainfo.xml.in
  ${desktop}/${VOIDFARER_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${desktop}/${VOIDFARER_APPSTREAM_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${VOIDFARER_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/web/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VOIDFARER_APPSTREAM_ID}.svg)

# The sizes of the theme's folders that software centres and menus look in.
find_program(VOIDFARER_RSVG_CONVERT rsvg-convert)
if(VOIDFARER_RSVG_CONVERT)
  set(icons "")
  foreach(size IN ITEMS 16 32 48 64 128 256)
    set(icon ${desktop}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${VOIDFARER_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon}
        ${PROJECT_SOURCE_DIR}/web/icon.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/web/icon.svg
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${VOIDFARER_APPSTREAM_ID}.png)
  endforeach()
  # Drawn with the game, which is what an install builds (the README's --target voidfarer).
  add_custom_target(voidfarer_icons DEPENDS ${icons})
  add_dependencies(voidfarer voidfarer_icons)
else()
  message(STATUS "rsvg-convert not found: the icon is installed as SVG alone")
endif()
