<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Inserisci l'oggetto</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Inserisci il messaggio</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Descrivi il problema</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>L'oggetto ha {count} caratteri; il massimo è {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>Il testo ha {count} caratteri; il massimo è {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>Nei giorni di estrazione (martedì e venerdì) la generazione delle chiavi è bloccata dalle 19:00 alle 23:59 UTC. Nella tua ora locale: {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} dalle {start} alle {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>da {day} alle {start} a {endday} alle {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> e </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>Nessun metodo può prevedere l'EuroMillions: ogni combinazione ha la stessa probabilità. I motori del server sono generatori statistici che scelgono i numeri in base alla frequenza o al ritardo di ogni pallina, e il motore anti-folla evita le combinazioni scelte da molti giocatori, così che un premio sia meno condiviso. Il Laboratorio IA mostra come ogni motore si confronta con il caso.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Richiesta n. {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>Messaggio inviato!</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Errore nell'invio del messaggio. Riprova.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Connessione non riuscita. Controlla la connessione a Internet.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Allega la versione, il sistema e le ultime {count} righe del registro</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>Vedi cosa viene inviato</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Nascondi l'allegato</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Token, password e codici vengono rimossi prima dell'invio.</translation>
    </message>
    <message id="support_diagnostics_version">
        <source>Version: {version}</source>
        <translation>Versione: {version}</translation>
    </message>
    <message id="support_diagnostics_system">
        <source>System: {system}</source>
        <translation>Sistema: {system}</translation>
    </message>
    <message id="support_diagnostics_log">
        <source>Last {count} log lines:</source>
        <translation>Ultime {count} righe del registro:</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Indirizzo del sito non configurato</translation>
    </message>
</context>
</TS>
