# The Windows build's tests run here under Wine, in a prefix of the build's own, made on first
# use; GoogleTest is built for Windows from the sources Debian ships with it, under its usual
# names, GTest::gtest and GTest::gtest_main.
find_program(VOIDFARER_WINE wine64 PATHS /usr/lib/wine REQUIRED)
find_program(VOIDFARER_WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(WINDOWS_GAME ${CMAKE_BINARY_DIR}/voidfarer${CMAKE_EXECUTABLE_SUFFIX})
foreach(wrapper wine voidfarer-wine)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${wrapper}.in ${CMAKE_BINARY_DIR}/${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine)

set(VOIDFARER_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest's sources, built for the Windows tests")
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(${VOIDFARER_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
