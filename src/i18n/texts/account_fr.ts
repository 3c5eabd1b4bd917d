<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>account</name>
    <message id="account_connection_error">
        <source>Connection error: {error}</source>
        <translation>Erreur de connexion : {error}</translation>
    </message>
    <message id="account_session_expired">
        <source>Session expired. Sign in with your email and password</source>
        <translation>Session expirée. Connecte-toi avec ton e-mail et ton mot de passe</translation>
    </message>
    <message id="account_biometric_off">
        <source>Biometric sign-in is not turned on</source>
        <translation>Connexion biométrique non activée</translation>
    </message>
    <message id="account_biometric_cancelled">
        <source>Authentication cancelled</source>
        <translation>Authentification annulée</translation>
    </message>
    <message id="account_biometric_no_credentials">
        <source>Saved credentials not found</source>
        <translation>Identifiants enregistrés introuvables</translation>
    </message>
    <message id="account_biometric_reason_login">
        <source>Verify your identity to open the app</source>
        <translation>Authentifie-toi pour accéder à l'app</translation>
    </message>
    <message id="account_biometric_reason_enable">
        <source>Confirm your identity to turn on biometric sign-in</source>
        <translation>Confirme ton identité pour activer la connexion biométrique</translation>
    </message>
    <message id="account_login_failed">
        <source>Incorrect e-mail or password</source>
        <translation>E-mail ou mot de passe incorrect</translation>
    </message>
    <message id="account_register_failed">
        <source>Registration failed</source>
        <translation>Échec de l'inscription</translation>
    </message>
    <message id="account_email_send_failed">
        <source>The e-mail could not be sent</source>
        <translation>L'e-mail n'a pas pu être envoyé</translation>
    </message>
</context>
</TS>
