<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3 files could not be moved:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan will not %1 while its last change journal is not undone:

%2

Nothing was changed. Start Korvan again once the cause is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lay in a setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check the weapon IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clean the TA directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo the last clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TA directory holds only the game&apos;s and Korvan&apos;s own files: there is nothing to clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will move ALL non-CD/non-KVN files from your TA Directory into a CleanedFiles subdirectory.

These will be moved:%1

Are you sure you want to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not write the record of the clean &quot;%1&quot;, so nothing was moved.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean TA Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved into CleanedFiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not moved (left in the TA directory):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleaner could not finish:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not finish the record of the clean &quot;%1&quot;: the next start puts the cleaned files back.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not remove the record of the clean &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not update the record of the clean &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no clean to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not read the record of the clean &quot;%1&quot;, so nothing was put back.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its content makes no sense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back from CleanedFiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left in CleanedFiles (their place in the TA directory is taken):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These stay in CleanedFiles: their place in the TA directory is taken.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither in CleanedFiles nor in the TA directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last clean of the TA directory was stopped before it ended: what it had moved is back in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last clean of the TA directory was stopped before it ended. These could not be put back and stay in CleanedFiles (&quot;Undo Last Clean&quot; tries again):%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, but %1 of %2 files could not be moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, but %1 of %2 files could not be put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, but the build menus could not be rebuilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not lay in the whole setup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan passed over these entries of the chosen releases; they would take the place of Korvan&apos;s own files:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan passed over these entries of the chosen releases; the journal could not carry them back safely:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not read its change journal &quot;%1&quot;, so it has not put your TA directory back as it was.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan&apos;s change journal &quot;%1&quot; cannot be undone (%2) and could not be kept aside.
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan&apos;s change journal &quot;%1&quot; cannot be undone (%2); nothing was put back. It was kept as &quot;%3&quot;.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan cannot update its change journal in &quot;%1&quot;, so it has not put your TA directory back as it was.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting TA Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing all changes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmoving Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Extra Subdirectories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be kept aside: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moves could not be flushed to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not update its change journal &quot;%1&quot; after putting your TA directory back.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing zoMenuMod Data Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change journal holds entries that lead outside the TA directory or into Korvan&apos;s own folders; they were left alone:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were neither in the TA directory nor back where they came from, so nothing could be put back for them:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not put your TA directory back as it was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files could not be put back; they stay in the change journal and the next start tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not read its record of the moved files&apos; sizes and times &quot;%1&quot; (%2), so the files put back were not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record of the moved files&apos; sizes and times was found: the files put back were not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1 file(s) put back: all are as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1 file(s) put back: %2 are not as they were:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are not as they were when the setup was laid in: the game or another program changed them while the setup was in, or they could not be put back. Korvan has left them as they are.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I was trying to move &quot;%1&quot; to &quot;%2&quot; and failed.

Either the source file was not found, or the destination file already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I was trying to move &quot;%1&quot; to &quot;%2&quot; and failed.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already.

Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling zoMenuMod...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the conversions you have enabled includes a &quot;%1&quot; folder.

The zoMenuMod requires that this folder NOT EXIST in order to work, and therefore is NOT being activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not record the folders of the build menu modifier, so it is not being activated.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Data Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Data Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting units from GUIs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting units from download TDFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Compressing Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build menu of %1 is full: %2 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting GUI data to download TDF data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing download TDFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit name &quot;%1&quot; is no file name: no download file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the build menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build menu modifier could not write its files, so it is not active:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all ASCII characters are permitted in display names.

The offending characters have been removed, but you may want to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to enter a display name.

Please do so now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.

Please choose a different display name, or check that the Korvan folder can be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The about text could not be written to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These entries of the archive were not installed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 has been added successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select both a TAM and KVN release type.

Please do so now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, it looks like that isn&apos;t a valid file.

Please choose a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file doesn&apos;t have the right extension.

Please choose a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal characters found in name &quot;%1&quot;.

It has been changed to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected a Mutator that includes a Soft Mutator.

Korvan cannot yet process .sm files, so this %1 will most likely not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both the &quot;%1&quot; %2 and the &quot;%3&quot; %4 include a file destined for &quot;%5&quot;.

Do you want to use the &quot;%6&quot; one instead of the &quot;%7&quot; one?
(Choose Yes if you&apos;re not sure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan has checked the setup before moving anything, and it would not go in whole:%1

Nothing has been moved yet. Cancel changes nothing; Continue lays the setup in all the same, and the moves that fail are skipped and told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files differ only in letter case and would land on one place, which the game sees as one file. Keep one of each (remove or rename the other):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are no longer where the setup expects them (something changed the folders after Korvan listed them). Close Korvan and start it again, so that it lists the releases anew:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These places in the game folder are taken by files the setup does not move away. Move them out of the game folder (&quot;Clean TA Directory&quot; does it for files that are not the game&apos;s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files stand where the setup needs a folder. Move them out of the game folder (&quot;Clean TA Directory&quot; does it for files that are not the game&apos;s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan may not make or remove files in these folders. Give your user the right to write in them (or make the drive writable):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not find out whether it may write in these folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not find out how much room there is for the files it copies onto another drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows cannot hold these names. Rename the files in their release:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These paths are longer than the 259 characters the game and most Windows programs can open. Move the game to a shorter folder or shorten the names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not find out whether the game is running:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is running from this game folder. Close it first, then lay the setup in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough room on the drive of &quot;%1&quot;: the setup copies %2 file(s) of %3 there from another drive, and %4 are free (Korvan keeps %5 spare). Free some room, or keep the releases on the game&apos;s drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install From Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1 files into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no display name: use blanks, letters A to Z, digits and ( ) - . / _ only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds no file that can be installed. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 named &quot;%2&quot; exists already. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive unpacks to %1, more than %2, the limit of one release (the setting KORVAN_INSTALL_LIMIT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive unpacks to %1 from %2, far more than any release packs to: it looks like an archive bomb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free space on the disk of &quot;%1&quot; cannot be told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release needs %1 on the disk, which has %2 free. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A temporary folder could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation was cancelled. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release could not be put in place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive ended before &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive changed while it was installed (&quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than the archive says it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1, the limit of one release (the setting KORVAN_INSTALL_LIMIT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive unpacks to far more than any release packs to (%1 times its size): it looks like an archive bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a file nor a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character in its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;..&quot; in its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;:&quot; in its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty name in its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of the name of the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a place of Korvan&apos;s own in the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path of an earlier entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs only in letter case from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of the name of the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: something bad happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain a TC Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain a TC Description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM TC Data File does not contain any compatability codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain an AI Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain a AI Description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM AI Data File does not contain any compatability codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM Mutator Data File does not contain a Mutator Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM Mutator Data File does not contain a Mutator Description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM MUT Data File does not contain any compatability codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM Unit Pack Data File does not contain a Unit Pack Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: TAM UP Data File does not contain a UP Description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: A %1 with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These members were not copied, because their paths would lead outside the package or the release folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These members were not copied, because they are missing in the package or could not be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These members could not be written into the release folder, so the conversion was taken back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not save your selection in &quot;%1&quot;, so your choice is not kept.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan cannot write in its data directory &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Korvan is running on this game folder (&quot;%1&quot;).

Close it first, then start Korvan again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Korvan Data Files seem to be missing.

Please reinstall KVN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan skipped what it could not read in its conflict rules &quot;%1&quot;:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not save its conflict rules in &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not write its change journal in &quot;%1&quot;, so it has changed nothing in your TA directory.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearranging TA Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating for chosen settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Needed Subdirectories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file is longer than %2 characters: this is no setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file was written by a newer Korvan: update Korvan to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no Korvan setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no game file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no release kind (TC, AI, Race, Mod, Map or Unit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file holds no fingerprint and name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names a release &quot;%2&quot; that no release can be called.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names a file before any release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file names no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file holds no three menu modifier marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the setup file is not understood (&quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file ends early: it is cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is far too large for a setup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; is written. Its code is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setups are identical (code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With a Setup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What differs from the setup file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other game version: &quot;totala.exe&quot; differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other contents: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here but not named: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  missing here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  differs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  here but not named: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other menu modifier settings: here %1, there %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is counted by its bytes: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is counted by its bytes: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a profile: a name needs letters or digits, at most 100 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no profile file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a profile &quot;%1&quot; already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a profile &quot;%1&quot; already. Replace it with the current ticks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its file goes to the trash; the ticks stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter The Name Of The Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter The New Name For The Profile &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; names releases this game folder does not have; the rest is chosen.

Missing:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No removed release can be put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, removed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the baseline &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no baseline of the game folder &quot;%1&quot; yet. Take one (&quot;verify --rebase&quot;, or &quot;New Baseline&quot; in the window) while the folder is as it should be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game folder &quot;%1&quot; compared with its baseline of %2 (%3 entries, the data directory left out):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has appeared, disappeared or changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appeared (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disappeared (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  [the cleaner would move it]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2)  [the cleaner would move it]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file before, a folder now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder before, a file now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes before, %2 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modified %1 before, %2 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 difference(s) since the baseline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 difference(s) since the baseline. &quot;Clean TA Directory&quot; moves what is marked into &quot;CleanedFiles&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new baseline was taken: %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new baseline was taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The apply would refuse to run: the last change journal is not undone (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releases:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clashes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 / %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game files parked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE in place of the game&apos;s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE in place of the game&apos;s: %1 (will ask)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions the apply will ask: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions the apply will ask: %1 (the moves below assume %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over, Korvan&apos;s own places: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked for weapon IDs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon ID clashes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The startup reset would not undo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins (rule)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins (this time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins (answered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decided by the rule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole journal, which makes no sense (%1): the start keeps it aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the change journal cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lacks its &quot;MKDIRS&quot; or &quot;MOVES&quot; line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its EXE is used in place of the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the game&apos;s EXE is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four fields separated by tabs expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown release kind &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a release cannot win over itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;use&quot; or &quot;keep&quot; expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is moved in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name for a temporary folder in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy came out of another size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of onscreen space.  Check file for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not write the file list &quot;%1&quot;.

%2

The list is shown all the same; copy it with &quot;Copy To Clipboard&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No target given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target &quot;%1&quot; exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; came out %2 of %3 bytes long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: it is not an executable program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: no such program on the PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: Invalid or incomplete multibyte or wide character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or incomplete multibyte or wide character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is locked by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is held by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Recycle Bin did not take &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put &quot;%1&quot; back from the Recycle Bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the moved file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved, but cannot remove all of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot flush the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot flush the file system of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot look at the drive of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot check the rights on &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot ask for the free space of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list the processes in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot close: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list the processes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function not implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first line is not a record&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a record&apos;s line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drive or &quot;:&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;..&quot; component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;.&quot; component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that TAM Releases are not supported, and likely will NOT work unless you manually create a monolithic totala1.hpi file.  Also, any TAM-format release that includes a soft mutator will not work at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A TAM-Format Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(TAM Data File Location)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 Data File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not start %1 &quot;%2&quot;.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not start the game &quot;%1&quot;.

The file is missing from the TA directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not start the game &quot;%1&quot;.

No launcher was found: install Wine, or name the program that starts the game in the setting KORVAN_LAUNCHER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is suggested that you close and then restart Korvan now.

Would you like to do so?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 has been removed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not remove all of the %1 %2: &quot;%3&quot; could not be deleted.

Close any program that uses its files, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loose file of &quot;%2&quot;: loose files have no compatibility codes and are taken as universal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The readme &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Races Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Races Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Modifications Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Modifications Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Maps Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Maps Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Units Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3rd Party Units Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaliable Total Conversions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename Selected XXX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New TC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mods Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Maps Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Units Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Total Conversions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available AIs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Races:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This Total Conversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This AI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This Race)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This Modification)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This Map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Rename This Unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This TC&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This AI&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This Race&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This Mod&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This Map&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View This Unit&apos;s Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This TC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove This Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New TC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A New Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with TCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with AIs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with Races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with Mods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help with Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Races:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Modifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Races add entire new sides to play as to TA.

Please be sure to note the difference between EXE races and Warpgate Races:
  - EXE races use a custom exe to add another side.  These Races are VERY RARELY compatible with one another.  Even under the best conditions, there can be a maximum of 2 enabled.
  - Warpgate Races provide a commander built from a Warpgate.  These races require the Warpgate mod to be activated, but CAN coexist with each other, although they can still conflict with each other like any other unit pack.

Make sure that there are no races selected in this dialog when adding/removing races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifications generally change something put in place by the TC.

Make sure that there are no modifications selected in this dialog when adding/removing modifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps add new fields of battle for TA.

Make sure that there are no maps selected in this dialog when adding/removing maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units are new structures or mobile units to play with.

Make sure that there are no units selected in this dialog when adding/removing units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* No Information Available *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* No Information Available (&quot;%1&quot; could not be read) *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* None Specified, Assuming Universal *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author Readme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Readme Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Settings
and Launch
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; %2 is listed as selected but could not be found.

Korvan has selected &quot;%3&quot; in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; race is listed as selected but could not be found.

Korvan has removed it from the selected races list, but reminds you that you should disable ALL races before adding or removing any.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; modification is listed as selected but could not be found.

Korvan has removed it from the selected modifications list, but reminds you that you should disable ALL modifications before adding or removing any.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; map is listed as selected but could not be found.

Korvan has removed it from the selected maps list, but reminds you that you should disable ALL maps before adding or removing any.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; unit is listed as selected but could not be found.

Korvan has removed it from the selected units list, but reminds you that you should disable ALL units before adding or removing any.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected %1 is not listed as compatible with the currently selected TC.

Would you like to disable it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the folder &quot;%3&quot; with all its files to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the file &quot;%3&quot; to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you VERY VERY sure you want to remove the %1 %2?

It can be put back afterwards.

Korvan will move the file &quot;%3&quot; and its description &quot;%4&quot; to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter The New Name For The &quot;%1&quot; %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename This %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been successfully renamed to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not rename &quot;%1&quot; to &quot;%2&quot;.

The %3 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a %2: a name needs letters or digits.

The %3 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name may not hold &quot;\&quot; or &quot;:&quot;: &quot;%1&quot; cannot be used.

The %2 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a loose file of &quot;%2&quot; and has no folder of its own to rename.

The %3 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be found.

The %2 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; exists already.

The %2 has not been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Readme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author Readme for %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Korvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Written in 2025 by the Korvan developers, for the players of TA.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*****  About File Not Found!  *****
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Weapon IDs and their assignments: %1 IDs in conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Weapon IDs and their assignments: %1 ID in conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; %2 includes an EXE file.

Do you want to use this EXE (%3) instead of the CaveDog one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add A %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate Readme File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already There</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (decided by the rule: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another entry differs from it only in letter case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads to a folder that holds Korvan&apos;s data directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads into Korvan&apos;s own folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends in a dot or a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a character Windows refuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name Windows keeps for a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Directory &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive&apos;s data is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no archive Korvan can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no HPI archive the game can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be installed:

%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the copy did not arrive whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put back &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move to the trash &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trash takes &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::ArchivePanel</name>
    <message>
        <source>Install From Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Downloads (%1);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the release straight from its download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::ConflictTools</name>
    <message>
        <source>&amp;Preview Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict &amp;Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Setup...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::QtHost</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember this choice for these two releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop here: nothing is moved, and Korvan stays open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember this choice for this release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan could not open &quot;%1&quot;: %2

Choose a program for this kind of file in your desktop&apos;s settings, or open the file yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop has no program set for it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::SetupTools</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing a profile changes the ticks only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players whose setup codes match hold the same files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With a Setup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Removed Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release to put back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Share Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare With a Setup File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Removed Re&amp;lease...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup code:
computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup code:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmAdd</name>
    <message>
        <source>Step 1: Enter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of 3rd Party Release:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Text: (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Install Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install (unzip or use setup program) All Member Files To The Following Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Copy Path to Clipboard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Extra Stuff (Both Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Codes (Power Users; Separate With Spaces):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readme File (Plain Text Format Only):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvan has installed the files of the download into the following directory; there is nothing more to unpack. Check them if you like, then go on with Next Step:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmCheck</name>
    <message>
        <source>Check Game Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changed in the game folder since its baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Game Folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmConflictRules</name>
    <message>
        <source>Conflict Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clashes between these releases, and the offers of these releases&apos; EXEs, are decided without asking. Forget a rule to be asked again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the rule round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release that loses the clash wins it from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmFList</name>
    <message>
        <source>TA File Lister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window lists all the files in your TA directory.  A copy of this output is saved to &quot;FileList.txt&quot; in your TA directory: please include that file with any bug report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window lists all the files in your TA directory.  A copy of this output is saved to &quot;%1&quot;: please include that file with any bug report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmMain</name>
    <message>
        <source>Save the File List As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to filter the list (Esc clears)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Edit About Text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Edit CCodes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Setup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Races:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Cavedog Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean TA Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch TA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit KVN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Lister...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add TAM Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install From Archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Last Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use zoMenuMod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Requires 1024x768 Res. Minimum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small Version (800x600 Res. Min.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compress Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Conflict Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weapon ID Conflicts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unit ID Conflicts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build Menu Conflicts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This check is not part of this version of Korvan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu modifier&apos;s menus need a screen of 1024x768 (the small version 800x600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find in the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;About Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Compatibility Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility codes of this release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen total conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen mods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an entry of the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s own total conversion and AI cannot be renamed or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &quot;Use zoMenuMod&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the AI &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing &quot;%1&quot; started the setup afresh and unticked %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmPreview</name>
    <message>
        <source>Preview Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapons sharing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Clashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon ID Clashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember these choices for these releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) from %2 release(s); %3 clash(es), %4 to be asked; %5 game file(s) parked; %6 weapon ID clash(es).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The apply would refuse to run: the last change journal is not undone (%1). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not checked for weapon IDs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A release EXE is offered in place of the game&apos;s (%1); the apply will ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (rule)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (this time)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmShowReadme</name>
    <message>
        <source>Show Readme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmTAM</name>
    <message>
        <source>Step 1: Select Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAM Release Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVN Release Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Locate TAM Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Finsihed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Following Files Were Added To Your TA Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvan::ui::frmWorking</name>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
