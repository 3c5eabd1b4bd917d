<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Inicia sesión primero con tu email y contraseña para activar el acceso biométrico.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>activado</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>No se ha podido activar el acceso biométrico.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>desactivado</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Notificaciones no compatibles con esta plataforma</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>El idioma no se ha cambiado: {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>no se ha podido guardar el archivo de preferencias.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>Buscando…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>Tienes la versión más reciente ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>No se han podido buscar actualizaciones. Comprueba la conexión e inténtalo más tarde.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>Tu sesión ha terminado. Inicia sesión de nuevo para continuar.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>El tema cambió pero no se pudo guardar: en el próximo inicio vuelve el anterior.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Cerrar la sesión y volver al inicio de sesión</translation>
    </message>
</context>
</TS>
