<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>Deine Version ({current}) ist veraltet.
Du brauchst Version {latest}, um fortzufahren.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>Neu in dieser Version:</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
</context>
</TS>
