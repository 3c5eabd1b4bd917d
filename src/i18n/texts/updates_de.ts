<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>Version {latest} ist verfügbar. Du hast Version {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>Keine Hinweise zu dieser Version.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>Die Download-Adresse ist nicht verfügbar. Versuche es später erneut oder wende dich an den Support.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
</TS>
