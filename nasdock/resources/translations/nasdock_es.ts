<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Acerca de Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale versión %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Encuentra su Corvantis en la red y conecta sus carpetas compartidas.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Ayuda de Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Buscando Corvantis…</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Volver a buscar dispositivos Corvantis y carpetas compartidas…</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Obtener ayuda o consejos para solucionar problemas…</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Cerrar Quorvale(tm)</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Administrar</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Buscando Corvantis…</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Para asignar automáticamente una letra de unidad, marque la casilla junto a una carpeta compartida y haga clic en Siguiente. Con una letra de unidad podrá abrir la carpeta compartida en su gestor de archivos.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Seleccione un dispositivo y haga clic en Siguiente para explorar las carpetas compartidas de su Corvantis. Haga clic en Actualizar para buscar dispositivos Corvantis conectados a su red local.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Conectarse a Corvantis Manager para configurar la fecha, la hora, el nombre del dispositivo, la contraseña, etc.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>No se pudo obtener la información del dispositivo desde el Corvantis.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Primero seleccione un dispositivo.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Primero seleccione una carpeta compartida.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>¡Conflicto de nombres de dispositivo! Haga doble clic en el dispositivo con el nombre duplicado y cambie el nombre del dispositivo en Configuración general de Corvantis Manager, o use el menú contextual (clic derecho) para asignar un nombre de dispositivo único predeterminado.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>Ha terminado de configurar Quorvale(tm). Haga clic en Cerrar para salir. Haga clic en Configuración para otros ajustes o haga doble clic en una carpeta compartida para abrirla.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>No se encontró ningún recurso de la red de Windows para su Corvantis. Si ha cambiado hace poco el nombre del dispositivo del Corvantis, es posible que tenga que apagarlo y volver a encenderlo.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Su Corvantis no tiene ninguna carpeta compartida. Haga clic en Configuración para crear una carpeta compartida.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>No se encontró ningún Corvantis.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) no encuentra ningún Corvantis en su red local. Haga clic en Actualizar para volver a buscar o en Ayuda para ver consejos para solucionar problemas.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>¡Conflicto de nombres de dispositivo!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Acerca de Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Escriba un nombre para la carpeta compartida</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>El nombre de una carpeta compartida no puede contener ninguno de los siguientes caracteres:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>La carpeta compartida %1 está reservada. Elija otro nombre.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Escriba el nombre de usuario y la contraseña del administrador del Corvantis:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Escriba la contraseña para conectarse a la carpeta compartida privada:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Pública</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>P&amp;rivada</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Añadir una carpeta compartida</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Nombre de la nueva carpeta:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Conectar unidad de red:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Seguridad:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>Contraseña &amp;de la carpeta:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>C&amp;onfirmar contraseña:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>No se pudo obtener la información de volúmenes de su Corvantis. Si ha cambiado hace poco el nombre del dispositivo del Corvantis, es posible que tenga que apagarlo y volver a encenderlo.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>La carpeta compartida %1 se creó correctamente.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>No se pudo crear la carpeta compartida.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>No se puede conectar la letra de unidad en este momento.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>¿Desea crear accesos directos en el escritorio para las letras de unidad?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Esta es una carpeta compartida del disco USB externo conectado al Corvantis y no se puede eliminar aquí.

¿Desea quitar el disco de forma segura en su lugar?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>El disco USB externo se ha quitado de forma segura.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>No se pudo quitar de forma segura el disco USB externo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>No se encontró la carpeta compartida en su Corvantis. Es posible que tenga que apagar el Corvantis y volver a encenderlo, o reiniciar este equipo, para borrar la información de carpetas compartidas guardada en la caché.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>No se encontró la información de volumen de la carpeta compartida.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Si elimina la carpeta compartida %1 se borrarán todos los datos que contiene. ¿Está seguro?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>¿Seguro que quiere eliminar la carpeta compartida ahora?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>La carpeta compartida %1 se eliminó correctamente.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>No se pudo eliminar la carpeta compartida %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>No hay nada que cambiar. El nombre de dispositivo %1 ya es único.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Asignar un nombre de dispositivo único a su Corvantis puede dejar sin servicio las unidades de red existentes. Es posible que tenga que volver a conectar todas las carpetas compartidas en todos los equipos conectados a este Corvantis.

¿Desea continuar?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Contraseña del Corvantis</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>No se puede quitar la letra de unidad. Es posible que la unidad de red esté en uso o desconectada.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s en %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>La operación se completó correctamente.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>No se encuentra el archivo.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>No se encuentra la ruta.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>No hay memoria suficiente para esta operación.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>El medio está protegido contra escritura.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>El dispositivo no funciona.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>No hay espacio suficiente en el disco.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>No se encuentra la ruta de red.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>La red está ocupada.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Se produjo un error de red inesperado.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>El nombre de red ya no está disponible.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>No se encuentra el nombre de red.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>La letra de unidad ya está en uso.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>La contraseña de red no es correcta.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>El parámetro no es correcto.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>El nombre del archivo, de la carpeta o del volumen no es válido.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>El archivo o la carpeta ya existe.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>La letra de unidad no es válida.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>La red no está presente o no se ha iniciado.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>El usuario canceló la operación.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>La letra de unidad no está conectada.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Aún hay archivos abiertos en la unidad de red.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>No se encuentra uno de los archivos de biblioteca necesarios para ejecutar esta aplicación.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>No se puede cargar la biblioteca %1: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>No se puede determinar su tipo.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Contraseña incorrecta.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>No se pudo conectar la carpeta compartida de red</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Conectando…</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Conectar unidad de red…</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Quitar letra de unidad</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Eliminar carpeta compartida</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Añadir una carpeta compartida</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Asignar un nombre de dispositivo único</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Estos elementos no se han copiado:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>Copiando %1 en %2…</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>El enlace apunta fuera de la carpeta copiada.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 libres de %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>No se ha copiado nada.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>No hay espacio suficiente en %1: los elementos necesitan %2 y hay %3 libres.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>El archivo cambió mientras se copiaba.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 ya no está disponible</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Ya no responde en la red.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Letras de unidad afectadas: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 vuelve a estar disponible</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Vuelve a responder en la red.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Letras de unidad conectadas de nuevo: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Despertar</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Mostrar notificaciones</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Despertando %1…</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>No encontrado desde %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 no responde: no se encuentra desde %2.

Enciéndalo o, si está en reposo, despiértelo con «Despertar» en su menú.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 no se ha despertado en dos minutos.

Compruebe que el encendido por red (Wake-on-LAN) esté activado en su configuración, que el cable de red esté conectado y que tenga corriente.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>No se ha podido enviar el mensaje de activación: este equipo no está conectado a ninguna red.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Este equipo no tiene ninguna conexión de red con una dirección IPv4. Conéctelo a la red del Corvantis (cable o wifi) y vuelva a buscar.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Este equipo solo está conectado a través de un túnel VPN (%1), al que no llega la búsqueda. Conéctelo a la red del Corvantis o agregue el Corvantis por su dirección.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>La búsqueda salió por %1 y nada respondió en un segundo. Puede que el Corvantis esté apagado, que un cortafuegos de este equipo bloquee sus respuestas (puerto UDP 15582) o que esté en otra red: agréguelo por su dirección.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 responde en %2 cuando se le pregunta directamente, pero no a la difusión de la búsqueda: está en otra red o la difusión se filtra por el camino. Se le pregunta directamente en cada búsqueda.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) responde a la búsqueda, pero su uso compartido de archivos (puerto 445) no: sus carpetas compartidas no se pueden abrir. Reinicie el Corvantis o compruebe si hay un cortafuegos entre él y este equipo.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) responde a la búsqueda, pero su administración web (puerto 80) no: Corvantis Manager no se puede abrir. Reinicie el Corvantis.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>El nombre %1 lleva a %2, pero el Corvantis con ese nombre responde desde %3: el nombre apunta a otro sitio (una entrada antigua del archivo hosts o del router). Quorvale usa la dirección %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) responde; su uso compartido de archivos y su administración web funcionan.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Ningún Corvantis ha respondido en %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 no es una dirección IP ni un nombre de host conocido.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Agregar por dirección</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Nombre de host o dirección IP del Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>Agregar &amp;por dirección…</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>¿Por &amp;qué?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Progreso de la copia</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Copiando</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Dispositivos</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Carpetas compartidas</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Actividad</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Copiando al Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Uso: nasdock-cli copy DISPOSITIVO RUTA… [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Copia archivos y carpetas en el Corvantis DISPOSITIVO, cada uno en la carpeta compartida de su tipo, igual que al soltarlos en la lista de dispositivos: la música, los vídeos y las fotos en «Shared Media»; los programas, los documentos y todo lo demás en «Shared Data». No se sobrescribe nada: a un nombre que ya existe se le antepone «Copy of », «Copy (1) of », etc.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>DISPOSITIVO es un nombre de dispositivo (encontrado mediante una búsqueda) o una dirección IPv4; RUTA es un archivo o una carpeta de este equipo o una dirección smb://servidor/carpeta/ruta.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>un objeto JSON por elemento y línea, escrito al terminar el elemento</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Primero se suman los tamaños: si los elementos no caben en el espacio libre de las carpetas compartidas a las que van, no se copia nada. En un terminal, una línea muestra el elemento, cuánto se ha copiado, la velocidad y el tiempo restante.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Dentro de una carpeta, un enlace solo se copia como su destino cuando este también está dentro de la carpeta; los demás enlaces se omiten y se enumeran.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C detiene la copia: se elimina el archivo que se está escribiendo, los archivos ya copiados se conservan y el resumen indica cuáles son.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Estado de salida: 0 se copió todo, 1 algo falló o se omitió, 2 error de uso, 130 detenido con Ctrl+C (128 más el número de la señal para SIGTERM y SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>nada que copiar</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… y %1 más con nombres nuevos</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>No hay espacio suficiente para los elementos.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>La copia se detuvo.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>no copiado: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>se necesitan un dispositivo y al menos una ruta</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>No es una ruta de este equipo ni una dirección smb://.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>Falta el destino del enlace.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>No es un archivo ni una carpeta.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Operación incorrecta</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>El proceso auxiliar que copiaba el archivo terminó inesperadamente.</translation>
    </message>
</context>
</TS>
