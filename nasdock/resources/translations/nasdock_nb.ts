<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Om Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale versjon %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Finner Corvantis-enheten din på nettverket og kobler til de delte mappene.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Hjelp for Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Søker etter Corvantis …</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Oppdater</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Søk på nytt etter Corvantis-enheter og delte mapper …</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Få hjelp eller tips til feilsøking …</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>&amp;Tilbake</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>&amp;Neste</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>&amp;Neste</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Lukk Quorvale(tm)</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Søker etter Corvantis …</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Kryss av i boksen ved siden av en delt mappe og klikk på Neste for å tildele en stasjonsbokstav automatisk. Med en stasjonsbokstav kan du åpne den delte mappen i filbehandleren.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Velg en enhet og klikk på Neste for å utforske de delte mappene på Corvantis-enheten. Klikk på Oppdater for å søke etter Corvantis-enheter i det lokale nettverket.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Koble til Corvantis Manager for å stille inn dato, klokkeslett, enhetsnavn, passord osv.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Kunne ikke hente enhetsinformasjonen fra Corvantis-enheten.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Velg en enhet først.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Velg en delt mappe først.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Enhetsnavnene er i konflikt! Dobbeltklikk på enheten som har et navn som er i bruk fra før, og endre enhetsnavnet under Generelt oppsett i Corvantis Manager, eller bruk hurtigmenyen (høyreklikk) for å gi enheten et unikt standardnavn.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Oppsettet av Quorvale(tm) er fullført. Klikk på Lukk for å avslutte. Klikk på Innstillinger for flere innstillinger, eller dobbeltklikk på en delt mappe for å åpne den.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Gratulerer!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Fant ingen ressurs i Windows-nettverket for Corvantis-enheten. Hvis du nylig har endret enhetsnavnet, må du kanskje slå Corvantis-enheten av og på igjen.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Corvantis-enheten har ingen delte mapper. Klikk på Innstillinger for å opprette en delt mappe.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Fant ikke Corvantis.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) finner ingen Corvantis i det lokale nettverket. Klikk på Oppdater for å søke på nytt, eller på Hjelp for tips til feilsøking.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Enhetsnavnene er i konflikt!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Om Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Skriv inn et navn på den delte mappen</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Navnet på en delt mappe kan ikke inneholde noen av disse tegnene:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Den delte mappen %1 er reservert. Velg et annet navn.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Passordet kan ikke være tomt.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Passordene er ikke like.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Skriv inn brukernavn og passord for administratoren av Corvantis-enheten:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Skriv inn passordet for å koble til den private delte mappen:</translation>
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
        <translation>Legg til en delt mappe</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Navn på ny delt mappe:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Velg volum:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Koble til nettverksstasjon:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Sikkerhet:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>Passord &amp;for mappen:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>&amp;Bekreft passordet:</translation>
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
        <translation>Ugyldig brukernavn eller passord.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Kunne ikke hente voluminformasjonen fra Corvantis-enheten. Hvis du nylig har endret enhetsnavnet, må du kanskje slå Corvantis-enheten av og på igjen.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Den delte mappen %1 er opprettet.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Kunne ikke opprette den delte mappen.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Kan ikke koble til stasjonsbokstaven nå.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Vil du lage snarveier til stasjonsbokstavene på skrivebordet?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Dette er en delt mappe på den eksterne USB-disken som er koblet til Corvantis-enheten, og den kan ikke slettes her.

Vil du heller fjerne disken på en trygg måte?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Den eksterne USB-disken er trygt fjernet.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Kunne ikke fjerne den eksterne USB-disken på en trygg måte nå. Prøv igjen senere.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>Fant ikke den delte mappen på Corvantis-enheten. Du må kanskje slå Corvantis-enheten av og på igjen, eller starte denne datamaskinen på nytt, for å tømme den mellomlagrede informasjonen om delte mapper.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Fant ikke voluminformasjonen for den delte mappen.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Hvis du sletter den delte mappen %1, slettes alle data i mappen. Er du sikker?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Er du helt sikker på at du vil slette den delte mappen nå?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Den delte mappen %1 er slettet.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Kunne ikke slette den delte mappen %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Ingen endringer å gjøre. Enhetsnavnet %1 er allerede unikt.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Hvis du gir Corvantis-enheten et unikt enhetsnavn, kan eksisterende nettverksstasjoner slutte å virke. Du må kanskje koble til alle de delte mappene på nytt på alle datamaskiner som er koblet til denne Corvantis-enheten.

Vil du fortsette?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Skriv inn Corvantis-passord</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Brukernavn:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Passord:</translation>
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
        <translation>Kan ikke fjerne stasjonsbokstaven. Nettverksstasjonen kan være i bruk eller frakoblet.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s på %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>Operasjonen er fullført.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Finner ikke filen.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Finner ikke stien.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Tilgang nektet.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Det er ikke nok minne til denne operasjonen.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Mediet er skrivebeskyttet.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Enheten virker ikke.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Det er ikke nok plass på disken.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Finner ikke nettverksstien.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Nettverket er opptatt.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Det oppstod en uventet nettverksfeil.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Nettverksnavnet er ikke lenger tilgjengelig.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Finner ikke nettverksnavnet.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Filen finnes allerede.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>Stasjonsbokstaven er allerede i bruk.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>Nettverkspassordet er feil.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>Parameteren er feil.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>Fil-, mappe- eller volumnavnet er ugyldig.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Filen eller mappen finnes allerede.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Filnavnet er for langt.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>Stasjonsbokstaven er ugyldig.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Nettverket finnes ikke eller er ikke startet.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>Operasjonen ble avbrutt av brukeren.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>Stasjonsbokstaven er ikke koblet til.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Det er fortsatt åpne filer på nettverksstasjonen.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Finner ikke en av bibliotekfilene som trengs for å kjøre dette programmet.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Kan ikke laste inn biblioteket %1: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Kan ikke fastslå typen.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Ugyldig passord.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Kunne ikke koble til den delte nettverksmappen</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Kobler til …</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Koble til nettverksstasjon …</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Fjern stasjonsbokstav</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Slett delt mappe</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Legg til en delt mappe</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Gi enheten et unikt navn</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Stasjon:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Mappe:</translation>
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
        <translation>Nei</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Disse elementene ble ikke kopiert:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>Kopierer %1 til %2 …</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>Lenken peker ut av mappen som kopieres.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 ledig av %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Ingenting ble kopiert.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>%1 igjen</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Det er ikke nok plass på %1: elementene trenger %2, og %3 er ledig.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Filen ble endret mens den ble kopiert.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 er ikke lenger tilgjengelig</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Svarer ikke lenger på nettverket.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Berørte stasjonsbokstaver: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 er tilgjengelig igjen</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Svarer på nettverket igjen.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Stasjonsbokstaver koblet til igjen: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Vekk</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Vis varsler</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Vekker %1 …</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Ikke funnet siden %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 svarer ikke: ikke funnet siden %2.

Slå den på, eller vekk den med «Vekk» i menyen hvis den sover.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 våknet ikke innen to minutter.

Kontroller at oppvåkning via nettverket (Wake-on-LAN) er slått på i innstillingene, at nettverkskabelen er koblet til, og at strømmen er på.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Vekkemeldingen kunne ikke sendes: denne datamaskinen er ikke koblet til et nettverk.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Denne datamaskinen har ingen nettverkstilkobling med en IPv4-adresse. Koble den til nettverket til Corvantis (kabel eller Wi-Fi), og søk på nytt.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Denne datamaskinen er bare tilkoblet via en VPN-tunnel (%1), som søket ikke når. Koble den til nettverket til Corvantis, eller legg til Corvantis med adressen.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>Søket gikk ut på %1, og ingenting svarte innen ett sekund. Corvantis kan være slått av, en brannmur på denne datamaskinen kan blokkere svarene (UDP-port 15582), eller den er på et annet nettverk: legg den til med adressen.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 svarer på %2 når den spørres direkte, men ikke på søkets kringkasting: den er på et annet nettverk, eller kringkastingen blir filtrert underveis. Den spørres direkte ved hvert søk.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) svarer på søket, men fildelingen (port 445) svarer ikke: de delte mappene kan ikke åpnes. Start Corvantis på nytt, eller kontroller en brannmur mellom den og denne datamaskinen.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) svarer på søket, men nettadministrasjonen (port 80) svarer ikke: Corvantis Manager kan ikke åpnes. Start Corvantis på nytt.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Navnet %1 fører til %2, men Corvantis med dette navnet svarer fra %3: navnet peker et annet sted (en gammel oppføring i hosts-filen eller ruteren). Quorvale bruker adressen %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) svarer; fildelingen og nettadministrasjonen virker.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Ingen Corvantis svarte på %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 er verken en IP-adresse eller et kjent vertsnavn.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Legg til med adresse</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Vertsnavn eller IP-adresse til Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>Legg til &amp;med adresse …</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>H&amp;vorfor?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Kopieringsfremdrift</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Kopierer</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Enheter</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Delte mapper</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Aktivitet</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Kopierer til Corvantis-enheten</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Bruk: nasdock-cli copy ENHET STI … [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopierer filer og mapper til Corvantis-enheten ENHET, hver til den delte mappen for sin type, slik som når du slipper dem på enhetslisten: musikk, video og bilder til «Shared Media», programmer, dokumenter og alt annet til «Shared Data». Ingenting blir overskrevet: Et navn som er i bruk, får «Copy of », «Copy (1) of » osv. foran seg.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>ENHET er et enhetsnavn (funnet ved søk) eller en IPv4-adresse, STI er en fil eller mappe på denne datamaskinen eller en adresse smb://tjener/mappe/sti.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Alternativer:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>ett JSON-objekt per element og linje, skrevet når elementet er ferdig</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Først legges størrelsene sammen: Hvis elementene ikke får plass i den ledige plassen i de delte mappene de skal til, blir ingenting kopiert. I en terminal viser en linje elementet, hvor mye som er kopiert, hastigheten og gjenstående tid.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Inne i en mappe kopieres en lenke som målet sitt bare når det også ligger i mappen. Andre lenker hoppes over og listes opp.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C stopper kopieringen: Filen som skrives, fjernes, filene som allerede er kopiert, blir liggende, og sammendraget viser hvilke det er.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Avslutningsstatus: 0 alt er kopiert, 1 noe mislyktes eller ble hoppet over, 2 feil bruk, 130 stoppet med Ctrl+C (128 pluss signalets nummer for SIGTERM og SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>ingenting å kopiere</translation>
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
        <translation>… og %1 til under nye navn</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Det er ikke nok plass til elementene.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>Kopieringen ble stoppet.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>ikke kopiert: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>ukjent alternativ: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>en enhet og minst én sti trengs</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>hoppet over: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Det er verken en sti på denne datamaskinen eller en smb://-adresse.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Målet for lenken mangler.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det er verken en fil eller en mappe.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>Finner ikke %1</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Ugyldig operasjon</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Hjelpeprosessen som kopierte filen, ble avsluttet uventet.</translation>
    </message>
</context>
</TS>
