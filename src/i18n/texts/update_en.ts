<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>Your version ({current}) is out of date.
You need version {latest} to continue.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>What's new in this version:</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Download Update</translation>
    </message>
</context>
</TS>
