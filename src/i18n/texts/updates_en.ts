<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>Version {latest} is available. You have version {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>No notes for this version.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>The download address is not available. Try again later or contact support.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
</TS>
