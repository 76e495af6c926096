# What the Windows cross build needs beyond the toolchain file: wxWidgets built for mingw-w64
# (scripts/build-wx-windows.sh), the header-only libraries and GoogleTest taken from the build
# machine's sources, and the window programs' resources.
if(VELMORA_BUILD_UI)
  if(NOT wxWidgets_CONFIG_EXECUTABLE)
    message(FATAL_ERROR "The window programs need wxWidgets built for Windows, which Debian does "
                        "not package for mingw-w64: run scripts/build-wx-windows.sh and configure "
                        "with -DwxWidgets_CONFIG_EXECUTABLE=<the folder it prints>/bin/wx-config, "
                        "or with -DVELMORA_BUILD_UI=OFF")
  endif()
  # The toolkit's own libraries lie outside the cross compiler's root, where the search for
  # them would otherwise look.
  get_filename_component(velmora_wx_prefix ${wxWidgets_CONFIG_EXECUTABLE} DIRECTORY)
  get_filename_component(velmora_wx_prefix ${velmora_wx_prefix} DIRECTORY)
  list(APPEND CMAKE_FIND_ROOT_PATH ${velmora_wx_prefix})
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
endif()

# The headers of nlohmann-json and CLI11 serve any compiler, but the packages' own targets name
# /usr/include, where the build machine's C library headers would shadow mingw's. Only the two
# library folders are offered to the cross compiler.
set(velmora_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${velmora_host_headers})
foreach(folder nlohmann CLI)
  file(CREATE_LINK /usr/include/${folder} ${velmora_host_headers}/${folder} SYMBOLIC)
endforeach()
foreach(package nlohmann_json CLI11)
  add_library(${package}::${package} INTERFACE IMPORTED)
  set_target_properties(${package}::${package} PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${velmora_host_headers}
    INTERFACE_INCLUDE_DIRECTORIES ${velmora_host_headers})
  set(${package}_DIR /usr/share/cmake/${package} CACHE PATH "" FORCE)
endforeach()

# GoogleTest compiled by the cross compiler from the sources Debian ships (libgtest-dev).
macro(velmora_find_gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endmacro()
