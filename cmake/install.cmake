# Where Tessarine's files live around the program.
#
# In the build tree the help book and the image set are copied to help/ and
# tnImages/ beside the tessarine executable, where the programs look first.
# `cmake --install` lays out the usual prefix: bin/tessarine with the window
# program in libexec/tessarine, the help book in share/tessarine/help
# (compiled into the window as its second place to look), the image set in
# share/tessarine/tnImages (found from each program's folder), the desktop
# entry, the MIME type of ".tne" files and the icons in the hicolor theme, for
# the program and for its documents.
#
# Included from the top-level CMakeLists.txt after src/, so that the targets
# it installs and configures exist.
include(GNUInstallDirs)

set(tessarine_resources ${CMAKE_SOURCE_DIR}/resources)
set(tessarine_help_subdir tessarine/help)

# --- the program's data beside the built program ---

# Copies the folder source to <name>/ beside the tessarine executable, where
# the built program looks first, whenever a file in it changes. The copy
# starts from an empty folder so that a file removed from the source does not
# linger in the build tree.
function(tessarine_copy_beside_program name source)
  file(GLOB files CONFIGURE_DEPENDS ${source}/*)
  # Read from the property rather than $<TARGET_FILE_DIR:tessarine>, which
  # would make the copy depend on the program that depends on the copy.
  get_target_property(program_dir tessarine RUNTIME_OUTPUT_DIRECTORY)
  set(copy ${program_dir}/${name})
  set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${copy}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Copying ${name} beside tessarine")
  add_custom_target(copy_${name} ALL DEPENDS ${stamp})
  add_dependencies(tessarine copy_${name})
endfunction()

tessarine_copy_beside_program(help ${tessarine_resources}/help)
tessarine_copy_beside_program(tnImages ${tessarine_resources}/tnImages)

if(TARGET tn_editor)
  target_compile_definitions(tn_editor PRIVATE
    TESSARINE_HELP_DIR_INSTALLED="${CMAKE_INSTALL_FULL_DATADIR}/${tessarine_help_subdir}")
endif()
# tessarine finds tessarine-window beside itself in the build tree, and by
# this path from its own folder where installed, wherever the prefix is.
set(tessarine_window_dir ${CMAKE_INSTALL_LIBEXECDIR}/tessarine)
file(RELATIVE_PATH tessarine_window_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tessarine)
target_compile_definitions(tn_app PRIVATE TESSARINE_WINDOW_FROM_BIN="${tessarine_window_from_bin}")
# Both programs find the image set by these paths from their own folders.
set(tessarine_data_dir ${CMAKE_INSTALL_DATADIR}/tessarine)
file(RELATIVE_PATH tessarine_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tessarine)
file(RELATIVE_PATH tessarine_data_from_window ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tessarine
     ${CMAKE_INSTALL_FULL_DATADIR}/tessarine)
target_compile_definitions(tn_app PRIVATE
  TESSARINE_DATA_FROM_BIN="${tessarine_data_from_bin}"
  TESSARINE_DATA_FROM_WINDOW="${tessarine_data_from_window}")

# --- the installed layout ---

install(TARGETS tessarine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tessarine-window)
  install(TARGETS tessarine-window RUNTIME DESTINATION ${tessarine_window_dir})
endif()
install(DIRECTORY ${tessarine_resources}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${tessarine_help_subdir})
install(DIRECTORY ${tessarine_resources}/tnImages/ DESTINATION ${tessarine_data_dir}/tnImages)
install(FILES ${tessarine_resources}/linux/tessarine.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tessarine_resources}/linux/tessarine-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tessarine.xml)

# The icon sizes are those drawn by scripts/make_icon.py: one tessarine-<n>.png
# each. Documents (.tne files) show the program's icon.
set(tessarine_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
file(GLOB tessarine_icons CONFIGURE_DEPENDS ${tessarine_resources}/icons/tessarine-*.png)
foreach(icon IN LISTS tessarine_icons)
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size "${icon}")
  install(FILES ${icon} DESTINATION ${tessarine_icon_dir}/${size}x${size}/apps
          RENAME tessarine.png)
  install(FILES ${icon} DESTINATION ${tessarine_icon_dir}/${size}x${size}/mimetypes
          RENAME application-x-tessarine.png)
endforeach()
install(FILES ${tessarine_resources}/icons/tessarine.svg
        DESTINATION ${tessarine_icon_dir}/scalable/apps)

# The layout test installs this build into a scratch prefix; it lives here
# because it checks exactly the rules above (Linux's prefix).
if(NOT WIN32)
  add_test(NAME install_layout
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check_layout.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
endif()
