<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>account</name>
    <message id="account_connection_error">
        <source>Connection error: {error}</source>
        <translation>Errore di connessione: {error}</translation>
    </message>
    <message id="account_session_expired">
        <source>Session expired. Sign in with your email and password</source>
        <translation>Sessione scaduta. Accedi con la tua email e la password</translation>
    </message>
    <message id="account_biometric_off">
        <source>Biometric sign-in is not turned on</source>
        <translation>Accesso biometrico non attivato</translation>
    </message>
    <message id="account_biometric_cancelled">
        <source>Authentication cancelled</source>
        <translation>Autenticazione annullata</translation>
    </message>
    <message id="account_biometric_no_credentials">
        <source>Saved credentials not found</source>
        <translation>Credenziali salvate non trovate</translation>
    </message>
    <message id="account_biometric_reason_login">
        <source>Verify your identity to open the app</source>
        <translation>Autenticati per accedere all'app</translation>
    </message>
    <message id="account_biometric_reason_enable">
        <source>Confirm your identity to turn on biometric sign-in</source>
        <translation>Conferma la tua identità per attivare l'accesso biometrico</translation>
    </message>
    <message id="account_login_failed">
        <source>Incorrect e-mail or password</source>
        <translation>E-mail o password errati</translation>
    </message>
    <message id="account_register_failed">
        <source>Registration failed</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message id="account_email_send_failed">
        <source>The e-mail could not be sent</source>
        <translation>Non è stato possibile inviare l'e-mail</translation>
    </message>
</context>
</TS>
