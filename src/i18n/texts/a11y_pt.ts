<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>número {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>estrela {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>números {numbers}, estrelas {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>Ainda sem chave</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>página atual</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name}: aprovado</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name}: reprovado</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Ocultar palavra-passe</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Código de seis dígitos</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Indicativo do país</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Secções</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Deslocar</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Anexo do relatório</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, acertou</translation>
    </message>
</context>
</TS>
