<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>a11y</name>
    <message id="a11y_number">
        <source>number {value}</source>
        <translation>numéro {value}</translation>
    </message>
    <message id="a11y_star">
        <source>star {value}</source>
        <translation>étoile {value}</translation>
    </message>
    <message id="a11y_key">
        <source>numbers {numbers}, stars {stars}</source>
        <translation>numéros {numbers}, étoiles {stars}</translation>
    </message>
    <message id="a11y_key_empty">
        <source>No key yet</source>
        <translation>Pas encore de clé</translation>
    </message>
    <message id="a11y_current_page">
        <source>current page</source>
        <translation>page actuelle</translation>
    </message>
    <message id="a11y_test_passed">
        <source>{name}: passed</source>
        <translation>{name} : réussi</translation>
    </message>
    <message id="a11y_test_failed">
        <source>{name}: failed</source>
        <translation>{name} : échoué</translation>
    </message>
    <message id="a11y_show_password">
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="a11y_hide_password">
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="a11y_code_field">
        <source>Six-digit code</source>
        <translation>Code à six chiffres</translation>
    </message>
    <message id="a11y_dial_code">
        <source>Country calling code</source>
        <translation>Indicatif du pays</translation>
    </message>
    <message id="a11y_sections">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="a11y_scroll_bar">
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message id="a11y_attachment">
        <source>Report attachment</source>
        <translation>Pièce jointe du rapport</translation>
    </message>
    <message id="a11y_matched">
        <source>{ball}, matched</source>
        <translation>{ball}, trouvé</translation>
    </message>
</context>
</TS>
