# A Windows program of the installation: main.cpp and its resource script <name>.rc (which
# takes the program's icon from dist/), the manifest every program carries, and its place
# beside the others in the ready installation and under the install prefix.
function(vozzalini_windows_program name library)
  add_executable(${name} WIN32 main.cpp ${name}.rc $<TARGET_OBJECTS:program_manifest>)
  set_source_files_properties(${name}.rc PROPERTIES OBJECT_DEPENDS
                              ${PROJECT_SOURCE_DIR}/dist/vozzalini.ico)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/dist)
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VOZZALINI_TREE})
  install(TARGETS ${name} RUNTIME DESTINATION ${VOZZALINI_INSTALL_DIR})
endfunction()
