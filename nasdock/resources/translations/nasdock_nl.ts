<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Over Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale versie %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Vindt uw Corvantis op het netwerk en koppelt de gedeelde mappen ervan.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Hulp bij Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Zoeken naar Corvantis…</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>MAC-adres</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Opnieuw zoeken naar Corvantis-apparaten en gedeelde mappen…</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Hulp of tips voor probleemoplossing weergeven…</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>V&amp;orige</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>Vo&amp;lgende</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>Vo&amp;lgende</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Quorvale(tm) sluiten</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Beheren</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Zoeken naar Corvantis…</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Vink het vakje naast een gedeelde map aan en klik op Volgende om automatisch een stationsletter toe te wijzen. Met een stationsletter opent u de gedeelde map in uw bestandsbeheerder.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Selecteer een apparaat en klik op Volgende om de gedeelde mappen van uw Corvantis te bekijken. Klik op Vernieuwen om te zoeken naar Corvantis-apparaten in uw lokale netwerk.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Verbinding maken met Corvantis Manager om datum, tijd, apparaatnaam, wachtwoord enz. in te stellen.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Kan de apparaatgegevens niet ophalen van de Corvantis.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Selecteer eerst een apparaat.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Selecteer eerst een gedeelde map.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Conflicterende apparaatnamen! Dubbelklik op het apparaat met de dubbele naam en wijzig de apparaatnaam in Corvantis Manager onder Algemene instellingen, of gebruik het contextmenu (rechtsklikken) om een unieke standaardapparaatnaam in te stellen.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Het instellen van Quorvale(tm) is voltooid. Klik op Sluiten om af te sluiten. Klik op Instellingen voor meer instellingen of dubbelklik op een gedeelde map om deze te openen.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Er is geen Windows-netwerkbron gevonden voor uw Corvantis. Als u de apparaatnaam van de Corvantis onlangs hebt gewijzigd, moet u de Corvantis mogelijk uit- en weer aanzetten.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Uw Corvantis heeft geen gedeelde mappen. Klik op Instellingen om een gedeelde map te maken.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Corvantis niet gevonden.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) kan geen Corvantis vinden in uw lokale netwerk. Klik op Vernieuwen om opnieuw te zoeken of op Hulp voor tips voor probleemoplossing.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Conflicterende apparaatnamen!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Over Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Voer een naam in voor de gedeelde map</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>De naam van een gedeelde map mag geen van de volgende tekens bevatten:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Gedeelde map %1 is gereserveerd. Kies een andere naam.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Voer de gebruikersnaam en het wachtwoord van de beheerder van de Corvantis in:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Voer het wachtwoord in om verbinding te maken met de gedeelde privémap:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Openbaar</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>&amp;Privé</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Gedeelde map toevoegen</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Naam nieuwe gedeelde map:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>Netwerkstation &amp;koppelen:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Beveiliging:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>&amp;Wachtwoord van de map:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>Wachtwoord &amp;bevestigen:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Kan de volumegegevens niet ophalen van uw Corvantis. Als u de apparaatnaam van de Corvantis onlangs hebt gewijzigd, moet u de Corvantis mogelijk uit- en weer aanzetten.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Gedeelde map %1 is aangemaakt.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Kan de gedeelde map niet aanmaken.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Kan de stationsletter nu niet koppelen.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Wilt u snelkoppelingen naar de stationsletters op het bureaublad maken?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Dit is een gedeelde map op de externe USB-schijf die op de Corvantis is aangesloten; deze kan hier niet worden verwijderd.

Wilt u in plaats daarvan de schijf veilig verwijderen?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>De externe USB-schijf is veilig verwijderd.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Kan de externe USB-schijf nu niet veilig verwijderen. Probeer het later opnieuw.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>De gedeelde map is niet gevonden op uw Corvantis. Mogelijk moet u de Corvantis uit- en weer aanzetten of deze computer opnieuw opstarten om de gegevens over gedeelde mappen uit de cache te wissen.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Kan de volumegegevens van de gedeelde map niet vinden.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Als u gedeelde map %1 verwijdert, worden alle gegevens in die map gewist. Weet u het zeker?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Weet u echt zeker dat u de gedeelde map nu wilt verwijderen?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Gedeelde map %1 is verwijderd.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Kan gedeelde map %1 niet verwijderen.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Er hoeft niets te worden gewijzigd. De apparaatnaam %1 is al uniek.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Als u uw Corvantis een unieke apparaatnaam geeft, werken bestaande netwerkstations mogelijk niet meer. Mogelijk moet u alle gedeelde mappen opnieuw koppelen op alle computers die met deze Corvantis verbonden zijn.

Wilt u doorgaan?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Corvantis-wachtwoord invoeren</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>Kan de stationsletter niet verwijderen. Het netwerkstation is mogelijk in gebruik of de verbinding is verbroken.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s op %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>De bewerking is voltooid.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Het bestand kan niet worden gevonden.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Het pad kan niet worden gevonden.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Er is onvoldoende geheugen voor deze bewerking.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Het medium is tegen schrijven beveiligd.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Het apparaat werkt niet.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Er is onvoldoende ruimte op de schijf.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Het netwerkpad kan niet worden gevonden.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Het netwerk is bezet.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Er is een onverwachte netwerkfout opgetreden.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>De netwerknaam is niet meer beschikbaar.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>De netwerknaam kan niet worden gevonden.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Het bestand bestaat al.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>De stationsletter is al in gebruik.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>Het netwerkwachtwoord is onjuist.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>De parameter is onjuist.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>De bestandsnaam, mapnaam of volumenaam is ongeldig.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Het bestand of de map bestaat al.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>De bestandsnaam is te lang.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>De stationsletter is ongeldig.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Het netwerk is niet aanwezig of niet gestart.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>De bewerking is door de gebruiker geannuleerd.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>De stationsletter is niet gekoppeld.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Er zijn nog bestanden op het netwerkstation geopend.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Een van de bibliotheken die nodig zijn om deze toepassing uit te voeren, kan niet worden gevonden.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>De bibliotheek %1 kan niet worden geladen: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Het type kan niet worden bepaald.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Ongeldig wachtwoord.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Fout bij het koppelen van de gedeelde netwerkmap</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Verbinding maken…</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Netwerkstation koppelen…</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Stationsletter verwijderen</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Gedeelde map verwijderen</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Gedeelde map toevoegen</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Unieke apparaatnaam instellen</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Station:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Deze items zijn niet gekopieerd:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>%1 wordt gekopieerd naar %2…</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>De koppeling verwijst naar een locatie buiten de gekopieerde map.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 vrij van %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Er is niets gekopieerd.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Er is niet genoeg ruimte op %1: de items hebben %2 nodig en er is %3 vrij.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Het bestand is gewijzigd tijdens het kopiëren.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 is niet meer bereikbaar</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Hij reageert niet meer op het netwerk.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Betrokken stationsletters: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 is weer bereikbaar</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Hij reageert weer op het netwerk.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Opnieuw gekoppelde stationsletters: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Wekken</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Meldingen tonen</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>%1 wordt gewekt…</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Niet gevonden sinds %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 reageert niet: hij is sinds %2 niet meer gevonden.

Zet hem aan of, als hij slaapt, wek hem met ‘Wekken’ in zijn menu.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 is niet binnen twee minuten ontwaakt.

Controleer of wekken via het netwerk (Wake-on-LAN) is ingeschakeld in de instellingen, of de netwerkkabel is aangesloten en of er stroom is.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Het wekbericht kon niet worden verzonden: deze computer is niet met een netwerk verbonden.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Deze computer heeft geen netwerkverbinding met een IPv4-adres. Verbind hem met het netwerk van de Corvantis (kabel of wifi) en zoek opnieuw.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Deze computer is alleen verbonden via een VPN-tunnel (%1), waar het zoeken niet komt. Verbind hem met het netwerk van de Corvantis, of voeg de Corvantis toe via zijn adres.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>De zoekopdracht is verstuurd via %1 en binnen een seconde reageerde niets. De Corvantis staat misschien uit, een firewall op deze computer blokkeert misschien zijn antwoorden (UDP-poort 15582), of hij staat in een ander netwerk: voeg hem toe via zijn adres.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 reageert op %2 als hij rechtstreeks wordt gevraagd, maar niet op de broadcast van de zoekopdracht: hij staat in een ander netwerk, of de broadcast wordt onderweg gefilterd. Hij wordt bij elke zoekopdracht rechtstreeks gevraagd.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) reageert op de zoekopdracht, maar zijn bestandsdeling (poort 445) niet: zijn gedeelde mappen kunnen niet worden geopend. Start de Corvantis opnieuw, of controleer een firewall tussen hem en deze computer.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) reageert op de zoekopdracht, maar zijn webbeheer (poort 80) niet: Corvantis Manager kan niet worden geopend. Start de Corvantis opnieuw.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>De naam %1 leidt naar %2, maar de Corvantis met die naam reageert vanaf %3: de naam wijst ergens anders heen (een oude regel in het hosts-bestand of de router). Quorvale gebruikt het adres %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) reageert; zijn bestandsdeling en zijn webbeheer werken.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Er reageerde geen Corvantis op %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 is geen IP-adres en geen bekende hostnaam.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Toevoegen via adres</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Hostnaam of IP-adres van de Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>&amp;Toevoegen via adres…</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>Waa&amp;rom?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Voortgang van het kopiëren</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Bezig met kopiëren</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Apparaten</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Gedeelde mappen</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Activiteit</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Kopiëren naar de Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Gebruik: nasdock-cli copy APPARAAT PAD… [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopieert bestanden en mappen naar de Corvantis APPARAAT, elk naar de gedeelde map voor zijn soort, zoals bij het neerzetten op de apparatenlijst: muziek, video&apos;s en foto&apos;s naar ‘Shared Media’, programma&apos;s, documenten en al het andere naar ‘Shared Data’. Er wordt niets overschreven: een naam die al bestaat, krijgt ‘Copy of ’, ‘Copy (1) of ’ enzovoort ervoor.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>APPARAAT is een apparaatnaam (gevonden door te zoeken) of een IPv4-adres; PAD is een bestand of map op deze computer of een adres smb://server/map/pad.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>één JSON-object per item en regel, geschreven zodra het item klaar is</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Eerst worden de groottes opgeteld: als de items niet passen in de vrije ruimte van de gedeelde mappen waar ze naartoe gaan, wordt er niets gekopieerd. In een terminal toont een regel het item, hoeveel er is gekopieerd, de snelheid en de resterende tijd.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Binnen een map wordt een koppeling alleen als het doel ervan gekopieerd als dat ook in de map ligt; andere koppelingen worden overgeslagen en vermeld.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C stopt het kopiëren: het bestand dat wordt geschreven, wordt verwijderd, de al gekopieerde bestanden blijven staan en het overzicht vermeldt welke dat zijn.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Afsluitstatus: 0 alles gekopieerd, 1 iets is mislukt of overgeslagen, 2 gebruiksfout, 130 gestopt met Ctrl+C (128 plus het nummer van het signaal bij SIGTERM en SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>niets te kopiëren</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 bestanden</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… en nog %1 onder nieuwe namen</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Er is niet genoeg ruimte voor de items.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>Het kopiëren is gestopt.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>niet gekopieerd: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>onbekende optie: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>een apparaat en ten minste één pad zijn nodig</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Het is geen pad op deze computer en ook geen smb://-adres.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Het doel van de koppeling ontbreekt.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Het is geen bestand en geen map.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Ongeldige bewerking</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Het hulpproces dat het bestand kopieerde, is onverwacht beëindigd.</translation>
    </message>
</context>
</TS>
