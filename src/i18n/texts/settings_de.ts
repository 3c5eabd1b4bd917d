<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Melde dich zuerst mit E-Mail und Passwort an, um die biometrische Anmeldung einzuschalten.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>eingeschaltet</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>Die biometrische Anmeldung konnte nicht eingeschaltet werden.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Benachrichtigungen werden auf dieser Plattform nicht unterstützt</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>Die Sprache wurde nicht geändert: {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>Du hast die neueste Version ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Prüfe die Verbindung und versuche es später erneut.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>Deine Sitzung ist beendet. Melde dich erneut an, um fortzufahren.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>Das Design wurde gewechselt, aber nicht gespeichert: Beim nächsten Start gilt wieder das vorige.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Sitzung beenden und zur Anmeldung zurückkehren</translation>
    </message>
</context>
</TS>
