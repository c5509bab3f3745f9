; What the installer (zelvar.nsi) and its uninstaller (uninstaller.nsh) share:
; the names of what an installation holds, the exit statuses, the version
; block and the checks around a Zelvar.exe that runs.

!include "LogicLib.nsh"

!define PROGRAM_FILE "Zelvar.exe"
!define UNINSTALLER_FILE "Uninstall.exe"
!define UNINSTALLER_DATA_FILE "Uninstall.dat"
!define LICENSE_FILE "LICENSE.txt"
!define SHORTCUT_FILE "Zelvar.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvar"
!define SETTINGS_KEY "software\Zelvar"

; Exit statuses beside NSIS's own 0 (done) and 1 (cancelled by the user).
; Both mean that nothing has changed.
!define STATUS_REFUSED 2
!define STATUS_FAILED 3

; The version block, in Slovak as the program's.
!macro ZELVAR_VERSION_BLOCK DESCRIPTION ORIGINAL_FILE
    VIProductVersion "${ZELVAR_VERSION_QUAD}"
    VIFileVersion "${ZELVAR_VERSION_QUAD}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductName" "Zelvar"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductVersion" "${ZELVAR_VERSION}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "FileVersion" "${ZELVAR_VERSION}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "CompanyName" "${ZELVAR_VERSION_COMPANY}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "LegalCopyright" "${ZELVAR_VERSION_COPYRIGHT}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "Comments" "${ZELVAR_VERSION_COMMENTS}"
    VIAddVersionKey /LANG=${LANG_SLOVAK} "OriginalFilename" "${ORIGINAL_FILE}"
!macroend

!macro ZELVAR_FOLDER_FUNCTIONS PREFIX

; A Zelvar.exe that runs (from the Startup folder, in the tray) can be
; neither replaced nor removed. Left alone, NSIS would go on without it and
; report success; instead the user is asked to end it, and under /S the
; installation or the removal stops before it changes anything.
;   Push FOLDER
;   Call WaitUntilProgramEnds
Function ${PREFIX}WaitUntilProgramEnds
    Exch $R0
    Push $0
  check:
    IfFileExists "$R0\${PROGRAM_FILE}" 0 done
    ClearErrors
    FileOpen $0 "$R0\${PROGRAM_FILE}" a
    IfErrors running
    FileClose $0
    Goto done
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Zelvar práve beží. Ukončite ho (tlačidlom Koniec alebo v ponuke jeho ikony) a skúste to znova." \
        /SD IDCANCEL IDRETRY check
    SetErrorLevel ${STATUS_REFUSED}
    Abort
  done:
    Pop $0
    Pop $R0
FunctionEnd

; A path as Windows names it in full: the same folder spelled with its
; short 8.3 names is the same installation (a case of its own NSIS's string
; comparisons ignore). A path that is not there stays as it is spelled.
;   Push PATH
;   Call LongPathName
;   Pop $0
Function ${PREFIX}LongPathName
    Exch $R0
    Push $R1
    Push $R2
    System::Call "kernel32::GetLongPathNameW(w R0, w .R1, i ${NSIS_MAX_STRLEN}) i .R2"
    ${If} $R2 > 0
    ${AndIf} $R2 < ${NSIS_MAX_STRLEN}
        StrCpy $R0 $R1
    ${EndIf}
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

!macroend
