<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>La version {latest} est disponible. Vous avez la version {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>Aucune note pour cette version.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>L'adresse de téléchargement n'est pas disponible. Réessayez plus tard ou contactez le support.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
</TS>
