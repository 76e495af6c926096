; The Windows setup program, velmora-setup-<version>.exe, made by scripts/package-windows.sh,
; which passes:
;   VERSION        the programs' version, e.g. 5.1
;   FILE_VERSION   the same in four numbers, as the version resource needs them
;   STAGE          the folder of the stripped programs and of license.txt (CRLF lines)
;   OUT_FILE       the setup program to write
;   WITH_BOXSIM    defined when the build has velmora-boxsim.exe
; Installs for all users under Program Files. The user's own files live in
; %LOCALAPPDATA%\Velmora, which neither the setup program nor the uninstaller ever touches.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh

!define PRODUCT "Velmora"
!define PUBLISHER "Velmora team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define UNINSTALLER "uninstall.exe"
; The Start-menu entries' names.
!define LINK_VELMORA "Velmora"
!define LINK_DEMO "Velmora (demo with a simulated box)"
!define LINK_NORVANE "Norvane"

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the older version is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\license.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The Start menu and the registry of all users, seen as 64-bit programs see them.
!macro AllUsers64
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro AllUsers64
FunctionEnd

Function un.onInit
  !insertmacro AllUsers64
FunctionEnd

Section "Programs" SectionPrograms
  SetOutPath "$INSTDIR"
  File "${STAGE}\velmora.exe"
  File "${STAGE}\velmora-cli.exe"
  File "${STAGE}\norvane.exe"
!ifdef WITH_BOXSIM
  File "${STAGE}\velmora-boxsim.exe"
!else
  ; An older version that had it must not leave it behind without an uninstaller that knows it.
  Delete "$INSTDIR\velmora-boxsim.exe"
!endif
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The links start the programs in their own folder, which holds no firmware\ folder, so they
  ; work in %LOCALAPPDATA%\Velmora.
  CreateShortCut "$SMPROGRAMS\${LINK_VELMORA}.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
  CreateShortCut "$SMPROGRAMS\${LINK_DEMO}.lnk" "$INSTDIR\velmora.exe" "--demo" "$INSTDIR\velmora.exe" 0
  CreateShortCut "$SMPROGRAMS\${LINK_NORVANE}.lnk" "$INSTDIR\norvane.exe" "" "$INSTDIR\norvane.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SectionPrograms} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the section above installed: a folder still holding anything else stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\${LINK_VELMORA}.lnk"
  Delete "$SMPROGRAMS\${LINK_DEMO}.lnk"
  Delete "$SMPROGRAMS\${LINK_NORVANE}.lnk"
  Delete "$INSTDIR\velmora.exe"
  Delete "$INSTDIR\velmora-cli.exe"
  Delete "$INSTDIR\norvane.exe"
!ifdef WITH_BOXSIM
  Delete "$INSTDIR\velmora-boxsim.exe"
!endif
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  ; Last, so that the key going away tells that the rest has gone.
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
