<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>updates</name>
    <message id="updates_available_title">
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="updates_optional">
        <source>Version {latest} is available. You have version {current}.</source>
        <translation>A versão {latest} está disponível. Tens a versão {current}.</translation>
    </message>
    <message id="updates_no_notes">
        <source>No notes for this version.</source>
        <translation>Sem notas para esta versão.</translation>
    </message>
    <message id="updates_no_address">
        <source>The download address is not available. Try again later or contact support.</source>
        <translation>O endereço de transferência não está disponível. Tenta mais tarde ou contacta o suporte.</translation>
    </message>
    <message id="updates_later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
</TS>
