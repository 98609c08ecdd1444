# Run at install time: writes the desktop entry with Exec pointing at the launcher where this
# installation put it, which is only known once the prefix is final.
#
# Expects DESKTOP_ENTRY_TEMPLATE, DESKTOP_ENTRY_WORK_DIR and LAUNCHER_DIR (absolute, or relative
# to CMAKE_INSTALL_PREFIX).

# Quotes a program path for an Exec key: reserved characters call for double quotes, inside
# which ", `, $ and \ take a backslash; then the key file's own escaping doubles every
# backslash, and "%" is doubled so it is not read as a field code.
function(quote_exec_path path out)
  set(value "${path}")
  if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "`" "\\`" value "${value}")
    string(REPLACE "$" "\\$" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(IS_ABSOLUTE "${LAUNCHER_DIR}")
  set(launcher "${LAUNCHER_DIR}/vozzalini.exe")
else()
  set(launcher "${CMAKE_INSTALL_PREFIX}/${LAUNCHER_DIR}/vozzalini.exe")
endif()
quote_exec_path("${launcher}" VOZZALINI_EXEC)

configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${DESKTOP_ENTRY_WORK_DIR}/vozzalini.desktop" @ONLY)
file(INSTALL "${DESKTOP_ENTRY_WORK_DIR}/vozzalini.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
