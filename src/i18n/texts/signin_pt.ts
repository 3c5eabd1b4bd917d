<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>signin</name>
    <message id="signin_code_prompt">
        <source>Enter the 6-digit code sent to your email:</source>
        <translation>Introduz o código de 6 dígitos enviado para o teu email:</translation>
    </message>
    <message id="signin_code_invalid">
        <source>Invalid code</source>
        <translation>Código inválido</translation>
    </message>
    <message id="signin_confirmed_title">
        <source>Sign-in confirmed!</source>
        <translation>Login Confirmado!</translation>
    </message>
    <message id="signin_confirmed_entering">
        <source>Opening the app...</source>
        <translation>A entrar na aplicação...</translation>
    </message>
    <message id="signin_biometric_button">
        <source>Sign in with biometrics</source>
        <translation>Entrar com Biometria</translation>
    </message>
    <message id="signin_biometric_title">
        <source>Turn on {name}?</source>
        <translation>Activar {name}?</translation>
    </message>
    <message id="signin_biometric_text">
        <source>Use {name} to sign in faster next time.</source>
        <translation>Usa {name} para entrar mais rápido na próxima vez.</translation>
    </message>
    <message id="signin_biometric_note">
        <source>You can change this in Settings.</source>
        <translation>Podes alterar isto nas Definições.</translation>
    </message>
    <message id="signin_biometric_later">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="signin_biometric_activate">
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message id="signin_password_discarded">
        <source>This account had been registered with a password that was never confirmed by a code sent to your e-mail. That password no longer works and every other session has ended. Choose a password of your own now, or later on the account page.</source>
        <translation>Esta conta tinha sido registada com uma password que nunca foi confirmada por um código enviado para o teu email. Essa password deixou de valer e todas as outras sessões terminaram. Escolhe agora uma password tua, ou mais tarde na página da conta.</translation>
    </message>
    <message id="signin_password_later">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="signin_password_choose_title">
        <source>Choose your password</source>
        <translation>Escolhe a tua password</translation>
    </message>
    <message id="signin_phone_invalid">
        <source>The mobile number may only have digits (6 to 15).</source>
        <translation>O número de telemóvel só pode ter algarismos (6 a 15).</translation>
    </message>
</context>
</TS>
