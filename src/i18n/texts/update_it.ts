<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>La tua versione ({current}) non è aggiornata.
Serve la versione {latest} per continuare.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>Novità di questa versione:</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Scarica l'aggiornamento</translation>
    </message>
</context>
</TS>
