# A source file NAME_windows.cpp takes the place of NAME.cpp (GTK's or
# POSIX's side) on Windows; elsewhere the _windows files are left out.
# sources_var names the list of sources to choose from, changed in place.
function(choose_platform_sources sources_var)
  set(sources ${${sources_var}})
  if(WIN32)
    set(windows_sources ${sources})
    list(FILTER windows_sources INCLUDE REGEX "_windows\\.cpp$")
    foreach(windows_source ${windows_sources})
      string(REGEX REPLACE "_windows\\.cpp$" ".cpp" other_source ${windows_source})
      list(REMOVE_ITEM sources ${other_source})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
