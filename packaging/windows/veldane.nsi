; The Windows installer (NSIS, built by scripts/windows/installer.sh from the zip's folder):
; the game in the user's own programs folder (no administrator needed), a Start-menu entry,
; and an uninstaller, listed in Windows' installed programs. Uninstalling removes the game
; and never the player's saves and settings in %APPDATA%\veldane.
; Defines from the command line: VERSION, STAGE (the folder to install), OUTFILE, ICON.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

Name "VELDANE"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\VELDANE"
InstallDirRegKey HKCU "Software\VELDANE" "InstallDir"
RequestExecutionLevel user
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "VELDANE"
VIAddVersionKey /LANG=1033 "FileDescription" "VELDANE installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "The VELDANE developers"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDANE"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "VELDANE"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\VELDANE" "InstallDir" "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\VELDANE"
  CreateShortcut "$SMPROGRAMS\VELDANE\VELDANE.lnk" "$INSTDIR\veldane.exe"
  CreateShortcut "$SMPROGRAMS\VELDANE\Uninstall VELDANE.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "VELDANE"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The VELDANE developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veldane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; The installed files only, by name (a folder chosen by the player may hold others).
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\VELDANE\VELDANE.lnk"
  Delete "$SMPROGRAMS\VELDANE\Uninstall VELDANE.lnk"
  RMDir "$SMPROGRAMS\VELDANE"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\VELDANE"
SectionEnd
