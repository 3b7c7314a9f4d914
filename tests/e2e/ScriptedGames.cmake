# One CTest test for each scripted game in this folder, named PREFIX and the script's name, played
# by play.py with PYTHON against GAME. A table of cases gives one test for each case, named
# PREFIX, the table's name and the case's. PLAYER, when given, is the command's words between
# PYTHON and GAME, in place of play.py; it is called as play.py is, with the script and the case.
function(add_scripted_games prefix python game)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" PLAYER)
  set(player ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/play.py)
  if(arg_PLAYER)
    set(player ${arg_PLAYER})
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.play)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    # The cases are read here, so a script's edit must configure the tests anew.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(STRINGS ${script} cases REGEX "^@case ")
    if(cases)
      foreach(case ${cases})
        string(REGEX REPLACE "^@case " "" case "${case}")
        add_test(NAME ${prefix}${name}_${case}
          COMMAND ${python} ${player} ${game} ${script} ${case})
      endforeach()
    else()
      add_test(NAME ${prefix}${name} COMMAND ${python} ${player} ${game} ${script})
    endif()
  endforeach()
endfunction()
