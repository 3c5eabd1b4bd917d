<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Mise à jour obligatoire</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>Ta version ({current}) est obsolète.
La version {latest} est nécessaire pour continuer.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>Nouveautés de cette version :</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
</context>
</TS>
