<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>signin</name>
    <message id="signin_code_prompt">
        <source>Enter the 6-digit code sent to your email:</source>
        <translation>Introduce el código de 6 dígitos enviado a tu correo:</translation>
    </message>
    <message id="signin_code_invalid">
        <source>Invalid code</source>
        <translation>Código no válido</translation>
    </message>
    <message id="signin_confirmed_title">
        <source>Sign-in confirmed!</source>
        <translation>¡Inicio de sesión confirmado!</translation>
    </message>
    <message id="signin_confirmed_entering">
        <source>Opening the app...</source>
        <translation>Entrando en la aplicación...</translation>
    </message>
    <message id="signin_biometric_button">
        <source>Sign in with biometrics</source>
        <translation>Entrar con biometría</translation>
    </message>
    <message id="signin_biometric_title">
        <source>Turn on {name}?</source>
        <translation>¿Activar {name}?</translation>
    </message>
    <message id="signin_biometric_text">
        <source>Use {name} to sign in faster next time.</source>
        <translation>Usa {name} para entrar más rápido la próxima vez.</translation>
    </message>
    <message id="signin_biometric_note">
        <source>You can change this in Settings.</source>
        <translation>Puedes cambiarlo en Configuración.</translation>
    </message>
    <message id="signin_biometric_later">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="signin_biometric_activate">
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message id="signin_password_discarded">
        <source>This account had been registered with a password that was never confirmed by a code sent to your e-mail. That password no longer works and every other session has ended. Choose a password of your own now, or later on the account page.</source>
        <translation>Esta cuenta se había registrado con una contraseña que nunca se confirmó con un código enviado a tu correo. Esa contraseña ya no sirve y todas las demás sesiones han terminado. Elige ahora una contraseña propia, o más tarde en la página de la cuenta.</translation>
    </message>
    <message id="signin_password_later">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="signin_password_choose_title">
        <source>Choose your password</source>
        <translation>Elige tu contraseña</translation>
    </message>
    <message id="signin_phone_invalid">
        <source>The mobile number may only have digits (6 to 15).</source>
        <translation>El número de móvil solo puede tener dígitos (de 6 a 15).</translation>
    </message>
</context>
</TS>
