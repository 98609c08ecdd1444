# The Win32 window in the test process, under wine64 on the wine session's display.
add_executable(win32_window_test win32_window_test.cpp support/win32_launcher_driver.cpp)
target_link_libraries(win32_window_test PRIVATE launcher_window test_support test_main
                                                program_manifest)
add_dependencies(win32_window_test recording_player)
if(VOZZALINI_WINE_TESTS)
  vozzalini_wine_cases(win32_window_test wine_prefix)

  # The window again on a screen of 144 pixels per inch, its captions and controls measured
  # there too: a prefix of its own set to that resolution, which wine reads as each program
  # starts.
  vozzalini_wine_prefix(wine_prefix_144dpi wine-144dpi)
  add_test(NAME wine_prefix_144dpi_set
           COMMAND ${CMAKE_BINARY_DIR}/run-wine-144dpi reg add "HKCU\\Control Panel\\Desktop"
                   /v LogPixels /t REG_DWORD /d 144 /f)
  set_tests_properties(wine_prefix_144dpi_set PROPERTIES FIXTURES_SETUP wine_prefix_144dpi
                       DEPENDS wine_prefix_144dpi_start TIMEOUT 60)
  add_test(NAME win32_window_144dpi
           COMMAND ${CMAKE_BINARY_DIR}/run-wine-144dpi $<TARGET_FILE:win32_window_test>
                   --gtest_filter=*OnAFinerScreen*:*EveryCaptionFits*:*EveryControlOfTheForm*)
  set_tests_properties(win32_window_144dpi PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED
                       wine_prefix_144dpi ENVIRONMENT VOZZALINI_TEST_PIXELS_PER_INCH=144)
endif()

# The built programs under wine64 and openbox on a display of the test's own, read the way
# an assistive tool reads them.
add_executable(window_reader e2e/win32_window_reader.cpp)
# Reads the texts as the programs hold them, in UTF-8.
target_link_libraries(window_reader PRIVATE program_manifest)
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_end_to_end
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/win32_e2e.py
                   --archive ${CMAKE_BINARY_DIR}/vozzalini-1.0-win64.zip --reader $<TARGET_FILE:window_reader>
                   --prefix ${CMAKE_BINARY_DIR}/e2e-wine-prefix --wine ${WINE64}
                   --wineserver ${WINESERVER})
  set_tests_properties(win32_end_to_end PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
                       ENVIRONMENT TMPDIR=${CMAKE_BINARY_DIR}/test-tmp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
endif()
