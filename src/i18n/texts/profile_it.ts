<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message id="profile_country_fr">
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message id="profile_country_ie">
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message id="profile_country_gb">
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message id="profile_country_be">
        <source>Belgium</source>
        <translation>Belgio</translation>
    </message>
    <message id="profile_country_lu">
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message id="profile_country_at">
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>Un nome ha al massimo {limit} caratteri.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>Il nome contiene caratteri che non possono essere salvati.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Numero di cellulare non valido: usa solo cifre (da 6 a 15), spazi, trattini o parentesi.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Prefisso non valido.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>Non hai effettuato l'accesso. Accedi di nuovo per modificare il tuo account.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>I dati non sono stati salvati.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>I dati sono stati salvati nel tuo account ma non su questo computer: {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>Impossibile leggere i tuoi dati su questo computer: {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>Modifica email</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>Inviamo un codice di 6 cifre al nuovo indirizzo. L'email dell'account cambia solo quando confermi quel codice.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>Nuova email</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>Abbiamo inviato un codice a {email}.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>Il codice ha 6 cifre.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>Questa è già l'email del tuo account.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>L'email non è stata modificata.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Codice non valido</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>L'email dell'account ora è {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>Il tuo account</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Richiede la password attuale</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>Il tuo account non ha ancora una password (accedi con un codice via email). Impostane una qui.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>La password non è stata cambiata.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Password cambiata.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Scarica i miei dati</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Tutto ciò che il server conserva sull'account, in un file JSON</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>Impossibile ottenere i dati dell'account.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Dati salvati in {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>I dati sono arrivati, ma il file non è stato scritto nella cartella dei documenti.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Rimuove l'account e tutto ciò che il server ne conserva</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>Il server elimina l'account, le sessioni, le chiavi inviate, le chiavi personali sincronizzate e i messaggi all'assistenza. Le chiavi salvate su questo computer restano.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>Capisco che non si può annullare</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Elimina l'account</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>L'account non è stato eliminato.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Account eliminato.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Account eliminato. Rimosso dal server: {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} sessioni</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} chiavi</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} chiavi personali</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} messaggi all'assistenza</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} codici di accesso</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} dispositivi</translation>
    </message>
</context>
</TS>
