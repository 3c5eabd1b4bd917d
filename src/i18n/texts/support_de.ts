<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Bitte gib den Betreff ein</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Bitte gib die Nachricht ein</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Bitte beschreibe das Problem</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>Der Betreff hat {count} Zeichen; erlaubt sind höchstens {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>Der Text hat {count} Zeichen; erlaubt sind höchstens {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>An Ziehungstagen (Dienstag und Freitag) ist die Erzeugung von Tipps von 19:00 bis 23:59 UTC gesperrt. In deiner Ortszeit: {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} von {start} bis {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>von {day} {start} bis {endday} {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> und </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>Keine Methode kann EuroMillions vorhersagen: Jede Kombination ist gleich wahrscheinlich. Die Engines des Servers sind statistische Generatoren, die Zahlen nach Häufigkeit oder Ausbleiben jeder Kugel wählen, und die Anti-Masse-Engine meidet Kombinationen, die viele Spieler wählen, damit ein Gewinn weniger geteilt wird. Das KI-Labor zeigt, wie jede Engine im Vergleich zum Zufall abschneidet.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Anfrage Nr. {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>Nachricht gesendet!</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Die Nachricht konnte nicht gesendet werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Verbindung fehlgeschlagen. Prüfe deine Internetverbindung.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Version, System und die letzten {count} Protokollzeilen anhängen</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>Ansehen, was gesendet wird</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Anhang ausblenden</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Tokens, Passwörter und Codes werden vor dem Senden entfernt.</translation>
    </message>
    <message id="support_diagnostics_version">
        <source>Version: {version}</source>
        <translation>Version: {version}</translation>
    </message>
    <message id="support_diagnostics_system">
        <source>System: {system}</source>
        <translation>System: {system}</translation>
    </message>
    <message id="support_diagnostics_log">
        <source>Last {count} log lines:</source>
        <translation>Letzte {count} Protokollzeilen:</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Adresse der Website nicht eingerichtet</translation>
    </message>
</context>
</TS>
