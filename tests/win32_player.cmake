# Window tests of the Win32 player: the real window in the test process, driven with window
# messages, and the built player started as the launcher starts it; run under wine in a
# prefix and display of their own (a wine virtual desktop, so sizes and states are wine's
# alone).
add_executable(win32_player_test win32_player_test.cpp)
target_link_libraries(win32_player_test PRIVATE vozzalino_win32 GTest::gtest_main)
add_dependencies(win32_player_test vozzalino)
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_player_test
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32_player_run.sh
                   ${CMAKE_BINARY_DIR}/wine-win32-player
                   $<TARGET_FILE:win32_player_test> --player $<TARGET_FILE:vozzalino>)
  set_tests_properties(win32_player_test PROPERTIES TIMEOUT 300)
endif()
