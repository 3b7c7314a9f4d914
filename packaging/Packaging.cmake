# The Debian package and the RPM: `cpack -G DEB` or `cpack -G RPM` in a build configured with the
# prefix /usr and each system's own layout (tools/package.sh). The game finds its installed
# instructions through the prefix it was built for, so the package lays its files out below that
# same prefix.
set(VOIDFARER_PACKAGE_MAINTAINER "Voidfarer developers <voidfarer@example.org>" CACHE STRING
  "The name and address the packages give as their maintainer and packager")

set(VOIDFARER_PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/voidfarer")
install(FILES packaging/copyright packaging/changelog DESTINATION ${VOIDFARER_PACKAGE_DOC_DIR})

set(CPACK_PACKAGE_NAME voidfarer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy game for the text console")
set(CPACK_PACKAGE_DESCRIPTION
  "Command the starship Valkoranth against a fleet of Zorathi warships that
has invaded a galaxy of 8 by 8 quadrants, and destroy every one of them
before the stardate in your orders. Hunt them with phasers and photon
torpedoes, guard the ship with its shields, and dock at starbases for
energy, torpedoes and repairs. Every game is a new galaxy, drawn from the
clock. The game needs a terminal of 80 by 24 characters.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VOIDFARER_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian wants the manual page and the changelog compressed, Fedora the manual page alone, which
# a plain install does not do.
set(VOIDFARER_MANUAL_PAGE "${CMAKE_INSTALL_MANDIR}/man6/voidfarer.6")
set(CPACK_VOIDFARER_COMPRESSED_FILES_DEB
  "${VOIDFARER_MANUAL_PAGE}" "${VOIDFARER_PACKAGE_DOC_DIR}/changelog")
set(CPACK_VOIDFARER_COMPRESSED_FILES_RPM "${VOIDFARER_MANUAL_PAGE}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/CompressPackagedFiles.cmake")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_SUMMARY "Turn-based space strategy game for the text console")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_LICENSE "LicenseRef-Proprietary")
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games")
set(CPACK_RPM_PACKAGE_VENDOR "Voidfarer developers")
# The installed game finds its instructions through the prefix it was built for.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The packager's name, and no build-id links: there is no debuginfo package for them to serve.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${VOIDFARER_PACKAGE_MAINTAINER}
%define _build_id_links none")
include(${CMAKE_CURRENT_LIST_DIR}/RpmChangelog.cmake)
voidfarer_rpm_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog ${CPACK_RPM_PACKAGE_RELEASE}
  ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
# The requirements are left to rpmbuild, which reads them from the binary.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
# The system's own packages own the manual's folders; the package owns only its own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  "${CMAKE_INSTALL_FULL_MANDIR}" "${CMAKE_INSTALL_FULL_MANDIR}/man6")
set(CPACK_RPM_USER_FILELIST
  "%doc ${CMAKE_INSTALL_PREFIX}/${VOIDFARER_PACKAGE_DOC_DIR}/changelog"
  "%license ${CMAKE_INSTALL_PREFIX}/${VOIDFARER_PACKAGE_DOC_DIR}/copyright")

include(CPack)
