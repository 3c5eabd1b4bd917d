<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>signin</name>
    <message id="signin_code_prompt">
        <source>Enter the 6-digit code sent to your email:</source>
        <translation>Gib den 6-stelligen Code ein, den wir dir per E-Mail geschickt haben:</translation>
    </message>
    <message id="signin_code_invalid">
        <source>Invalid code</source>
        <translation>Ungültiger Code</translation>
    </message>
    <message id="signin_confirmed_title">
        <source>Sign-in confirmed!</source>
        <translation>Anmeldung bestätigt!</translation>
    </message>
    <message id="signin_confirmed_entering">
        <source>Opening the app...</source>
        <translation>Die App wird geöffnet...</translation>
    </message>
    <message id="signin_biometric_button">
        <source>Sign in with biometrics</source>
        <translation>Mit Biometrie anmelden</translation>
    </message>
    <message id="signin_biometric_title">
        <source>Turn on {name}?</source>
        <translation>{name} aktivieren?</translation>
    </message>
    <message id="signin_biometric_text">
        <source>Use {name} to sign in faster next time.</source>
        <translation>Nutze {name}, um dich beim nächsten Mal schneller anzumelden.</translation>
    </message>
    <message id="signin_biometric_note">
        <source>You can change this in Settings.</source>
        <translation>Du kannst das in den Einstellungen ändern.</translation>
    </message>
    <message id="signin_biometric_later">
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="signin_biometric_activate">
        <source>Turn on</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="signin_password_discarded">
        <source>This account had been registered with a password that was never confirmed by a code sent to your e-mail. That password no longer works and every other session has ended. Choose a password of your own now, or later on the account page.</source>
        <translation>Dieses Konto wurde mit einem Passwort registriert, das nie mit einem Code an deine E-Mail bestätigt wurde. Dieses Passwort gilt nicht mehr, und alle anderen Sitzungen wurden beendet. Wähle jetzt ein eigenes Passwort oder später auf der Kontoseite.</translation>
    </message>
    <message id="signin_password_later">
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="signin_password_choose_title">
        <source>Choose your password</source>
        <translation>Wähle dein Passwort</translation>
    </message>
    <message id="signin_phone_invalid">
        <source>The mobile number may only have digits (6 to 15).</source>
        <translation>Die Handynummer darf nur Ziffern enthalten (6 bis 15).</translation>
    </message>
</context>
</TS>
