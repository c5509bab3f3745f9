; The uninstaller's part of zelvar.nsi, which the installer writes beside
; Zelvar.exe as Uninstall.dat (hidden): Uninstall.exe (uninstall.cpp) runs a
; copy of it on its folder and waits for it, since NSIS's uninstaller on its
; own ends before it has done anything. Its exit status:
;   0  Zelvar removed
;   1  cancelled on the first page; nothing changed
;   2  refused, since Zelvar runs; nothing changed
;   3  failed: Zelvar.exe could not be removed, or Zelvar is not installed
;      in this folder; nothing changed
; With /S it removes Zelvar without questions and keeps the settings.
;
; An uninstaller removes only what belongs to its own folder: its files, and
; the Start menu's and the Startup folder's shortcuts and the uninstall entry
; only when they lead there. Uninstall.exe then takes itself away.

!insertmacro ZELVAR_FOLDER_FUNCTIONS "un."

; The path a shortcut leads to, or "" when it cannot be read, through the
; shell's IShellLinkW and IPersistFile (NSIS reads no shortcuts itself).
;   Push SHORTCUT
;   Call un.ShortcutTarget
;   Pop $0
Function un.ShortcutTarget
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    StrCpy $R3 ""
    System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, \
                  i 1, g '{000214F9-0000-0000-C000-000000000046}', *p .R1) i .R4"
    ${If} $R4 = 0
        System::Call "$R1->0(g '{0000010b-0000-0000-C000-000000000046}', *p .R2) i .R4"
        ${If} $R4 = 0
            ; IPersistFile::Load, then IShellLinkW::GetPath.
            System::Call "$R2->5(w R0, i 0) i .R4"
            ${If} $R4 = 0
                System::Call "$R1->3(w .R3, i ${NSIS_MAX_STRLEN}, p 0, i 0)"
            ${EndIf}
            System::Call "$R2->2()"
        ${EndIf}
        System::Call "$R1->2()"
    ${EndIf}
    StrCpy $R0 $R3
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

; Removes the shortcut on the stack when it leads to this folder's program.
Function un.RemoveOwnShortcut
    Exch $R0
    Push $0
    ${If} ${FileExists} $R0
        Push $R0
        Call un.ShortcutTarget
        Call un.LongPathName
        Pop $0
        ${If} $0 == "$INSTDIR\${PROGRAM_FILE}"
            Delete $R0
        ${EndIf}
    ${EndIf}
    Pop $0
    Pop $R0
FunctionEnd

Function un.onInit
    Push $INSTDIR
    Call un.LongPathName
    Pop $INSTDIR
FunctionEnd

Section "Uninstall"
    Push $INSTDIR
    Call un.WaitUntilProgramEnds

    ; Whether the uninstall entry is this folder's installation's.
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    Push $1
    Call un.LongPathName
    Pop $1
    StrCpy $2 "other"
    ${If} $1 == $INSTDIR
        StrCpy $2 "own"
    ${EndIf}
    ${IfNot} ${FileExists} "$INSTDIR\${PROGRAM_FILE}"
    ${AndIf} $2 != "own"
        MessageBox MB_OK|MB_ICONSTOP "Zelvar nie je nainštalovaný v priečinku $INSTDIR." /SD IDOK
        SetErrorLevel ${STATUS_FAILED}
        Abort
    ${EndIf}

    ; The settings are the user's: kept unless the user says otherwise,
    ; always under /S, and without a question while another folder holds
    ; the installation that they belong to.
    StrCpy $0 "keep"
    ${If} $2 == "own"
    ${OrIf} $1 == ""
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
            "Odstrániť aj nastavenia programu Zelvar (HKEY_CURRENT_USER\${SETTINGS_KEY})?" \
            /SD IDNO IDNO +2
        StrCpy $0 "remove"
    ${EndIf}

    ; The program first: while it is there, Zelvar stays installed and listed.
    Delete "$INSTDIR\${PROGRAM_FILE}"
    ${If} ${FileExists} "$INSTDIR\${PROGRAM_FILE}"
        MessageBox MB_OK|MB_ICONSTOP "Súbor $INSTDIR\${PROGRAM_FILE} sa nedá odstrániť." /SD IDOK
        SetErrorLevel ${STATUS_FAILED}
        Abort
    ${EndIf}
    Delete "$INSTDIR\${LICENSE_FILE}"
    Delete "$INSTDIR\${UNINSTALLER_DATA_FILE}"
    Push "$SMPROGRAMS\${SHORTCUT_FILE}"
    Call un.RemoveOwnShortcut
    Push "$SMSTARTUP\${SHORTCUT_FILE}"
    Call un.RemoveOwnShortcut
    ${If} $2 == "own"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    ${If} $0 == "remove"
        DeleteRegKey HKCU "${SETTINGS_KEY}"
    ${EndIf}
SectionEnd
