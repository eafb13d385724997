<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="1">
        <source>About Corvantis Quorvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg118.version">
        <source>Corvantis Quorvale Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg118.line2">
        <source>Finds your Corvantis on the network and connects its shared folders.</source>
        <oldsource>Connects this computer with the Corvantis network storage on your local network.</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg118.ok">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg175.title">
        <source>Corvantis Quorvale Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="15">
        <source>Searching for Corvantis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57361">
        <source>%s on %s (Corvantis) (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57351">
        <source>Do you want to create Desktop shortcut(s) to the drive letter(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57363">
        <source>Enter password to connect to the private shared folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57392">
        <source>Invalid password.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="19">
        <source>Could not map the network shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="11">
        <source>Cannot map the drive letter now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="10">
        <source>Cannot remove the drive letter. The network drive might be in use or disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="16">
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="8">
        <source>Map Network Drive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="9">
        <source>Remove Drive Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57374">
        <source>Delete Shared Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57366">
        <source>Add a Shared Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
