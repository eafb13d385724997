<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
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
        <translation>Finn Corvantis-eininga di på nettverket og koplar til dei delte mappene.</translation>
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
        <translation>Søkjer etter Corvantis …</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Einingsnamn</translation>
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
        <translation>Søk på nytt etter Corvantis-einingar og delte mapper …</translation>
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
        <translation>Opna</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Søkjer etter Corvantis …</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Kryss av i boksen ved sida av ei delt mappe og klikk på Neste for å tildela ein stasjonsbokstav automatisk. Med ein stasjonsbokstav kan du opna den delte mappa i filhandsamaren.</translation>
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
        <translation>Vel ei eining og klikk på Neste for å utforska dei delte mappene på Corvantis-eininga. Klikk på Oppdater for å søkja etter Corvantis-einingar i det lokale nettverket.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Innstillingar</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Kopla til Corvantis Manager for å stilla inn dato, klokkeslett, einingsnamn, passord osb.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Kunne ikkje henta einingsinformasjonen frå Corvantis-eininga.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Vel ei eining først.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Vel ei delt mappe først.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Einingsnamna er i konflikt! Dobbeltklikk på eininga som har eit namn som er i bruk frå før, og endra einingsnamnet under Generelt oppsett i Corvantis Manager, eller bruk snøggmenyen (høgreklikk) for å gje eininga eit unikt standardnamn.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Oppsettet av Quorvale(tm) er fullført. Klikk på Lukk for å avslutta. Klikk på Innstillingar for fleire innstillingar, eller dobbeltklikk på ei delt mappe for å opna ho.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Gratulerer!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Fann ingen ressurs i Windows-nettverket for Corvantis-eininga. Viss du nyleg har endra einingsnamnet, må du kanskje slå Corvantis-eininga av og på att.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Corvantis-eininga har ingen delte mapper. Klikk på Innstillingar for å oppretta ei delt mappe.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Fann ikkje Corvantis.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) finn ingen Corvantis i det lokale nettverket. Klikk på Oppdater for å søkja på nytt, eller på Hjelp for tips til feilsøking.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Einingsnamna er i konflikt!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Om Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Skriv inn eit namn på den delte mappa</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Namnet på ei delt mappe kan ikkje innehalda nokon av desse teikna:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Den delte mappa %1 er reservert. Vel eit anna namn.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Passordet kan ikkje vera tomt.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Passorda er ikkje like.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Skriv inn brukarnamn og passord for administratoren av Corvantis-eininga:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Skriv inn passordet for å kopla til den private delte mappa:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Offentleg</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>&amp;Privat</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Legg til ei delt mappe</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Namn på ny delt mappe:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Vel volum:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Kopla til nettverksstasjon:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Tryggleik:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>Passord &amp;for mappa:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>&amp;Stadfest passordet:</translation>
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
        <translation>Ugyldig brukarnamn eller passord.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Kunne ikkje henta voluminformasjonen frå Corvantis-eininga. Viss du nyleg har endra einingsnamnet, må du kanskje slå Corvantis-eininga av og på att.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Den delte mappa %1 er oppretta.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Kunne ikkje oppretta den delte mappa.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Kan ikkje kopla til stasjonsbokstaven no.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Vil du laga snarvegar til stasjonsbokstavane på skrivebordet?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Dette er ei delt mappe på den eksterne USB-disken som er kopla til Corvantis-eininga, og ho kan ikkje slettast her.

Vil du heller fjerna disken på ein trygg måte?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Den eksterne USB-disken er trygt fjerna.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Kunne ikkje fjerna den eksterne USB-disken på ein trygg måte no. Prøv att seinare.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>Fann ikkje den delte mappa på Corvantis-eininga. Du må kanskje slå Corvantis-eininga av og på att, eller starta denne datamaskinen på nytt, for å tømma den mellomlagra informasjonen om delte mapper.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Fann ikkje voluminformasjonen for den delte mappa.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Viss du slettar den delte mappa %1, vert alle data i mappa sletta. Er du sikker?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Er du heilt sikker på at du vil sletta den delte mappa no?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Den delte mappa %1 er sletta.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Kunne ikkje sletta den delte mappa %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Ingen endringar å gjera. Einingsnamnet %1 er allereie unikt.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Viss du gjev Corvantis-eininga eit unikt einingsnamn, kan eksisterande nettverksstasjonar slutta å verka. Du må kanskje kopla til alle dei delte mappene på nytt på alle datamaskiner som er kopla til denne Corvantis-eininga.

Vil du halda fram?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Skriv inn Corvantis-passord</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Brukarnamn:</translation>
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
        <translation>Kan ikkje fjerna stasjonsbokstaven. Nettverksstasjonen kan vera i bruk eller fråkopla.</translation>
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
        <translation>Finn ikkje fila.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Finn ikkje stigen.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Tilgang nekta.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Det er ikkje nok minne til denne operasjonen.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Mediet er skrivebeskytta.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Eininga verkar ikkje.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Det er ikkje nok plass på disken.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Finn ikkje nettverksstigen.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Nettverket er oppteke.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Det oppstod ein uventa nettverksfeil.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Nettverksnamnet er ikkje lenger tilgjengeleg.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Finn ikkje nettverksnamnet.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Fila finst allereie.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>Stasjonsbokstaven er allereie i bruk.</translation>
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
        <translation>Fil-, mappe- eller volumnamnet er ugyldig.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Fila eller mappa finst allereie.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Filnamnet er for langt.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>Stasjonsbokstaven er ugyldig.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Nettverket finst ikkje eller er ikkje starta.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>Operasjonen vart avbroten av brukaren.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>Stasjonsbokstaven er ikkje kopla til.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Det er framleis opne filer på nettverksstasjonen.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Finn ikkje ei av bibliotekfilene som trengst for å køyra dette programmet.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Kan ikkje lasta inn biblioteket %1: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Kan ikkje fastslå typen.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Ugyldig passord.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Kunne ikkje kopla til den delte nettverksmappa</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Koplar til …</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Kopla til nettverksstasjon …</translation>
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
        <translation>Legg til ei delt mappe</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Gje eininga eit unikt namn</translation>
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
        <translation>Desse elementa vart ikkje kopierte:</translation>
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
        <translation>Lenkja peikar ut av mappa som vert kopiert.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 ledig av %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Ingenting vart kopiert.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>%1 att</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Det er ikkje nok plass på %1: elementa treng %2, og %3 er ledig.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Fila vart endra medan ho vart kopiert.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 er ikkje lenger tilgjengeleg</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Svarar ikkje lenger på nettverket.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Stasjonsbokstavar det gjeld: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 er tilgjengeleg igjen</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Svarar på nettverket igjen.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Stasjonsbokstavar kopla til igjen: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Vekk</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Vis varsel</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Vekkjer %1 …</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Ikkje funne sidan %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 svarar ikkje: ikkje funne sidan %2.

Slå han på, eller vekk han med «Vekk» i menyen dersom han søv.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 vakna ikkje innan to minutt.

Kontroller at oppvakning via nettverket (Wake-on-LAN) er slått på i innstillingane, at nettverkskabelen er kopla til, og at straumen er på.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Vekkjemeldinga kunne ikkje sendast: denne datamaskinen er ikkje kopla til eit nettverk.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Denne datamaskinen har inga nettverkstilkopling med ei IPv4-adresse. Kopla han til nettverket til Corvantis (kabel eller Wi-Fi), og søk på nytt.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Denne datamaskinen er berre tilkopla via ein VPN-tunnel (%1), som søket ikkje når. Kopla han til nettverket til Corvantis, eller legg til Corvantis med adressa.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>Søket gjekk ut på %1, og ingenting svarte innan eitt sekund. Corvantis kan vere slått av, ein brannmur på denne datamaskinen kan blokkere svara (UDP-port 15582), eller han er på eit anna nettverk: legg han til med adressa.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 svarar på %2 når han vert spurd direkte, men ikkje på kringkastinga til søket: han er på eit anna nettverk, eller kringkastinga vert filtrert undervegs. Han vert spurd direkte ved kvart søk.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) svarar på søket, men fildelinga (port 445) svarar ikkje: dei delte mappene kan ikkje opnast. Start Corvantis på nytt, eller kontroller ein brannmur mellom han og denne datamaskinen.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) svarar på søket, men nettadministrasjonen (port 80) svarar ikkje: Corvantis Manager kan ikkje opnast. Start Corvantis på nytt.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Namnet %1 fører til %2, men Corvantis med dette namnet svarar frå %3: namnet peikar ein annan stad (ei gammal oppføring i hosts-fila eller ruteren). Quorvale bruker adressa %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) svarar; fildelinga og nettadministrasjonen verkar.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Ingen Corvantis svarte på %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 er verken ei IP-adresse eller eit kjent vertsnamn.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Legg til med adresse</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Vertsnamn eller IP-adresse til Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>Legg til &amp;med adresse …</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>&amp;Kvifor?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Kopieringsframdrift</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Kopierer</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Einingar</translation>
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
        <translation>Kopierer til Corvantis-eininga</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Bruk: nasdock-cli copy EINING STIG … [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopierer filer og mapper til Corvantis-eininga EINING, kvar til den delte mappa for sin type, slik som når du slepper dei på einingslista: musikk, video og bilete til «Shared Media», program, dokument og alt anna til «Shared Data». Ingenting vert overskrive: Eit namn som er i bruk, får «Copy of », «Copy (1) of » osb. framfor seg.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>EINING er eit einingsnamn (funne ved søk) eller ei IPv4-adresse, STIG er ei fil eller mappe på denne datamaskinen eller ei adresse smb://tenar/mappe/stig.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Val:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>eitt JSON-objekt per element og linje, skrive når elementet er ferdig</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Først vert storleikane lagde saman: Viss elementa ikkje får plass i den ledige plassen i dei delte mappene dei skal til, vert ingenting kopiert. I ein terminal viser ei linje elementet, kor mykje som er kopiert, farten og tida som er att.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Inne i ei mappe vert ei lenkje kopiert som målet sitt berre når det òg ligg i mappa. Andre lenkjer vert hoppa over og lista opp.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C stoppar kopieringa: Fila som vert skriven, vert fjerna, filene som alt er kopierte, vert liggjande, og samandraget viser kva for nokre det er.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Avslutningsstatus: 0 alt er kopiert, 1 noko mislukkast eller vart hoppa over, 2 feil bruk, 130 stoppa med Ctrl+C (128 pluss nummeret til signalet for SIGTERM og SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>ingenting å kopiera</translation>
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
        <translation>… og %1 til under nye namn</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Det er ikkje nok plass til elementa.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>Kopieringa vart stoppa.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>ikkje kopiert: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>ukjent val: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>ei eining og minst éin stig trengst</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>hoppa over: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Det er verken ein stig på denne datamaskinen eller ei smb://-adresse.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Målet for lenkja manglar.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det er verken ei fil eller ei mappe.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>Finn ikkje %1</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Ugyldig operasjon</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Hjelpeprosessen som kopierte fila, vart avslutta uventa.</translation>
    </message>
</context>
</TS>
