<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>profile</name>
    <message id="profile_country_pt">
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message id="profile_country_es">
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message id="profile_country_fr">
        <source>France</source>
        <translation>França</translation>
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
        <translation>Áustria</translation>
    </message>
    <message id="profile_country_ch">
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message id="profile_name_too_long">
        <source>A name has at most {limit} characters.</source>
        <translation>Um nome tem no máximo {limit} caracteres.</translation>
    </message>
    <message id="profile_name_invalid">
        <source>The name has characters that cannot be saved.</source>
        <translation>O nome tem caracteres que não podem ser guardados.</translation>
    </message>
    <message id="profile_phone_invalid">
        <source>Invalid mobile number: use digits only (6 to 15), spaces, hyphens or brackets.</source>
        <translation>Número de telemóvel inválido: usa só algarismos (6 a 15), espaços, hífenes ou parênteses.</translation>
    </message>
    <message id="profile_code_invalid">
        <source>Invalid dialling code.</source>
        <translation>Indicativo inválido.</translation>
    </message>
    <message id="profile_no_session">
        <source>You are not signed in. Sign in again to change your account.</source>
        <translation>Não tens sessão iniciada. Entra de novo para alterar a tua conta.</translation>
    </message>
    <message id="profile_save_refused">
        <source>The data were not saved.</source>
        <translation>Os dados não foram guardados.</translation>
    </message>
    <message id="profile_saved_remote_only">
        <source>The data were saved in your account but not on this computer: {error}</source>
        <translation>Os dados ficaram guardados na tua conta, mas não neste computador: {error}</translation>
    </message>
    <message id="profile_read_failed">
        <source>Your data could not be read on this computer: {error}</source>
        <translation>Não foi possível ler os teus dados neste computador: {error}</translation>
    </message>
    <message id="profile_change_email">
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message id="profile_email_change_title">
        <source>Change e-mail</source>
        <translation>Alterar email</translation>
    </message>
    <message id="profile_email_change_intro">
        <source>We send a 6-digit code to the new address. The account's e-mail changes only once you confirm that code.</source>
        <translation>Enviamos um código de 6 dígitos para o novo endereço. O email da conta só muda quando confirmares esse código.</translation>
    </message>
    <message id="profile_new_email">
        <source>New e-mail</source>
        <translation>Novo email</translation>
    </message>
    <message id="profile_send_code">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="profile_code_sent">
        <source>We sent a code to {email}.</source>
        <translation>Enviámos um código para {email}.</translation>
    </message>
    <message id="profile_confirm_code">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="profile_code_incomplete">
        <source>The code has 6 digits.</source>
        <translation>O código tem 6 dígitos.</translation>
    </message>
    <message id="profile_email_invalid">
        <source>Enter a valid e-mail address.</source>
        <translation>Escreve um endereço de email válido.</translation>
    </message>
    <message id="profile_email_same">
        <source>That is already your account's e-mail.</source>
        <translation>Esse já é o email da tua conta.</translation>
    </message>
    <message id="profile_email_refused">
        <source>The e-mail was not changed.</source>
        <translation>O email não foi alterado.</translation>
    </message>
    <message id="profile_code_refused">
        <source>Invalid code</source>
        <translation>Código inválido</translation>
    </message>
    <message id="profile_email_changed">
        <source>Your account's e-mail is now {email}.</source>
        <translation>O email da conta é agora {email}.</translation>
    </message>
    <message id="profile_account_section">
        <source>Your account</source>
        <translation>A tua conta</translation>
    </message>
    <message id="profile_password_title">
        <source>Change password</source>
        <translation>Alterar password</translation>
    </message>
    <message id="profile_password_subtitle">
        <source>Asks for the current password</source>
        <translation>Pede a password atual</translation>
    </message>
    <message id="profile_current_password">
        <source>Current password</source>
        <translation>Password atual</translation>
    </message>
    <message id="profile_new_password">
        <source>New password</source>
        <translation>Nova password</translation>
    </message>
    <message id="profile_password_first">
        <source>Your account has no password yet (you sign in with an e-mailed code). Set one here.</source>
        <translation>A tua conta ainda não tem password (entras com código por email). Define uma aqui.</translation>
    </message>
    <message id="profile_password_save">
        <source>Save password</source>
        <translation>Guardar password</translation>
    </message>
    <message id="profile_password_refused">
        <source>The password was not changed.</source>
        <translation>A password não foi alterada.</translation>
    </message>
    <message id="profile_password_changed">
        <source>Password changed.</source>
        <translation>Password alterada.</translation>
    </message>
    <message id="profile_download_title">
        <source>Download my data</source>
        <translation>Descarregar os meus dados</translation>
    </message>
    <message id="profile_download_subtitle">
        <source>Everything the server keeps about the account, in a JSON file</source>
        <translation>Tudo o que o servidor guarda sobre a conta, num ficheiro JSON</translation>
    </message>
    <message id="profile_download_refused">
        <source>The account's data could not be fetched.</source>
        <translation>Não foi possível obter os dados da conta.</translation>
    </message>
    <message id="profile_download_saved">
        <source>Data saved to {path}</source>
        <translation>Dados guardados em {path}</translation>
    </message>
    <message id="profile_download_not_written">
        <source>The data arrived but the file could not be written to the documents folder.</source>
        <translation>Os dados chegaram, mas o ficheiro não pôde ser gravado na pasta de documentos.</translation>
    </message>
    <message id="profile_delete_title">
        <source>Delete account</source>
        <translation>Apagar conta</translation>
    </message>
    <message id="profile_delete_subtitle">
        <source>Removes the account and everything the server keeps of it</source>
        <translation>Remove a conta e tudo o que o servidor guarda dela</translation>
    </message>
    <message id="profile_delete_intro">
        <source>The server deletes the account, its sessions, the keys sent, the synced personal keys and the support messages. The keys kept on this computer stay.</source>
        <translation>O servidor apaga a conta, as sessões, as chaves enviadas, as chaves pessoais sincronizadas e as mensagens de suporte. As chaves guardadas neste computador ficam.</translation>
    </message>
    <message id="profile_delete_understood">
        <source>I understand this cannot be undone</source>
        <translation>Compreendo que isto não pode ser desfeito</translation>
    </message>
    <message id="profile_delete_button">
        <source>Delete the account</source>
        <translation>Apagar a conta</translation>
    </message>
    <message id="profile_delete_refused">
        <source>The account was not deleted.</source>
        <translation>A conta não foi apagada.</translation>
    </message>
    <message id="profile_deleted">
        <source>Account deleted.</source>
        <translation>Conta apagada.</translation>
    </message>
    <message id="profile_deleted_summary">
        <source>Account deleted. Removed from the server: {items}.</source>
        <translation>Conta apagada. Removido do servidor: {items}.</translation>
    </message>
    <message id="profile_removed_sessions">
        <source>{count} sessions</source>
        <translation>{count} sessões</translation>
    </message>
    <message id="profile_removed_keys">
        <source>{count} keys</source>
        <translation>{count} chaves</translation>
    </message>
    <message id="profile_removed_favorites">
        <source>{count} personal keys</source>
        <translation>{count} chaves pessoais</translation>
    </message>
    <message id="profile_removed_support_messages">
        <source>{count} support messages</source>
        <translation>{count} mensagens de suporte</translation>
    </message>
    <message id="profile_removed_codes">
        <source>{count} sign-in codes</source>
        <translation>{count} códigos de acesso</translation>
    </message>
    <message id="profile_removed_devices">
        <source>{count} devices</source>
        <translation>{count} dispositivos</translation>
    </message>
</context>
</TS>
