# The game installed as a desktop program and run as a player would: `cmake --install` of the
# build tree BUILD into a prefix under WORK, the files a desktop needs where it looks for them, and
# the installed executable run headless from another folder, with its content found from where it
# is installed, not from the build or source tree. WORK is removed when the check ends.
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch folder> -P installed_run.cmake
foreach(var BUILD SOURCE WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")

# A failure says what went wrong and leaves no installed copy behind.
macro(fail text)
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "${text}")
endmacro()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" --strip
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  fail("cmake --install failed (${code}):\n${out}\n${err}")
endif()

foreach(file bin/trickster share/applications/trickster.desktop share/icons/hicolor/scalable/apps/trickster.svg
             share/icons/hicolor/48x48/apps/trickster.png share/icons/hicolor/256x256/apps/trickster.png
             share/trickster/content/UI/GameUI.json share/trickster/content/StageLevel/Level_1.json
             share/trickster/content/Desktop/Help.json)
  if(NOT EXISTS "${prefix}/${file}")
    fail("not installed: ${file}")
  endif()
endforeach()
file(READ "${prefix}/share/applications/trickster.desktop" desktop)
foreach(line "Type=Application" "Exec=trickster" "Icon=trickster" "Categories=Game;")
  string(FIND "${desktop}" "\n${line}" at)
  if(at LESS 0)
    fail("the .desktop file has no line ${line}:\n${desktop}")
  endif()
endforeach()

# Nothing of the build tree may be needed: no library path into it.
find_program(READELF readelf)
if(READELF)
  execute_process(COMMAND "${READELF}" -d "${prefix}/bin/trickster" OUTPUT_VARIABLE dynamic)
  string(FIND "${dynamic}" "${BUILD}" at)
  if(NOT at LESS 0)
    fail("the installed executable still looks for libraries in the build tree:\n${dynamic}")
  endif()
endif()

# From a folder with no content in sight, a level played to its win by the bot.
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${prefix}/bin/trickster" --headless --autoplay 1 --data-dir "${WORK}/data"
                WORKING_DIRECTORY "${WORK}/elsewhere"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "1 passed, 0 failed")
  fail("the installed game did not win level 1 (${code}):\n${out}\n${err}")
endif()
file(READ "${WORK}/data/game.log" log)
string(FIND "${log}" "Content from ${prefix}/share/trickster/content" at)
if(at LESS 0)
  fail("the installed game did not take its installed content:\n${log}")
endif()
string(FIND "${log}" "${SOURCE}/content" at)
if(NOT at LESS 0)
  fail("the installed game read the source tree's content:\n${log}")
endif()
message(STATUS "installed into ${prefix}, run from ${WORK}/elsewhere: level 1 won with the installed content")
file(REMOVE_RECURSE "${WORK}")
