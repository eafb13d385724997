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
</context>
</TS>
