# The Debian package: `cpack -G DEB` in a build configured with the prefix /usr (tools/package.sh).
# The game finds its installed instructions through the prefix it was built for, so the package
# lays its files out below that same prefix.
set(VOIDFARER_PACKAGE_MAINTAINER "Voidfarer developers <voidfarer@example.org>" CACHE STRING
  "The name and address the Debian package gives as its maintainer")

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
# Debian wants the manual page and the changelog compressed, which a plain install does not do.
set(CPACK_VOIDFARER_COMPRESSED_FILES
  "${CMAKE_INSTALL_MANDIR}/man6/voidfarer.6" "${VOIDFARER_PACKAGE_DOC_DIR}/changelog")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/CompressForDebian.cmake")

include(CPack)
