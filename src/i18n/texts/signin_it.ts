<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>signin</name>
    <message id="signin_code_prompt">
        <source>Enter the 6-digit code sent to your email:</source>
        <translation>Inserisci il codice di 6 cifre inviato alla tua email:</translation>
    </message>
    <message id="signin_code_invalid">
        <source>Invalid code</source>
        <translation>Codice non valido</translation>
    </message>
    <message id="signin_confirmed_title">
        <source>Sign-in confirmed!</source>
        <translation>Accesso confermato!</translation>
    </message>
    <message id="signin_confirmed_entering">
        <source>Opening the app...</source>
        <translation>Apertura dell'app in corso...</translation>
    </message>
    <message id="signin_biometric_button">
        <source>Sign in with biometrics</source>
        <translation>Accedi con la biometria</translation>
    </message>
    <message id="signin_biometric_title">
        <source>Turn on {name}?</source>
        <translation>Attivare {name}?</translation>
    </message>
    <message id="signin_biometric_text">
        <source>Use {name} to sign in faster next time.</source>
        <translation>Usa {name} per accedere più velocemente la prossima volta.</translation>
    </message>
    <message id="signin_biometric_note">
        <source>You can change this in Settings.</source>
        <translation>Puoi cambiarlo nelle Impostazioni.</translation>
    </message>
    <message id="signin_biometric_later">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="signin_biometric_activate">
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message id="signin_password_discarded">
        <source>This account had been registered with a password that was never confirmed by a code sent to your e-mail. That password no longer works and every other session has ended. Choose a password of your own now, or later on the account page.</source>
        <translation>Questo account era stato registrato con una password mai confermata da un codice inviato alla tua e-mail. Quella password non vale più e tutte le altre sessioni sono terminate. Scegli ora una password tua, oppure più tardi nella pagina dell'account.</translation>
    </message>
    <message id="signin_password_later">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="signin_password_choose_title">
        <source>Choose your password</source>
        <translation>Scegli la tua password</translation>
    </message>
    <message id="signin_phone_invalid">
        <source>The mobile number may only have digits (6 to 15).</source>
        <translation>Il numero di cellulare può contenere solo cifre (da 6 a 15).</translation>
    </message>
</context>
</TS>
