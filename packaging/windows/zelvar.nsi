; The installer of Zelvar for Windows, made by the build with makensis
; (packaging/windows/CMakeLists.txt). It installs for the current user only,
; so that nobody needs an administrator:
;   Zelvar.exe, LICENSE.txt, Uninstall.exe (uninstall.cpp) and the
;     uninstaller that it runs, Uninstall.dat (uninstaller.nsh), into
;     $LOCALAPPDATA\Programs\Zelvar,
;   a shortcut in the user's Start menu,
;   optionally a shortcut in the user's Startup folder,
;   the uninstall entry under HKCU\...\Uninstall\Zelvar.
;
; Its command line, beside NSIS's own /S (no questions) and /D=FOLDER (last):
;   /STARTUP     chooses "Spúšťať Zelvar pri štarte Windows"
;   /NOSTARTUP   leaves it out
; Without either, the choice of an earlier installation stands (off at the first).
;
; A user has one installation. The uninstall entry tells where an earlier
; one is: without /D the installer installs there again; into another
; folder, it moves the installation, removing the earlier folder's files and
; shortcuts before it installs (the settings stay). It ends with 0 when it
; installed, 1 when the user cancelled, 2 when it refused because Zelvar
; runs in either folder and 3 when the earlier folder's Zelvar.exe could not
; be removed; but for 0 nothing has changed.
;
; The build's data (version, maker, icon, licence, uninstaller) come from the
; generated header that ZELVAR_INSTALLER_DATA names, the program from
; ZELVAR_PROGRAM, and the installer is written to ZELVAR_OUTFILE.

; x86-64 and Unicode, as Zelvar.exe: the Slovak texts need Unicode, and a
; 64-bit installer needs no 32-bit Windows layer (nor Wine's).
Unicode true
Target amd64-unicode
!include "${ZELVAR_INSTALLER_DATA}"
!include "common.nsh"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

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
!insertmacro MUI_PAGE_LICENSE "${ZELVAR_LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

; The page's own "Prebieha odinštalovanie z:" needs a second line in the
; room NSIS gives it beside the folder, and shows only its first word.
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Odinštalovať z:"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Slovak"

!insertmacro ZELVAR_VERSION_BLOCK "Inštalátor programu Zelvar" "${ZELVAR_OUTFILE_NAME}"
!insertmacro ZELVAR_FOLDER_FUNCTIONS ""

; Where the earlier installation is, as its uninstall entry says, when that
; is another folder than this one's; else "".
Var EarlierFolder

Function FindEarlierFolder
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    Push $0
    Call LongPathName
    Pop $EarlierFolder
    Push $INSTDIR
    Call LongPathName
    Pop $0
    ${If} $EarlierFolder == $0
        StrCpy $EarlierFolder ""
    ${EndIf}
FunctionEnd

; The earlier folder's program files and the shortcuts to them go before
; anything is installed, so that one installation is left; the shortcuts
; are made again for the new folder. The program goes first: while it is
; there, nothing else is touched.
Function RemoveEarlierInstallation
    Delete "$EarlierFolder\${PROGRAM_FILE}"
    ${If} ${FileExists} "$EarlierFolder\${PROGRAM_FILE}"
        MessageBox MB_OK|MB_ICONSTOP \
            "Súbor $EarlierFolder\${PROGRAM_FILE} sa nedá odstrániť." /SD IDOK
        SetErrorLevel ${STATUS_FAILED}
        Abort
    ${EndIf}
    Delete "$EarlierFolder\${LICENSE_FILE}"
    Delete "$EarlierFolder\${UNINSTALLER_FILE}"
    Delete "$EarlierFolder\${UNINSTALLER_DATA_FILE}"
    Delete "$SMPROGRAMS\${SHORTCUT_FILE}"
    Delete "$SMSTARTUP\${SHORTCUT_FILE}"
    ; Only when empty: never what the user put there.
    RMDir "$EarlierFolder"
FunctionEnd

Section "Zelvar" SectionProgram
    SectionIn RO
    Call FindEarlierFolder
    Push $INSTDIR
    Call WaitUntilProgramEnds
    ${If} $EarlierFolder != ""
        Push $EarlierFolder
        Call WaitUntilProgramEnds
        Call RemoveEarlierInstallation
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${ZELVAR_PROGRAM}"
    File "/oname=${LICENSE_FILE}" "${ZELVAR_LICENSE}"
    File "/oname=${UNINSTALLER_FILE}" "${ZELVAR_UNINSTALLER}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER_DATA_FILE}"
    SetFileAttributes "$INSTDIR\${UNINSTALLER_DATA_FILE}" HIDDEN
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

!include "uninstaller.nsh"
