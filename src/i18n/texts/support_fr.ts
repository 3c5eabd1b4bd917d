<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Veuillez saisir l'objet</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Veuillez saisir le message</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Veuillez décrire le problème</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>L'objet compte {count} caractères ; le maximum est {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>Le texte compte {count} caractères ; le maximum est {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>La génération de clés est bloquée les jours de tirage (mardi et vendredi) de 19:00 à 23:59 UTC. À votre heure locale : {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} de {start} à {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>du {day} {start} au {endday} {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> et </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>Aucune méthode ne peut prédire l'EuroMillions : toutes les combinaisons ont la même probabilité. Les moteurs du serveur sont des générateurs statistiques qui choisissent les numéros selon la fréquence ou le retard de chaque boule, et le moteur anti-foule évite les combinaisons que beaucoup de joueurs choisissent, pour qu'un gain soit moins partagé. Le Labo IA montre comment chaque moteur se compare au hasard.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Demande n° {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>Message envoyé !</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Erreur lors de l'envoi du message. Veuillez réessayer.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Échec de la connexion. Vérifiez votre connexion Internet.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Joindre la version, le système et les {count} dernières lignes du journal</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>Voir ce qui est envoyé</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Masquer la pièce jointe</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Les jetons, mots de passe et codes sont retirés avant l'envoi.</translation>
    </message>
    <message id="support_diagnostics_version">
        <source>Version: {version}</source>
        <translation>Version : {version}</translation>
    </message>
    <message id="support_diagnostics_system">
        <source>System: {system}</source>
        <translation>Système : {system}</translation>
    </message>
    <message id="support_diagnostics_log">
        <source>Last {count} log lines:</source>
        <translation>{count} dernières lignes du journal :</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Adresse du site non configurée</translation>
    </message>
</context>
</TS>
