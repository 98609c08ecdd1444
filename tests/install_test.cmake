# Installs the build under a fresh prefix with a blank and an accent in it, and checks the
# layout: launcher, player and data folder side by side, and a desktop entry that starts
# the launcher where it was put.
# Run with -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder>.
set(prefix "${WORK_DIR}/install test/è")
file(REMOVE_RECURSE "${WORK_DIR}/install test")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(dir "${prefix}/lib/vozzalini")
foreach(item vozzalini.exe vozzalino.exe vozzalini/vozzalino_0001.txt vozzalini/vozzalino_0012.txt
             ../../share/icons/hicolor/32x32/apps/vozzalini.png)
  if(NOT EXISTS "${dir}/${item}")
    message(FATAL_ERROR "missing from the installation: ${item}")
  endif()
endforeach()

file(READ "${prefix}/share/applications/vozzalini.desktop" entry)
string(FIND "${entry}" "Exec=\"${dir}/vozzalini.exe\"\n" exec_at)
if(exec_at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not start ${dir}/vozzalini.exe:\n${entry}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}/install test")
