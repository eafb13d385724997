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
    <message id="12">
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="13">
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57358">
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.refresh">
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="24">
        <source>Rescan for any Corvantis drives and shared folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.help">
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="23">
        <source>Get help information or troubleshooting tips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.back">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="30">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.next">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57347">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.cancel">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="21">
        <source>Close Quorvale(tm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6">
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="4">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="dlg102.status">
        <source>Searching for Corvantis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57353">
        <source>To automatically assign a drive letter, check the box next to a shared folder and click Next. Assigning a drive letter allows you to access the shared folder using My Computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="25">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57357">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57352">
        <source>Select a device and click Next to explore the shared folders on your Corvantis. Click Refresh to search for Corvantis drives attached to your local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57356">
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="22">
        <source>Connect to Corvantis Manager to set date, time, device name, password, etc..</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57355">
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57367">
        <source>Could not get the device information from the Corvantis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="14">
        <source>Highlight and select a device first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="17">
        <source>Highlight and select a shared folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57362">
        <source>Device names conflict! Double-click the device that has a duplicate name and use General Setup in Corvantis Manager to update the device name or use the right-click context menu to set a default unique device name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57354">
        <source>You have finished Quorvale(tm) setup. Click Close to exit. Click Settings for additional setup or double-click a shared folder to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57391">
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="27">
        <source>Could not find any Windows network resource for your Corvantis. If you recently changed the Corvantis&apos;s device name, you may need to turn off your Corvantis and back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57359">
        <source>Your Corvantis does not have any shared folders. Click Settings to create a shared folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="3">
        <source>Corvantis not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57360">
        <source>Quorvale(tm) can&apos;t find a Corvantis drives on your local network. Click Refresh to search again or Help for troubleshooting tips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57390">
        <source>Device names conflict!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="2">
        <source>About Corvantis Quorvale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
