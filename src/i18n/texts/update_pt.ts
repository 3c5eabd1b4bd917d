<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Atualização Obrigatória</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>A tua versão ({current}) está desatualizada.
Precisas da versão {latest} para continuar.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>Novidades nesta versão:</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Descarregar Atualização</translation>
    </message>
</context>
</TS>
