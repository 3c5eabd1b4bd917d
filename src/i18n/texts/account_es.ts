<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>account</name>
    <message id="account_connection_error">
        <source>Connection error: {error}</source>
        <translation>Error de conexión: {error}</translation>
    </message>
    <message id="account_session_expired">
        <source>Session expired. Sign in with your email and password</source>
        <translation>Sesión caducada. Entra con tu correo y tu contraseña</translation>
    </message>
    <message id="account_biometric_off">
        <source>Biometric sign-in is not turned on</source>
        <translation>Inicio biométrico no activado</translation>
    </message>
    <message id="account_biometric_cancelled">
        <source>Authentication cancelled</source>
        <translation>Autenticación cancelada</translation>
    </message>
    <message id="account_biometric_no_credentials">
        <source>Saved credentials not found</source>
        <translation>No se encontraron las credenciales guardadas</translation>
    </message>
    <message id="account_biometric_reason_login">
        <source>Verify your identity to open the app</source>
        <translation>Autentícate para acceder a la app</translation>
    </message>
    <message id="account_biometric_reason_enable">
        <source>Confirm your identity to turn on biometric sign-in</source>
        <translation>Confirma tu identidad para activar el inicio biométrico</translation>
    </message>
    <message id="account_login_failed">
        <source>Incorrect e-mail or password</source>
        <translation>Correo o contraseña incorrectos</translation>
    </message>
    <message id="account_register_failed">
        <source>Registration failed</source>
        <translation>Error al registrarse</translation>
    </message>
    <message id="account_email_send_failed">
        <source>The e-mail could not be sent</source>
        <translation>No se pudo enviar el correo</translation>
    </message>
</context>
</TS>
