# The Win32 window in the test process, under wine64 on the wine session's display.
add_executable(win32_window_test win32_window_test.cpp)
target_link_libraries(win32_window_test PRIVATE launcher_window test_support GTest::gtest_main
                                                program_manifest)
add_dependencies(win32_window_test recording_player)
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_window_test COMMAND win32_window_test)
  set_tests_properties(win32_window_test PROPERTIES TIMEOUT 180 FIXTURES_REQUIRED wine_prefix)
endif()

# The built programs under wine64 and openbox on a display of the test's own, read the way
# an assistive tool reads them.
add_executable(window_reader e2e/win32_window_reader.cpp)
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_end_to_end
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/win32_e2e.py
                   --tree ${VOZZALINI_TREE} --reader $<TARGET_FILE:window_reader>
                   --prefix ${CMAKE_BINARY_DIR}/e2e-wine-prefix --wine ${WINE64}
                   --wineserver ${WINESERVER})
  set_tests_properties(win32_end_to_end PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
