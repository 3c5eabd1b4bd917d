<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>número {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>estrella {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>números {numbers}, estrellas {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>Todavía sin clave</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>página actual</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name}: superada</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name}: no superada</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Código de seis dígitos</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Prefijo del país</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Desplazamiento</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Adjunto del informe</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, acertado</translation>
    </message>
</context>
</TS>
