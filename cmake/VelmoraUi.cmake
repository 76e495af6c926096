# The configurator's windows (velmora_ui) and the velmora program; the only part of the
# configurator that links wxWidgets.

add_library(velmora_ui STATIC
  ${CMAKE_SOURCE_DIR}/src/app/CLumoxIfaceApp.cpp
  ${CMAKE_SOURCE_DIR}/src/app/CLumoxIfaceDlg.cpp
  ${CMAKE_SOURCE_DIR}/src/app/CLumoxIfaceDlgConnection.cpp
  ${CMAKE_SOURCE_DIR}/src/app/CLumoxIfaceDlgLayout.cpp
  ${CMAKE_SOURCE_DIR}/src/app/DemoBox.cpp
  ${CMAKE_SOURCE_DIR}/src/app/ProgramIcon.cpp
  ${CMAKE_SOURCE_DIR}/src/app/WindowPicture.cpp
  ${CMAKE_SOURCE_DIR}/src/app/WindowTransferHost.cpp
  ${CMAKE_SOURCE_DIR}/src/service/YearFirstDatePicker.cpp
  ${CMAKE_SOURCE_DIR}/src/page/IndicatorText.cpp
  ${CMAKE_SOURCE_DIR}/src/page/CSetting.cpp
  ${CMAKE_SOURCE_DIR}/src/page/CSettingControls.cpp
  ${CMAKE_SOURCE_DIR}/src/page/DrawnScrollBars.cpp
  ${CMAKE_SOURCE_DIR}/src/service/CInfo.cpp
  ${CMAKE_SOURCE_DIR}/src/service/PictureControl.cpp
  ${CMAKE_SOURCE_DIR}/src/service/CRTC.cpp
  ${CMAKE_SOURCE_DIR}/src/service/StripArt.cpp
  ${CMAKE_SOURCE_DIR}/src/service/WxNotices.cpp
)
if(WIN32)
  target_sources(velmora_ui PRIVATE ${CMAKE_SOURCE_DIR}/src/app/Win32DemoPlugSignals.cpp)
else()
  target_sources(velmora_ui PRIVATE ${CMAKE_SOURCE_DIR}/src/app/PosixDemoPlugSignals.cpp)
endif()
target_link_libraries(velmora_ui PUBLIC velmora_core velmora_sim wx_toolkit)

add_executable(velmora ${CMAKE_SOURCE_DIR}/src/app/VelmoraMain.cpp)
target_link_libraries(velmora PRIVATE velmora_ui)

# On Windows the program carries its icon, manifest and version; the icon file is drawn by a
# tool of the build machine.
if(WIN32)
  velmora_windows_resources(TARGET velmora NAME Configurator VERSION ${PROJECT_VERSION}
    DESCRIPTION "Velmora, the configurator of the encoder-modulator boxes"
    ICON_TOOL velmora-icon-file)
else()
  add_executable(velmora-icon-file ${CMAKE_SOURCE_DIR}/src/app/IconFileMain.cpp)
  target_link_libraries(velmora-icon-file PRIVATE velmora_ui)
endif()
