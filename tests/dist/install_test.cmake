# Installs the build under a fresh prefix with a blank and an accent in it, and checks the
# layout: launcher, player and data folder side by side, a desktop entry that starts the
# launcher where it was put, the icons, and a desktop entry and AppStream metadata that
# their own validators accept.
# Run with -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder>.
set(prefix "${WORK_DIR}/install test/è")
file(REMOVE_RECURSE "${WORK_DIR}/install test")
# The install lists what it wrote in the build folder, which is how users uninstall; their
# own install's list is put back afterwards.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(COPY_FILE "${manifest}" "${WORK_DIR}/install_manifest.before")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(EXISTS "${WORK_DIR}/install_manifest.before")
  file(RENAME "${WORK_DIR}/install_manifest.before" "${manifest}")
else()
  file(REMOVE "${manifest}")
endif()
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(dir "${prefix}/lib/vozzalini")
set(share "${prefix}/share")
set(items "${dir}/vozzalini.exe" "${dir}/vozzalino.exe" "${dir}/vozzalini/vozzalino_0001.txt"
          "${dir}/vozzalini/vozzalino_0012.txt" "${share}/icons/hicolor/scalable/apps/vozzalini.svg"
          "${share}/metainfo/org.example.vozzalini.metainfo.xml")
foreach(size 16 32 48 64 128 256)
  list(APPEND items "${share}/icons/hicolor/${size}x${size}/apps/vozzalini.png")
endforeach()
foreach(item IN LISTS items)
  if(NOT EXISTS "${item}")
    message(FATAL_ERROR "missing from the installation: ${item}")
  endif()
endforeach()
# The data folder holds the hand-written rebuses and the generated pack after them, and the
# installed vozzalini-genera, which finds its word lists from where it was put, has nothing
# to say about it.
file(GLOB shipped "${dir}/vozzalini/*")
list(LENGTH shipped shipped_count)
if(NOT shipped_count EQUAL SHIPPED)
  message(FATAL_ERROR "the installed data folder holds ${shipped_count} rebuses, not ${SHIPPED}")
endif()
foreach(list common_words.txt phrases.txt answers.txt offensive_words.txt vulgar_phrases.txt
             marked_senses.txt examples.txt)
  if(NOT EXISTS "${share}/vozzalini/parole/${list}")
    message(FATAL_ERROR "missing from the installation: ${share}/vozzalini/parole/${list}")
  endif()
endforeach()
execute_process(COMMAND "${prefix}/bin/vozzalini-genera" --controlla "${dir}/vozzalini"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT said STREQUAL "")
  message(FATAL_ERROR "vozzalini-genera --controlla on the installed folder said:\n${said}")
endif()
# New rebuses for a folder of one's own, from the installed word lists. The shipped pack
# holds what these words give at its quality; a folder of the hand-written rebuses has room.
set(own "${WORK_DIR}/own")
file(REMOVE_RECURSE "${own}")
file(GLOB hand_written "${dir}/vozzalini/vozzalino_00[01][0-9].txt")
list(FILTER hand_written EXCLUDE REGEX "vozzalino_00(00|1[6-9])\\.txt$")
file(COPY ${hand_written} DESTINATION "${own}")
execute_process(COMMAND "${prefix}/bin/vozzalini-genera" --quanti 2 --seme 5 "${own}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT EXISTS "${own}/vozzalino_0017.txt" OR EXISTS "${own}/vozzalino_0018.txt")
  message(FATAL_ERROR "the installed vozzalini-genera did not add two rebuses:\n${said}")
endif()

# Each PNG is of the size its folder names.
foreach(size 16 32 48 64 128 256)
  file(READ "${share}/icons/hicolor/${size}x${size}/apps/vozzalini.png" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

file(READ "${prefix}/share/applications/vozzalini.desktop" entry)
string(FIND "${entry}" "Exec=\"${dir}/vozzalini.exe\"\n" exec_at)
if(exec_at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not start ${dir}/vozzalini.exe:\n${entry}")
endif()
# The launcher's window class, as the end-to-end run reads it, ties its window to the entry.
string(FIND "${entry}" "\nStartupWMClass=Vozzalini 1.0\n" class_at)
if(class_at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not name the window's class:\n${entry}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${share}/applications/vozzalini.desktop"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate refuses the installed entry:\n${said}")
endif()
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                        "${share}/metainfo/org.example.vozzalini.metainfo.xml"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "appstreamcli refuses the installed metadata:\n${said}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}/install test")
