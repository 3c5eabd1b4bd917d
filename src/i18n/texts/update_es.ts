<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>update</name>
    <message id="update_title">
        <source>Update Required</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message id="update_outdated">
        <source>Your version ({current}) is out of date.
You need version {latest} to continue.</source>
        <translation>Tu versión ({current}) está desactualizada.
Necesitas la versión {latest} para continuar.</translation>
    </message>
    <message id="update_whats_new">
        <source>What's new in this version:</source>
        <translation>Novedades de esta versión:</translation>
    </message>
    <message id="update_download">
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
</context>
</TS>
