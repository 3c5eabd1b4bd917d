<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Entra primeiro com o teu email e password para activar a biometria.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>activado</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>Não foi possível activar o login biométrico.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>desactivado</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Notificações não suportadas nesta plataforma</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>O idioma não foi alterado: {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>o ficheiro de preferências não pôde ser gravado.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>A procurar…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>Tens a versão mais recente ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>Não foi possível procurar atualizações. Verifica a ligação e tenta mais tarde.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>A tua sessão terminou. Entra de novo para continuar.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>O tema mudou, mas não foi guardado: na próxima abertura volta o anterior.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Terminar sessão e voltar ao início de sessão</translation>
    </message>
</context>
</TS>
