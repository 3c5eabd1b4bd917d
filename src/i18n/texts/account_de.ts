<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>account</name>
    <message id="account_connection_error">
        <source>Connection error: {error}</source>
        <translation>Verbindungsfehler: {error}</translation>
    </message>
    <message id="account_session_expired">
        <source>Session expired. Sign in with your email and password</source>
        <translation>Sitzung abgelaufen. Melde dich mit deiner E-Mail und deinem Passwort an</translation>
    </message>
    <message id="account_biometric_off">
        <source>Biometric sign-in is not turned on</source>
        <translation>Biometrische Anmeldung ist nicht aktiviert</translation>
    </message>
    <message id="account_biometric_cancelled">
        <source>Authentication cancelled</source>
        <translation>Authentifizierung abgebrochen</translation>
    </message>
    <message id="account_biometric_no_credentials">
        <source>Saved credentials not found</source>
        <translation>Gespeicherte Anmeldedaten nicht gefunden</translation>
    </message>
    <message id="account_biometric_reason_login">
        <source>Verify your identity to open the app</source>
        <translation>Bestätige deine Identität, um die App zu öffnen</translation>
    </message>
    <message id="account_biometric_reason_enable">
        <source>Confirm your identity to turn on biometric sign-in</source>
        <translation>Bestätige deine Identität, um die biometrische Anmeldung zu aktivieren</translation>
    </message>
    <message id="account_login_failed">
        <source>Incorrect e-mail or password</source>
        <translation>E-Mail oder Passwort falsch</translation>
    </message>
    <message id="account_register_failed">
        <source>Registration failed</source>
        <translation>Registrierung fehlgeschlagen</translation>
    </message>
    <message id="account_email_send_failed">
        <source>The e-mail could not be sent</source>
        <translation>Die E-Mail konnte nicht gesendet werden</translation>
    </message>
</context>
</TS>
