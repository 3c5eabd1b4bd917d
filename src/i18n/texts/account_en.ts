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
</context>
</TS>
