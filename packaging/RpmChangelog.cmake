# The RPM's %changelog, written from the one changelog the project keeps, in Debian's form, each
# entry of the upstream version, Debian's revision left out, and the RPM's release:
#   voidfarer (1.0-1) unstable; urgency=medium      * Tue Dec 22 2026 NAME <ADDRESS> - 1.0-1
#     * A change,                              ->   - A change,
#       carried on.                                   carried on.
#    -- NAME <ADDRESS>  Tue, 22 Dec 2026 08:00:00 +0000
function(voidfarer_rpm_changelog debian_changelog release output)
  file(STRINGS "${debian_changelog}" lines)
  set(written "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
      string(REGEX REPLACE "-[^-]*$" "" version "${CMAKE_MATCH_1}")
      set(changes "")
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND changes "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
      string(APPEND changes "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      string(APPEND written "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} "
        "${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${version}-${release}\n${changes}\n")
    endif()
  endforeach()
  file(WRITE "${output}" "${written}")
endfunction()
