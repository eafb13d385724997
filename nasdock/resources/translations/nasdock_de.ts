<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Über Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale Version %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Findet Ihr Corvantis im Netzwerk und verbindet seine freigegebenen Ordner.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Hilfe zu Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Suche nach Corvantis …</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Erneut nach Corvantis-Geräten und freigegebenen Ordnern suchen …</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Hilfe und Tipps zur Fehlerbehebung anzeigen …</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Quorvale(tm) schließen</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Suche nach Corvantis …</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Um automatisch einen Laufwerksbuchstaben zuzuweisen, kreuzen Sie das Kästchen neben einem freigegebenen Ordner an und klicken Sie auf „Weiter“. Mit einem Laufwerksbuchstaben öffnen Sie den freigegebenen Ordner in Ihrem Dateimanager.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Wählen Sie ein Gerät aus und klicken Sie auf „Weiter“, um die freigegebenen Ordner Ihres Corvantis anzuzeigen. Klicken Sie auf „Aktualisieren“, um nach Corvantis-Geräten in Ihrem lokalen Netzwerk zu suchen.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Mit Corvantis Manager verbinden, um Datum, Uhrzeit, Gerätenamen, Passwort usw. einzustellen.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Die Geräteinformationen konnten nicht vom Corvantis abgerufen werden.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Wählen Sie zuerst ein Gerät aus.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Wählen Sie zuerst einen freigegebenen Ordner aus.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Gerätenamen-Konflikt! Doppelklicken Sie auf das Gerät mit dem doppelten Namen und ändern Sie den Gerätenamen im Corvantis Manager unter „Allgemeine Einstellungen“, oder vergeben Sie über das Kontextmenü (Rechtsklick) einen eindeutigen Standard-Gerätenamen.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Die Einrichtung von Quorvale(tm) ist abgeschlossen. Klicken Sie auf „Schließen“, um das Programm zu beenden. Klicken Sie auf „Einstellungen“ für weitere Einstellungen, oder doppelklicken Sie auf einen freigegebenen Ordner, um ihn zu öffnen.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Für Ihr Corvantis wurde keine Ressource im Windows-Netzwerk gefunden. Wenn Sie den Gerätenamen des Corvantis vor Kurzem geändert haben, müssen Sie das Corvantis eventuell aus- und wieder einschalten.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Ihr Corvantis hat keine freigegebenen Ordner. Klicken Sie auf „Einstellungen“, um einen freigegebenen Ordner anzulegen.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Corvantis nicht gefunden.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) findet kein Corvantis in Ihrem lokalen Netzwerk. Klicken Sie auf „Aktualisieren“, um erneut zu suchen, oder auf „Hilfe“ für Tipps zur Fehlerbehebung.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Gerätenamen-Konflikt!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Über Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Geben Sie einen Namen für den freigegebenen Ordner ein</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Der Name eines freigegebenen Ordners darf keines der folgenden Zeichen enthalten:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Der freigegebene Ordner %1 ist reserviert. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Geben Sie Benutzername und Passwort des Corvantis-Administrators ein:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Geben Sie das Passwort für den privaten freigegebenen Ordner ein:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>Ö&amp;ffentlich</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>&amp;Privat</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Freigegebenen Ordner hinzufügen</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Name des neuen Ordners:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Datenträger:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>Netzlaufwerk &amp;verbinden:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Zugriff:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>Passwort des &amp;Ordners:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>Passwort &amp;bestätigen:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Die Datenträgerinformationen konnten nicht von Ihrem Corvantis abgerufen werden. Wenn Sie den Gerätenamen des Corvantis vor Kurzem geändert haben, müssen Sie das Corvantis eventuell aus- und wieder einschalten.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Der freigegebene Ordner %1 wurde angelegt.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Der freigegebene Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Der Laufwerksbuchstabe kann jetzt nicht verbunden werden.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Möchten Sie Verknüpfungen zu den Laufwerksbuchstaben auf der Arbeitsfläche anlegen?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Dies ist ein freigegebener Ordner auf dem externen USB-Laufwerk am Corvantis; er kann hier nicht gelöscht werden.

Möchten Sie stattdessen den Datenträger sicher entfernen?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Das externe USB-Laufwerk wurde sicher entfernt.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Das externe USB-Laufwerk kann jetzt nicht sicher entfernt werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>Der freigegebene Ordner wurde auf Ihrem Corvantis nicht gefunden. Eventuell müssen Sie das Corvantis aus- und wieder einschalten oder diesen Rechner neu starten, damit die zwischengespeicherten Angaben zu den freigegebenen Ordnern verworfen werden.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Die Datenträgerinformationen des freigegebenen Ordners wurden nicht gefunden.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Beim Löschen des freigegebenen Ordners %1 werden alle Daten in diesem Ordner gelöscht. Sind Sie sicher?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Möchten Sie den freigegebenen Ordner wirklich jetzt löschen?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Der freigegebene Ordner %1 wurde gelöscht.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Der freigegebene Ordner %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Es gibt nichts zu ändern. Der Gerätename %1 ist bereits eindeutig.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Wenn Sie Ihrem Corvantis einen eindeutigen Gerätenamen geben, funktionieren bestehende Netzlaufwerke möglicherweise nicht mehr. Eventuell müssen Sie alle freigegebenen Ordner auf allen Rechnern, die mit diesem Corvantis verbunden sind, neu verbinden.

Möchten Sie fortfahren?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Corvantis-Passwort eingeben</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>Der Laufwerksbuchstabe kann nicht entfernt werden. Das Netzlaufwerk wird eventuell verwendet oder ist getrennt.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s auf %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>Der Vorgang wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Der Pfad wurde nicht gefunden.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Für diesen Vorgang ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Das Gerät funktioniert nicht.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Der Netzwerkpfad wurde nicht gefunden.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Das Netzwerk ist ausgelastet.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Ein unerwarteter Netzwerkfehler ist aufgetreten.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Der Netzwerkname ist nicht mehr verfügbar.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Der Netzwerkname wurde nicht gefunden.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Die Datei existiert bereits.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>Der Laufwerksbuchstabe wird bereits verwendet.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>Das Netzwerkpasswort ist falsch.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>Der Parameter ist falsch.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>Der Datei-, Ordner- oder Datenträgername ist ungültig.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Die Datei oder der Ordner existiert bereits.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>Der Laufwerksbuchstabe ist ungültig.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Das Netzwerk ist nicht vorhanden oder nicht gestartet.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>Der Vorgang wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>Der Laufwerksbuchstabe ist nicht verbunden.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Auf dem Netzlaufwerk sind noch Dateien geöffnet.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Eine zum Ausführen dieser Anwendung nötige Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Die Bibliothek %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Die Art lässt sich nicht feststellen.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Ungültiges Passwort.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Fehler beim Verbinden des freigegebenen Netzwerkordners</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Netzlaufwerk verbinden …</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Laufwerksbuchstaben entfernen</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Freigegebenen Ordner löschen</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Freigegebenen Ordner hinzufügen</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Eindeutigen Gerätenamen festlegen</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Folgende Objekte wurden nicht kopiert:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>%1 wird nach %2 kopiert …</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>Die Verknüpfung führt aus dem kopierten Ordner hinaus.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 von %2 frei</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Es wurde nichts kopiert.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Auf %1 ist nicht genug Platz: Die Objekte benötigen %2, frei sind %3.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Die Datei wurde während des Kopierens geändert.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 ist nicht mehr erreichbar</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Es antwortet im Netzwerk nicht mehr.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Betroffene Laufwerksbuchstaben: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 ist wieder erreichbar</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Es antwortet wieder im Netzwerk.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Wieder verbundene Laufwerksbuchstaben: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Aufwecken</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Benachrichtigungen anzeigen</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>%1 wird aufgeweckt …</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Nicht gefunden seit %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 antwortet nicht: Es wurde seit %2 nicht mehr gefunden.

Schalten Sie es ein oder wecken Sie es mit „Aufwecken“ in seinem Menü, falls es schläft.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 ist innerhalb von zwei Minuten nicht aufgewacht.

Prüfen Sie, ob das Aufwecken über das Netzwerk (Wake-on-LAN) in seinen Einstellungen eingeschaltet ist, ob das Netzwerkkabel eingesteckt ist und ob es Strom hat.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Die Weckmeldung konnte nicht gesendet werden: Dieser Rechner ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Dieser Rechner hat keine Netzwerkverbindung mit einer IPv4-Adresse. Verbinden Sie ihn mit dem Netzwerk des Corvantis (Kabel oder WLAN) und suchen Sie erneut.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Dieser Rechner ist nur über einen VPN-Tunnel verbunden (%1), den die Suche nicht erreicht. Verbinden Sie ihn mit dem Netzwerk des Corvantis, oder fügen Sie das Corvantis über seine Adresse hinzu.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>Die Suche ging über %1 hinaus, und innerhalb einer Sekunde hat nichts geantwortet. Das Corvantis ist vielleicht ausgeschaltet, eine Firewall auf diesem Rechner blockiert seine Antworten (UDP-Port 15582), oder es befindet sich in einem anderen Netzwerk: Fügen Sie es über seine Adresse hinzu.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 antwortet unter %2, wenn es direkt gefragt wird, aber nicht auf den Rundruf der Suche: Es befindet sich in einem anderen Netzwerk, oder der Rundruf wird unterwegs gefiltert. Es wird bei jeder Suche direkt gefragt.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) antwortet auf die Suche, aber sein Dienst für freigegebene Ordner (Port 445) nicht: Seine freigegebenen Ordner lassen sich nicht öffnen. Starten Sie das Corvantis neu, oder prüfen Sie eine Firewall zwischen ihm und diesem Rechner.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) antwortet auf die Suche, aber seine Web-Verwaltung (Port 80) nicht: Der Corvantis Manager lässt sich nicht öffnen. Starten Sie das Corvantis neu.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Der Name %1 führt zu %2, aber das Corvantis dieses Namens antwortet von %3: Der Name zeigt woandershin (ein alter Eintrag in der hosts-Datei oder im Router). Quorvale verwendet die Adresse %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) antwortet; sein Dienst für freigegebene Ordner und seine Web-Verwaltung funktionieren.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Unter %1 hat kein Corvantis geantwortet.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 ist weder eine IP-Adresse noch ein bekannter Rechnername.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Über Adresse hinzufügen</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Rechnername oder IP-Adresse des Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>Übe&amp;r Adresse hinzufügen …</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>War&amp;um?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Kopierfortschritt</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Geräte</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Freigegebene Ordner</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Aktivität</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Kopieren auf das Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Aufruf: nasdock-cli copy GERÄT PFAD … [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopiert Dateien und Ordner auf das Corvantis GERÄT, jeweils in den freigegebenen Ordner für ihre Art, wie beim Ablegen auf der Geräteliste: Musik, Videos und Fotos nach „Shared Media“, Programme, Dokumente und alles andere nach „Shared Data“. Nichts wird überschrieben: Einem Namen, der schon vergeben ist, wird „Copy of “, „Copy (1) of “ usw. vorangestellt.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>GERÄT ist ein Gerätename (über eine Suche gefunden) oder eine IPv4-Adresse, PFAD eine Datei oder ein Ordner dieses Rechners oder eine Adresse smb://Server/Ordner/Pfad.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>für jedes Objekt eine Zeile JSON, ausgegeben, sobald das Objekt fertig ist</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Zuerst werden die Größen zusammengezählt: Passen die Objekte nicht in den freien Platz der freigegebenen Ordner, in die sie kopiert werden, wird nichts kopiert. In einem Terminal zeigt eine Zeile das Objekt, wie viel kopiert ist, die Geschwindigkeit und die verbleibende Zeit.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Innerhalb eines Ordners wird eine Verknüpfung nur dann als ihr Ziel kopiert, wenn dieses ebenfalls im Ordner liegt. Andere Verknüpfungen werden ausgelassen und aufgeführt.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Strg+C bricht das Kopieren ab: Die Datei, die gerade geschrieben wird, wird entfernt, die bereits kopierten Dateien bleiben, und die Zusammenfassung nennt sie.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Rückgabewert: 0 alles kopiert, 1 etwas ist fehlgeschlagen oder wurde übersprungen, 2 Aufruffehler, 130 mit Strg+C abgebrochen (128 plus die Nummer des Signals bei SIGTERM und SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>nichts zu kopieren</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… und %1 weitere unter neuen Namen</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Für die Objekte ist nicht genug Platz.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>nicht kopiert: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>ein Gerät und mindestens ein Pfad werden benötigt</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Es ist weder ein Pfad dieses Rechners noch eine smb://-Adresse.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Das Ziel der Verknüpfung fehlt.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Es ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Ungültiger Vorgang</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Der Hilfsprozess, der die Datei kopierte, wurde unerwartet beendet.</translation>
    </message>
</context>
</TS>
