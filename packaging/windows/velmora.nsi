; The Windows setup program, velmora-setup-<version>.exe, made by scripts/package-windows.sh,
; which passes:
;   VERSION        the programs' version, e.g. 5.1
;   FILE_VERSION   the same in four numbers, as the version resource needs them
;   STAGE          the folder of the stripped programs, ffmpeg.exe, velmora.ico, LICENSE.txt
;                  (the programs' licence, CRLF lines) and licenses\ (every licence text that
;                  goes into the install folder)
;   OUT_FILE       the setup program to write
;   WITH_BOXSIM    defined when the build has velmora-boxsim.exe
; Installs for all users under Program Files, or with /CurrentUser (or the choice on its page)
; for the user alone under the user's own programs folder, without administrator rights. The
; user's own files live in %LOCALAPPDATA%\Velmora, which neither the setup program nor the
; uninstaller ever touches.
;
; The uninstaller that Windows and deployment tools start is the one in the install folder,
; run in place (_?=) so that whoever started it can wait for it to end. A running program
; cannot remove its own file, so a copy of it in the temporary folder removes uninstall.exe and
; the emptied folder once it has ended.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Velmora"
!define PUBLISHER "Velmora team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define UNINSTALLER "uninstall.exe"
; The Start-menu entries' names.
!define LINK_VELMORA "Velmora"
!define LINK_DEMO "Velmora (demo with a simulated box)"
!define LINK_NORVANE "Norvane"
; The file type that "Open with" offers Norvane for.
!define NORVANE_PROGID "Velmora.Norvane.Video"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; An upgrade goes where the older version of the same kind of install is.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; The uninstaller finds its kind of install from where it lies.
!define MULTIUSER_NOUNINSTALL
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUT_FILE}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"

!define MUI_ICON "${STAGE}\velmora.ico"
!define MUI_UNICON "${STAGE}\velmora.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The video file types of "Open with", as the Linux desktop entry's: their extensions, each
; given to the macro named.
!macro VideoTypes MACRO
  !insertmacro ${MACRO} ".mp4"
  !insertmacro ${MACRO} ".m4v"
  !insertmacro ${MACRO} ".mov"
  !insertmacro ${MACRO} ".3gp"
  !insertmacro ${MACRO} ".mkv"
  !insertmacro ${MACRO} ".webm"
  !insertmacro ${MACRO} ".avi"
  !insertmacro ${MACRO} ".mpg"
  !insertmacro ${MACRO} ".mpeg"
  !insertmacro ${MACRO} ".ts"
  !insertmacro ${MACRO} ".mts"
  !insertmacro ${MACRO} ".m2ts"
  !insertmacro ${MACRO} ".flv"
  !insertmacro ${MACRO} ".ogv"
!macroend
!macro OfferNorvane EXT
  WriteRegNone SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${NORVANE_PROGID}"
  WriteRegStr SHCTX "Software\Classes\Applications\norvane.exe\SupportedTypes" "${EXT}" ""
!macroend
; Only Norvane's entry: the type's key goes too when nothing else was left in it.
!macro WithdrawNorvane EXT
  DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${NORVANE_PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}"
!macroend
; Explorer reads the file types again.
!macro TypesChanged
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; The licence texts that go into licenses\ of the install folder, each given to the macro.
!macro Licenses MACRO
  !insertmacro ${MACRO} "LICENSE.txt"
  !insertmacro ${MACRO} "ffmpeg-LICENSE.txt"
  !insertmacro ${MACRO} "ffmpeg-COPYING.GPLv2.txt"
  !insertmacro ${MACRO} "ffmpeg-copyright.txt"
  !insertmacro ${MACRO} "ffmpeg-SOURCES.txt"
  !insertmacro ${MACRO} "x264-COPYING.txt"
  !insertmacro ${MACRO} "x264-copyright.txt"
  !insertmacro ${MACRO} "wxWidgets-copyright.txt"
!macroend
!macro InstallLicense NAME
  File "${STAGE}\licenses\${NAME}"
!macroend
!macro RemoveLicense NAME
  Delete "$INSTDIR\licenses\${NAME}"
!macroend

Function .onInit
  ; The registry as 64-bit programs see it, before the install mode reads where an older
  ; version went.
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLEANUP" $1
  ${IfNot} ${Errors}
    Call un.RemoveLeftUninstaller
    Quit
  ${EndIf}
  ; An install for all users is the one whose folder the machine's uninstall key names.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Run from the temporary folder by an uninstaller that ran in place: waits for it to end (ten
; seconds at most), then removes it and the folder it leaves empty.
Function un.RemoveLeftUninstaller
  StrCpy $1 0
  ${Do}
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ${OrIf} $1 >= 200
      ${Break}
    ${EndIf}
    Sleep 50
    IntOp $1 $1 + 1
  ${Loop}
  RMDir "$INSTDIR\licenses"
  RMDir "$INSTDIR"
  Delete /REBOOTOK "$EXEPATH"
FunctionEnd

Section "Programs" SectionPrograms
  SetOutPath "$INSTDIR"
  File "${STAGE}\velmora.exe"
  File "${STAGE}\velmora-cli.exe"
  File "${STAGE}\norvane.exe"
  File "${STAGE}\ffmpeg.exe"
!ifdef WITH_BOXSIM
  File "${STAGE}\velmora-boxsim.exe"
!else
  ; An older version that had it must not leave it behind without an uninstaller that knows it.
  Delete "$INSTDIR\velmora-boxsim.exe"
!endif
  SetOutPath "$INSTDIR\licenses"
  !insertmacro Licenses InstallLicense
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The links start the programs in their own folder, which holds no firmware\ folder, so they
  ; work in %LOCALAPPDATA%\Velmora.
  CreateShortCut "$SMPROGRAMS\${LINK_VELMORA}.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
  CreateShortCut "$SMPROGRAMS\${LINK_DEMO}.lnk" "$INSTDIR\velmora.exe" "--demo" "$INSTDIR\velmora.exe" 0
  CreateShortCut "$SMPROGRAMS\${LINK_NORVANE}.lnk" "$INSTDIR\norvane.exe" "" "$INSTDIR\norvane.exe" 0

  ; "Open with": Norvane with the file as its source.
  WriteRegStr SHCTX "Software\Classes\${NORVANE_PROGID}" "" "Video file"
  WriteRegStr SHCTX "Software\Classes\${NORVANE_PROGID}" "FriendlyTypeName" "Video file"
  WriteRegStr SHCTX "Software\Classes\${NORVANE_PROGID}\DefaultIcon" "" "$INSTDIR\norvane.exe,0"
  WriteRegStr SHCTX "Software\Classes\${NORVANE_PROGID}\shell\open" "FriendlyAppName" "Norvane"
  WriteRegStr SHCTX "Software\Classes\${NORVANE_PROGID}\shell\open\command" "" '"$INSTDIR\norvane.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\norvane.exe" "FriendlyAppName" "Norvane"
  WriteRegStr SHCTX "Software\Classes\Applications\norvane.exe\shell\open\command" "" '"$INSTDIR\norvane.exe" "%1"'
  !insertmacro VideoTypes OfferNorvane
  !insertmacro TypesChanged

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SectionPrograms} $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the section above installed: a folder still holding anything else stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\${LINK_VELMORA}.lnk"
  Delete "$SMPROGRAMS\${LINK_DEMO}.lnk"
  Delete "$SMPROGRAMS\${LINK_NORVANE}.lnk"
  !insertmacro VideoTypes WithdrawNorvane
  DeleteRegKey SHCTX "Software\Classes\${NORVANE_PROGID}"
  DeleteRegKey SHCTX "Software\Classes\Applications\norvane.exe"
  !insertmacro TypesChanged
  Delete "$INSTDIR\velmora.exe"
  Delete "$INSTDIR\velmora-cli.exe"
  Delete "$INSTDIR\norvane.exe"
  Delete "$INSTDIR\ffmpeg.exe"
!ifdef WITH_BOXSIM
  Delete "$INSTDIR\velmora-boxsim.exe"
!endif
  !insertmacro Licenses RemoveLicense
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\${UNINSTALLER}"
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ; Run in place: the copy in the temporary folder takes over once this process has ended.
    GetTempFileName $0
    CopyFiles /SILENT "$EXEPATH" "$0"
    Exec '"$0" /CLEANUP _?=$INSTDIR'
  ${Else}
    RMDir "$INSTDIR"
  ${EndIf}
  ; Last, so that the key going away tells that the rest has gone.
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
