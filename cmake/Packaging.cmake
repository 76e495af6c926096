# What `cmake --install` puts on a Linux desktop, and the Debian package that CPack makes of it
# (scripts/package.sh): the four programs, a desktop entry and an icon per window program,
# manual pages in section 1, and the package's copyright and changelog.
include(GNUInstallDirs)

# Installing (and so packaging) builds nothing itself: scripts/package.sh builds exactly the
# targets below, so a test program in the middle of a change cannot stop a package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VELMORA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS velmora-cli velmora-boxsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VELMORA_BUILD_UI)
  install(TARGETS velmora norvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  foreach(program velmora norvane)
    install(FILES ${VELMORA_PACKAGING_DIR}/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VELMORA_PACKAGING_DIR}/${program}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endforeach()
endif()

# Manual pages and the changelog go compressed, without a time stamp in the gzip header, so the
# same sources make the same package.
function(velmora_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

# The manual pages name the version of their program, filled in here; velmora-cli's also gets
# the table of every field from the tool's own catalogue, made by velmora-man-field-table.
set(compressed)
foreach(page velmora velmora-cli velmora-boxsim norvane)
  set(page_source ${CMAKE_BINARY_DIR}/packaging/${page}.1)
  if(page STREQUAL velmora-cli)
    set(page_versioned ${CMAKE_BINARY_DIR}/packaging/${page}.1.versioned)
    configure_file(${VELMORA_PACKAGING_DIR}/man/${page}.1.in ${page_versioned} @ONLY)
    add_custom_command(OUTPUT ${page_source}
      COMMAND velmora-man-field-table ${page_versioned} ${page_source}
      DEPENDS velmora-man-field-table ${page_versioned} VERBATIM)
  else()
    configure_file(${VELMORA_PACKAGING_DIR}/man/${page}.1.in ${page_source} @ONLY)
  endif()
  set(output ${CMAKE_BINARY_DIR}/packaging/${page}.1.gz)
  velmora_gzip(${page_source} ${output})
  list(APPEND compressed ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
velmora_gzip(${VELMORA_PACKAGING_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
list(APPEND compressed ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
add_custom_target(velmora_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${VELMORA_PACKAGING_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmora team <velmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator and video converter for encoder-modulator boxes")
# CPack keeps the lines as they are; lintian wants them within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Desktop tools for installers of HD encoder-modulator boxes (HDMI in;\n"
    "DVB-T, DVB-C or UDP/RTP out).\n"
    "\n"
    "velmora finds a box on a USB serial port, shows and writes its\n"
    "configuration, upgrades its firmware and keeps its schedule, clock, logo\n"
    "and logs; velmora-cli does the same from a shell. norvane converts video\n"
    "files into transport streams the boxes play, with ffmpeg. velmora-boxsim\n"
    "is a simulated box for trying the configurator without hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The converter runs ffmpeg as a program; no library tells dpkg-shlibdeps about it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS ffmpeg)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
