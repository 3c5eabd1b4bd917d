<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>signin</name>
    <message id="signin_code_prompt">
        <source>Enter the 6-digit code sent to your email:</source>
        <translation>Saisis le code à 6 chiffres envoyé à ton adresse e-mail :</translation>
    </message>
    <message id="signin_code_invalid">
        <source>Invalid code</source>
        <translation>Code invalide</translation>
    </message>
    <message id="signin_confirmed_title">
        <source>Sign-in confirmed!</source>
        <translation>Connexion confirmée !</translation>
    </message>
    <message id="signin_confirmed_entering">
        <source>Opening the app...</source>
        <translation>Ouverture de l'application...</translation>
    </message>
    <message id="signin_biometric_button">
        <source>Sign in with biometrics</source>
        <translation>Se connecter par biométrie</translation>
    </message>
    <message id="signin_biometric_title">
        <source>Turn on {name}?</source>
        <translation>Activer {name} ?</translation>
    </message>
    <message id="signin_biometric_text">
        <source>Use {name} to sign in faster next time.</source>
        <translation>Utilise {name} pour te connecter plus vite la prochaine fois.</translation>
    </message>
    <message id="signin_biometric_note">
        <source>You can change this in Settings.</source>
        <translation>Tu peux modifier ce choix dans les Paramètres.</translation>
    </message>
    <message id="signin_biometric_later">
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="signin_biometric_activate">
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message id="signin_password_discarded">
        <source>This account had been registered with a password that was never confirmed by a code sent to your e-mail. That password no longer works and every other session has ended. Choose a password of your own now, or later on the account page.</source>
        <translation>Ce compte avait été créé avec un mot de passe jamais confirmé par un code envoyé à votre e-mail. Ce mot de passe ne fonctionne plus et toutes les autres sessions ont pris fin. Choisissez maintenant votre propre mot de passe, ou plus tard sur la page du compte.</translation>
    </message>
    <message id="signin_password_later">
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="signin_password_choose_title">
        <source>Choose your password</source>
        <translation>Choisissez votre mot de passe</translation>
    </message>
    <message id="signin_phone_invalid">
        <source>The mobile number may only have digits (6 to 15).</source>
        <translation>Le numéro de portable ne peut contenir que des chiffres (6 à 15).</translation>
    </message>
</context>
</TS>
