<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name></name>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation>Fermer Quorvale(MC)</translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation>Conflit de noms d’appareils! Double-cliquez sur l’appareil dont le nom est en double et modifiez le nom de l’appareil dans Corvantis Manager, sous Configuration générale, ou utilisez le menu contextuel (clic droit) pour attribuer un nom d’appareil unique par défaut.</translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation>La configuration de Quorvale(MC) est terminée. Cliquez sur Fermer pour quitter. Cliquez sur Paramètres pour d’autres réglages ou double-cliquez sur un dossier partagé pour l’ouvrir.</translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation>Félicitations!</translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation>Quorvale(MC) ne trouve aucun Corvantis sur votre réseau local. Cliquez sur Actualiser pour relancer la recherche ou sur Aide pour obtenir des conseils de dépannage.</translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation>Conflit de noms d’appareils!</translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation>Voulez-vous créer sur le bureau des raccourcis vers les lettres de lecteur?</translation>
    </message>
    <message id="57380">
        <source>This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted here.

Do you want to safely remove the disk instead?</source>
        <translation>Ce dossier partagé se trouve sur le disque USB externe branché sur le Corvantis et ne peut pas être supprimé ici.

Voulez-vous plutôt retirer le disque en toute sécurité?</translation>
    </message>
    <message id="57377">
        <source>Deleting shared folder %1 will erase all data in that folder. Are you sure?</source>
        <translation>La suppression du dossier partagé %1 effacera toutes les données de ce dossier. Voulez-vous continuer?</translation>
    </message>
    <message id="57384">
        <source>Are you really sure you want to delete the shared folder now?</source>
        <translation>Voulez-vous vraiment supprimer le dossier partagé maintenant?</translation>
    </message>
    <message id="57389">
        <source>Setting a unique device name for your Corvantis may disable existing drive mappings. You may need to remap all the shared folders on all the client systems connected to this Corvantis.

Do you want to continue?</source>
        <translation>Attribuer un nom d’appareil unique à votre Corvantis peut rendre inutilisables les lecteurs réseau existants. Il faudra peut-être reconnecter tous les dossiers partagés sur tous les ordinateurs reliés à ce Corvantis.

Voulez-vous continuer?</translation>
    </message>
    <message id="address.why">
        <source>Wh&amp;y?</source>
        <translation>P&amp;ourquoi?</translation>
    </message>
</context>
</TS>
