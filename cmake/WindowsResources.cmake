# The resources a Windows window program carries: its icon (drawn by the project's own code
# into an .ico by a tool of the build machine), an application manifest (common controls 6,
# per-monitor DPI awareness, the Windows versions it was made for) and version information.
# velmora_windows_resources(TARGET target NAME Name VERSION major.minor DESCRIPTION "text"
#                           ICON_TOOL tool)
set(VELMORA_HOST_TOOLS "" CACHE PATH "Folder of the build machine's tools (velmora-icon-file)")

function(velmora_windows_resources)
  cmake_parse_arguments(RES "" "TARGET;NAME;VERSION;DESCRIPTION;ICON_TOOL" "" ${ARGN})
  string(REPLACE "." ";" parts ${RES_VERSION})
  list(GET parts 0 RES_VERSION_MAJOR)
  list(GET parts 1 RES_VERSION_MINOR)
  if(NOT VELMORA_HOST_TOOLS)
    message(FATAL_ERROR "The Windows window programs need the build machine's tools: configure "
                        "with -DVELMORA_HOST_TOOLS=<Linux build>/bin")
  endif()
  set(folder ${CMAKE_BINARY_DIR}/resources/${RES_TARGET})
  set(RES_ICON ${folder}/${RES_TARGET}.ico)
  set(RES_MANIFEST ${folder}/${RES_TARGET}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.manifest.in ${RES_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows/program.rc.in ${folder}/${RES_TARGET}.rc @ONLY)
  add_custom_command(OUTPUT ${RES_ICON}
    COMMAND ${VELMORA_HOST_TOOLS}/${RES_ICON_TOOL} ${RES_ICON}
    DEPENDS ${VELMORA_HOST_TOOLS}/${RES_ICON_TOOL}
    COMMENT "Drawing ${RES_TARGET}.ico")
  set_source_files_properties(${folder}/${RES_TARGET}.rc PROPERTIES
    OBJECT_DEPENDS "${RES_ICON};${RES_MANIFEST}")
  target_sources(${RES_TARGET} PRIVATE ${folder}/${RES_TARGET}.rc ${RES_ICON})
  # A window program: no console window opens with it.
  set_target_properties(${RES_TARGET} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
