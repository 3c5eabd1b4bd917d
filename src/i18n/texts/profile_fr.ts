<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message id="profile_country_fr">
        <source>France</source>
        <translation>France</translation>
    </message>
    <message id="profile_country_ie">
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message id="profile_country_gb">
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message id="profile_country_be">
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message id="profile_country_lu">
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message id="profile_country_at">
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>Un nom compte au plus {limit} caractères.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>Le nom contient des caractères qui ne peuvent pas être enregistrés.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Numéro de mobile invalide : utilisez uniquement des chiffres (6 à 15), des espaces, des tirets ou des parenthèses.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Indicatif invalide.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>Vous n'êtes pas connecté. Reconnectez-vous pour modifier votre compte.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>Les données n'ont pas été enregistrées.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>Les données ont été enregistrées dans votre compte, mais pas sur cet ordinateur : {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>Impossible de lire vos données sur cet ordinateur : {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>Modifier l'e-mail</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>Nous envoyons un code à 6 chiffres à la nouvelle adresse. L'e-mail du compte ne change qu'une fois ce code confirmé.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>Nouvel e-mail</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>Nous avons envoyé un code à {email}.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>Le code comporte 6 chiffres.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>C'est déjà l'e-mail de votre compte.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>L'e-mail n'a pas été modifié.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Code invalide</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>L'e-mail du compte est désormais {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Demande le mot de passe actuel</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>Votre compte n'a pas encore de mot de passe (vous vous connectez avec un code par e-mail). Définissez-en un ici.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>Le mot de passe n'a pas été modifié.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Mot de passe modifié.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Télécharger mes données</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Tout ce que le serveur conserve sur le compte, dans un fichier JSON</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>Impossible de récupérer les données du compte.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Données enregistrées dans {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>Les données sont arrivées, mais le fichier n'a pas pu être écrit dans le dossier Documents.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Supprime le compte et tout ce que le serveur en conserve</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>Le serveur supprime le compte, les sessions, les clés envoyées, les clés personnelles synchronisées et les messages au support. Les clés conservées sur cet ordinateur restent.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>Je comprends que cela est irréversible</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>Le compte n'a pas été supprimé.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Compte supprimé.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Compte supprimé. Retiré du serveur : {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} sessions</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} clés</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} clés personnelles</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} messages au support</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} codes de connexion</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} appareils</translation>
    </message>
</context>
</TS>
