<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>È disponibile la versione {latest}. Hai la versione {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>Nessuna nota per questa versione.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>L'indirizzo di download non è disponibile. Riprova più tardi o contatta l'assistenza.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
</TS>
