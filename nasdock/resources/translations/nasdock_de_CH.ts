<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_CH">
<context>
    <name></name>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Quorvale(tm) schliessen</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Um automatisch einen Laufwerksbuchstaben zuzuweisen, kreuzen Sie das Kästchen neben einem freigegebenen Ordner an und klicken Sie auf «Weiter». Mit einem Laufwerksbuchstaben öffnen Sie den freigegebenen Ordner in Ihrem Dateimanager.</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Wählen Sie ein Gerät aus und klicken Sie auf «Weiter», um die freigegebenen Ordner Ihres Corvantis anzuzeigen. Klicken Sie auf «Aktualisieren», um nach Corvantis-Geräten in Ihrem lokalen Netzwerk zu suchen.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Schliessen</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Gerätenamen-Konflikt! Doppelklicken Sie auf das Gerät mit dem doppelten Namen und ändern Sie den Gerätenamen im Corvantis Manager unter «Allgemeine Einstellungen», oder vergeben Sie über das Kontextmenü (Rechtsklick) einen eindeutigen Standard-Gerätenamen.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Die Einrichtung von Quorvale(tm) ist abgeschlossen. Klicken Sie auf «Schliessen», um das Programm zu beenden. Klicken Sie auf «Einstellungen» für weitere Einstellungen, oder doppelklicken Sie auf einen freigegebenen Ordner, um ihn zu öffnen.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Ihr Corvantis hat keine freigegebenen Ordner. Klicken Sie auf «Einstellungen», um einen freigegebenen Ordner anzulegen.</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) findet kein Corvantis in Ihrem lokalen Netzwerk. Klicken Sie auf «Aktualisieren», um erneut zu suchen, oder auf «Hilfe» für Tipps zur Fehlerbehebung.</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 antwortet nicht: Es wurde seit %2 nicht mehr gefunden.

Schalten Sie es ein oder wecken Sie es mit «Aufwecken» in seinem Menü, falls es schläft.</translation>
    </message>

    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Kopiert Dateien und Ordner auf das Corvantis GERÄT, jeweils in den freigegebenen Ordner für ihre Art, wie beim Ablegen auf der Geräteliste: Musik, Videos und Fotos nach «Shared Media», Programme, Dokumente und alles andere nach «Shared Data». Nichts wird überschrieben: Einem Namen, der schon vergeben ist, wird «Copy of », «Copy (1) of » usw. vorangestellt.</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Zuerst werden die Grössen zusammengezählt: Passen die Objekte nicht in den freien Platz der freigegebenen Ordner, in die sie kopiert werden, wird nichts kopiert. In einem Terminal zeigt eine Zeile das Objekt, wie viel kopiert ist, die Geschwindigkeit und die verbleibende Zeit.</translation>
    </message>
</context>
</TS>
