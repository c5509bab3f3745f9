; The installer of Zelvar for Windows, made by the build with makensis
; (packaging/windows/CMakeLists.txt). It installs for the current user only,
; so that nobody needs an administrator:
;   Zelvar.exe and Uninstall.exe into $LOCALAPPDATA\Programs\Zelvar,
;   a shortcut in the user's Start menu,
;   optionally a shortcut in the user's Startup folder,
;   the uninstall entry under HKCU\...\Uninstall\Zelvar.
;
; Its command line, beside NSIS's own /S (no questions) and /D=FOLDER (last):
;   /STARTUP     chooses "Spúšťať Zelvar pri štarte Windows"
;   /NOSTARTUP   leaves it out
; Without either, the choice of an earlier installation stands (off at the first).
;
; The build's data (version, maker, icon) come from the generated header
; that ZELVAR_INSTALLER_DATA names, the program from ZELVAR_PROGRAM, and the
; installer is written to ZELVAR_OUTFILE.

; x86-64 and Unicode, as Zelvar.exe: the Slovak texts need Unicode, and a
; 64-bit installer needs no 32-bit Windows layer (nor Wine's).
Unicode true
Target amd64-unicode
!include "${ZELVAR_INSTALLER_DATA}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define PROGRAM_FILE "Zelvar.exe"
!define UNINSTALLER_FILE "Uninstall.exe"
!define SHORTCUT_FILE "Zelvar.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvar"
!define SETTINGS_KEY "software\Zelvar"

Name "Zelvar"
OutFile "${ZELVAR_OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Zelvar"
; A new installation goes where the last one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
ShowInstDetails hide
ShowUninstDetails hide
BrandingText "Zelvar ${ZELVAR_VERSION}"

!define MUI_ICON "${ZELVAR_ICON}"
!define MUI_UNICON "${ZELVAR_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_FILE}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Slovak"

; The installer's own version block, in Slovak as the program's.
VIProductVersion "${ZELVAR_VERSION_QUAD}"
VIFileVersion "${ZELVAR_VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductName" "Zelvar"
VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductVersion" "${ZELVAR_VERSION}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "FileDescription" "Inštalátor programu Zelvar"
VIAddVersionKey /LANG=${LANG_SLOVAK} "FileVersion" "${ZELVAR_VERSION}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "CompanyName" "${ZELVAR_VERSION_COMPANY}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "LegalCopyright" "${ZELVAR_VERSION_COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "Comments" "${ZELVAR_VERSION_COMMENTS}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "OriginalFilename" "${ZELVAR_OUTFILE_NAME}"

; A Zelvar.exe that runs (from the Startup folder, in the tray) can be
; neither replaced nor removed. Left alone, NSIS would go on without it and
; report success; instead the user is asked to end it, and under /S the
; installation or the removal stops before it changes anything (exit
; status 2).
!macro WAIT_UNTIL_PROGRAM_ENDS PREFIX
Function ${PREFIX}WaitUntilProgramEnds
  check:
    IfFileExists "$INSTDIR\${PROGRAM_FILE}" 0 done
    ClearErrors
    FileOpen $0 "$INSTDIR\${PROGRAM_FILE}" a
    IfErrors running
    FileClose $0
    Goto done
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Zelvar práve beží. Ukončite ho (tlačidlom Koniec alebo v ponuke jeho ikony) a skúste to znova." \
        /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Abort
  done:
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_PROGRAM_ENDS ""
!insertmacro WAIT_UNTIL_PROGRAM_ENDS "un."

Section "Zelvar" SectionProgram
    SectionIn RO
    Call WaitUntilProgramEnds
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${ZELVAR_PROGRAM}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER_FILE}"
    CreateShortcut "$SMPROGRAMS\${SHORTCUT_FILE}" "$INSTDIR\${PROGRAM_FILE}"
SectionEnd

Section /o "Spúšťať Zelvar pri štarte Windows" SectionStartup
    CreateShortcut "$SMSTARTUP\${SHORTCUT_FILE}" "$INSTDIR\${PROGRAM_FILE}"
SectionEnd

; Last, so that the size counts every file.
Section "-Registration"
    ; An earlier installation's Startup shortcut goes when the task is left out now.
    ${IfNot} ${SectionIsSelected} ${SectionStartup}
        Delete "$SMSTARTUP\${SHORTCUT_FILE}"
    ${EndIf}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zelvar"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${ZELVAR_VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${ZELVAR_PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${ZELVAR_WEB_ADDRESS}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM_FILE}",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_FILE}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_FILE}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Windows shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
    ${If} ${FileExists} "$SMSTARTUP\${SHORTCUT_FILE}"
        !insertmacro SelectSection ${SectionStartup}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/STARTUP" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionStartup}
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/NOSTARTUP" $1
    ${IfNot} ${Errors}
        !insertmacro UnselectSection ${SectionStartup}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Call un.WaitUntilProgramEnds
    ; The settings are the user's: kept unless the user says otherwise, and
    ; always under /S.
    StrCpy $0 "keep"
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
        "Odstrániť aj nastavenia programu Zelvar (HKEY_CURRENT_USER\${SETTINGS_KEY})?" \
        /SD IDNO IDNO +2
    StrCpy $0 "remove"

    Delete "$INSTDIR\${PROGRAM_FILE}"
    Delete "$SMPROGRAMS\${SHORTCUT_FILE}"
    Delete "$SMSTARTUP\${SHORTCUT_FILE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $0 == "remove"
        DeleteRegKey HKCU "${SETTINGS_KEY}"
    ${EndIf}
    Delete "$INSTDIR\${UNINSTALLER_FILE}"
    ; Only when empty: never what the user put there.
    RMDir "$INSTDIR"
SectionEnd
