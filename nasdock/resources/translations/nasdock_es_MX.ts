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
</context>
</TS>
