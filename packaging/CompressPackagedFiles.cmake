# Runs inside cpack on the staged tree, before the package is made: compresses each file that the
# package's system keeps compressed, at the highest level and without a time stamp, as lintian
# and rpmlint expect.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(relative IN LISTS CPACK_VOIDFARER_COMPRESSED_FILES_${CPACK_GENERATOR})
  set(path "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${relative}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${relative} is missing from the staged package")
  endif()
  execute_process(COMMAND "${GZIP_PROGRAM}" -9 -n -f "${path}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
