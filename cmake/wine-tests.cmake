# The 64-bit Windows tests run here under wine64, in a wine prefix inside the build folder.
# The 32-bit programs cannot run on these machines: their tests are built but not run.
set(VOZZALINI_WINE_TESTS OFF)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  # Debian's wine64 puts its loader and server outside PATH.
  find_program(WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
  find_program(WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)
  # A runner, run-<runner>, for programs in the prefix <runner>-prefix in the build folder,
  # and a fixture that makes the prefix first and ends its server when the run is over. With
  # a size, WIDTHxHEIGHT, the prefix's programs share a wine desktop of that size.
  function(vozzalini_wine_prefix fixture runner)
    set(WINE_PREFIX ${CMAKE_BINARY_DIR}/${runner}-prefix)
    set(WINE_DESKTOP "${ARGN}")
    set(WINDOWS_COLOURS ${PROJECT_SOURCE_DIR}/cmake/windows-colours.reg)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/run-wine.in ${CMAKE_BINARY_DIR}/run-${runner} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    add_test(NAME ${fixture}_start COMMAND ${CMAKE_BINARY_DIR}/run-${runner} --start)
    set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 180)
    add_test(NAME ${fixture}_end COMMAND ${CMAKE_BINARY_DIR}/run-${runner} --end)
    set_tests_properties(${fixture}_end PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60)
  endfunction()

  # Each case of a test program as an entry of its own, listed under wine when the tests
  # run (listing at build time would start wine in the build), in the fixture's prefix. The
  # cases of one prefix take turns: they share its display, where windows of two cases at
  # once would take each other's focus.
  # Further arguments are further properties of every entry.
  function(vozzalini_wine_cases target fixture)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 180 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED ${fixture}
                                    RESOURCE_LOCK ${fixture} ${ARGN})
  endfunction()

  vozzalini_wine_prefix(wine_prefix wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-wine)
  set(VOZZALINI_WINE_TESTS ON)
endif()
