<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>La versión {latest} está disponible. Tienes la versión {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>No hay notas para esta versión.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>La dirección de descarga no está disponible. Inténtalo más tarde o contacta con soporte.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
</TS>
