# The resources linked into voidfarer.exe, compiled by MinGW-w64's windres: the icon, drawn from
# the page's own at build time, the version and description, and the application manifest.
enable_language(RC)
find_program(VOIDFARER_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VOIDFARER_ICOTOOL icotool REQUIRED)

set(VOIDFARER_DESCRIPTION "Voidfarer, a turn-based space strategy game for the text console")
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part IN ITEMS PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    list(APPEND version_parts 0)
  else()
    list(APPEND version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_parts "," VOIDFARER_VERSION_COMMAS)
list(JOIN version_parts "." VOIDFARER_VERSION_DOTS)

set(resources ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(VOIDFARER_ICON ${resources}/voidfarer.ico)
set(VOIDFARER_MANIFEST ${resources}/voidfarer.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/voidfarer.manifest.in ${VOIDFARER_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/voidfarer.rc.in ${resources}/voidfarer.rc @ONLY)

# The sizes Windows asks of a program's icon; the largest is kept as PNG inside the icon file.
set(sizes 16 24 32 48 64)
set(draw "")
foreach(size IN LISTS sizes ITEMS 256)
  list(APPEND draw COMMAND ${VOIDFARER_RSVG_CONVERT} --width ${size} --height ${size}
    --output ${resources}/icon-${size}.png ${PROJECT_SOURCE_DIR}/web/icon.svg)
endforeach()
list(TRANSFORM sizes PREPEND ${resources}/icon- OUTPUT_VARIABLE small)
list(TRANSFORM small APPEND .png)
add_custom_command(OUTPUT ${VOIDFARER_ICON}
  ${draw}
  COMMAND ${VOIDFARER_ICOTOOL} --create --output ${VOIDFARER_ICON} ${small}
    --raw ${resources}/icon-256.png
  DEPENDS ${PROJECT_SOURCE_DIR}/web/icon.svg
  COMMENT "Drawing the program's icon from web/icon.svg"
  VERBATIM)
set_source_files_properties(${resources}/voidfarer.rc PROPERTIES
  OBJECT_DEPENDS "${VOIDFARER_ICON};${VOIDFARER_MANIFEST}")
# The icon is a source too, so that the target runs the command that draws it.
target_sources(voidfarer PRIVATE ${resources}/voidfarer.rc ${VOIDFARER_ICON})
