<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>&quot;use&quot; or &quot;keep&quot; expected</source>
        <translation>„use“ oder „keep“ erwartet</translation>
    </message>
    <message>
        <source>Total Conversions</source>
        <translation>Komplettumbauten</translation>
    </message>
    <message>
        <source>AIs</source>
        <translation>KIs</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Völker</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Total Conversion</source>
        <translation>Komplettumbau</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Volk</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Modifikation</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>total conversion</source>
        <translation>Komplettumbau</translation>
    </message>
    <message>
        <source>Avaliable Total Conversions:</source>
        <translation>Verfügbare Komplettumbauten:</translation>
    </message>
    <message>
        <source>(Rename Selected XXX)</source>
        <translation>(Auswahl umbenennen)</translation>
    </message>
    <message>
        <source>View This TC&apos;s Files</source>
        <translation>Dateien dieses TC ansehen</translation>
    </message>
    <message>
        <source>Remove This TC</source>
        <translation>Diesen TC entfernen</translation>
    </message>
    <message>
        <source>Add New TC</source>
        <translation>Neuen TC hinzufügen</translation>
    </message>
    <message>
        <source>Help with TCs</source>
        <translation>Hilfe zu TCs</translation>
    </message>
    <message>
        <source>Available Total Conversions:</source>
        <translation>Verfügbare Komplettumbauten:</translation>
    </message>
    <message>
        <source>Available AIs:</source>
        <translation>Verfügbare KIs:</translation>
    </message>
    <message>
        <source>Available Races:</source>
        <translation>Verfügbare Völker:</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Verfügbare Mods:</translation>
    </message>
    <message>
        <source>Available Maps:</source>
        <translation>Verfügbare Karten:</translation>
    </message>
    <message>
        <source>Available Units:</source>
        <translation>Verfügbare Einheiten:</translation>
    </message>
    <message>
        <source>(Rename This Total Conversion)</source>
        <translation>(Diesen Komplettumbau umbenennen)</translation>
    </message>
    <message>
        <source>(Rename This AI)</source>
        <translation>(Diese KI umbenennen)</translation>
    </message>
    <message>
        <source>(Rename This Race)</source>
        <translation>(Dieses Volk umbenennen)</translation>
    </message>
    <message>
        <source>(Rename This Modification)</source>
        <translation>(Diese Modifikation umbenennen)</translation>
    </message>
    <message>
        <source>(Rename This Map)</source>
        <translation>(Diese Karte umbenennen)</translation>
    </message>
    <message>
        <source>(Rename This Unit)</source>
        <translation>(Diese Einheit umbenennen)</translation>
    </message>
    <message>
        <source>View This AI&apos;s Files</source>
        <translation>Dateien dieser KI ansehen</translation>
    </message>
    <message>
        <source>View This Race&apos;s Files</source>
        <translation>Dateien dieses Volks ansehen</translation>
    </message>
    <message>
        <source>View This Mod&apos;s Files</source>
        <translation>Dateien dieser Mod ansehen</translation>
    </message>
    <message>
        <source>View This Map&apos;s Files</source>
        <translation>Dateien dieser Karte ansehen</translation>
    </message>
    <message>
        <source>View This Unit&apos;s Files</source>
        <translation>Dateien dieser Einheit ansehen</translation>
    </message>
    <message>
        <source>Remove This AI</source>
        <translation>Diese KI entfernen</translation>
    </message>
    <message>
        <source>Remove This Race</source>
        <translation>Dieses Volk entfernen</translation>
    </message>
    <message>
        <source>Remove This Mod</source>
        <translation>Diese Mod entfernen</translation>
    </message>
    <message>
        <source>Remove This Map</source>
        <translation>Diese Karte entfernen</translation>
    </message>
    <message>
        <source>Remove This Unit</source>
        <translation>Diese Einheit entfernen</translation>
    </message>
    <message>
        <source>Add A New TC</source>
        <translation>Neuen TC hinzufügen</translation>
    </message>
    <message>
        <source>Add A New AI</source>
        <translation>Neue KI hinzufügen</translation>
    </message>
    <message>
        <source>Add A New Race</source>
        <translation>Neues Volk hinzufügen</translation>
    </message>
    <message>
        <source>Add A New Mod</source>
        <translation>Neue Mod hinzufügen</translation>
    </message>
    <message>
        <source>Add A New Map</source>
        <translation>Neue Karte hinzufügen</translation>
    </message>
    <message>
        <source>Add A New Unit</source>
        <translation>Neue Einheit hinzufügen</translation>
    </message>
    <message>
        <source>Help with AIs</source>
        <translation>Hilfe zu KIs</translation>
    </message>
    <message>
        <source>Help with Races</source>
        <translation>Hilfe zu Völkern</translation>
    </message>
    <message>
        <source>Help with Mods</source>
        <translation>Hilfe zu Mods</translation>
    </message>
    <message>
        <source>Help with Maps</source>
        <translation>Hilfe zu Karten</translation>
    </message>
    <message>
        <source>Help with Units</source>
        <translation>Hilfe zu Einheiten</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informationen:</translation>
    </message>
    <message>
        <source>Author Readme</source>
        <translation>Readme des Autors</translation>
    </message>
    <message>
        <source>No Readme Available</source>
        <translation>Kein Readme vorhanden</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>* No Information Available *</source>
        <translation>* Keine Informationen vorhanden *</translation>
    </message>
    <message>
        <source>* None Specified, Assuming Universal *</source>
        <translation>* Keine angegeben, gilt als universell *</translation>
    </message>
    <message>
        <source>About Races:</source>
        <translation>Über Völker:</translation>
    </message>
    <message>
        <source>About Modifications:</source>
        <translation>Über Modifikationen:</translation>
    </message>
    <message>
        <source>About Maps:</source>
        <translation>Über Karten:</translation>
    </message>
    <message>
        <source>About Units:</source>
        <translation>Über Einheiten:</translation>
    </message>
    <message>
        <source>Races add entire new sides to play as to TA.

Please be sure to note the difference between EXE races and Warpgate Races:
  - EXE races use a custom exe to add another side.  These Races are VERY RARELY compatible with one another.  Even under the best conditions, there can be a maximum of 2 enabled.
  - Warpgate Races provide a commander built from a Warpgate.  These races require the Warpgate mod to be activated, but CAN coexist with each other, although they can still conflict with each other like any other unit pack.

Make sure that there are no races selected in this dialog when adding/removing races</source>
        <translation>Völker fügen TA ganz neue spielbare Seiten hinzu.

Bitte beachten Sie den Unterschied zwischen EXE-Völkern und Warpgate-Völkern:
  - EXE-Völker fügen mit einer eigenen EXE eine weitere Seite hinzu.  Diese Völker sind SEHR SELTEN miteinander verträglich.  Selbst unter den besten Bedingungen können höchstens 2 aktiviert sein.
  - Warpgate-Völker bringen einen Commander, der aus einem Warpgate gebaut wird.  Diese Völker brauchen die aktivierte Warpgate-Mod, KÖNNEN aber nebeneinander bestehen, auch wenn sie sich wie jedes andere Einheitenpaket gegenseitig stören können.

Stellen Sie sicher, dass in diesem Fenster keine Völker ausgewählt sind, wenn Sie Völker hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Modifications generally change something put in place by the TC.

Make sure that there are no modifications selected in this dialog when adding/removing modifications</source>
        <translation>Modifikationen ändern meist etwas, das der TC eingerichtet hat.

Stellen Sie sicher, dass in diesem Fenster keine Modifikationen ausgewählt sind, wenn Sie Modifikationen hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Maps add new fields of battle for TA.

Make sure that there are no maps selected in this dialog when adding/removing maps</source>
        <translation>Karten fügen TA neue Schlachtfelder hinzu.

Stellen Sie sicher, dass in diesem Fenster keine Karten ausgewählt sind, wenn Sie Karten hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Units are new structures or mobile units to play with.

Make sure that there are no units selected in this dialog when adding/removing units</source>
        <translation>Einheiten sind neue Gebäude oder bewegliche Einheiten zum Spielen.

Stellen Sie sicher, dass in diesem Fenster keine Einheiten ausgewählt sind, wenn Sie Einheiten hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>It is suggested that you close and then restart Korvan now.

Would you like to do so?</source>
        <translation>Es wird empfohlen, Korvan jetzt zu schließen und neu zu starten.

Möchten Sie das tun?</translation>
    </message>
    <message>
        <source>The Korvan Data Files seem to be missing.

Please reinstall KVN.</source>
        <translation>Die Datendateien von Korvan scheinen zu fehlen.

Bitte installieren Sie KVN neu.</translation>
    </message>
    <message>
        <source>The TA directory holds only the game&apos;s and Korvan&apos;s own files: there is nothing to clean.</source>
        <translation>Das TA-Verzeichnis enthält nur die Dateien des Spiels und von Korvan: es gibt nichts aufzuräumen.</translation>
    </message>
    <message>
        <source>Clean TA Directory</source>
        <translation>TA-Verzeichnis aufräumen</translation>
    </message>
    <message>
        <source>Moved into CleanedFiles:</source>
        <translation>Nach CleanedFiles verschoben:</translation>
    </message>
    <message>
        <source>Not moved (left in the TA directory):</source>
        <translation>Nicht verschoben (im TA-Verzeichnis geblieben):</translation>
    </message>
    <message>
        <source>Resetting TA Directory...</source>
        <translation>TA-Verzeichnis wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Undoing all changes...</source>
        <translation>Alle Änderungen werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Unmoving Files...</source>
        <translation>Dateien werden zurückverschoben...</translation>
    </message>
    <message>
        <source>Removing Extra Subdirectories...</source>
        <translation>Zusätzliche Unterverzeichnisse werden entfernt...</translation>
    </message>
    <message>
        <source>Removing zoMenuMod Data Files...</source>
        <translation>Datendateien von zoMenuMod werden entfernt...</translation>
    </message>
    <message>
        <source>Rearranging TA Directory...</source>
        <translation>TA-Verzeichnis wird neu geordnet...</translation>
    </message>
    <message>
        <source>Updating for chosen settings...</source>
        <translation>Anpassung an die gewählten Einstellungen...</translation>
    </message>
    <message>
        <source>Moving Files...</source>
        <translation>Dateien werden verschoben...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Weapon IDs</source>
        <translation>Waffen-IDs</translation>
    </message>
    <message>
        <source>Show Readme</source>
        <translation>Readme anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Korvan</source>
        <translation>Über Korvan</translation>
    </message>
    <message>
        <source>%1 3rd Party Races Enabled</source>
        <translation>%1 Völker von Drittanbietern aktiviert</translation>
    </message>
    <message>
        <source>%1 3rd Party Races Selected</source>
        <translation>%1 Völker von Drittanbietern ausgewählt</translation>
    </message>
    <message>
        <source>%1 Modifications Enabled</source>
        <translation>%1 Modifikationen aktiviert</translation>
    </message>
    <message>
        <source>%1 Modifications Selected</source>
        <translation>%1 Modifikationen ausgewählt</translation>
    </message>
    <message>
        <source>%1 3rd Party Maps Enabled</source>
        <translation>%1 Karten von Drittanbietern aktiviert</translation>
    </message>
    <message>
        <source>%1 3rd Party Maps Selected</source>
        <translation>%1 Karten von Drittanbietern ausgewählt</translation>
    </message>
    <message>
        <source>%1 3rd Party Units Enabled</source>
        <translation>%1 Einheiten von Drittanbietern aktiviert</translation>
    </message>
    <message>
        <source>%1 3rd Party Units Selected</source>
        <translation>%1 Einheiten von Drittanbietern ausgewählt</translation>
    </message>
    <message>
        <source>%1 Mods Enabled</source>
        <translation>%1 Mods aktiviert</translation>
    </message>
    <message>
        <source>%1 Maps Enabled</source>
        <translation>%1 Karten aktiviert</translation>
    </message>
    <message>
        <source>%1 Units Enabled</source>
        <translation>%1 Einheiten aktiviert</translation>
    </message>
    <message>
        <source>Apply Settings
and Launch
%1</source>
        <translation>Einstellungen anwenden
und starten
%1</translation>
    </message>
    <message>
        <source>About %1:</source>
        <translation>Über %1:</translation>
    </message>
    <message>
        <source>* No Information Available (&quot;%1&quot; could not be read) *</source>
        <translation>* Keine Informationen vorhanden („%1“ konnte nicht gelesen werden) *</translation>
    </message>
    <message>
        <source>Author Readme for %1:</source>
        <translation>Readme des Autors zu %1:</translation>
    </message>
    <message>
        <source>List of Weapon IDs and their assignments: %1 IDs in conflict</source>
        <translation>Liste der Waffen-IDs und ihrer Zuordnungen: %1 IDs im Konflikt</translation>
    </message>
    <message>
        <source>List of Weapon IDs and their assignments: %1 ID in conflict</source>
        <translation>Liste der Waffen-IDs und ihrer Zuordnungen: %1 ID im Konflikt</translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the folder &quot;%3&quot; with all its files to the trash.</source>
        <translation>Sind Sie GANZ GANZ sicher, dass Sie %2 „%1“ entfernen möchten?

Es lässt sich danach zurückholen.

Korvan verschiebt den Ordner „%3“ mit allen seinen Dateien in den Papierkorb.</translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the file &quot;%3&quot; and its description &quot;%4&quot; to the trash.</source>
        <translation>Sind Sie GANZ GANZ sicher, dass Sie %2 „%1“ entfernen möchten?

Es lässt sich danach zurückholen.

Korvan verschiebt die Datei „%3“ und ihre Beschreibung „%4“ in den Papierkorb.</translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the file &quot;%3&quot; to the trash.</source>
        <translation>Sind Sie GANZ GANZ sicher, dass Sie %2 „%1“ entfernen möchten?

Es lässt sich danach zurückholen.

Korvan verschiebt die Datei „%3“ in den Papierkorb.</translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.</source>
        <translation>Sind Sie GANZ GANZ sicher, dass Sie %2 „%1“ entfernen möchten?

Es lässt sich danach zurückholen.</translation>
    </message>
    <message>
        <source>The %1 %2 has been removed successfully.</source>
        <translation>%2 „%1“ wurde entfernt.</translation>
    </message>
    <message>
        <source>Korvan could not remove all of the %1 %2: &quot;%3&quot; could not be deleted.

Close any program that uses its files, then try again.</source>
        <translation>Korvan konnte %2 „%1“ nicht vollständig entfernen: „%3“ ließ sich nicht löschen.

Schließen Sie alle Programme, die seine Dateien verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please Enter The New Name For The &quot;%1&quot; %2:</source>
        <translation>Bitte geben Sie den neuen Namen für %2 „%1“ ein:</translation>
    </message>
    <message>
        <source>Rename This %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been successfully renamed to &quot;%2&quot;.</source>
        <translation>„%1“ wurde in „%2“ umbenannt.</translation>
    </message>
    <message>
        <source>Korvan could not rename &quot;%1&quot; to &quot;%2&quot;.

The %3 has not been renamed.</source>
        <translation>Korvan konnte „%1“ nicht in „%2“ umbenennen.

%3 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a %2: a name needs letters or digits.

The %3 has not been renamed.</source>
        <translation>„%1“ kann kein Name für %2 sein: ein Name braucht Buchstaben oder Ziffern.

%3 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be found.

The %2 has not been renamed.</source>
        <translation>Der Ordner „%1“ wurde nicht gefunden.

%2 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; exists already.

The %2 has not been renamed.</source>
        <translation>Der Ordner „%1“ existiert bereits.

%2 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loose file of &quot;%2&quot; and has no folder of its own to rename.

The %3 has not been renamed.</source>
        <translation>„%1“ ist eine lose Datei in „%2“ und hat keinen eigenen Ordner zum Umbenennen.

%3 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>The selected %1 is not listed as compatible with the currently selected TC.

Would you like to disable it?</source>
        <translation>%1 (ausgewählt) ist nicht als verträglich mit dem gewählten TC angegeben.

Möchten Sie es abwählen?</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; race is listed as selected but could not be found.

Korvan has removed it from the selected races list, but reminds you that you should disable ALL races before adding or removing any.</source>
        <translation>Das Volk „%1“ ist ausgewählt, wurde aber nicht gefunden.

Korvan hat es aus der Liste der gewählten Völker entfernt, erinnert Sie aber daran, vor dem Hinzufügen oder Entfernen ALLE Völker abzuwählen.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; modification is listed as selected but could not be found.

Korvan has removed it from the selected modifications list, but reminds you that you should disable ALL modifications before adding or removing any.</source>
        <translation>Die Modifikation „%1“ ist ausgewählt, wurde aber nicht gefunden.

Korvan hat sie aus der Liste der gewählten Modifikationen entfernt, erinnert Sie aber daran, vor dem Hinzufügen oder Entfernen ALLE Modifikationen abzuwählen.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; map is listed as selected but could not be found.

Korvan has removed it from the selected maps list, but reminds you that you should disable ALL maps before adding or removing any.</source>
        <translation>Die Karte „%1“ ist ausgewählt, wurde aber nicht gefunden.

Korvan hat sie aus der Liste der gewählten Karten entfernt, erinnert Sie aber daran, vor dem Hinzufügen oder Entfernen ALLE Karten abzuwählen.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; unit is listed as selected but could not be found.

Korvan has removed it from the selected units list, but reminds you that you should disable ALL units before adding or removing any.</source>
        <translation>Die Einheit „%1“ ist ausgewählt, wurde aber nicht gefunden.

Korvan hat sie aus der Liste der gewählten Einheiten entfernt, erinnert Sie aber daran, vor dem Hinzufügen oder Entfernen ALLE Einheiten abzuwählen.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; %2 is listed as selected but could not be found.

Korvan has selected &quot;%3&quot; in its place.</source>
        <translation>„%1“ (%2) ist ausgewählt, wurde aber nicht gefunden.

Korvan hat stattdessen „%3“ ausgewählt.</translation>
    </message>
    <message>
        <source>This will move ALL non-CD/non-KVN files from your TA Directory into a CleanedFiles subdirectory.

These will be moved:%1

Are you sure you want to do this?</source>
        <translation>Damit werden ALLE Dateien, die weder von der CD noch von KVN stammen, aus Ihrem TA-Verzeichnis in den Unterordner CleanedFiles verschoben.

Verschoben wird:%1

Sind Sie sicher, dass Sie das tun möchten?</translation>
    </message>
    <message>
        <source>Another copy of Korvan is running on this game folder (&quot;%1&quot;).

Close it first, then start Korvan again.</source>
        <translation>Auf diesem Spielordner („%1“) läuft bereits ein anderes Korvan.

Schließen Sie es zuerst und starten Sie Korvan dann erneut.</translation>
    </message>
    <message>
        <source>Korvan could not start the game &quot;%1&quot;.

The file is missing from the TA directory.</source>
        <translation>Korvan konnte das Spiel „%1“ nicht starten.

Die Datei fehlt im TA-Verzeichnis.</translation>
    </message>
    <message>
        <source>I was trying to move &quot;%1&quot; to &quot;%2&quot; and failed.

Either the source file was not found, or the destination file already exists</source>
        <translation>„%1“ ließ sich nicht nach „%2“ verschieben.

Entweder wurde die Quelldatei nicht gefunden, oder die Zieldatei existiert bereits</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already.

Replace it?</source>
        <translation>Die Datei „%1“ existiert bereits.

Ersetzen?</translation>
    </message>
    <message>
        <source>The readme &quot;%1&quot; could not be read.</source>
        <translation>Das Readme „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 %2 has been added successfully!</source>
        <translation>%1 „%2“ wurde hinzugefügt!</translation>
    </message>
    <message>
        <source>Not all ASCII characters are permitted in display names.

The offending characters have been removed, but you may want to change it.</source>
        <translation>Nicht alle ASCII-Zeichen sind in Anzeigenamen erlaubt.

Die unzulässigen Zeichen wurden entfernt, vielleicht möchten Sie den Namen aber noch ändern.</translation>
    </message>
    <message>
        <source>You have to enter a display name.

Please do so now.</source>
        <translation>Sie müssen einen Anzeigenamen eingeben.

Bitte tun Sie das jetzt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.

Please choose a different display name, or check that the Korvan folder can be written to.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.

Bitte wählen Sie einen anderen Anzeigenamen, oder prüfen Sie, ob in den Korvan-Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The about text could not be written to &quot;%1&quot;.</source>
        <translation>Die Beschreibung konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>You must select both a TAM and KVN release type.

Please do so now.</source>
        <translation>Sie müssen die Art des TAM- und des KVN-Releases wählen.

Bitte tun Sie das jetzt.</translation>
    </message>
    <message>
        <source>Sorry, it looks like that isn&apos;t a valid file.

Please choose a different one.</source>
        <translation>Das scheint leider keine gültige Datei zu sein.

Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>That file doesn&apos;t have the right extension.

Please choose a different one.</source>
        <translation>Diese Datei hat nicht die richtige Endung.

Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Illegal characters found in name &quot;%1&quot;.

It has been changed to &quot;%2&quot;.</source>
        <translation>Der Name „%1“ enthält unzulässige Zeichen.

Er wurde in „%2“ geändert.</translation>
    </message>
    <message>
        <source>You have selected a Mutator that includes a Soft Mutator.

Korvan cannot yet process .sm files, so this %1 will most likely not work.</source>
        <translation>Sie haben einen Mutator gewählt, der einen Soft Mutator enthält.

Korvan kann .sm-Dateien noch nicht verarbeiten, darum wird dieser %1 wahrscheinlich nicht funktionieren.</translation>
    </message>
    <message>
        <source>One of the conversions you have enabled includes a &quot;%1&quot; folder.

The zoMenuMod requires that this folder NOT EXIST in order to work, and therefore is NOT being activated.</source>
        <translation>Eine der gewählten Erweiterungen bringt einen Ordner „%1“ mit.

zoMenuMod funktioniert nur, wenn dieser Ordner NICHT EXISTIERT, und wird darum NICHT aktiviert.</translation>
    </message>
    <message>
        <source>Korvan could not start the game &quot;%1&quot;.

No launcher was found: install Wine, or name the program that starts the game in the setting KORVAN_LAUNCHER.</source>
        <translation>Korvan konnte das Spiel „%1“ nicht starten.

Es wurde kein Startprogramm gefunden: installieren Sie Wine, oder nennen Sie das Programm, das das Spiel startet, in der Einstellung KORVAN_LAUNCHER.</translation>
    </message>
    <message>
        <source>A name may not hold &quot;\&quot; or &quot;:&quot;: &quot;%1&quot; cannot be used.

The %2 has not been renamed.</source>
        <translation>Ein Name darf weder „\“ noch „:“ enthalten: „%1“ ist nicht möglich.

%2 wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loose file of &quot;%2&quot;: loose files have no compatibility codes and are taken as universal.</source>
        <translation>„%1“ ist eine lose Datei in „%2“: lose Dateien haben keine Verträglichkeitscodes und gelten als universell.</translation>
    </message>
    <message>
        <source>Both the &quot;%1&quot; %2 and the &quot;%3&quot; %4 include a file destined for &quot;%5&quot;.

Do you want to use the &quot;%6&quot; one instead of the &quot;%7&quot; one?
(Choose Yes if you&apos;re not sure)</source>
        <translation>Sowohl %2 „%1“ als auch %4 „%3“ bringen eine Datei für „%5“ mit.

Möchten Sie die von „%6“ statt der von „%7“ verwenden?
(Wählen Sie Ja, wenn Sie unsicher sind)</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; %2 includes an EXE file.

Do you want to use this EXE (%3) instead of the CaveDog one?</source>
        <translation>%2 „%1“ bringt eine EXE-Datei mit.

Möchten Sie diese EXE (%3) statt der von Cavedog verwenden?</translation>
    </message>
    <message>
        <source>lay in a setup</source>
        <translation>eine Zusammenstellung einrichten</translation>
    </message>
    <message>
        <source>start the game</source>
        <translation>das Spiel starten</translation>
    </message>
    <message>
        <source>check the weapon IDs</source>
        <translation>die Waffen-IDs prüfen</translation>
    </message>
    <message>
        <source>clean the TA directory</source>
        <translation>das TA-Verzeichnis aufräumen</translation>
    </message>
    <message>
        <source>Korvan could not put your TA directory back as it was:</source>
        <translation>Korvan konnte Ihr TA-Verzeichnis nicht wiederherstellen:</translation>
    </message>
    <message>
        <source>Korvan could not lay in the whole setup:</source>
        <translation>Korvan konnte die Zusammenstellung nicht vollständig einrichten:</translation>
    </message>
    <message>
        <source>The cleaner could not finish:</source>
        <translation>Das Aufräumen ließ sich nicht abschließen:</translation>
    </message>
    <message>
        <source>Install From Archive</source>
        <translation>Aus Archiv installieren</translation>
    </message>
    <message>
        <source>%1 %2 of %3 files could not be moved:%4</source>
        <translation>%1 %2 von %3 Dateien ließen sich nicht verschieben:%4</translation>
    </message>
    <message>
        <source>Done, but %1 of %2 files could not be moved</source>
        <translation>Fertig, aber %1 von %2 Dateien ließen sich nicht verschieben</translation>
    </message>
    <message>
        <source>Done, but %1 of %2 files could not be put back</source>
        <translation>Fertig, aber %1 von %2 Dateien ließen sich nicht zurücklegen</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Nicht verschoben: %1: %2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installiert wird %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Gelesen wird %1</translation>
    </message>
    <message>
        <source>as the %1 &quot;%2&quot;</source>
        <translation>als %1 „%2“</translation>
    </message>
    <message>
        <source>Not installed: %1</source>
        <translation>Nicht installiert: %1</translation>
    </message>
    <message>
        <source>Installed %1 files into %2</source>
        <translation>%1 Dateien installiert in %2</translation>
    </message>
    <message>
        <source>Korvan could not save your selection in &quot;%1&quot;, so your choice is not kept.

%2</source>
        <translation>Korvan konnte Ihre Auswahl nicht in „%1“ speichern, sie bleibt darum nicht erhalten.

%2</translation>
    </message>
    <message>
        <source>Korvan cannot write in its data directory &quot;%1&quot;.

%2</source>
        <translation>Korvan kann nicht in sein Datenverzeichnis „%1“ schreiben.

%2</translation>
    </message>
    <message>
        <source>Korvan will not %1 while its last change journal is not undone:

%2

Nothing was changed. Start Korvan again once the cause is mended.</source>
        <translation>Korvan wird nicht %1, solange sein letztes Änderungsprotokoll nicht rückgängig gemacht ist:

%2

Es wurde nichts geändert. Starten Sie Korvan erneut, sobald die Ursache behoben ist.</translation>
    </message>
    <message>
        <source>These files were neither in the TA directory nor back where they came from, so nothing could be put back for them:%1</source>
        <translation>Diese Dateien waren weder im TA-Verzeichnis noch wieder an ihrem Herkunftsort, darum ließ sich für sie nichts zurücklegen:%1</translation>
    </message>
    <message>
        <source>Korvan passed over these entries of the chosen releases; the journal could not carry them back safely:%1</source>
        <translation>Korvan hat diese Einträge der gewählten Releases übergangen; das Protokoll hätte sie nicht sicher zurückbringen können:%1</translation>
    </message>
    <message>
        <source>The change journal holds entries that lead outside the TA directory or into Korvan&apos;s own folders; they were left alone:%1</source>
        <translation>Das Änderungsprotokoll enthält Einträge, die aus dem TA-Verzeichnis hinaus oder in Korvans eigene Ordner führen; sie wurden nicht angerührt:%1</translation>
    </message>
    <message>
        <source>Korvan could not read its change journal &quot;%1&quot;, so it has not put your TA directory back as it was.
%2</source>
        <translation>Korvan konnte sein Änderungsprotokoll „%1“ nicht lesen und hat Ihr TA-Verzeichnis darum nicht wiederhergestellt.
%2</translation>
    </message>
    <message>
        <source>Korvan&apos;s change journal &quot;%1&quot; cannot be undone (%2) and could not be kept aside.
%3</source>
        <translation>Korvans Änderungsprotokoll „%1“ lässt sich nicht rückgängig machen (%2) und konnte nicht beiseitegelegt werden.
%3</translation>
    </message>
    <message>
        <source>Korvan&apos;s change journal &quot;%1&quot; cannot be undone (%2); nothing was put back. It was kept as &quot;%3&quot;.%4</source>
        <translation>Korvans Änderungsprotokoll „%1“ lässt sich nicht rückgängig machen (%2); es wurde nichts zurückgelegt. Es wurde als „%3“ aufbewahrt.%4</translation>
    </message>
    <message>
        <source>Korvan cannot update its change journal in &quot;%1&quot;, so it has not put your TA directory back as it was.
%2</source>
        <translation>Korvan kann sein Änderungsprotokoll in „%1“ nicht aktualisieren und hat Ihr TA-Verzeichnis darum nicht wiederhergestellt.
%2</translation>
    </message>
    <message>
        <source>Korvan could not update its change journal &quot;%1&quot; after putting your TA directory back.
%2</source>
        <translation>Korvan konnte sein Änderungsprotokoll „%1“ nach dem Wiederherstellen Ihres TA-Verzeichnisses nicht aktualisieren.
%2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>No such process</source>
        <translation>Kein solcher Prozess</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Unterbrochener Systemaufruf</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät oder keine solche Adresse</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Die Argumentliste ist zu lang</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Falsches Format der ausführbaren Datei</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Es kann kein Speicher reserviert werden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Kein solches Gerät</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Programmdatei wird gerade verwendet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>Illegal seek</source>
        <translation>Ungültige Positionierung</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Unterbrochene Pipe</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Das Verzeichnis ist nicht leer</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Die Operation wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Die Operation wurde abgebrochen</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veraltetes Dateihandle</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Der Wert ist zu groß für den Datentyp</translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation>Die Funktion ist nicht implementiert</translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation>Ungültiges oder unvollständiges Multibyte- oder Breitzeichen</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Keine Sperren verfügbar</translation>
    </message>
    <message>
        <source>No target given</source>
        <translation>Kein Ziel angegeben</translation>
    </message>
    <message>
        <source>No folder given</source>
        <translation>Kein Ordner angegeben</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>es enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>it lacks its &quot;MKDIRS&quot; or &quot;MOVES&quot; line</source>
        <translation>ihm fehlt seine Zeile „MKDIRS“ oder „MOVES“</translation>
    </message>
    <message>
        <source>the change journal cannot be read</source>
        <translation>das Änderungsprotokoll lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>das Spiel</translation>
    </message>
    <message>
        <source>Creating Needed Subdirectories...</source>
        <translation>Benötigte Unterordner werden angelegt...</translation>
    </message>
    <message>
        <source>No record of the moved files&apos; sizes and times was found: the files put back were not checked.</source>
        <translation>Es fand sich keine Aufzeichnung der Größen und Zeiten der verschobenen Dateien: die zurückgelegten Dateien wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>its first line is not a record&apos;s</source>
        <translation>ihre erste Zeile ist nicht die einer Aufzeichnung</translation>
    </message>
    <message>
        <source>Korvan could not read its record of the moved files&apos; sizes and times &quot;%1&quot; (%2), so the files put back were not checked.</source>
        <translation>Korvan konnte seine Aufzeichnung der Größen und Zeiten der verschobenen Dateien &quot;%1&quot; nicht lesen (%2), daher wurden die zurückgelegten Dateien nicht geprüft.</translation>
    </message>
    <message>
        <source>line %1 is not a record&apos;s line</source>
        <translation>Zeile %1 ist keine Zeile einer Aufzeichnung</translation>
    </message>
    <message>
        <source>Extracting Data Files</source>
        <translation>Datendateien werden entpackt</translation>
    </message>
    <message>
        <source>Enabling zoMenuMod...</source>
        <translation>zoMenuMod wird aktiviert...</translation>
    </message>
    <message>
        <source>Checking Folders</source>
        <translation>Ordner werden geprüft</translation>
    </message>
    <message>
        <source>Copying Data Files</source>
        <translation>Datendateien werden kopiert</translation>
    </message>
    <message>
        <source>Converting GUI data to download TDF data</source>
        <translation>GUI-Daten werden in Download-TDF-Daten umgewandelt</translation>
    </message>
    <message>
        <source>Writing download TDFs</source>
        <translation>Download-TDFs werden geschrieben</translation>
    </message>
    <message>
        <source>Getting units from GUIs</source>
        <translation>Einheiten werden aus den GUIs gelesen</translation>
    </message>
    <message>
        <source>Getting units from download TDFs</source>
        <translation>Einheiten werden aus den Download-TDFs gelesen</translation>
    </message>
    <message>
        <source>Compressing Menus</source>
        <translation>Menüs werden verdichtet</translation>
    </message>
    <message>
        <source>Not Compressing Menus</source>
        <translation>Menüs werden nicht verdichtet</translation>
    </message>
    <message>
        <source>These files differ only in letter case and would land on one place, which the game sees as one file. Keep one of each (remove or rename the other):</source>
        <translation>Diese Dateien unterscheiden sich nur in der Groß-/Kleinschreibung und kämen an dieselbe Stelle, die das Spiel als eine Datei sieht. Behalten Sie jeweils eine (entfernen oder benennen Sie die andere um):</translation>
    </message>
    <message>
        <source>These files are no longer where the setup expects them (something changed the folders after Korvan listed them). Close Korvan and start it again, so that it lists the releases anew:</source>
        <translation>Diese Dateien sind nicht mehr dort, wo die Zusammenstellung sie erwartet (etwas hat die Ordner verändert, nachdem Korvan sie aufgelistet hat). Schließen Sie Korvan und starten Sie es erneut, damit es die Releases neu auflistet:</translation>
    </message>
    <message>
        <source>These places in the game folder are taken by files the setup does not move away. Move them out of the game folder (&quot;Clean TA Directory&quot; does it for files that are not the game&apos;s):</source>
        <translation>Diese Stellen im Spielordner sind von Dateien belegt, die die Zusammenstellung nicht wegräumt. Verschieben Sie sie aus dem Spielordner („TA-Verzeichnis aufräumen“ erledigt das für Dateien, die nicht zum Spiel gehören):</translation>
    </message>
    <message>
        <source>These files stand where the setup needs a folder. Move them out of the game folder (&quot;Clean TA Directory&quot; does it for files that are not the game&apos;s):</source>
        <translation>Diese Dateien stehen dort, wo die Zusammenstellung einen Ordner braucht. Verschieben Sie sie aus dem Spielordner („TA-Verzeichnis aufräumen“ erledigt das für Dateien, die nicht zum Spiel gehören):</translation>
    </message>
    <message>
        <source>Korvan may not make or remove files in these folders. Give your user the right to write in them (or make the drive writable):</source>
        <translation>Korvan darf in diesen Ordnern keine Dateien anlegen oder entfernen. Geben Sie Ihrem Benutzer das Recht, darin zu schreiben (oder machen Sie das Laufwerk beschreibbar):</translation>
    </message>
    <message>
        <source>Korvan could not find out whether it may write in these folders:</source>
        <translation>Korvan konnte nicht feststellen, ob es in diese Ordner schreiben darf:</translation>
    </message>
    <message>
        <source>Korvan could not find out how much room there is for the files it copies onto another drive:</source>
        <translation>Korvan konnte nicht feststellen, wie viel Platz für die Dateien da ist, die es auf ein anderes Laufwerk kopiert:</translation>
    </message>
    <message>
        <source>Windows cannot hold these names. Rename the files in their release:</source>
        <translation>Windows kann diese Namen nicht speichern. Benennen Sie die Dateien in ihrem Release um:</translation>
    </message>
    <message>
        <source>These paths are longer than the 259 characters the game and most Windows programs can open. Move the game to a shorter folder or shorten the names:</source>
        <translation>Diese Pfade sind länger als die 259 Zeichen, die das Spiel und die meisten Windows-Programme öffnen können. Verschieben Sie das Spiel in einen kürzeren Ordner oder kürzen Sie die Namen:</translation>
    </message>
    <message>
        <source>Korvan could not find out whether the game is running:</source>
        <translation>Korvan konnte nicht feststellen, ob das Spiel läuft:</translation>
    </message>
    <message>
        <source>The game is running from this game folder. Close it first, then lay the setup in:</source>
        <translation>Das Spiel läuft aus diesem Spielordner. Schließen Sie es zuerst und richten Sie die Zusammenstellung dann ein:</translation>
    </message>
    <message>
        <source>The archive holds no file that can be installed. Nothing was installed.</source>
        <translation>Das Archiv enthält keine Datei, die sich installieren lässt. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The installation was cancelled. Nothing was installed.</source>
        <translation>Die Installation wurde abgebrochen. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The file is no HPI archive the game can read</source>
        <translation>Die Datei ist kein HPI-Archiv, das das Spiel lesen kann</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>The archive&apos;s data is damaged</source>
        <translation>Die Daten des Archivs sind beschädigt</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation>Die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>The file is no archive Korvan can read</source>
        <translation>Die Datei ist kein Archiv, das Korvan lesen kann</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>Das Archiv lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Please note that TAM Releases are not supported, and likely will NOT work unless you manually create a monolithic totala1.hpi file.  Also, any TAM-format release that includes a soft mutator will not work at all.</source>
        <translation>Bitte beachten Sie, dass TAM-Releases nicht unterstützt werden und wahrscheinlich NICHT funktionieren, wenn Sie nicht von Hand eine einzige totala1.hpi-Datei anlegen.  Außerdem funktioniert ein TAM-Release, das einen Soft Mutator enthält, überhaupt nicht.</translation>
    </message>
    <message>
        <source>Error: something bad happened</source>
        <translation>Fehler: etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain a TC Name.</source>
        <translation>Fehler: Die TAM-TC-Datendatei enthält keinen TC-Namen.</translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain a TC Description.</source>
        <translation>Fehler: Die TAM-TC-Datendatei enthält keine TC-Beschreibung.</translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain any compatability codes.</source>
        <translation>Fehler: Die TAM-TC-Datendatei enthält keine Verträglichkeitscodes.</translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain an AI Name.</source>
        <translation>Fehler: Die TAM-KI-Datendatei enthält keinen KI-Namen.</translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain a AI Description.</source>
        <translation>Fehler: Die TAM-KI-Datendatei enthält keine KI-Beschreibung.</translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain any compatability codes.</source>
        <translation>Fehler: Die TAM-KI-Datendatei enthält keine Verträglichkeitscodes.</translation>
    </message>
    <message>
        <source>Error: TAM Mutator Data File does not contain a Mutator Name.</source>
        <translation>Fehler: Die TAM-Mutator-Datendatei enthält keinen Mutator-Namen.</translation>
    </message>
    <message>
        <source>Error: TAM Mutator Data File does not contain a Mutator Description.</source>
        <translation>Fehler: Die TAM-Mutator-Datendatei enthält keine Mutator-Beschreibung.</translation>
    </message>
    <message>
        <source>Error: TAM MUT Data File does not contain any compatability codes.</source>
        <translation>Fehler: Die TAM-MUT-Datendatei enthält keine Verträglichkeitscodes.</translation>
    </message>
    <message>
        <source>Error: TAM Unit Pack Data File does not contain a Unit Pack Name.</source>
        <translation>Fehler: Die TAM-Einheitenpaket-Datendatei enthält keinen Namen des Einheitenpakets.</translation>
    </message>
    <message>
        <source>Error: TAM UP Data File does not contain a UP Description.</source>
        <translation>Fehler: Die TAM-UP-Datendatei enthält keine UP-Beschreibung.</translation>
    </message>
    <message>
        <source>These members were not copied, because their paths would lead outside the package or the release folder:</source>
        <translation>Diese Teile wurden nicht kopiert, weil ihre Pfade aus dem Paket oder dem Release-Ordner hinausführen würden:</translation>
    </message>
    <message>
        <source>These members were not copied, because they are missing in the package or could not be read:</source>
        <translation>Diese Teile wurden nicht kopiert, weil sie im Paket fehlen oder nicht gelesen werden konnten:</translation>
    </message>
    <message>
        <source>These members could not be written into the release folder, so the conversion was taken back:</source>
        <translation>Diese Bestandteile konnten nicht in den Release-Ordner geschrieben werden, daher wurde die Umwandlung zurückgenommen:</translation>
    </message>
    <message>
        <source>the copy came out of another size</source>
        <translation>die Kopie hat eine andere Größe</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>ein leerer Pfad</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>ein absoluter Pfad</translation>
    </message>
    <message>
        <source>a drive or &quot;:&quot;</source>
        <translation>ein Laufwerk oder „:“</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>an empty component</source>
        <translation>ein leerer Bestandteil</translation>
    </message>
    <message>
        <source>a &quot;..&quot; component</source>
        <translation>ein Bestandteil „..“</translation>
    </message>
    <message>
        <source>a &quot;.&quot; component</source>
        <translation>ein Bestandteil „.“</translation>
    </message>
    <message>
        <source>four fields separated by tabs expected</source>
        <translation>vier durch Tabulatoren getrennte Felder erwartet</translation>
    </message>
    <message>
        <source>a release cannot win over itself</source>
        <translation>ein Release kann nicht gegen sich selbst gewinnen</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder for &quot;%1&quot;: %2</source>
        <translation>Der Ordner für „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot list &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht auflisten: %2</translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ lässt sich nicht auflisten: %2</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht verschieben: %2</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht kopieren: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2</source>
        <translation>Die Sperrdatei „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht schließen: %2</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht löschen: %2</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht umbenennen: %2</translation>
    </message>
    <message>
        <source>Cannot remove the moved file &quot;%1&quot;: %2</source>
        <translation>Die verschobene Datei „%1“ lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Moved, but cannot remove all of &quot;%1&quot;: %2</source>
        <translation>Verschoben, aber „%1“ lässt sich nicht vollständig entfernen: %2</translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht auf das Laufwerk schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot flush the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ lässt sich nicht auf das Laufwerk schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot flush the file system of &quot;%1&quot;: %2</source>
        <translation>Das Dateisystem von „%1“ lässt sich nicht auf das Laufwerk schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht untersuchen: %2</translation>
    </message>
    <message>
        <source>Cannot look at the drive of &quot;%1&quot;: %2</source>
        <translation>Das Laufwerk von „%1“ lässt sich nicht untersuchen: %2</translation>
    </message>
    <message>
        <source>Cannot check the rights on &quot;%1&quot;: %2</source>
        <translation>Die Rechte an „%1“ lassen sich nicht prüfen: %2</translation>
    </message>
    <message>
        <source>Cannot ask for the free space of &quot;%1&quot;: %2</source>
        <translation>Der freie Platz von „%1“ lässt sich nicht erfragen: %2</translation>
    </message>
    <message>
        <source>Cannot list the processes in &quot;%1&quot;: %2</source>
        <translation>Die Prozesse in „%1“ lassen sich nicht auflisten: %2</translation>
    </message>
    <message>
        <source>Cannot write: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Cannot close: %1</source>
        <translation>Schließen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Cannot list the processes: %1</source>
        <translation>Die Prozesse lassen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>The source &quot;%1&quot; is missing</source>
        <translation>Die Quelle „%1“ fehlt</translation>
    </message>
    <message>
        <source>The target &quot;%1&quot; exists already</source>
        <translation>Das Ziel „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; came out %2 of %3 bytes long</source>
        <translation>Die Kopie von „%1“ ist %2 von %3 Bytes lang geworden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by another program</source>
        <translation>Die Datei „%1“ wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is locked by another program</source>
        <translation>„%1“ ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Unbekannter Fehler %1</translation>
    </message>
    <message>
        <source>Korvan could not write its change journal in &quot;%1&quot;, so it has changed nothing in your TA directory.

%2</source>
        <translation>Korvan konnte sein Änderungsprotokoll nicht in „%1“ schreiben und hat darum nichts in Ihrem TA-Verzeichnis geändert.

%2</translation>
    </message>
    <message>
        <source>Korvan could not start %1 &quot;%2&quot;.

%3</source>
        <translation>Korvan konnte %1 „%2“ nicht starten.

%3</translation>
    </message>
    <message>
        <source>Korvan skipped what it could not read in its conflict rules &quot;%1&quot;:%2</source>
        <translation>Korvan hat übergangen, was es in seinen Konfliktregeln „%1“ nicht lesen konnte:%2</translation>
    </message>
    <message>
        <source>Korvan could not save its conflict rules in &quot;%1&quot;.

%2</source>
        <translation>Korvan konnte seine Konfliktregeln nicht in „%1“ speichern.

%2</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be put back; they stay in the change journal and the next start tries again.</source>
        <translation>%1 von %2 Dateien ließen sich nicht zurücklegen; sie bleiben im Änderungsprotokoll, und der nächste Start versucht es erneut.</translation>
    </message>
    <message>
        <source>The journal was kept as &quot;%1&quot;.</source>
        <translation>Das Protokoll wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The journal could not be kept aside: %1</source>
        <translation>Das Protokoll konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The moves could not be flushed to the disk: %1</source>
        <translation>Die Verschiebungen ließen sich nicht auf das Laufwerk schreiben: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>%1 (decided by the rule: %2)</source>
        <translation>%1 (entschieden durch die Regel: %2)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>unknown release kind &quot;%1&quot;</source>
        <translation>unbekannte Release-Art „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a release</source>
        <translation>„%1“ kann kein Release benennen</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>There is not enough room on the drive of &quot;%1&quot;: the setup copies %2 file(s) of %3 there from another drive, and %4 are free (Korvan keeps %5 spare). Free some room, or keep the releases on the game&apos;s drive:</source>
        <translation>Auf dem Laufwerk von „%1“ ist nicht genug Platz: die Zusammenstellung kopiert %2 Datei(en) mit %3 von einem anderen Laufwerk dorthin, und frei sind %4 (Korvan hält %5 als Reserve frei). Schaffen Sie Platz, oder lassen Sie die Releases auf dem Laufwerk des Spiels:</translation>
    </message>
    <message>
        <source>Checked %1 file(s) put back: all are as they were.</source>
        <translation>%1 zurückgelegte Datei(en) geprüft: alle sind, wie sie waren.</translation>
    </message>
    <message>
        <source>Checked %1 file(s) put back: %2 are not as they were:</source>
        <translation>%1 zurückgelegte Datei(en) geprüft: %2 sind nicht, wie sie waren:</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>Not back: %1</source>
        <translation>Nicht zurück: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>not back: %1</source>
        <translation>nicht zurück: %1</translation>
    </message>
    <message>
        <source>These files are not as they were when the setup was laid in: the game or another program changed them while the setup was in, or they could not be put back. Korvan has left them as they are.%1</source>
        <translation>Diese Dateien sind nicht, wie sie beim Einrichten der Zusammenstellung waren: das Spiel oder ein anderes Programm hat sie verändert, während die Zusammenstellung eingerichtet war, oder sie ließen sich nicht zurücklegen. Korvan hat sie gelassen, wie sie sind.%1</translation>
    </message>
    <message>
        <source>Korvan could not write the file list &quot;%1&quot;.

%2

The list is shown all the same; copy it with &quot;Copy To Clipboard&quot;.</source>
        <translation>Korvan konnte die Dateiliste „%1“ nicht schreiben.

%2

Die Liste wird trotzdem angezeigt; kopieren Sie sie mit „In die Zwischenablage kopieren“.</translation>
    </message>
    <message>
        <source>Removing Directory &quot;%1&quot;</source>
        <translation>Ordner „%1“ wird entfernt</translation>
    </message>
    <message>
        <source>Build menu of %1 is full: %2 left out</source>
        <translation>Baumenü von %1 ist voll: %2 weggelassen</translation>
    </message>
    <message>
        <source>Korvan could not record the folders of the build menu modifier, so it is not being activated.

%1</source>
        <translation>Korvan konnte die Ordner des Baumenü-Modifikators nicht festhalten, er wird darum nicht aktiviert.

%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be installed:

%2.</source>
        <translation>„%1“ lässt sich nicht installieren:

%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no display name: use blanks, letters A to Z, digits and ( ) - . / _ only.</source>
        <translation>„%1“ ist kein Anzeigename: verwenden Sie nur Leerzeichen, die Buchstaben A bis Z, Ziffern und ( ) - . / _.</translation>
    </message>
    <message>
        <source>A %1 named &quot;%2&quot; exists already. Please choose another name.</source>
        <translation>%1 „%2“ existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The archive unpacks to %1, more than %2, the limit of one release (the setting KORVAN_INSTALL_LIMIT).</source>
        <translation>Das Archiv ergibt entpackt %1, mehr als %2, die Grenze für ein Release (Einstellung KORVAN_INSTALL_LIMIT).</translation>
    </message>
    <message>
        <source>The archive unpacks to %1 from %2, far more than any release packs to: it looks like an archive bomb.</source>
        <translation>Das Archiv ergibt entpackt %1 aus %2, weit mehr als jedes Release: es sieht nach einer Archivbombe aus.</translation>
    </message>
    <message>
        <source>The free space on the disk of &quot;%1&quot; cannot be told.</source>
        <translation>Der freie Platz auf dem Laufwerk von „%1“ lässt sich nicht feststellen.</translation>
    </message>
    <message>
        <source>The release needs %1 on the disk, which has %2 free. Nothing was installed.</source>
        <translation>Das Release braucht %1 auf dem Laufwerk, frei sind %2. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>A temporary folder could not be made: %1</source>
        <translation>Ein temporärer Ordner ließ sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>The release could not be put in place: %1</source>
        <translation>Das Release ließ sich nicht an seinen Platz bringen: %1</translation>
    </message>
    <message>
        <source>The archive ended before &quot;%1&quot;</source>
        <translation>Das Archiv endete vor „%1“</translation>
    </message>
    <message>
        <source>The archive changed while it was installed (&quot;%1&quot;)</source>
        <translation>Das Archiv hat sich während der Installation geändert („%1“)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than the archive says it does</source>
        <translation>„%1“ enthält mehr, als das Archiv angibt</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1, the limit of one release (the setting KORVAN_INSTALL_LIMIT)</source>
        <translation>Das Archiv ergibt entpackt mehr als %1, die Grenze für ein Release (Einstellung KORVAN_INSTALL_LIMIT)</translation>
    </message>
    <message>
        <source>The archive unpacks to far more than any release packs to (%1 times its size): it looks like an archive bomb</source>
        <translation>Das Archiv ergibt entpackt weit mehr als jedes Release (das %1-Fache seiner Größe): es sieht nach einer Archivbombe aus</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Error: A %1 with this name already exists.</source>
        <translation>Fehler: %1 mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>%1. Nothing was installed.</source>
        <translation>%1. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>No free name for a temporary folder in &quot;%1&quot;</source>
        <translation>Kein freier Name für einen temporären Ordner in „%1“</translation>
    </message>
    <message>
        <source>Unit name &quot;%1&quot; is no file name: no download file</source>
        <translation>Der Einheitenname „%1“ ist kein Dateiname: keine Download-Datei</translation>
    </message>
    <message>
        <source>Cannot write the baseline &quot;%1&quot;: %2</source>
        <translation>Der Ausgangsstand „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; could not be opened: %2</source>
        <translation>Das Archiv „%1“ ließ sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation>Releases:</translation>
    </message>
    <message>
        <source>will ask</source>
        <translation>wird gefragt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The startup reset would not undo:</source>
        <translation>Das Zurücksetzen beim Start würde nicht rückgängig machen:</translation>
    </message>
    <message>
        <source>Nothing has appeared, disappeared or changed since.</source>
        <translation>Seitdem ist nichts hinzugekommen, verschwunden oder verändert worden.</translation>
    </message>
    <message>
        <source>a file before, a folder now</source>
        <translation>zuvor eine Datei, jetzt ein Ordner</translation>
    </message>
    <message>
        <source>a folder before, a file now</source>
        <translation>zuvor ein Ordner, jetzt eine Datei</translation>
    </message>
    <message>
        <source>Add A TAM-Format Release</source>
        <translation>Ein Release im TAM-Format hinzufügen</translation>
    </message>
    <message>
        <source>(TAM Data File Location)</source>
        <translation>(Ort der TAM-Datendatei)</translation>
    </message>
    <message>
        <source>Out of onscreen space.  Check file for more.</source>
        <translation>Kein Platz mehr auf dem Bildschirm.  Der Rest steht in der Datei.</translation>
    </message>
    <message>
        <source>The apply would refuse to run: the last change journal is not undone (%1).</source>
        <translation>Das Anwenden würde verweigert: das letzte Änderungsprotokoll ist nicht rückgängig gemacht (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>%2 „%1“</translation>
    </message>
    <message>
        <source>%1: %2 file(s)</source>
        <translation>%1: %2 Datei(en)</translation>
    </message>
    <message>
        <source>Clashes: %1</source>
        <translation>Konflikte: %1</translation>
    </message>
    <message>
        <source>%1: %2 / %3: %4</source>
        <translation>%1: %2 / %3: %4</translation>
    </message>
    <message>
        <source>%1 wins (rule)</source>
        <translation>%1 gewinnt (Regel)</translation>
    </message>
    <message>
        <source>%1 wins (this time)</source>
        <translation>%1 gewinnt (diesmal)</translation>
    </message>
    <message>
        <source>%1 wins (answered)</source>
        <translation>%1 gewinnt (beantwortet)</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>Decided by the rule: %1</source>
        <translation>Entschieden durch die Regel: %1</translation>
    </message>
    <message>
        <source>Game files parked: %1</source>
        <translation>Geparkte Spieldateien: %1</translation>
    </message>
    <message>
        <source>EXE in place of the game&apos;s: %1 (will ask)</source>
        <translation>EXE anstelle der des Spiels: %1 (wird gefragt)</translation>
    </message>
    <message>
        <source>EXE in place of the game&apos;s: %1</source>
        <translation>EXE anstelle der des Spiels: %1</translation>
    </message>
    <message>
        <source>Questions the apply will ask: %1 (the moves below assume %2)</source>
        <translation>Fragen beim Anwenden: %1 (die Verschiebungen unten nehmen %2 an)</translation>
    </message>
    <message>
        <source>Questions the apply will ask: %1</source>
        <translation>Fragen beim Anwenden: %1</translation>
    </message>
    <message>
        <source>Folders made: %1</source>
        <translation>Angelegte Ordner: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Verschiebungen: %1</translation>
    </message>
    <message>
        <source>Not checked for weapon IDs: %1</source>
        <translation>Nicht auf Waffen-IDs geprüft: %1</translation>
    </message>
    <message>
        <source>Weapon ID clashes: %1</source>
        <translation>Waffen-ID-Konflikte: %1</translation>
    </message>
    <message>
        <source>the whole journal, which makes no sense (%1): the start keeps it aside</source>
        <translation>das ganze Protokoll, das keinen Sinn ergibt (%1): der Start legt es beiseite</translation>
    </message>
    <message>
        <source>There is no baseline of the game folder &quot;%1&quot; yet. Take one (&quot;verify --rebase&quot;, or &quot;New Baseline&quot; in the window) while the folder is as it should be.</source>
        <translation>Vom Spielordner „%1“ gibt es noch keinen Ausgangsstand. Legen Sie einen an („verify --rebase“ oder „Neuer Ausgangsstand“ im Fenster), solange der Ordner ist, wie er sein soll.</translation>
    </message>
    <message>
        <source>The game folder &quot;%1&quot; compared with its baseline of %2 (%3 entries, the data directory left out):</source>
        <translation>Der Spielordner „%1“ im Vergleich mit seinem Ausgangsstand vom %2 (%3 Einträge, ohne das Datenverzeichnis):</translation>
    </message>
    <message>
        <source>The folder could not be read: %1</source>
        <translation>Der Ordner ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Appeared (%1):</source>
        <translation>Hinzugekommen (%1):</translation>
    </message>
    <message>
        <source>Disappeared (%1):</source>
        <translation>Verschwunden (%1):</translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation>Verändert (%1):</translation>
    </message>
    <message>
        <source>%1  (%2)  [the cleaner would move it]</source>
        <translation>%1  (%2)  [das Aufräumen würde es verschieben]</translation>
    </message>
    <message>
        <source>%1  [the cleaner would move it]</source>
        <translation>%1  [das Aufräumen würde es verschieben]</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 bytes before, %2 now</source>
        <translation>zuvor %1 Bytes, jetzt %2</translation>
    </message>
    <message>
        <source>modified %1 before, %2 now</source>
        <translation>geändert zuvor %1, jetzt %2</translation>
    </message>
    <message>
        <source>%1 difference(s) since the baseline.</source>
        <translation>%1 Unterschied(e) seit dem Ausgangsstand.</translation>
    </message>
    <message>
        <source>%1 difference(s) since the baseline. &quot;Clean TA Directory&quot; moves what is marked into &quot;CleanedFiles&quot;.</source>
        <translation>%1 Unterschied(e) seit dem Ausgangsstand. „TA-Verzeichnis aufräumen“ verschiebt, was markiert ist, nach „CleanedFiles“.</translation>
    </message>
    <message>
        <source>A new baseline was taken: %1 entries.</source>
        <translation>Ein neuer Ausgangsstand wurde angelegt: %1 Einträge.</translation>
    </message>
    <message>
        <source>No new baseline was taken: %1</source>
        <translation>Es wurde kein neuer Ausgangsstand angelegt: %1</translation>
    </message>
    <message>
        <source>Add A %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Select %1 Data File:</source>
        <translation>%1-Datendatei wählen:</translation>
    </message>
    <message>
        <source>Locate Readme File</source>
        <translation>Readme-Datei suchen</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Nur Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nothing is moved in a preview</source>
        <translation>In einer Vorschau wird nichts verschoben</translation>
    </message>
    <message>
        <source>undo the last clean</source>
        <translation>die letzte Bereinigung zurücknehmen</translation>
    </message>
    <message>
        <source>There is no clean to undo.</source>
        <translation>Es gibt keine Bereinigung, die zurückgenommen werden könnte.</translation>
    </message>
    <message>
        <source>Undo Last Clean</source>
        <translation>Letzte Bereinigung zurücknehmen</translation>
    </message>
    <message>
        <source>Put back from CleanedFiles:</source>
        <translation>Aus CleanedFiles zurückgelegt:</translation>
    </message>
    <message>
        <source>Left in CleanedFiles (their place in the TA directory is taken):</source>
        <translation>In CleanedFiles geblieben (ihr Platz im TA-Verzeichnis ist belegt):</translation>
    </message>
    <message>
        <source>Neither in CleanedFiles nor in the TA directory:</source>
        <translation>Weder in CleanedFiles noch im TA-Verzeichnis:</translation>
    </message>
    <message>
        <source>Its content makes no sense.</source>
        <translation>Sein Inhalt ergibt keinen Sinn.</translation>
    </message>
    <message>
        <source>The last clean of the TA directory was stopped before it ended: what it had moved is back in place.</source>
        <translation>Die letzte Bereinigung des TA-Verzeichnisses wurde angehalten, bevor sie endete: Was sie verschoben hatte, ist wieder an seinem Platz.</translation>
    </message>
    <message>
        <source>Korvan passed over these entries of the chosen releases; they would take the place of Korvan&apos;s own files:%1</source>
        <translation>Korvan hat diese Einträge der gewählten Releases übergangen; sie würden den Platz von Korvans eigenen Dateien einnehmen:%1</translation>
    </message>
    <message>
        <source>These stay in CleanedFiles: their place in the TA directory is taken.%1</source>
        <translation>Diese bleiben in CleanedFiles: Ihr Platz im TA-Verzeichnis ist belegt.%1</translation>
    </message>
    <message>
        <source>The last clean of the TA directory was stopped before it ended. These could not be put back and stay in CleanedFiles (&quot;Undo Last Clean&quot; tries again):%1</source>
        <translation>Die letzte Bereinigung des TA-Verzeichnisses wurde angehalten, bevor sie endete. Diese konnten nicht zurückgelegt werden und bleiben in CleanedFiles („Letzte Bereinigung zurücknehmen“ versucht es erneut):%1</translation>
    </message>
    <message>
        <source>Korvan could not write the record of the clean &quot;%1&quot;, so nothing was moved.

%2</source>
        <translation>Korvan konnte den Bericht der Bereinigung „%1“ nicht schreiben, darum wurde nichts verschoben.

%2</translation>
    </message>
    <message>
        <source>Korvan could not finish the record of the clean &quot;%1&quot;: the next start puts the cleaned files back.

%2</source>
        <translation>Korvan konnte den Bericht der Bereinigung „%1“ nicht abschließen: Der nächste Start legt die bereinigten Dateien zurück.

%2</translation>
    </message>
    <message>
        <source>Korvan could not read the record of the clean &quot;%1&quot;, so nothing was put back.

%2</source>
        <translation>Korvan konnte den Bericht der Bereinigung „%1“ nicht lesen, darum wurde nichts zurückgelegt.

%2</translation>
    </message>
    <message>
        <source>Korvan could not remove the record of the clean &quot;%1&quot;.

%2</source>
        <translation>Korvan konnte den Bericht der Bereinigung „%1“ nicht entfernen.

%2</translation>
    </message>
    <message>
        <source>Korvan could not update the record of the clean &quot;%1&quot;.

%2</source>
        <translation>Korvan konnte den Bericht der Bereinigung „%1“ nicht aktualisieren.

%2</translation>
    </message>
    <message>
        <source>Could not write the build menus</source>
        <translation>Die Baumenüs konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Done, but the build menus could not be rebuilt</source>
        <translation>Fertig, aber die Baumenüs konnten nicht neu erstellt werden</translation>
    </message>
    <message>
        <source>The build menu modifier could not write its files, so it is not active:%1</source>
        <translation>Der Baumenü-Modifikator konnte seine Dateien nicht schreiben und ist darum nicht aktiv:%1</translation>
    </message>
    <message>
        <source>The setup file was written by a newer Korvan: update Korvan to read it.</source>
        <translation>Die Setup-Datei stammt von einem neueren Korvan: Aktualisieren Sie Korvan, um sie zu lesen.</translation>
    </message>
    <message>
        <source>This is no Korvan setup file.</source>
        <translation>Das ist keine Setup-Datei von Korvan.</translation>
    </message>
    <message>
        <source>The setup file ends early: it is cut short.</source>
        <translation>Die Setup-Datei endet zu früh: Sie ist abgeschnitten.</translation>
    </message>
    <message>
        <source>No removed release can be put back.</source>
        <translation>Es gibt kein entferntes Release, das sich zurückholen lässt.</translation>
    </message>
    <message>
        <source>Please Enter The Name Of The Profile:</source>
        <translation>Bitte geben Sie den Namen des Profils ein:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Compare With a Setup File</source>
        <translation>Mit einer Setup-Datei vergleichen</translation>
    </message>
    <message>
        <source>What differs from the setup file:</source>
        <translation>Was von der Setup-Datei abweicht:</translation>
    </message>
    <message>
        <source>Line %1 of the setup file is longer than %2 characters: this is no setup file.</source>
        <translation>Zeile %1 der Setup-Datei ist länger als %2 Zeichen: Das ist keine Setup-Datei.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no version.</source>
        <translation>Zeile %1 der Setup-Datei nennt keine Version.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no game file.</source>
        <translation>Zeile %1 der Setup-Datei nennt keine Datei des Spiels.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no release kind (TC, AI, Race, Mod, Map or Unit).</source>
        <translation>Zeile %1 der Setup-Datei nennt keine Art von Release (TC, AI, Race, Mod, Map oder Unit).</translation>
    </message>
    <message>
        <source>Line %1 of the setup file holds no fingerprint and name.</source>
        <translation>Zeile %1 der Setup-Datei enthält keinen Fingerabdruck und Namen.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names a release &quot;%2&quot; that no release can be called.</source>
        <translation>Zeile %1 der Setup-Datei nennt ein Release „%2“, wie kein Release heißen kann.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names a file before any release.</source>
        <translation>Zeile %1 der Setup-Datei nennt eine Datei vor jedem Release.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no file.</source>
        <translation>Zeile %1 der Setup-Datei nennt keine Datei.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file holds no three menu modifier marks.</source>
        <translation>Zeile %1 der Setup-Datei enthält nicht die drei Einstellungen des Menü-Modifikators.</translation>
    </message>
    <message>
        <source>Line %1 of the setup file is not understood (&quot;%2&quot;).</source>
        <translation>Zeile %1 der Setup-Datei ist unverständlich („%2“).</translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; cannot be read.</source>
        <translation>Die Setup-Datei „%1“ lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far too large for a setup file.</source>
        <translation>Die Datei „%1“ ist viel zu groß für eine Setup-Datei.</translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; is written. Its code is %2.</source>
        <translation>Die Setup-Datei „%1“ ist geschrieben. Ihr Code ist %2.</translation>
    </message>
    <message>
        <source>The setups are identical (code %1).</source>
        <translation>Die Setups sind gleich (Code %1).</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a profile: a name needs letters or digits, at most 100 characters.</source>
        <translation>„%1“ kann nicht der Name eines Profils sein: Ein Name braucht Buchstaben oder Ziffern, höchstens 100 Zeichen.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no profile file.</source>
        <translation>Das Profil „%1“ ist keine Profildatei.</translation>
    </message>
    <message>
        <source>There is a profile &quot;%1&quot; already.</source>
        <translation>Es gibt schon ein Profil „%1“.</translation>
    </message>
    <message>
        <source>There is a profile &quot;%1&quot; already. Replace it with the current ticks?</source>
        <translation>Es gibt schon ein Profil „%1“. Durch die aktuellen Häkchen ersetzen?</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its file goes to the trash; the ticks stay as they are.</source>
        <translation>Das Profil „%1“ löschen? Seine Datei kommt in den Papierkorb; die Häkchen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Please Enter The New Name For The Profile &quot;%1&quot;:</source>
        <translation>Bitte geben Sie den neuen Namen für das Profil „%1“ ein:</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; names releases this game folder does not have; the rest is chosen.

Missing:%2</source>
        <translation>Das Profil „%1“ nennt Releases, die dieser Spielordner nicht hat; der Rest ist gewählt.

Es fehlen:%2</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Zurückgeholt: %1</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take &quot;%1&quot; (%2).</source>
        <translation>Der Papierkorb hat „%1“ nicht aufgenommen (%2).</translation>
    </message>
    <message>
        <source>Put &quot;%1&quot; back from the Recycle Bin.</source>
        <translation>Holen Sie „%1“ aus dem Papierkorb zurück.</translation>
    </message>
    <message>
        <source>other game version: &quot;totala.exe&quot; differs</source>
        <translation>andere Spielversion: „totala.exe“ weicht ab</translation>
    </message>
    <message>
        <source>missing here: %1</source>
        <translation>fehlt hier: %1</translation>
    </message>
    <message>
        <source>other contents: %1</source>
        <translation>anderer Inhalt: %1</translation>
    </message>
    <message>
        <source>here but not named: %1</source>
        <translation>hier, aber nicht genannt: %1</translation>
    </message>
    <message>
        <source>  differs: %1</source>
        <translation>  weicht ab: %1</translation>
    </message>
    <message>
        <source>  missing here: %1</source>
        <translation>  fehlt hier: %1</translation>
    </message>
    <message>
        <source>  here but not named: %1</source>
        <translation>  hier, aber nicht genannt: %1</translation>
    </message>
    <message>
        <source>other menu modifier settings: here %1, there %2</source>
        <translation>andere Einstellungen des Menü-Modifikators: hier %1, dort %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, removed %3</source>
        <translation>%1 „%2“, entfernt %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>I was trying to move &quot;%1&quot; to &quot;%2&quot; and failed.

%3</source>
        <translation>„%1“ ließ sich nicht nach „%2“ verschieben.

%3</translation>
    </message>
    <message>
        <source>Korvan has checked the setup before moving anything, and it would not go in whole:%1

Nothing has been moved yet. Cancel changes nothing; Continue lays the setup in all the same, and the moves that fail are skipped and told.</source>
        <translation>Korvan hat die Zusammenstellung geprüft, bevor etwas verschoben wurde, und sie ließe sich nicht vollständig einrichten:%1

Es wurde noch nichts verschoben. „Abbrechen“ ändert nichts; „Fortfahren“ richtet die Zusammenstellung trotzdem ein, und Verschiebungen, die fehlschlagen, werden übersprungen und gemeldet.</translation>
    </message>
    <message>
        <source>These entries of the archive were not installed:
%1</source>
        <translation>Diese Einträge des Archivs wurden nicht installiert:
%1</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation>weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>no name that can be read</source>
        <translation>kein lesbarer Name</translation>
    </message>
    <message>
        <source>a control character in its name</source>
        <translation>ein Steuerzeichen im Namen</translation>
    </message>
    <message>
        <source>a &quot;..&quot; in its path</source>
        <translation>ein „..“ im Pfad</translation>
    </message>
    <message>
        <source>a &quot;:&quot; in its name</source>
        <translation>ein „:“ im Namen</translation>
    </message>
    <message>
        <source>an empty name in its path</source>
        <translation>ein leerer Name im Pfad</translation>
    </message>
    <message>
        <source>a folder of the name of the file &quot;%1&quot;</source>
        <translation>ein Ordner mit dem Namen der Datei „%1“</translation>
    </message>
    <message>
        <source>a place of Korvan&apos;s own in the game folder</source>
        <translation>ein Ort von Korvan selbst im Spielordner</translation>
    </message>
    <message>
        <source>the path of an earlier entry</source>
        <translation>der Pfad eines früheren Eintrags</translation>
    </message>
    <message>
        <source>differs only in letter case from &quot;%1&quot;</source>
        <translation>unterscheidet sich nur in der Groß-/Kleinschreibung von „%1“</translation>
    </message>
    <message>
        <source>a file of the name of the folder &quot;%1&quot;</source>
        <translation>eine Datei mit dem Namen des Ordners „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>the game&apos;s file &quot;%1&quot;</source>
        <translation>die Datei „%1“ des Spiels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is counted by its bytes: %2</source>
        <translation>„%1“ wird nach seinen Bytes gezählt: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is counted by its bytes: %2: %3</source>
        <translation>„%1“ wird nach seinen Bytes gezählt: %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1“ lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>Korvan</source>
        <translation>Korvan</translation>
    </message>
    <message>
        <source>%1
Written in 2025 by the Korvan developers, for the players of TA.

%2</source>
        <translation>%1
2025 von den Entwicklern von Korvan für die Spieler von TA geschrieben.

%2</translation>
    </message>
    <message>
        <source>*****  About File Not Found!  *****
</source>
        <translation>*****  Info-Datei nicht gefunden!  *****
</translation>
    </message>
    <message>
        <source>Already There</source>
        <translation>Schon vorhanden</translation>
    </message>
    <message>
        <source>Passed over, Korvan&apos;s own places: %1</source>
        <translation>Übergangen, Korvans eigene Orte: %1</translation>
    </message>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1: %2</translation>
    </message>
    <message>
        <source>%1 wins over %2</source>
        <translation>%1 gewinnt gegen %2</translation>
    </message>
    <message>
        <source>%1: its EXE is used in place of the game&apos;s</source>
        <translation>%1: seine EXE wird statt der des Spiels verwendet</translation>
    </message>
    <message>
        <source>%1: the game&apos;s EXE is kept</source>
        <translation>%1: die EXE des Spiels bleibt</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is full.</source>
        <translation>Der Ordner „%1“ ist voll.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file</source>
        <translation>„%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation>„%1“ ist ein Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;</source>
        <translation>„%1“ lässt sich nicht auf das Laufwerk schreiben</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: it is not an executable program</source>
        <translation>„%1“ lässt sich nicht starten: es ist kein ausführbares Programm</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: no such program on the PATH</source>
        <translation>„%1“ lässt sich nicht starten: ein solches Programm gibt es im Suchpfad (PATH) nicht</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: Invalid or incomplete multibyte or wide character</source>
        <translation>„%1“ lässt sich nicht starten: Ungültiges oder unvollständiges Multibyte- oder Breitzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held by another program</source>
        <translation>„%1“ wird von einem anderen Programm gehalten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>its name holds a control character</source>
        <translation>sein Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>another entry differs from it only in letter case</source>
        <translation>ein anderer Eintrag unterscheidet sich von ihm nur in der Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>it is a link to a folder</source>
        <translation>es ist eine Verknüpfung auf einen Ordner</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it leads to a folder that holds Korvan&apos;s data directory</source>
        <translation>es führt zu einem Ordner, der das Datenverzeichnis von Korvan enthält</translation>
    </message>
    <message>
        <source>it leads into Korvan&apos;s own folders</source>
        <translation>es führt in Korvans eigene Ordner</translation>
    </message>
    <message>
        <source>ends in a dot or a blank</source>
        <translation>endet auf einen Punkt oder ein Leerzeichen</translation>
    </message>
    <message>
        <source>holds a character Windows refuses</source>
        <translation>enthält ein Zeichen, das Windows nicht zulässt</translation>
    </message>
    <message>
        <source>a name Windows keeps for a device</source>
        <translation>ein Name, den Windows für ein Gerät freihält</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the copy did not arrive whole</source>
        <translation>„%1“ lässt sich nicht schreiben: die Kopie kam nicht vollständig an</translation>
    </message>
    <message>
        <source>Cannot put back &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht zurückholen: %2</translation>
    </message>
    <message>
        <source>Cannot move to the trash &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht in den Papierkorb verschieben: %2</translation>
    </message>
    <message>
        <source>No trash takes &quot;%1&quot;: %2</source>
        <translation>Kein Papierkorb nimmt „%1“ auf: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht entfernen: %2</translation>
    </message>
</context>
<context>
    <name>korvan::ui::ArchivePanel</name>
    <message>
        <source>Install From Archive</source>
        <translation>Aus Archiv installieren</translation>
    </message>
    <message>
        <source>Release Downloads (%1);;All Files (*)</source>
        <translation>Release-Downloads (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>From Archive...</source>
        <translation>Aus Archiv...</translation>
    </message>
    <message>
        <source>Install the release straight from its download</source>
        <translation>Das Release direkt aus seinem Download installieren</translation>
    </message>
</context>
<context>
    <name>korvan::ui::ConflictTools</name>
    <message>
        <source>&amp;Preview Setup...</source>
        <translation>Zusammenstellung &amp;vorab ansehen...</translation>
    </message>
    <message>
        <source>Conflict &amp;Rules...</source>
        <translation>Konflikt&amp;regeln...</translation>
    </message>
    <message>
        <source>Preview Setup...</source>
        <translation>Vorschau...</translation>
    </message>
</context>
<context>
    <name>korvan::ui::QtHost</name>
    <message>
        <source>Stop here: nothing is moved, and Korvan stays open</source>
        <translation>Hier aufhören: nichts wird verschoben, und Korvan bleibt offen</translation>
    </message>
    <message>
        <source>Remember this choice for this release</source>
        <translation>Diese Wahl für dieses Release merken</translation>
    </message>
    <message>
        <source>Korvan could not open &quot;%1&quot;: %2

Choose a program for this kind of file in your desktop&apos;s settings, or open the file yourself.</source>
        <translation>Korvan konnte „%1“ nicht öffnen: %2

Wählen Sie in den Einstellungen Ihrer Arbeitsumgebung ein Programm für diese Art von Datei, oder öffnen Sie die Datei selbst.</translation>
    </message>
    <message>
        <source>the desktop has no program set for it</source>
        <translation>die Arbeitsumgebung hat kein Programm dafür eingestellt</translation>
    </message>
    <message>
        <source>Remember this choice for these two releases</source>
        <translation>Diese Wahl für diese beiden Releases merken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>korvan::ui::SetupTools</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Choosing a profile changes the ticks only.</source>
        <translation>Die Wahl eines Profils ändert nur die Häkchen.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Umbe&amp;nennen...</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Setup-Code</translation>
    </message>
    <message>
        <source>Players whose setup codes match hold the same files.</source>
        <translation>Spieler mit gleichem Setup-Code haben dieselben Dateien.</translation>
    </message>
    <message>
        <source>Setup files (*.txt);;All files (*)</source>
        <translation>Setup-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Share Setup</source>
        <translation>Setup weitergeben</translation>
    </message>
    <message>
        <source>Compare With a Setup File</source>
        <translation>Mit einer Setup-Datei vergleichen</translation>
    </message>
    <message>
        <source>Restore Removed Release</source>
        <translation>Entferntes Release zurückholen</translation>
    </message>
    <message>
        <source>The release to put back:</source>
        <translation>Das zurückzuholende Release:</translation>
    </message>
    <message>
        <source>&amp;Share Setup...</source>
        <translation>Setup &amp;weitergeben...</translation>
    </message>
    <message>
        <source>&amp;Compare With a Setup File...</source>
        <translation>Mit einer Setup-Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Restore Removed Re&amp;lease...</source>
        <translation>Entferntes Re&amp;lease zurückholen...</translation>
    </message>
    <message>
        <source>Setup code:
computing…</source>
        <translation>Setup-Code:
wird berechnet…</translation>
    </message>
    <message>
        <source>Setup code:
%1</source>
        <translation>Setup-Code:
%1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmAdd</name>
    <message>
        <source>Korvan has installed the files of the download into the following directory; there is nothing more to unpack. Check them if you like, then go on with Next Step:</source>
        <translation>Korvan hat die Dateien des Downloads in das folgende Verzeichnis installiert; es bleibt nichts mehr zu entpacken. Prüfen Sie sie, wenn Sie möchten, und machen Sie dann mit „Nächster Schritt“ weiter:</translation>
    </message>
    <message>
        <source>Step 1: Enter Information</source>
        <translation>Schritt 1: Angaben eingeben</translation>
    </message>
    <message>
        <source>Type of 3rd Party Release:</source>
        <translation>Art des Releases:</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>About Text: (Optional)</source>
        <translation>Beschreibung: (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Step 2: Install Files</source>
        <translation>Schritt 2: Dateien installieren</translation>
    </message>
    <message>
        <source>Install (unzip or use setup program) All Member Files To The Following Directory:</source>
        <translation>Installieren (entpacken oder Setup-Programm verwenden) Sie alle Dateien in diesen Ordner:</translation>
    </message>
    <message>
        <source>(Copy Path to Clipboard)</source>
        <translation>(Pfad in die Zwischenablage kopieren)</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Step 3: Extra Stuff (Both Optional)</source>
        <translation>Schritt 3: Extras (beide optional)</translation>
    </message>
    <message>
        <source>Compatibility Codes (Power Users; Separate With Spaces):</source>
        <translation>Verträglichkeitscodes (für Fortgeschrittene; durch Leerzeichen getrennt):</translation>
    </message>
    <message>
        <source>Readme File (Plain Text Format Only):</source>
        <translation>Readme-Datei (nur reiner Text):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmCheck</name>
    <message>
        <source>Check Game Folder</source>
        <translation>Spielordner prüfen</translation>
    </message>
    <message>
        <source>What changed in the game folder since its baseline</source>
        <translation>Was sich im Spielordner seit seinem Ausgangsstand geändert hat</translation>
    </message>
    <message>
        <source>New Baseline</source>
        <translation>Neuer Ausgangsstand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Check Game Folder...</source>
        <translation>Spielordner &amp;prüfen...</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmConflictRules</name>
    <message>
        <source>Conflict Rules</source>
        <translation>Konfliktregeln</translation>
    </message>
    <message>
        <source>Clashes between these releases, and the offers of these releases&apos; EXEs, are decided without asking. Forget a rule to be asked again.</source>
        <translation>Konflikte zwischen diesen Releases und die Angebote der EXEs dieser Releases werden ohne Nachfrage entschieden. Vergessen Sie eine Regel, um wieder gefragt zu werden.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Forget All</source>
        <translation>Alle vergessen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Turn &amp;Round</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>Turn the rule round</source>
        <translation>Die Regel umkehren</translation>
    </message>
    <message>
        <source>The release that loses the clash wins it from now on.</source>
        <translation>Das Release, das den Konflikt verliert, gewinnt ihn von nun an.</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmFList</name>
    <message>
        <source>This window lists all the files in your TA directory.  A copy of this output is saved to &quot;%1&quot;: please include that file with any bug report.</source>
        <translation>Dieses Fenster listet alle Dateien Ihres TA-Verzeichnisses auf.  Eine Kopie dieser Ausgabe wird in „%1“ gespeichert: bitte legen Sie diese Datei jedem Fehlerbericht bei.</translation>
    </message>
    <message>
        <source>TA File Lister</source>
        <translation>TA-Dateiliste</translation>
    </message>
    <message>
        <source>This window lists all the files in your TA directory.  A copy of this output is saved to &quot;FileList.txt&quot; in your TA directory: please include that file with any bug report.</source>
        <translation>Dieses Fenster listet alle Dateien Ihres TA-Verzeichnisses auf.  Eine Kopie wird als „FileList.txt“ in Ihrem TA-Verzeichnis gespeichert: bitte legen Sie diese Datei jedem Fehlerbericht bei.</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmMain</name>
    <message>
        <source>This check is not part of this version of Korvan.</source>
        <translation>Diese Prüfung gehört nicht zu dieser Version von Korvan.</translation>
    </message>
    <message>
        <source>The menu modifier&apos;s menus need a screen of 1024x768 (the small version 800x600).</source>
        <translation>Die Menüs des Menü-Modifikators brauchen einen Bildschirm von 1024x768 (die kleine Fassung 800x600).</translation>
    </message>
    <message>
        <source>Tick &quot;Use zoMenuMod&quot; first.</source>
        <translation>Setzen Sie zuerst den Haken bei „zoMenuMod verwenden“.</translation>
    </message>
    <message>
        <source>Save the File List As</source>
        <translation>Dateiliste speichern unter</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>&amp;File Lister...</source>
        <translation>&amp;Dateiliste...</translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>&amp;Find in the List</source>
        <translation>In der Liste &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächster Reiter</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>&amp;Voriger Reiter</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Edit &amp;About Text</source>
        <translation>&amp;Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Edit &amp;Compatibility Codes</source>
        <translation>Verträglichkeits&amp;codes bearbeiten</translation>
    </message>
    <message>
        <source>Release kind</source>
        <translation>Art der Releases</translation>
    </message>
    <message>
        <source>Filter the list</source>
        <translation>Liste filtern</translation>
    </message>
    <message>
        <source>Compatibility codes of this release</source>
        <translation>Verträglichkeitscodes dieses Releases</translation>
    </message>
    <message>
        <source>Entries shown</source>
        <translation>Angezeigte Einträge</translation>
    </message>
    <message>
        <source>Chosen total conversion</source>
        <translation>Gewählter Komplettumbau</translation>
    </message>
    <message>
        <source>Chosen AI</source>
        <translation>Gewählte KI</translation>
    </message>
    <message>
        <source>Chosen races</source>
        <translation>Gewählte Völker</translation>
    </message>
    <message>
        <source>Chosen mods</source>
        <translation>Gewählte Mods</translation>
    </message>
    <message>
        <source>Chosen maps</source>
        <translation>Gewählte Karten</translation>
    </message>
    <message>
        <source>Chosen units</source>
        <translation>Gewählte Einheiten</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Choose an entry of the list first.</source>
        <translation>Wählen Sie zuerst einen Eintrag der Liste.</translation>
    </message>
    <message>
        <source>The game&apos;s own total conversion and AI cannot be renamed or removed.</source>
        <translation>Der Komplettumbau und die KI des Spiels selbst lassen sich weder umbenennen noch entfernen.</translation>
    </message>
    <message>
        <source>the AI &quot;%1&quot;</source>
        <translation>die KI „%1“</translation>
    </message>
    <message>
        <source>1 race</source>
        <translation>1 Volk</translation>
    </message>
    <message>
        <source>%1 races</source>
        <translation>%1 Völker</translation>
    </message>
    <message>
        <source>1 mod</source>
        <translation>1 Mod</translation>
    </message>
    <message>
        <source>%1 mods</source>
        <translation>%1 Mods</translation>
    </message>
    <message>
        <source>1 map</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 maps</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation>1 Einheit</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 Einheiten</translation>
    </message>
    <message>
        <source>Choosing &quot;%1&quot; started the setup afresh and unticked %2.</source>
        <translation>Die Wahl von „%1“ hat die Zusammenstellung neu begonnen und %2 abgewählt.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Type to filter the list (Esc clears)</source>
        <translation>Tippen, um die Liste zu filtern (Esc leert)</translation>
    </message>
    <message>
        <source>(Edit About Text)</source>
        <translation>(Beschreibung bearbeiten)</translation>
    </message>
    <message>
        <source>Compatibility Codes:</source>
        <translation>Verträglichkeitscodes:</translation>
    </message>
    <message>
        <source>(Edit CCodes)</source>
        <translation>(Codes bearbeiten)</translation>
    </message>
    <message>
        <source>Current Setup:</source>
        <translation>Aktuelle Zusammenstellung:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>Umbau:</translation>
    </message>
    <message>
        <source>AI:</source>
        <translation>KI:</translation>
    </message>
    <message>
        <source>Races:</source>
        <translation>Völker:</translation>
    </message>
    <message>
        <source>Mods:</source>
        <translation>Mods:</translation>
    </message>
    <message>
        <source>Maps:</source>
        <translation>Karten:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Revert to Cavedog Settings</source>
        <translation>Zurück zu den Cavedog-Einstellungen</translation>
    </message>
    <message>
        <source>Clean TA Directory</source>
        <translation>TA-Verzeichnis aufräumen</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Launch TA</source>
        <translation>TA &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Exit KVN</source>
        <translation>KVN &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Add TAM Release</source>
        <translation>TAM-Release &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Menu Modifier</source>
        <translation>&amp;Menü-Modifikator</translation>
    </message>
    <message>
        <source>&amp;Use zoMenuMod</source>
        <translation>zoMenuMod &amp;verwenden</translation>
    </message>
    <message>
        <source> (Requires 1024x768 Res. Minimum)</source>
        <translation> (Erfordert mindestens 1024x768)</translation>
    </message>
    <message>
        <source>&amp;Small Version (800x600 Res. Min.)</source>
        <translation>&amp;Kleine Version (mind. 800x600)</translation>
    </message>
    <message>
        <source>&amp;Compress Menus</source>
        <translation>Menüs &amp;komprimieren</translation>
    </message>
    <message>
        <source>&amp;Conflict Finder</source>
        <translation>&amp;Konfliktsuche</translation>
    </message>
    <message>
        <source>&amp;Weapon ID Conflicts...</source>
        <translation>&amp;Waffen-ID-Konflikte...</translation>
    </message>
    <message>
        <source>&amp;Unit ID Conflicts...</source>
        <translation>&amp;Einheiten-ID-Konflikte...</translation>
    </message>
    <message>
        <source>&amp;Build Menu Conflicts...</source>
        <translation>&amp;Baumenü-Konflikte...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>&amp;Install From Archive...</source>
        <translation>Aus Archiv &amp;installieren...</translation>
    </message>
    <message>
        <source>&amp;Undo Last Clean</source>
        <translation>Letzte Bereinigung &amp;zurücknehmen</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmPreview</name>
    <message>
        <source>Preview Setup</source>
        <translation>Vorschau der Zusammenstellung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Weapon ID</source>
        <translation>Waffen-ID</translation>
    </message>
    <message>
        <source>Weapons sharing it</source>
        <translation>Waffen, die sie teilen</translation>
    </message>
    <message>
        <source>File Clashes</source>
        <translation>Dateikonflikte</translation>
    </message>
    <message>
        <source>Weapon ID Clashes</source>
        <translation>Waffen-ID-Konflikte</translation>
    </message>
    <message>
        <source>Whole Plan</source>
        <translation>Ganzer Plan</translation>
    </message>
    <message>
        <source>Remember these choices for these releases</source>
        <translation>Diese Wahl für diese Releases merken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Wird gefragt</translation>
    </message>
    <message>
        <source> (rule)</source>
        <translation> (Regel)</translation>
    </message>
    <message>
        <source> (this time)</source>
        <translation> (diesmal)</translation>
    </message>
    <message>
        <source>%1 file(s) from %2 release(s); %3 clash(es), %4 to be asked; %5 game file(s) parked; %6 weapon ID clash(es).</source>
        <translation>%1 Datei(en) aus %2 Release(s); %3 Konflikt(e), %4 davon werden gefragt; %5 Spieldatei(en) geparkt; %6 Waffen-ID-Konflikt(e).</translation>
    </message>
    <message>
        <source>The apply would refuse to run: the last change journal is not undone (%1). </source>
        <translation>Das Anwenden würde verweigert: das letzte Änderungsprotokoll ist nicht rückgängig gemacht (%1). </translation>
    </message>
    <message>
        <source> Not checked for weapon IDs: %1</source>
        <translation> Nicht auf Waffen-IDs geprüft: %1</translation>
    </message>
    <message>
        <source> A release EXE is offered in place of the game&apos;s (%1); the apply will ask.</source>
        <translation> Ein Release bietet eine EXE anstelle der des Spiels an (%1); beim Anwenden wird gefragt.</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmShowReadme</name>
    <message>
        <source>Show Readme</source>
        <translation>Readme anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmTAM</name>
    <message>
        <source>Step 1: Select Types</source>
        <translation>Schritt 1: Arten wählen</translation>
    </message>
    <message>
        <source>TAM Release Type:</source>
        <translation>Art des TAM-Releases:</translation>
    </message>
    <message>
        <source>KVN Release Type:</source>
        <translation>Art des KVN-Releases:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step 2: Locate TAM Data File</source>
        <translation>Schritt 2: TAM-Datendatei suchen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step 3: Finsihed!</source>
        <translation>Schritt 3: Fertig!</translation>
    </message>
    <message>
        <source>The Following Files Were Added To Your TA Directory:</source>
        <translation>Diese Dateien wurden Ihrem TA-Verzeichnis hinzugefügt:</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmWorking</name>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Please Wait.</source>
        <translation>Bitte warten.</translation>
    </message>
</context>
</TS>
