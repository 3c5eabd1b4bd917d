<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>settings</name>
    <message id="set_biometric_login_first">
        <source>Sign in with your e-mail and password first to turn on biometric sign-in.</source>
        <translation>Connectez-vous d'abord avec votre e-mail et votre mot de passe pour activer la biométrie.</translation>
    </message>
    <message id="set_biometric_enabled">
        <source>turned on</source>
        <translation>activé</translation>
    </message>
    <message id="set_biometric_enable_error">
        <source>Biometric sign-in could not be turned on.</source>
        <translation>Impossible d'activer la connexion biométrique.</translation>
    </message>
    <message id="set_biometric_disabled">
        <source>turned off</source>
        <translation>désactivé</translation>
    </message>
    <message id="settings_notifications_unsupported">
        <source>Notifications are not supported on this platform</source>
        <translation>Les notifications ne sont pas prises en charge sur cette plateforme</translation>
    </message>
    <message id="settings_language_failed">
        <source>The language was not changed: {error}</source>
        <translation>La langue n'a pas été modifiée : {error}</translation>
    </message>
    <message id="settings_preferences_unwritable">
        <source>the preferences file could not be written.</source>
        <translation>le fichier des préférences n'a pas pu être enregistré.</translation>
    </message>
    <message id="settings_check_updates">
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="settings_checking_updates">
        <source>Checking…</source>
        <translation>Recherche…</translation>
    </message>
    <message id="settings_up_to_date">
        <source>You have the latest version ({version}).</source>
        <translation>Vous avez la dernière version ({version}).</translation>
    </message>
    <message id="settings_update_check_failed">
        <source>Could not check for updates. Check your connection and try again later.</source>
        <translation>Impossible de rechercher des mises à jour. Vérifiez la connexion et réessayez plus tard.</translation>
    </message>
    <message id="settings_session_ended">
        <source>Your session has ended. Sign in again to continue.</source>
        <translation>Votre session a pris fin. Reconnectez-vous pour continuer.</translation>
    </message>
    <message id="settings_theme_not_saved">
        <source>The theme changed but could not be saved: the previous one returns at the next start.</source>
        <translation>Le thème a changé mais n'a pas pu être enregistré : le précédent revient au prochain démarrage.</translation>
    </message>
    <message id="settings_sign_out_subtitle">
        <source>End the session and return to sign-in</source>
        <translation>Fermer la session et revenir à la connexion</translation>
    </message>
</context>
</TS>
