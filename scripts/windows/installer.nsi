; Korvan's Windows installer. scripts/pack-windows fills in @VERSION@, @OUTFILE@ and
; @PROGRAM@ and adds the functions installFiles and un.removeFiles, written from the staged
; package: the uninstaller removes what the package brought and nothing else.
Target amd64-unicode ; a 64-bit program, and Wine without 32-bit support runs it
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

; Where the game's own setup names its folder: the 32-bit view first, where the game writes.
!define GAME_KEY "Software\Cavedog\TA"
!define GAME_VALUE "Dir"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvan"
; In the data directory, which the game folder's cleaner leaves alone.
!define UNINSTALLER "Korvan\Uninstall Korvan.exe"
!define SHORTCUT "$SMPROGRAMS\Korvan (TA).lnk"
!define DEFAULT_DIR "C:\Cavedog\TA"

Name "Korvan (TA)"
OutFile "@OUTFILE@"
InstallDir "${DEFAULT_DIR}"
BrandingText "Korvan @VERSION@"

!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(dirText)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE checkGameFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString dirText ${LANG_ENGLISH} "Korvan is installed into the folder of the game, the one that holds totala.exe. Setup has looked for it where the game names it; choose another folder if that is not the one."
LangString dirText ${LANG_GERMAN} "Korvan wird in den Ordner des Spiels installiert, den mit der totala.exe. Das Setup hat ihn dort gesucht, wo das Spiel ihn angibt; wählen Sie einen anderen Ordner, wenn es nicht dieser ist."
LangString noGame ${LANG_ENGLISH} "There is no totala.exe in $INSTDIR. Korvan works only in the folder of the game.$\r$\n$\r$\nInstall it there all the same?"
LangString setupIn ${LANG_ENGLISH} "A setup is laid into the game folder: releases' files are in the game's folders, and game files may be parked in Korvan's data directory. To put the game folder back first, start Korvan and choose $\"Revert to Cavedog Settings$\".$\r$\n$\r$\nRemove Korvan all the same? The journal and the releases stay, and a Korvan installed again puts everything back."
LangString setupIn ${LANG_GERMAN} "Im Spielordner ist eine Zusammenstellung eingerichtet: Dateien von Releases liegen in den Ordnern des Spiels, und Dateien des Spiels sind womöglich in Korvans Datenordner geparkt. Um den Spielordner zuerst wiederherzustellen, starten Sie Korvan und wählen Sie $\"Zurück zu den Cavedog-Einstellungen$\".$\r$\n$\r$\nKorvan trotzdem entfernen? Das Protokoll und die Releases bleiben, und ein erneut installiertes Korvan stellt alles wieder her."
LangString noGame ${LANG_GERMAN} "In $INSTDIR liegt keine totala.exe. Korvan arbeitet nur im Ordner des Spiels.$\r$\n$\r$\nTrotzdem dort installieren?"

Function .onInit
    ${If} $INSTDIR != "${DEFAULT_DIR}"
        Return ; /D= named the folder
    ${EndIf}
    SetRegView 32
    ReadRegStr $0 HKLM "${GAME_KEY}" "${GAME_VALUE}"
    ${If} $0 == ""
        ReadRegStr $0 HKCU "${GAME_KEY}" "${GAME_VALUE}"
    ${EndIf}
    SetRegView 64
    ${If} $0 == ""
        ReadRegStr $0 HKLM "${GAME_KEY}" "${GAME_VALUE}"
    ${EndIf}
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Function checkGameFolder
    ${IfNot} ${FileExists} "$INSTDIR\totala.exe"
        MessageBox MB_YESNO|MB_ICONQUESTION "$(noGame)" /SD IDYES IDYES +2
        Abort
    ${EndIf}
FunctionEnd

Section "Korvan"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    Call installFiles
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    SetOutPath "$INSTDIR" ; the shortcut starts the program in the game folder
    CreateShortcut "${SHORTCUT}" "$INSTDIR\@PROGRAM@"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Korvan (TA)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "@VERSION@"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\@PROGRAM@"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext all
    ${GetParent} "$INSTDIR" $INSTDIR ; the uninstaller lives in the data directory
    ; A journal that undoes nothing is "MKDIRS", "MOVES": 15 bytes.
    ClearErrors
    FileOpen $0 "$INSTDIR\Korvan\KVN-Changes\Internal.txt" r
    ${IfNot} ${Errors}
        FileSeek $0 0 END $1
        FileClose $0
        ${If} $1 > 15
            MessageBox MB_YESNO|MB_ICONEXCLAMATION "$(setupIn)" /SD IDYES IDYES +2
            Abort
        ${EndIf}
    ${EndIf}
FunctionEnd

; Releases, the selection, the journal, the conflict rules and the game's files parked in the
; data directory are no files of the package: they stay, and so do the folders that hold them.
Section "Uninstall"
    SetShellVarContext all
    Call un.removeFiles
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR\Korvan"
    Delete "${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
