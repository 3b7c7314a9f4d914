# The licence and the players' release notes, for an install of its own. The packages' own tools
# install them where their systems keep them (debian/ and packaging/voidfarer.spec.in), and
# configure with -DVOIDFARER_INSTALL_DOCS=OFF.
option(VOIDFARER_INSTALL_DOCS "Install LICENSE and NEWS in share/doc/voidfarer" ON)
if(VOIDFARER_INSTALL_DOCS)
  install(FILES LICENSE NEWS DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/voidfarer)
endif()
