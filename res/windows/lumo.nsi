; The Windows installer of Lumo, made by scripts/windows-game.sh with
;   makensis -DVERSION=<x.y.z.w> -DSOURCE=<portable folder> -DICON=<lumo.ico>
;            -DFILELIST=<uninstall-files.nsh> -DOUTFILE=<setup.exe> lumo.nsi
; SOURCE is the portable folder: lumo.exe with its DLLs and plugins, the
; licences and the note on Qt's source. FILELIST deletes each of those files
; by name.
;
; The game goes into <Program Files>\Lumo\bin. A game in a folder named bin
; is an installed game wherever that folder is, so it keeps the player's
; settings and results in %APPDATA%\lumo, also where the player could write
; the program's folder. The uninstaller takes away what it put down and
; nothing of the player's: the results stay in %APPDATA%\lumo.
;
; /S installs (and, given to the uninstaller, uninstalls) without a window;
; /D=<folder>, last on the command line, installs elsewhere.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumo"

Name "Lumo"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Lumo"
InstallDirRegKey HKLM "Software\Lumo" "InstallDir"
BrandingText "Lumo ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "Lumo"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Lumo lamp puzzle setup"
VIAddVersionKey "CompanyName" "Lumo developers"
VIAddVersionKey "LegalCopyright" "Lumo: MIT licence. Qt: LGPLv3."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\lumo.exe"

!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Lumo"
  SetOutPath "$INSTDIR"
  File "${SOURCE}/LICENSE.txt"
  File /r "${SOURCE}/licenses"
  SetOutPath "$INSTDIR\bin"
  File "${SOURCE}/*.exe"
  File "${SOURCE}/*.dll"
  File /r "${SOURCE}/platforms"
  File /r "${SOURCE}/styles"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Lumo.lnk" "$INSTDIR\bin\lumo.exe"

  WriteRegStr HKLM "Software\Lumo" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lumo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Lumo developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\lumo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Each file by name: an uninstaller that removed whole folders would take
; along whatever else a player kept there.
Section "Uninstall"
  Delete "$SMPROGRAMS\Lumo.lnk"
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\bin\platforms"
  RMDir "$INSTDIR\bin\styles"
  RMDir "$INSTDIR\bin"
  RMDir "$INSTDIR\licenses"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Lumo"
SectionEnd
