# Writes the RPM's spec from packaging/voidfarer.spec.in: the version from the project, the
# %changelog from debian/changelog, the one release history, and the game's id in software
# centres from packaging/appstream-id.
#   cmake -DSPEC=OUTPUT -P packaging/RpmSpec.cmake
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(STRINGS "${source}/CMakeLists.txt" project REGEX "^project\\([A-Za-z]+ VERSION ")
if(NOT project MATCHES "VERSION ([0-9.]+)")
  message(FATAL_ERROR "CMakeLists.txt gives no project version")
endif()
set(VERSION "${CMAKE_MATCH_1}")
file(STRINGS "${source}/packaging/appstream-id" APPSTREAM_ID LIMIT_COUNT 1)
include("${CMAKE_CURRENT_LIST_DIR}/RpmChangelog.cmake")
voidfarer_rpm_changelog("${source}/debian/changelog" 1 "${SPEC}.changelog")
file(READ "${SPEC}.changelog" CHANGELOG)
file(REMOVE "${SPEC}.changelog")
string(STRIP "${CHANGELOG}" CHANGELOG)
configure_file("${CMAKE_CURRENT_LIST_DIR}/voidfarer.spec.in" "${SPEC}" @ONLY)
