# Window tests of the Win32 player: the real window in the test process, driven with window
# messages, and the built player started as the launcher starts it; run under wine.
if(NOT TARGET GTest::gtest_main)
  # Built from Debian's sources with the cross compiler.
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
add_executable(win32_player_test ${CMAKE_CURRENT_LIST_DIR}/win32_player_test.cpp)
target_link_libraries(win32_player_test PRIVATE vozzalino_win32 GTest::gtest_main)
target_link_options(win32_player_test PRIVATE -static)
add_dependencies(win32_player_test vozzalino)
add_test(NAME win32_player_test
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/win32_player_run.sh
                 ${CMAKE_BINARY_DIR}/wine-win32-player
                 $<TARGET_FILE:win32_player_test> --player $<TARGET_FILE:vozzalino>)
set_tests_properties(win32_player_test PROPERTIES TIMEOUT 300)
