<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name></name>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Agregar una carpeta compartida</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>No se encontró la carpeta compartida en su Corvantis. Es posible que tenga que apagar el Corvantis y volver a encenderlo, o reiniciar la computadora, para borrar la información de carpetas compartidas guardada en la caché.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Asignar un nombre de dispositivo único a su Corvantis puede dejar sin servicio las unidades de red existentes. Es posible que tenga que volver a conectar todas las carpetas compartidas en todas las computadoras conectadas a este Corvantis.

¿Desea continuar?</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Agregar una carpeta compartida</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>No se pudo enviar el mensaje de activación: esta computadora no está conectada a ninguna red.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Esta computadora no tiene ninguna conexión de red con una dirección IPv4. Conéctela a la red del Corvantis (cable o wifi) y vuelva a buscar.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Esta computadora solo está conectada a través de un túnel VPN (%1), al que no llega la búsqueda. Conéctela a la red del Corvantis o agregue el Corvantis por su dirección.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>La búsqueda salió por %1 y nada respondió en un segundo. Puede que el Corvantis esté apagado, que un cortafuegos de esta computadora bloquee sus respuestas (puerto UDP 15582) o que esté en otra red: agréguelo por su dirección.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) responde a la búsqueda, pero su uso compartido de archivos (puerto 445) no: sus carpetas compartidas no se pueden abrir. Reinicie el Corvantis o compruebe si hay un cortafuegos entre él y esta computadora.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Ningún Corvantis respondió en %1.</translation>
    </message>

    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Copia archivos y carpetas en el Corvantis DISPOSITIVO, cada uno en la carpeta compartida de su tipo, igual que al soltarlos en la lista de dispositivos: la música, los videos y las fotos en «Shared Media»; los programas, los documentos y todo lo demás en «Shared Data». No se sobrescribe nada: a un nombre que ya existe se le antepone «Copy of », «Copy (1) of », etc.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>DISPOSITIVO es un nombre de dispositivo (encontrado mediante una búsqueda) o una dirección IPv4; RUTA es un archivo o una carpeta de esta computadora o una dirección smb://servidor/carpeta/ruta.</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>No es una ruta de esta computadora ni una dirección smb://.</translation>
    </message>
</context>
</TS>
