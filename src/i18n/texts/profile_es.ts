<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>España</translation>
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
        <translation>Reino Unido</translation>
    </message>
    <message id="profile_country_be">
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message id="profile_country_lu">
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message id="profile_country_at">
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>Un nombre tiene como máximo {limit} caracteres.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>El nombre tiene caracteres que no se pueden guardar.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Número de móvil no válido: usa solo dígitos (de 6 a 15), espacios, guiones o paréntesis.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Prefijo no válido.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>No has iniciado sesión. Vuelve a iniciar sesión para cambiar tu cuenta.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>Los datos no se han guardado.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>Los datos se han guardado en tu cuenta, pero no en este ordenador: {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>No se han podido leer tus datos en este ordenador: {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>Cambiar email</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>Enviamos un código de 6 dígitos a la nueva dirección. El email de la cuenta solo cambia cuando confirmes ese código.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>Nuevo email</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>Hemos enviado un código a {email}.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>El código tiene 6 dígitos.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Escribe una dirección de email válida.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>Ese ya es el email de tu cuenta.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>El email no se ha cambiado.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Código no válido</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>El email de la cuenta es ahora {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>Tu cuenta</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Pide la contraseña actual</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>Tu cuenta aún no tiene contraseña (entras con un código por email). Define una aquí.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>La contraseña no se ha cambiado.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Contraseña cambiada.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Descargar mis datos</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Todo lo que el servidor guarda sobre la cuenta, en un archivo JSON</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>No se han podido obtener los datos de la cuenta.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Datos guardados en {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>Los datos han llegado, pero el archivo no se ha podido escribir en la carpeta de documentos.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Elimina la cuenta y todo lo que el servidor guarda de ella</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>El servidor elimina la cuenta, las sesiones, las claves enviadas, las claves personales sincronizadas y los mensajes de soporte. Las claves guardadas en este ordenador se quedan.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>Entiendo que esto no se puede deshacer</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Eliminar la cuenta</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>La cuenta no se ha eliminado.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Cuenta eliminada.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Cuenta eliminada. Eliminado del servidor: {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} sesiones</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} claves</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} claves personales</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} mensajes de soporte</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} códigos de acceso</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} dispositivos</translation>
    </message>
</context>
</TS>
