<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Accedi prima con email e password per attivare l'accesso biometrico.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>attivato</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>Impossibile attivare l'accesso biometrico.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>disattivato</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Notifiche non supportate su questa piattaforma</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>La lingua non è stata cambiata: {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>non è stato possibile scrivere il file delle preferenze.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>Hai la versione più recente ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>Impossibile cercare aggiornamenti. Controlla la connessione e riprova più tardi.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>La tua sessione è terminata. Accedi di nuovo per continuare.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>Il tema è cambiato ma non è stato salvato: al prossimo avvio torna quello precedente.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Chiudi la sessione e torna all'accesso</translation>
    </message>
</context>
</TS>
