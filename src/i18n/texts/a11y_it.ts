<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>numero {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>stella {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>numeri {numbers}, stelle {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>Nessuna chiave ancora</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>pagina attuale</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name}: superato</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name}: non superato</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Codice a sei cifre</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Prefisso internazionale</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Sezioni</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Scorrimento</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Allegato della segnalazione</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, indovinato</translation>
    </message>
</context>
</TS>
