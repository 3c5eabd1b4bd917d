<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>number {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>star {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>numbers {numbers}, stars {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>No key yet</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>current page</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name}: passed</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name}: failed</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Six-digit code</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Country calling code</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Report attachment</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, matched</translation>
    </message>
</context>
</TS>
