<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message id="profile_country_fr">
        <source>France</source>
        <translation>France</translation>
    </message>
    <message id="profile_country_ie">
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message id="profile_country_gb">
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message id="profile_country_be">
        <source>Belgium</source>
        <translation>Belgium</translation>
    </message>
    <message id="profile_country_lu">
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message id="profile_country_at">
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>A name has at most {limit} characters.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>The name has characters that cannot be saved.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Invalid dialling code.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>You are not signed in. Sign in again to change your account.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>The data were not saved.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>The data were saved in your account but not on this computer: {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>Your data could not be read on this computer: {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>Change e-mail</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>New e-mail</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>We sent a code to {email}.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>The code has 6 digits.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Enter a valid e-mail address.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>That is already your account's e-mail.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>The e-mail was not changed.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Invalid code</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>Your account's e-mail is now {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>Your account</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Asks for the current password</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>Your account has no password yet (you sign in with an e-mailed code). Set one here.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>The password was not changed.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Password changed.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Download my data</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Everything the server keeps about the account, in a JSON file</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>The account's data could not be fetched.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Data saved to {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>The data arrived but the file could not be written to the documents folder.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Removes the account and everything the server keeps of it</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>I understand this cannot be undone</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Delete the account</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>The account was not deleted.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Account deleted.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Account deleted. Removed from the server: {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} sessions</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} keys</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} personal keys</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} support messages</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} sign-in codes</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} devices</translation>
    </message>
</context>
</TS>
