# Finishes the site folder once its files are built: the build's name, after the files' contents,
# in version.js for the page and in the service worker; a gzipped copy beside each file for the
# static hosts that serve them; and nothing else.
#   cmake -DSITE_DIR=... -DTEMPLATE=sw.js.in -DFILES=a,b,... -P FinishSite.cmake
cmake_policy(SET CMP0057 NEW)
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(listed "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 whole "${contents}")
string(SUBSTRING ${whole} 0 16 SITE_VERSION)
set(SITE_FILES "${listed}, 'version.js'")
file(WRITE ${SITE_DIR}/version.js
  "// The build of the page and the game, which each kept game records.\n"
  "export const BUILD = '${SITE_VERSION}';\n")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
foreach(file ${FILES} sw.js version.js)
  execute_process(COMMAND gzip -9 -n -k -f ${SITE_DIR}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endforeach()
# A file an earlier build left, one the page no longer has, must not be served or shipped.
set(kept sw.js sw.js.gz version.js version.js.gz)
foreach(file ${FILES})
  list(APPEND kept ${file} ${file}.gz)
endforeach()
file(GLOB present RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
foreach(file ${present})
  if(NOT file IN_LIST kept)
    file(REMOVE_RECURSE ${SITE_DIR}/${file})
  endif()
endforeach()
