# The Win32 window in the test process, under wine64 on the wine session's display.
add_executable(win32_window_test win32_window_test.cpp)
target_link_libraries(win32_window_test PRIVATE launcher_window test_support GTest::gtest_main
                                                program_manifest)
add_dependencies(win32_window_test recording_player)
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_window_test COMMAND win32_window_test)
  set_tests_properties(win32_window_test PROPERTIES TIMEOUT 180 FIXTURES_REQUIRED wine_prefix)
endif()
