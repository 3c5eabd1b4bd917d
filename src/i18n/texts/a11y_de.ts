<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>Zahl {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>Stern {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>Zahlen {numbers}, Sterne {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>Noch kein Schlüssel</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>aktuelle Seite</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name}: bestanden</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name}: nicht bestanden</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Sechsstelliger Code</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Ländervorwahl</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Bildlauf</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Anhang des Berichts</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, getroffen</translation>
    </message>
</context>
</TS>
