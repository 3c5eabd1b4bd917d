<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message id="profile_country_fr">
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message id="profile_country_ie">
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message id="profile_country_gb">
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message id="profile_country_be">
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message id="profile_country_lu">
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message id="profile_country_at">
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>Ein Name hat höchstens {limit} Zeichen.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>Der Name enthält Zeichen, die nicht gespeichert werden können.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Ungültige Handynummer: nur Ziffern (6 bis 15), Leerzeichen, Bindestriche oder Klammern.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Ungültige Vorwahl.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>Du bist nicht angemeldet. Melde dich erneut an, um dein Konto zu ändern.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>Die Daten wurden nicht gespeichert.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>Die Daten wurden in deinem Konto gespeichert, aber nicht auf diesem Computer: {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>Deine Daten konnten auf diesem Computer nicht gelesen werden: {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>E-Mail ändern</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>Wir senden einen 6-stelligen Code an die neue Adresse. Die E-Mail des Kontos ändert sich erst, wenn du diesen Code bestätigst.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>Neue E-Mail</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>Wir haben einen Code an {email} gesendet.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>Der Code hat 6 Ziffern.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>Das ist bereits die E-Mail deines Kontos.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>Die E-Mail wurde nicht geändert.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Ungültiger Code</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>Die E-Mail deines Kontos ist jetzt {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>Dein Konto</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Fragt nach dem aktuellen Passwort</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>Dein Konto hat noch kein Passwort (du meldest dich mit einem Code per E-Mail an). Lege hier eines fest.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>Das Passwort wurde nicht geändert.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Passwort geändert.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Meine Daten herunterladen</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Alles, was der Server über das Konto speichert, als JSON-Datei</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>Die Daten des Kontos konnten nicht abgerufen werden.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Daten gespeichert unter {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>Die Daten sind angekommen, aber die Datei konnte nicht im Dokumentenordner gespeichert werden.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Entfernt das Konto und alles, was der Server davon speichert</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>Der Server löscht das Konto, die Sitzungen, die gesendeten Tipps, die synchronisierten persönlichen Tipps und die Support-Nachrichten. Die auf diesem Computer gespeicherten Tipps bleiben.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>Mir ist klar, dass dies nicht rückgängig gemacht werden kann</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Das Konto löschen</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>Das Konto wurde nicht gelöscht.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Konto gelöscht.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Konto gelöscht. Vom Server entfernt: {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} Sitzungen</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} Tipps</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} persönliche Tipps</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} Support-Nachrichten</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} Anmeldecodes</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} Geräte</translation>
    </message>
</context>
</TS>
