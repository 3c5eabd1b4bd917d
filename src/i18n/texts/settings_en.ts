<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Sign in with your e-mail and password first to turn on biometric sign-in.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>turned on</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>Biometric sign-in could not be turned on.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>turned off</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Notifications are not supported on this platform</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>The language was not changed: {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>the preferences file could not be written.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>You have the latest version ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>Could not check for updates. Check your connection and try again later.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>Your session has ended. Sign in again to continue.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>The theme changed but could not be saved: the previous one returns at the next start.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>End the session and return to sign-in</translation>
    </message>
</context>
</TS>
