# Window tests of the Win32 player: the real window in the test process, driven with window
# messages, and the built player started as the launcher starts it; run under wine in a
# prefix and display of their own, in a wine desktop.
add_executable(win32_player_test win32_player_test.cpp win32_player_reading_test.cpp)
target_link_libraries(win32_player_test PRIVATE vozzalino_win32 test_main)
add_dependencies(win32_player_test vozzalino)
# The shipped rebuses the scenarios shared with the Qt player read, beside the test program.
file(GLOB shipped_rebuses CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/vozzalini/*.txt)
foreach(rebus ${shipped_rebuses})
  get_filename_component(name ${rebus} NAME)
  configure_file(${rebus} ${CMAKE_CURRENT_BINARY_DIR}/samples/${name} COPYONLY)
endforeach()
if(VOZZALINI_WINE_TESTS)
  vozzalini_wine_prefix(wine_player_prefix wine-player 1024x768)
  set_target_properties(win32_player_test PROPERTIES CROSSCOMPILING_EMULATOR
                                                     ${CMAKE_BINARY_DIR}/run-wine-player)
  # The built player, in the Windows form of its path (wine shows the root as Z:).
  vozzalini_wine_cases(win32_player_test wine_player_prefix
                       ENVIRONMENT VOZZALINO_EXE=Z:${VOZZALINI_TREE}/vozzalino.exe)
endif()
