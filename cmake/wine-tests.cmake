# The 64-bit Windows tests run here under wine64, in a wine prefix inside the build folder.
# The 32-bit programs cannot run on these machines: their tests are built but not run.
set(VOZZALINI_WINE_TESTS OFF)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  # Debian's wine64 puts its loader and server outside PATH.
  find_program(WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
  find_program(WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/run-wine.in ${CMAKE_BINARY_DIR}/run-wine @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-wine)
  set(VOZZALINI_WINE_TESTS ON)

  # Every test needs the prefix made first, and its server ended when the run is over.
  add_test(NAME wine_prefix_start COMMAND ${CMAKE_BINARY_DIR}/run-wine --start)
  set_tests_properties(wine_prefix_start PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 180)
  add_test(NAME wine_prefix_end COMMAND ${CMAKE_BINARY_DIR}/run-wine --end)
  set_tests_properties(wine_prefix_end PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT 60)
endif()
