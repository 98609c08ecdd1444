# Window tests of the Win32 player: the real window in the test process, driven with window
# messages, and the built player started as the launcher starts it; run under wine in a
# prefix and display of their own (a wine virtual desktop, so sizes and states are wine's
# alone).
add_executable(win32_player_test win32_player_test.cpp win32_player_reading_test.cpp)
target_link_libraries(win32_player_test PRIVATE vozzalino_win32 GTest::gtest_main)
add_dependencies(win32_player_test vozzalino)
# The shipped rebuses the scenarios shared with the Qt player read, beside the test program.
file(GLOB shipped_rebuses CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/vozzalini/*.txt)
foreach(rebus ${shipped_rebuses})
  get_filename_component(name ${rebus} NAME)
  configure_file(${rebus} ${CMAKE_CURRENT_BINARY_DIR}/samples/${name} COPYONLY)
endforeach()
if(VOZZALINI_WINE_TESTS)
  add_test(NAME win32_player_test
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32_player_run.sh
                   ${CMAKE_BINARY_DIR}/wine-win32-player
                   $<TARGET_FILE:win32_player_test> --player $<TARGET_FILE:vozzalino>)
  set_tests_properties(win32_player_test PROPERTIES TIMEOUT 300)
endif()
