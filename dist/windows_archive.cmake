# The ready-to-unzip archive of a Windows build: a folder vozzalini-1.0 with the launcher,
# the player, the rebus maker vozzalini-genera.exe with its words in parole/, the sample data
# folder, LEGGIMI.txt and the licence of the fonts the launcher carries, as users unzip it
# anywhere they can write.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(archive_name vozzalini-1.0-win64.zip)
else()
  set(archive_name vozzalini-1.0-win32.zip)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/LEGGIMI.txt DESTINATION ${VOZZALINI_INSTALL_DIR})
# Liberation Sans and Liberation Sans Narrow travel inside vozzalini.exe under their own
# licence (the GNU GPL version 2 with a font exception): its text goes with them, as Debian's
# fonts-liberation states it.
find_file(LIBERATION_COPYRIGHT copyright PATHS /usr/share/doc/fonts-liberation NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(GPL2_TEXT GPL-2 PATHS /usr/share/common-licenses NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
install(FILES ${LIBERATION_COPYRIGHT} DESTINATION ${VOZZALINI_INSTALL_DIR}
        RENAME LICENZA-CARATTERI.txt)
install(FILES ${GPL2_TEXT} DESTINATION ${VOZZALINI_INSTALL_DIR} RENAME GPL-2.txt)

set(staging ${CMAKE_BINARY_DIR}/archive)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/${archive_name}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${staging}/vozzalini-1.0
          --strip
  COMMAND ${CMAKE_COMMAND} -E chdir ${staging} ${CMAKE_COMMAND} -E tar cf
          ${CMAKE_BINARY_DIR}/${archive_name} --format=zip vozzalini-1.0
  DEPENDS vozzalini vozzalino vozzalini-genera sample_data ${CMAKE_BINARY_DIR}/rebus-pack/stamp
          ${CMAKE_CURRENT_LIST_DIR}/LEGGIMI.txt
          ${LIBERATION_COPYRIGHT} ${GPL2_TEXT}
  VERBATIM)
add_custom_target(windows_archive ALL DEPENDS ${CMAKE_BINARY_DIR}/${archive_name})
