<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Om Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale version %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Hittar din Corvantis i nätverket och ansluter dess delade mappar.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Hjälp för Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Söker efter Corvantis …</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Sök igen efter Corvantis-enheter och delade mappar …</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Få hjälp eller felsökningstips …</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>&amp;Tillbaka</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Stäng Quorvale(tm)</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Hantera</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Söker efter Corvantis …</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Markera rutan bredvid en delad mapp och klicka på Nästa för att tilldela en enhetsbeteckning automatiskt. Med en enhetsbeteckning kan du öppna den delade mappen i filhanteraren.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Välj en enhet och klicka på Nästa för att utforska de delade mapparna på din Corvantis. Klicka på Uppdatera för att söka efter Corvantis-enheter i ditt lokala nätverk.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Anslut till Corvantis Manager för att ställa in datum, tid, enhetsnamn, lösenord m.m.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Det gick inte att hämta enhetsinformationen från Corvantis.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Välj en enhet först.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Välj en delad mapp först.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Enhetsnamnen krockar! Dubbelklicka på enheten som har ett dubblettnamn och ändra enhetsnamnet under Allmänna inställningar i Corvantis Manager, eller använd snabbmenyn (högerklicka) för att ge enheten ett unikt standardnamn.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Konfigurationen av Quorvale(tm) är klar. Klicka på Stäng för att avsluta. Klicka på Inställningar för fler inställningar eller dubbelklicka på en delad mapp för att öppna den.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Grattis!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Ingen resurs i Windows-nätverket hittades för din Corvantis. Om du nyligen har ändrat enhetsnamnet på din Corvantis kan du behöva stänga av den och slå på den igen.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Din Corvantis har inga delade mappar. Klicka på Inställningar för att skapa en delad mapp.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Ingen Corvantis hittades.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) hittar ingen Corvantis i ditt lokala nätverk. Klicka på Uppdatera för att söka igen eller på Hjälp för felsökningstips.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Enhetsnamnen krockar!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Om Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Ange ett namn för den delade mappen</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Namnet på en delad mapp får inte innehålla något av följande tecken:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Den delade mappen %1 är reserverad. Välj ett annat namn.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Lösenordet får inte vara tomt.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Ange administratörens användarnamn och lösenord för Corvantis:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Ange lösenordet för att ansluta till den privata delade mappen:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Offentlig</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>&amp;Privat</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Lägg till en delad mapp</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Namn på ny delad mapp:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Välj volym:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Anslut nätverksenhet:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Säkerhet:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>&amp;Lösenord för mappen:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>&amp;Bekräfta lösenordet:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Ogiltigt användarnamn eller lösenord.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Det gick inte att hämta volyminformationen från din Corvantis. Om du nyligen har ändrat enhetsnamnet på din Corvantis kan du behöva stänga av den och slå på den igen.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Den delade mappen %1 har skapats.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Det gick inte att skapa den delade mappen.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Det går inte att ansluta enhetsbeteckningen just nu.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Vill du skapa genvägar till enhetsbeteckningarna på skrivbordet?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Det här är en delad mapp på den externa USB-disken som är ansluten till din Corvantis, och den kan inte tas bort här.

Vill du mata ut disken säkert i stället?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Den externa USB-disken har matats ut säkert.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Det gick inte att mata ut den externa USB-disken säkert just nu. Försök igen senare.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>Den delade mappen hittades inte på din Corvantis. Du kan behöva stänga av din Corvantis och slå på den igen, eller starta om den här datorn, för att tömma den cachade informationen om delade mappar.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Det gick inte att hitta volyminformationen för den delade mappen.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Om du tar bort den delade mappen %1 raderas alla data i mappen. Är du säker?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Är du helt säker på att du vill ta bort den delade mappen nu?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Den delade mappen %1 har tagits bort.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Det gick inte att ta bort den delade mappen %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Inget behöver ändras. Enhetsnamnet %1 är redan unikt.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Om du ger din Corvantis ett unikt enhetsnamn kan befintliga nätverksenheter sluta fungera. Du kan behöva ansluta alla delade mappar igen på alla datorer som är anslutna till den här Corvantis.

Vill du fortsätta?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Ange lösenord för Corvantis</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Användarnamn:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>Det går inte att ta bort enhetsbeteckningen. Nätverksenheten kan vara upptagen eller frånkopplad.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s på %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>Åtgärden har slutförts.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Det går inte att hitta filen.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Det går inte att hitta sökvägen.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Det finns inte tillräckligt med minne för den här åtgärden.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Mediet är skrivskyddat.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Enheten fungerar inte.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Det finns inte tillräckligt med utrymme på disken.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Det går inte att hitta nätverkssökvägen.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Nätverket är upptaget.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Ett oväntat nätverksfel inträffade.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Nätverksnamnet är inte längre tillgängligt.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Det går inte att hitta nätverksnamnet.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Filen finns redan.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>Enhetsbeteckningen används redan.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>Nätverkslösenordet är felaktigt.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>Parametern är felaktig.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>Fil-, mapp- eller volymnamnet är ogiltigt.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Filen eller mappen finns redan.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Filnamnet är för långt.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>Enhetsbeteckningen är ogiltig.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Nätverket finns inte eller har inte startats.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>Åtgärden avbröts av användaren.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>Enhetsbeteckningen är inte ansluten.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Det finns fortfarande öppna filer på nätverksenheten.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Det går inte att hitta ett av de bibliotek som behövs för att köra programmet.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Det går inte att läsa in biblioteket %1: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Det går inte att avgöra vilken typ det är.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Ogiltigt lösenord.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Det gick inte att ansluta den delade nätverksmappen</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Ansluter …</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Anslut nätverksenhet …</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Ta bort enhetsbeteckning</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Ta bort delad mapp</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Lägg till en delad mapp</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Ge enheten ett unikt namn</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Enhet:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Mapp:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Följande objekt kopierades inte:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>Kopierar %1 till %2 …</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>Länken pekar utanför mappen som kopieras.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 ledigt av %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Ingenting kopierades.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>%1 kvar</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Det finns inte tillräckligt med utrymme på %1: objekten behöver %2, och %3 är ledigt.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Filen ändrades medan den kopierades.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 går inte längre att nå</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Den svarar inte längre i nätverket.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Berörda enhetsbeteckningar: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 går att nå igen</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Den svarar i nätverket igen.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Enhetsbeteckningar som anslutits igen: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Väck</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Visa aviseringar</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Väcker %1 …</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Inte hittad sedan %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 svarar inte: den har inte hittats sedan %2.

Slå på den, eller väck den med ”Väck” i dess meny om den sover.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 vaknade inte inom två minuter.

Kontrollera att väckning via nätverket (Wake-on-LAN) är påslagen i dess inställningar, att nätverkskabeln är ansluten och att den har ström.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Väckningsmeddelandet kunde inte skickas: den här datorn är inte ansluten till något nätverk.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Den här datorn har ingen nätverksanslutning med en IPv4-adress. Anslut den till nätverket där din Corvantis finns (kabel eller wifi) och sök igen.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Den här datorn är bara ansluten via en VPN-tunnel (%1), dit sökningen inte når. Anslut den till nätverket där din Corvantis finns, eller lägg till din Corvantis med dess adress.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>Sökningen gick ut på %1 och inget svarade inom en sekund. Din Corvantis kan vara avstängd, en brandvägg på den här datorn kan blockera svaren (UDP-port 15582) eller så finns den på ett annat nätverk: lägg till den med dess adress.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 svarar på %2 när den tillfrågas direkt, men inte på sökningens utsändning: den finns på ett annat nätverk, eller så filtreras utsändningen på vägen. Den tillfrågas direkt vid varje sökning.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) svarar på sökningen, men inte dess fildelning (port 445): de delade mapparna kan inte öppnas. Starta om din Corvantis, eller kontrollera en brandvägg mellan den och den här datorn.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) svarar på sökningen, men inte dess webbadministration (port 80): Corvantis Manager kan inte öppnas. Starta om din Corvantis.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Namnet %1 leder till %2, men din Corvantis med det namnet svarar från %3: namnet pekar någon annanstans (en gammal post i hosts-filen eller routern). Quorvale använder adressen %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) svarar; dess fildelning och webbadministration fungerar.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Ingen Corvantis svarade på %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 är varken en IP-adress eller ett känt värdnamn.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Lägg till med adress</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Värdnamn eller IP-adress för din Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>&amp;Lägg till med adress …</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>&amp;Varför?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Kopieringsförlopp</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Kopierar</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Enheter</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Delade mappar</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Aktivitet</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Kopierar till din Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Användning: nasdock-cli copy ENHET SÖKVÄG … [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopierar filer och mappar till Corvantis-enheten ENHET, var och en till den delade mappen för sin typ, precis som när du släpper dem på enhetslistan: musik, video och foton till ”Shared Media”, program, dokument och allt annat till ”Shared Data”. Ingenting skrivs över: ett namn som redan finns får ”Copy of ”, ”Copy (1) of ” osv. framför sig.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>ENHET är ett enhetsnamn (som hittats vid en sökning) eller en IPv4-adress, SÖKVÄG är en fil eller mapp på den här datorn eller en adress smb://server/mapp/sökväg.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>en rad JSON för varje objekt, skriven när objektet är klart</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Först räknas storlekarna samman: om objekten inte ryms i det lediga utrymmet i de delade mappar de ska till kopieras ingenting. I en terminal visar en rad objektet, hur mycket som har kopierats, hastigheten och återstående tid.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>I en mapp kopieras en länk som sitt mål bara när målet också ligger i mappen. Andra länkar hoppas över och listas.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C stoppar kopieringen: filen som skrivs tas bort, filerna som redan har kopierats finns kvar och sammanfattningen visar vilka det är.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Slutstatus: 0 allt kopierades, 1 något misslyckades eller hoppades över, 2 felaktig användning, 130 stoppades med Ctrl+C (128 plus signalens nummer för SIGTERM och SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>inget att kopiera</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 fil</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 filer</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… och %1 till under nya namn</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Det finns inte tillräckligt med utrymme för objekten.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>Kopieringen stoppades.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>inte kopierat: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>okänt alternativ: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>en enhet och minst en sökväg behövs</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>överhoppat: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Det är varken en sökväg på den här datorn eller en smb://-adress.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Länkens mål saknas.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det är varken en fil eller en mapp.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>%1 hittades inte</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Ogiltig åtgärd</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Hjälpprocessen som kopierade filen avslutades oväntat.</translation>
    </message>
</context>
</TS>
