<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>account</name>
    <message id="account_connection_error">
        <source>Connection error: {error}</source>
        <translation>Connection error: {error}</translation>
    </message>
    <message id="account_session_expired">
        <source>Session expired. Sign in with your email and password</source>
        <translation>Session expired. Sign in with your email and password</translation>
    </message>
    <message id="account_biometric_off">
        <source>Biometric sign-in is not turned on</source>
        <translation>Biometric sign-in is not turned on</translation>
    </message>
    <message id="account_biometric_cancelled">
        <source>Authentication cancelled</source>
        <translation>Authentication cancelled</translation>
    </message>
    <message id="account_biometric_no_credentials">
        <source>Saved credentials not found</source>
        <translation>Saved credentials not found</translation>
    </message>
    <message id="account_biometric_reason_login">
        <source>Verify your identity to open the app</source>
        <translation>Verify your identity to open the app</translation>
    </message>
    <message id="account_biometric_reason_enable">
        <source>Confirm your identity to turn on biometric sign-in</source>
        <translation>Confirm your identity to turn on biometric sign-in</translation>
    </message>
    <message id="account_login_failed">
        <source>Incorrect e-mail or password</source>
        <translation>Incorrect e-mail or password</translation>
    </message>
    <message id="account_register_failed">
        <source>Registration failed</source>
        <translation>Registration failed</translation>
    </message>
    <message id="account_email_send_failed">
        <source>The e-mail could not be sent</source>
        <translation>The e-mail could not be sent</translation>
    </message>
</context>
</TS>
