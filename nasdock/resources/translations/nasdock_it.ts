<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>Informazioni su Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale versione %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Trova il tuo Corvantis in rete e connette le sue cartelle condivise.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Aiuto di Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Ricerca di Corvantis in corso…</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Cerca di nuovo i dispositivi Corvantis e le cartelle condivise…</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Ottieni aiuto o suggerimenti per la risoluzione dei problemi…</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>I&amp;ndietro</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Chiudi Quorvale(tm)</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Ricerca di Corvantis in corso…</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Per assegnare automaticamente una lettera di unità, seleziona la casella accanto a una cartella condivisa e fai clic su Avanti. Con una lettera di unità puoi aprire la cartella condivisa nel gestore di file.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Seleziona un dispositivo e fai clic su Avanti per esplorare le cartelle condivise del tuo Corvantis. Fai clic su Aggiorna per cercare i dispositivi Corvantis collegati alla rete locale.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>I&amp;mpostazioni</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Connettiti a Corvantis Manager per impostare data, ora, nome del dispositivo, password e altro.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Impossibile ottenere le informazioni sul dispositivo dal Corvantis.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Seleziona prima un dispositivo.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Seleziona prima una cartella condivisa.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Conflitto tra nomi di dispositivo! Fai doppio clic sul dispositivo con il nome duplicato e cambia il nome del dispositivo in Impostazioni generali di Corvantis Manager, oppure usa il menu contestuale (clic destro) per assegnare un nome di dispositivo univoco predefinito.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>La configurazione di Quorvale(tm) è completata. Fai clic su Chiudi per uscire. Fai clic su Impostazioni per altre impostazioni o fai doppio clic su una cartella condivisa per aprirla.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Impossibile trovare una risorsa della rete Windows per il tuo Corvantis. Se hai cambiato di recente il nome del dispositivo del Corvantis, potrebbe essere necessario spegnerlo e riaccenderlo.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Il tuo Corvantis non ha cartelle condivise. Fai clic su Impostazioni per creare una cartella condivisa.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Corvantis non trovato.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) non trova alcun Corvantis nella rete locale. Fai clic su Aggiorna per cercare di nuovo o su Aiuto per i suggerimenti sulla risoluzione dei problemi.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Conflitto tra nomi di dispositivo!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>Informazioni su Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Inserisci un nome per la cartella condivisa</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Il nome di una cartella condivisa non può contenere nessuno dei seguenti caratteri:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>La cartella condivisa %1 è riservata. Scegli un nome diverso.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Inserisci nome utente e password dell&apos;amministratore del Corvantis:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Inserisci la password per accedere alla cartella condivisa privata:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Pubblica</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>P&amp;rivata</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Aggiungi una cartella condivisa</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Nome della nuova cartella:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Connetti unità di rete:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Sicurezza:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>Password &amp;della cartella:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>C&amp;onferma password:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Nome utente o password non validi.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Impossibile ottenere le informazioni sui volumi dal tuo Corvantis. Se hai cambiato di recente il nome del dispositivo del Corvantis, potrebbe essere necessario spegnerlo e riaccenderlo.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Cartella condivisa %1 creata correttamente.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Impossibile creare la cartella condivisa.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Impossibile connettere la lettera di unità in questo momento.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Vuoi creare sul desktop dei collegamenti alle lettere di unità?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Questa è una cartella condivisa del disco USB esterno collegato al Corvantis e non può essere eliminata qui.

Vuoi invece rimuovere il disco in modo sicuro?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Il disco USB esterno è stato rimosso in modo sicuro.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Impossibile rimuovere il disco USB esterno in modo sicuro in questo momento. Riprova più tardi.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>La cartella condivisa non è stata trovata nel tuo Corvantis. Potrebbe essere necessario spegnere e riaccendere il Corvantis o riavviare questo computer per svuotare la cache delle informazioni sulle condivisioni.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Impossibile trovare le informazioni sul volume della cartella condivisa.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>Se elimini la cartella condivisa %1, verranno cancellati tutti i dati che contiene. Vuoi continuare?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Vuoi davvero eliminare la cartella condivisa adesso?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Cartella condivisa %1 eliminata correttamente.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Impossibile eliminare la cartella condivisa %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Nessuna modifica necessaria. Il nome di dispositivo %1 è già univoco.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>L&apos;assegnazione di un nome di dispositivo univoco al Corvantis potrebbe rendere inutilizzabili le unità di rete esistenti. Potrebbe essere necessario riconnettere tutte le cartelle condivise su tutti i computer collegati a questo Corvantis.

Vuoi continuare?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Password del Corvantis</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>Impossibile rimuovere la lettera di unità. L&apos;unità di rete potrebbe essere in uso o disconnessa.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s su %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>Operazione completata correttamente.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Impossibile trovare il file.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Impossibile trovare il percorso.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Memoria insufficiente per questa operazione.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Il supporto è protetto da scrittura.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Il dispositivo non funziona.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>Spazio insufficiente sul disco.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Impossibile trovare il percorso di rete.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>La rete è occupata.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Si è verificato un errore di rete imprevisto.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Il nome di rete non è più disponibile.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Impossibile trovare il nome di rete.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>La lettera di unità è già in uso.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>La password di rete non è corretta.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>Il parametro non è corretto.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>Il nome del file, della cartella o del volume non è valido.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Il file o la cartella esiste già.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>La lettera di unità non è valida.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>La rete non è presente o non è avviata.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>L&apos;operazione è stata annullata dall&apos;utente.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>La lettera di unità non è connessa.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Alcuni file dell&apos;unità di rete sono ancora aperti.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Impossibile trovare uno dei file di libreria necessari per eseguire questa applicazione.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Impossibile caricare la libreria %1: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Impossibile determinarne il tipo.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Password non valida.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Impossibile connettere la cartella condivisa di rete</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Connetti unità di rete…</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Rimuovi lettera di unità</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Elimina cartella condivisa</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Aggiungi una cartella condivisa</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Imposta un nome di dispositivo univoco</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Cartella:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Questi elementi non sono stati copiati:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>Copia di %1 in %2…</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>Il collegamento punta fuori dalla cartella copiata.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 liberi su %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Non è stato copiato nulla.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Spazio insufficiente su %1: gli elementi richiedono %2 e sono liberi %3.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Il file è stato modificato durante la copia.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 non è più raggiungibile</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Non risponde più sulla rete.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Lettere di unità interessate: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 è di nuovo raggiungibile</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Risponde di nuovo sulla rete.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Lettere di unità connesse di nuovo: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Risveglia</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Mostra notifiche</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Risveglio di %1…</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Non trovato dal %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 non risponde: non viene trovato dal %2.

Accendilo o, se è in sospensione, risveglialo con «Risveglia» nel suo menu.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 non si è risvegliato entro due minuti.

Controlla che il risveglio tramite rete (Wake-on-LAN) sia attivo nelle sue impostazioni, che il cavo di rete sia collegato e che sia alimentato.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Impossibile inviare il messaggio di risveglio: questo computer non è connesso a nessuna rete.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Questo computer non ha nessuna connessione di rete con un indirizzo IPv4. Collegalo alla rete del Corvantis (cavo o Wi-Fi) e cerca di nuovo.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Questo computer è connesso solo tramite un tunnel VPN (%1), che la ricerca non raggiunge. Collegalo alla rete del Corvantis oppure aggiungi il Corvantis tramite il suo indirizzo.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>La ricerca è partita da %1 e nulla ha risposto entro un secondo. Il Corvantis potrebbe essere spento, un firewall su questo computer potrebbe bloccarne le risposte (porta UDP 15582) oppure si trova in un’altra rete: aggiungilo tramite il suo indirizzo.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 risponde all’indirizzo %2 quando viene interrogato direttamente, ma non alla trasmissione della ricerca: si trova in un’altra rete oppure la trasmissione viene filtrata lungo il percorso. Viene interrogato direttamente a ogni ricerca.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) risponde alla ricerca, ma il suo servizio per le cartelle condivise (porta 445) no: le sue cartelle condivise non si possono aprire. Riavvia il Corvantis oppure controlla un firewall tra esso e questo computer.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) risponde alla ricerca, ma la sua amministrazione web (porta 80) no: Corvantis Manager non si può aprire. Riavvia il Corvantis.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Il nome %1 porta a %2, ma il Corvantis con quel nome risponde da %3: il nome punta altrove (una vecchia voce del file hosts o del router). Quorvale usa l’indirizzo %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) risponde; il suo servizio per le cartelle condivise e la sua amministrazione web funzionano.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Nessun Corvantis ha risposto all’indirizzo %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 non è né un indirizzo IP né un nome host noto.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Aggiungi tramite indirizzo</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Nome host o indirizzo IP del Corvantis:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>Aggiungi &amp;tramite indirizzo…</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>&amp;Perché?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Avanzamento della copia</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Copia in corso</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Dispositivi</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Cartelle condivise</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Attività</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Copia sul Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Uso: nasdock-cli copy DISPOSITIVO PERCORSO… [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Copia file e cartelle sul Corvantis DISPOSITIVO, ognuno nella cartella condivisa del suo tipo, come quando li trascini sull&apos;elenco dei dispositivi: musica, video e foto in «Shared Media», programmi, documenti e tutto il resto in «Shared Data». Niente viene sovrascritto: a un nome già usato viene anteposto «Copy of », «Copy (1) of » e così via.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>DISPOSITIVO è un nome di dispositivo (trovato con una ricerca) o un indirizzo IPv4; PERCORSO è un file o una cartella di questo computer o un indirizzo smb://server/cartella/percorso.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>un oggetto JSON per elemento e per riga, scritto al termine dell&apos;elemento</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Prima vengono sommate le dimensioni: se gli elementi non entrano nello spazio libero delle cartelle condivise di destinazione, non viene copiato nulla. In un terminale, una riga mostra l&apos;elemento, quanto è stato copiato, la velocità e il tempo rimanente.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>All&apos;interno di una cartella, un collegamento viene copiato come la sua destinazione solo se anche questa si trova nella cartella; gli altri collegamenti vengono tralasciati ed elencati.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C interrompe la copia: il file in scrittura viene rimosso, i file già copiati restano e il riepilogo indica quali sono.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Stato di uscita: 0 tutto copiato, 1 qualcosa non è riuscito o è stato saltato, 2 errore di utilizzo, 130 interrotto con Ctrl+C (128 più il numero del segnale per SIGTERM e SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>niente da copiare</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 file</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… e altri %1 con nomi nuovi</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Spazio insufficiente per gli elementi.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>La copia è stata interrotta.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>non copiato: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>servono un dispositivo e almeno un percorso</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>saltato: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Non è né un percorso di questo computer né un indirizzo smb://.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>La destinazione del collegamento non esiste.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Non è né un file né una cartella.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>%1 non trovato</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Operazione non valida</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Il processo ausiliario che copiava il file è terminato in modo imprevisto.</translation>
    </message>
</context>
</TS>
