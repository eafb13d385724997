<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation>À propos de Corvantis Quorvale</translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation>Corvantis Quorvale version %1</translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <translation>Trouve votre Corvantis sur le réseau et connecte ses dossiers partagés.</translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation>Aide de Corvantis Quorvale</translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation>Recherche de Corvantis…</translation>
    </message>
    <message id="12">
        <source>Device Name</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message id="dlg102.refresh">
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation>Rechercher à nouveau les appareils Corvantis et les dossiers partagés…</translation>
    </message>
    <message id="dlg102.help">
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation>Obtenir de l’aide ou des conseils de dépannage…</translation>
    </message>
    <message id="dlg102.back">
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message id="dlg102.next">
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message id="57347">
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message id="dlg102.cancel">
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Fermer Quorvale(tm)</translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation>Recherche de Corvantis…</translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to open the shared folder in your file manager.</source>
        <translation>Pour attribuer automatiquement une lettre de lecteur, cochez la case à côté d’un dossier partagé et cliquez sur Suivant. Une lettre de lecteur vous permet d’ouvrir le dossier partagé dans votre gestionnaire de fichiers.</translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="57357">
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation>Sélectionnez un appareil et cliquez sur Suivant pour parcourir les dossiers partagés de votre Corvantis. Cliquez sur Actualiser pour rechercher les appareils Corvantis branchés sur votre réseau local.</translation>
    </message>
    <message id="57356">
        <source>&amp;Settings</source>
        <translation>Pa&amp;ramètres</translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation>Se connecter à Corvantis Manager pour régler la date, l’heure, le nom de l’appareil, le mot de passe, etc.</translation>
    </message>
    <message id="57355">
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation>Impossible d’obtenir les informations de l’appareil depuis le Corvantis.</translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation>Sélectionnez d’abord un appareil.</translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation>Sélectionnez d’abord un dossier partagé.</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Conflit de noms d’appareils&#x202f;! Double-cliquez sur l’appareil dont le nom est en double et modifiez le nom de l’appareil dans Corvantis Manager, sous Configuration générale, ou utilisez le menu contextuel (clic droit) pour attribuer un nom d’appareil unique par défaut.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>La configuration de Quorvale(tm) est terminée. Cliquez sur Fermer pour quitter. Cliquez sur Paramètres pour d’autres réglages ou double-cliquez sur un dossier partagé pour l’ouvrir.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Félicitations&#x202f;!</translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Aucune ressource du réseau Windows n’a été trouvée pour votre Corvantis. Si vous avez modifié récemment le nom de l’appareil du Corvantis, il faudra peut-être éteindre puis rallumer votre Corvantis.</translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation>Votre Corvantis n’a aucun dossier partagé. Cliquez sur Paramètres pour créer un dossier partagé.</translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation>Corvantis introuvable.</translation>
    </message>
    <message id="5">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(tm) ne trouve aucun Corvantis sur votre réseau local. Cliquez sur Actualiser pour relancer la recherche ou sur Aide pour obtenir des conseils de dépannage.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Conflit de noms d’appareils&#x202f;!</translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation>À propos de Corvantis Quorvale</translation>
    </message>
    <message id="57368">
        <source>Enter a name for the shared folder</source>
        <translation>Saisissez un nom pour le dossier partagé</translation>
    </message>
    <message id="57388">
        <source>A shared folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Le nom d’un dossier partagé ne peut contenir aucun des caractères suivants&#xa0;:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message id="57387">
        <source>Shared folder %1 is reserved. Choose a different name.</source>
        <translation>Le dossier partagé %1 est réservé. Choisissez un autre nom.</translation>
    </message>
    <message id="57370">
        <source>Password should not be blank.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message id="57369">
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message id="57373">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="57364">
        <source>Enter administrator username/password for Corvantis:</source>
        <translation>Saisissez le nom d’utilisateur et le mot de passe administrateur du Corvantis&#xa0;:</translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation>Saisissez le mot de passe pour accéder au dossier partagé privé&#xa0;:</translation>
    </message>
    <message id="dlg182.public">
        <source>&amp;Public</source>
        <translation>&amp;Public</translation>
    </message>
    <message id="dlg182.private">
        <source>P&amp;rivate</source>
        <translation>P&amp;rivé</translation>
    </message>
    <message id="dlg182.title">
        <source>Add a Shared Folder</source>
        <translation>Ajouter un dossier partagé</translation>
    </message>
    <message id="dlg182.name">
        <source>&amp;New Share Name:</source>
        <translation>&amp;Nom du nouveau dossier&#xa0;:</translation>
    </message>
    <message id="dlg182.volume">
        <source>&amp;Select Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message id="dlg182.letter">
        <source>&amp;Map Network Drive:</source>
        <translation>&amp;Connecter un lecteur réseau&#xa0;:</translation>
    </message>
    <message id="dlg182.security">
        <source>Set Security:</source>
        <translation>Sécurité&#xa0;:</translation>
    </message>
    <message id="dlg182.password">
        <source>S&amp;hare Password:</source>
        <translation>&amp;Mot de passe du dossier&#xa0;:</translation>
    </message>
    <message id="dlg182.confirm">
        <source>&amp;Confirm Pasword:</source>
        <translation>Confirmer &amp;le mot de passe&#xa0;:</translation>
    </message>
    <message id="dlg182.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg182.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="57344">
        <source>Corvantis Quorvale</source>
        <translation>Corvantis Quorvale</translation>
    </message>
    <message id="57365">
        <source>Invalid username or password.</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message id="57383">
        <source>Could not get the volume information from your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation>Impossible d’obtenir les informations sur les volumes de votre Corvantis. Si vous avez modifié récemment le nom de l’appareil du Corvantis, il faudra peut-être éteindre puis rallumer votre Corvantis.</translation>
    </message>
    <message id="57371">
        <source>Shared folder %1 successfully created.</source>
        <translation>Le dossier partagé %1 a bien été créé.</translation>
    </message>
    <message id="57372">
        <source>Could not create the share.</source>
        <translation>Impossible de créer le dossier partagé.</translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation>Impossible de connecter la lettre de lecteur pour le moment.</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Voulez-vous créer sur le bureau des raccourcis vers les lettres de lecteur&#x202f;?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Ce dossier partagé se trouve sur le disque USB externe branché sur le Corvantis et ne peut pas être supprimé ici.

Voulez-vous plutôt retirer le disque en toute sécurité&#x202f;?</translation>
    </message>
    <message id="57381">
        <source>The external USB drive is safely removed.</source>
        <translation>Le disque USB externe a été retiré en toute sécurité.</translation>
    </message>
    <message id="57382">
        <source>Could not safely remove the external USB drive now. Try again later.</source>
        <translation>Impossible de retirer le disque USB externe en toute sécurité pour le moment. Réessayez plus tard.</translation>
    </message>
    <message id="57379">
        <source>The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and back on or restart this computer to flush out the shared information from the cache buffer.</source>
        <translation>Le dossier partagé est introuvable sur votre Corvantis. Il faudra peut-être éteindre puis rallumer votre Corvantis, ou redémarrer cet ordinateur, pour vider le cache des informations sur les dossiers partagés.</translation>
    </message>
    <message id="57378">
        <source>Could not find the volume information for the shared folder.</source>
        <translation>Impossible de trouver les informations de volume du dossier partagé.</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>La suppression du dossier partagé %1 effacera toutes les données de ce dossier. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Voulez-vous vraiment supprimer le dossier partagé maintenant&#x202f;?</translation>
    </message>
    <message id="57375">
        <source>Shared folder %1 successfully deleted.</source>
        <translation>Le dossier partagé %1 a bien été supprimé.</translation>
    </message>
    <message id="57376">
        <source>Could not delete shared folder %1.</source>
        <translation>Impossible de supprimer le dossier partagé %1.</translation>
    </message>
    <message id="57386">
        <source>No changes to be made. The device name %1 is already a unique name.</source>
        <translation>Aucune modification nécessaire. Le nom d’appareil %1 est déjà unique.</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Attribuer un nom d’appareil unique à votre Corvantis peut rendre inutilisables les lecteurs réseau existants. Il faudra peut-être reconnecter tous les dossiers partagés sur tous les ordinateurs reliés à ce Corvantis.

Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message id="dlg159.title">
        <source>Enter Corvantis Password</source>
        <translation>Mot de passe du Corvantis</translation>
    </message>
    <message id="dlg159.user">
        <source>&amp;User Name:</source>
        <translation>&amp;Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message id="dlg159.password">
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message id="dlg159.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dlg159.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation>Impossible de retirer la lettre de lecteur. Le lecteur réseau est peut-être utilisé ou déconnecté.</translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation>%s sur %s (Corvantis) (%s)</translation>
    </message>
    <message id="error.0">
        <source>The operation completed successfully.</source>
        <translation>L’opération a réussi.</translation>
    </message>
    <message id="error.2">
        <source>The file cannot be found.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message id="error.3">
        <source>The path cannot be found.</source>
        <translation>Le chemin d’accès est introuvable.</translation>
    </message>
    <message id="error.5">
        <source>Access is denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message id="error.8">
        <source>There is not enough memory for this operation.</source>
        <translation>Mémoire insuffisante pour cette opération.</translation>
    </message>
    <message id="error.19">
        <source>The medium is write-protected.</source>
        <translation>Le support est protégé en écriture.</translation>
    </message>
    <message id="error.31">
        <source>The device does not work.</source>
        <translation>Le périphérique ne fonctionne pas.</translation>
    </message>
    <message id="error.112">
        <source>There is not enough space on the disk.</source>
        <translation>L’espace disque est insuffisant.</translation>
    </message>
    <message id="error.53">
        <source>The network path cannot be found.</source>
        <translation>Le chemin réseau est introuvable.</translation>
    </message>
    <message id="error.54">
        <source>The network is busy.</source>
        <translation>Le réseau est occupé.</translation>
    </message>
    <message id="error.59">
        <source>An unexpected network error occurred.</source>
        <translation>Une erreur réseau inattendue s’est produite.</translation>
    </message>
    <message id="error.64">
        <source>The network name is no longer available.</source>
        <translation>Le nom réseau n’est plus disponible.</translation>
    </message>
    <message id="error.67">
        <source>The network name cannot be found.</source>
        <translation>Le nom réseau est introuvable.</translation>
    </message>
    <message id="error.80">
        <source>The file exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message id="error.85">
        <source>The drive letter is already in use.</source>
        <translation>La lettre de lecteur est déjà utilisée.</translation>
    </message>
    <message id="error.86">
        <source>The network password is not correct.</source>
        <translation>Le mot de passe réseau est incorrect.</translation>
    </message>
    <message id="error.87">
        <source>The parameter is not correct.</source>
        <translation>Le paramètre est incorrect.</translation>
    </message>
    <message id="error.123">
        <source>The file name, folder name or volume label is not valid.</source>
        <translation>Le nom de fichier, de dossier ou de volume n’est pas valide.</translation>
    </message>
    <message id="error.183">
        <source>The file or folder already exists.</source>
        <translation>Le fichier ou le dossier existe déjà.</translation>
    </message>
    <message id="error.206">
        <source>The file name is too long.</source>
        <translation>Le nom de fichier est trop long.</translation>
    </message>
    <message id="error.1200">
        <source>The drive letter is not valid.</source>
        <translation>La lettre de lecteur n’est pas valide.</translation>
    </message>
    <message id="error.1222">
        <source>The network is not present or not started.</source>
        <translation>Le réseau est absent ou n’est pas démarré.</translation>
    </message>
    <message id="error.1223">
        <source>The operation was cancelled by the user.</source>
        <translation>L’opération a été annulée par l’utilisateur.</translation>
    </message>
    <message id="error.2250">
        <source>The drive letter is not connected.</source>
        <translation>La lettre de lecteur n’est pas connectée.</translation>
    </message>
    <message id="error.2401">
        <source>Files on the network drive are still open.</source>
        <translation>Des fichiers du lecteur réseau sont encore ouverts.</translation>
    </message>
    <message id="error.1157">
        <source>One of the library files needed to run this application cannot be found.</source>
        <translation>Une des bibliothèques nécessaires à l’exécution de cette application est introuvable.</translation>
    </message>
    <message id="error.library">
        <source>The library %1 cannot be loaded: %2.</source>
        <translation>Impossible de charger la bibliothèque %1&#xa0;: %2.</translation>
    </message>
    <message id="error.kind">
        <source>Its kind cannot be determined.</source>
        <translation>Impossible de déterminer son type.</translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation>Mot de passe incorrect.

</translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation>Impossible de connecter le dossier partagé réseau</translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation>Connecter un lecteur réseau…</translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation>Retirer la lettre de lecteur</translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation>Supprimer le dossier partagé</translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation>Ajouter un dossier partagé</translation>
    </message>
    <message id="57385">
        <source>Set a Unique Device Name</source>
        <translation>Attribuer un nom d’appareil unique</translation>
    </message>
    <message id="connectdlg.drive">
        <source>&amp;Drive:</source>
        <translation>&amp;Lecteur&#xa0;:</translation>
    </message>
    <message id="connectdlg.folder">
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message id="connectdlg.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="connectdlg.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="msgbox.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="msgbox.no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="msgbox.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="copy.notcopied">
        <source>These items were not copied:</source>
        <translation>Ces éléments n’ont pas été copiés&#xa0;:</translation>
    </message>
    <message id="copy.status">
        <source>Copying %1 to %2...</source>
        <translation>Copie de %1 vers %2…</translation>
    </message>
    <message id="dlg1024.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="copy.linkoutside">
        <source>The link leads outside the copied folder.</source>
        <translation>Le lien pointe hors du dossier copié.</translation>
    </message>
    <message id="tree.space">
        <source>%1 free of %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
    <message id="copy.nothingcopied">
        <source>Nothing was copied.</source>
        <translation>Rien n’a été copié.</translation>
    </message>
    <message id="copy.amount">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="copy.timeleft">
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message id="copy.nospace">
        <source>There is not enough space on %1: the items need %2, and %3 is free.</source>
        <translation>Espace insuffisant sur %1&#xa0;: les éléments nécessitent %2 et seulement %3 est libre.</translation>
    </message>
    <message id="copy.sourcechanged">
        <source>The file changed while it was copied.</source>
        <translation>Le fichier a été modifié pendant la copie.</translation>
    </message>
    <message id="watch.away">
        <source>%1 went away</source>
        <translation>%1 n’est plus joignable</translation>
    </message>
    <message id="watch.away.body">
        <source>It no longer answers on the network.</source>
        <translation>Il ne répond plus sur le réseau.</translation>
    </message>
    <message id="watch.letters">
        <source>Drive letters affected: %1</source>
        <translation>Lettres de lecteur concernées&#xa0;: %1</translation>
    </message>
    <message id="watch.back">
        <source>%1 is back</source>
        <translation>%1 est de nouveau joignable</translation>
    </message>
    <message id="watch.back.body">
        <source>It answers on the network again.</source>
        <translation>Il répond de nouveau sur le réseau.</translation>
    </message>
    <message id="watch.reconnected">
        <source>Drive letters connected again: %1</source>
        <translation>Lettres de lecteur reconnectées&#xa0;: %1</translation>
    </message>
    <message id="device.wakeup">
        <source>Wake Up</source>
        <translation>Réveiller</translation>
    </message>
    <message id="tray.notifications">
        <source>Show Notifications</source>
        <translation>Afficher les notifications</translation>
    </message>
    <message id="wake.waking">
        <source>Waking up %1...</source>
        <translation>Réveil de %1…</translation>
    </message>
    <message id="device.awaysince">
        <source>Not found since %1</source>
        <translation>Introuvable depuis %1</translation>
    </message>
    <message id="device.away">
        <source>%1 is not answering: it has not been found since %2.

Switch it on, or, if it is asleep, wake it with Wake Up in its menu.</source>
        <translation>%1 ne répond pas&#xa0;: il est introuvable depuis %2.

Allumez-le ou, s’il est en veille, réveillez-le avec «&#xa0;Réveiller&#xa0;» dans son menu.</translation>
    </message>
    <message id="wake.failed">
        <source>%1 did not wake up within two minutes.

Check that waking over the network (Wake-on-LAN) is turned on in its settings, that its network cable is plugged in and that it has power.</source>
        <translation>%1 ne s’est pas réveillé en deux minutes.

Vérifiez que le réveil par le réseau (Wake-on-LAN) est activé dans ses paramètres, que son câble réseau est branché et qu’il est sous tension.</translation>
    </message>
    <message id="wake.notsent">
        <source>The wake-up message could not be sent: this computer is not connected to a network.</source>
        <translation>Le message de réveil n’a pas pu être envoyé&#xa0;: cet ordinateur n’est connecté à aucun réseau.</translation>
    </message>
    <message id="doctor.nonetwork">
        <source>This computer has no network connection with an IPv4 address. Connect it to the network of the Corvantis (cable or Wi-Fi) and search again.</source>
        <translation>Cet ordinateur n’a aucune connexion réseau avec une adresse IPv4. Connectez-le au réseau du Corvantis (câble ou Wi-Fi) et relancez la recherche.</translation>
    </message>
    <message id="doctor.onlytunnels">
        <source>This computer is connected only through a VPN tunnel (%1), where the search does not reach. Connect it to the network of the Corvantis, or add the Corvantis by its address.</source>
        <translation>Cet ordinateur n’est connecté que par un tunnel VPN (%1), que la recherche n’atteint pas. Connectez-le au réseau du Corvantis, ou ajoutez le Corvantis par son adresse.</translation>
    </message>
    <message id="doctor.nothing">
        <source>The search went out on %1 and nothing answered within a second. The Corvantis may be switched off, a firewall on this computer may block its answers (UDP port 15582), or it is on another network: add it by its address.</source>
        <translation>La recherche est partie par %1 et rien n’a répondu en une seconde. Le Corvantis est peut-être éteint, un pare-feu de cet ordinateur bloque peut-être ses réponses (port UDP 15582), ou il se trouve sur un autre réseau&#xa0;: ajoutez-le par son adresse.</translation>
    </message>
    <message id="doctor.unicastonly">
        <source>%1 answers at %2 when asked directly, but not to the search&apos;s broadcast: it is on another network, or the broadcast is filtered on the way. It is asked directly at every search.</source>
        <translation>%1 répond à l’adresse %2 quand on l’interroge directement, mais pas à la diffusion de la recherche&#xa0;: il se trouve sur un autre réseau, ou la diffusion est filtrée en chemin. Il est interrogé directement à chaque recherche.</translation>
    </message>
    <message id="doctor.nosmb">
        <source>%1 (%2) answers the search, but its file sharing (port 445) does not: its shared folders cannot be opened. Restart the Corvantis, or check a firewall between it and this computer.</source>
        <translation>%1 (%2) répond à la recherche, mais pas son service de dossiers partagés (port 445)&#xa0;: ses dossiers partagés ne peuvent pas être ouverts. Redémarrez le Corvantis, ou vérifiez le pare-feu entre lui et cet ordinateur.</translation>
    </message>
    <message id="doctor.noweb">
        <source>%1 (%2) answers the search, but its web administration (port 80) does not: Corvantis Manager cannot be opened. Restart the Corvantis.</source>
        <translation>%1 (%2) répond à la recherche, mais pas son administration web (port 80)&#xa0;: Corvantis Manager ne peut pas être ouvert. Redémarrez le Corvantis.</translation>
    </message>
    <message id="doctor.elsewhere">
        <source>The name %1 leads to %2, but the Corvantis of that name answers from %3: the name points elsewhere (an old entry of the hosts file or the router). Quorvale uses the address %3.</source>
        <translation>Le nom %1 mène à %2, mais le Corvantis de ce nom répond depuis %3&#xa0;: le nom pointe ailleurs (une ancienne entrée du fichier hosts ou du routeur). Quorvale utilise l’adresse %3.</translation>
    </message>
    <message id="doctor.allwell">
        <source>%1 (%2) answers; its file sharing and its web administration work.</source>
        <translation>%1 (%2) répond&#xa0;; son service de dossiers partagés et son administration web fonctionnent.</translation>
    </message>
    <message id="address.none">
        <source>No Corvantis answered at %1.</source>
        <translation>Aucun Corvantis n’a répondu à l’adresse %1.</translation>
    </message>
    <message id="address.unknown">
        <source>%1 is neither an IP address nor a known host name.</source>
        <translation>%1 n’est ni une adresse IP ni un nom d’hôte connu.</translation>
    </message>
    <message id="address.title">
        <source>Add by Address</source>
        <extracomment>the title of the dialog that asks for an address</extracomment>
        <translation>Ajouter par adresse</translation>
    </message>
    <message id="address.prompt">
        <source>Host name or IP address of the Corvantis:</source>
        <translation>Nom d’hôte ou adresse IP du Corvantis&#xa0;:</translation>
    </message>
    <message id="address.menu">
        <source>&amp;Add by Address...</source>
        <translation>A&amp;jouter par adresse…</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>P&amp;ourquoi&#xa0;?</translation>
    </message>
    <message id="a11y.copyprogress">
        <source>Copy progress</source>
        <extracomment>what the copy&apos;s progress bar is called for a screen reader</extracomment>
        <translation>Progression de la copie</translation>
    </message>
    <message id="a11y.copying">
        <source>Copying</source>
        <extracomment>what the copy&apos;s animation is called for a screen reader</extracomment>
        <translation>Copie en cours</translation>
    </message>
    <message id="a11y.devices">
        <source>Devices</source>
        <extracomment>what the device list is called for a screen reader</extracomment>
        <translation>Appareils</translation>
    </message>
    <message id="a11y.shares">
        <source>Shared folders</source>
        <extracomment>what the share tree is called for a screen reader</extracomment>
        <translation>Dossiers partagés</translation>
    </message>
    <message id="a11y.activity">
        <source>Activity</source>
        <extracomment>what the busy bar of the main window is called for a screen reader</extracomment>
        <translation>Activité</translation>
    </message>
    <message id="a11y.copywindow">
        <source>Copying to the Corvantis</source>
        <extracomment>what the copy&apos;s progress window is called for a screen reader (its caption is empty)</extracomment>
        <translation>Copie vers le Corvantis</translation>
    </message>
    <message id="copy.help.usage">
        <source>Usage: nasdock-cli copy DEVICE PATH... [--json]</source>
        <translation>Utilisation&#xa0;: nasdock-cli copy APPAREIL CHEMIN… [--json]</translation>
    </message>
    <message id="copy.help.what">
        <source>Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a drop on the device list does: music, video and photos into &quot;Shared Media&quot;, programs, documents and everything else into &quot;Shared Data&quot;. Nothing is overwritten: a name that is taken gets &quot;Copy of &quot;, &quot;Copy (1) of &quot;, ... in front.</source>
        <translation>Copie des fichiers et des dossiers sur le Corvantis APPAREIL, chacun dans le dossier partagé de son type, comme lorsqu’on les dépose sur la liste des appareils&#xa0;: la musique, les vidéos et les photos dans «&#xa0;Shared Media&#xa0;», les programmes, les documents et tout le reste dans «&#xa0;Shared Data&#xa0;». Rien n’est écrasé&#xa0;: un nom déjà pris est précédé de «&#xa0;Copy of&#xa0;», «&#xa0;Copy (1) of&#xa0;», etc.</translation>
    </message>
    <message id="copy.help.arguments">
        <source>DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this computer or an address smb://server/share/....</source>
        <translation>APPAREIL est un nom d’appareil (trouvé par une recherche) ou une adresse IPv4. CHEMIN est un fichier ou un dossier de cet ordinateur, ou une adresse smb://serveur/dossier/chemin.</translation>
    </message>
    <message id="copy.help.options">
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message id="copy.help.json">
        <source>one JSON object per item and line, written as the item ends</source>
        <translation>un objet JSON par élément et par ligne, écrit dès que l’élément est terminé</translation>
    </message>
    <message id="copy.help.space">
        <source>The sizes are added up first: when the items do not fit into the free space of the shared folders they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate and the time left.</source>
        <translation>Les tailles sont d’abord additionnées&#xa0;: si les éléments ne tiennent pas dans l’espace libre des dossiers partagés où ils vont, rien n’est copié. Dans un terminal, une ligne indique l’élément, la quantité copiée, le débit et le temps restant.</translation>
    </message>
    <message id="copy.help.links">
        <source>Inside a folder, a link is copied as its target only when that lies inside the folder too; other links are left and listed.</source>
        <translation>Dans un dossier, un lien n’est copié comme sa cible que si celle-ci se trouve aussi dans le dossier. Les autres liens sont laissés de côté et listés.</translation>
    </message>
    <message id="copy.help.stop">
        <source>Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the summary says which they are.</source>
        <translation>Ctrl+C arrête la copie&#xa0;: le fichier en cours d’écriture est supprimé, les fichiers déjà copiés restent, et le résumé indique lesquels.</translation>
    </message>
    <message id="copy.help.exit">
        <source>Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped by Ctrl-C (128 and the signal&apos;s number for SIGTERM and SIGHUP).</source>
        <translation>Code de retour&#xa0;: 0 tout a été copié, 1 un échec ou un élément ignoré, 2 erreur d’utilisation, 130 arrêté par Ctrl+C (128 plus le numéro du signal pour SIGTERM et SIGHUP).</translation>
    </message>
    <message id="copy.nothingtocopy">
        <source>nothing to copy</source>
        <translation>rien à copier</translation>
    </message>
    <message id="copy.onefile">
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message id="copy.files">
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message id="copy.morerenamed">
        <source>... and %1 more under new names</source>
        <translation>… et %1 autres sous de nouveaux noms</translation>
    </message>
    <message id="copy.nospaceitems">
        <source>There is not enough space for the items.</source>
        <translation>Il n’y a pas assez d’espace pour les éléments.</translation>
    </message>
    <message id="copy.stopped">
        <source>The copy was stopped.</source>
        <translation>La copie a été arrêtée.</translation>
    </message>
    <message id="copy.notcopieditem">
        <source>not copied: %1</source>
        <translation>non copié&#xa0;: %1</translation>
    </message>
    <message id="copy.unknownoption">
        <source>unknown option: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message id="copy.needpaths">
        <source>a device and at least one path are needed</source>
        <translation>il faut un appareil et au moins un chemin</translation>
    </message>
    <message id="copy.skipped">
        <source>skipped: %1</source>
        <translation>ignoré&#xa0;: %1</translation>
    </message>
    <message id="copy.notasource">
        <source>It is neither a path of this computer nor an smb:// address.</source>
        <translation>Ce n’est ni un chemin de cet ordinateur ni une adresse smb://.</translation>
    </message>
    <message id="copy.linktargetmissing">
        <source>The link&apos;s target is missing.</source>
        <translation>La cible du lien est introuvable.</translation>
    </message>
    <message id="copy.notfileorfolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Ce n’est ni un fichier ni un dossier.</translation>
    </message>
    <message id="copy.notfound">
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message id="copy.wrongoperation">
        <source>Wrong operation</source>
        <translation>Opération incorrecte</translation>
    </message>
    <message id="copy.helperlost">
        <source>The helper process that copied the file ended unexpectedly.</source>
        <translation>Le processus auxiliaire qui copiait le fichier s’est arrêté de façon inattendue.</translation>
    </message>
</context>
</TS>
