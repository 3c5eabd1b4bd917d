<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>support</name>
    <message id="support_enter_subject">
        <source>Please enter the subject</source>
        <translation>Please enter the subject</translation>
    </message>
    <message id="support_enter_message">
        <source>Please enter the message</source>
        <translation>Please enter the message</translation>
    </message>
    <message id="support_describe_problem">
        <source>Please describe the problem</source>
        <translation>Please describe the problem</translation>
    </message>
    <message id="support_subject_too_long">
        <source>The subject has {count} characters; the most is {limit}.</source>
        <translation>The subject has {count} characters; the most is {limit}.</translation>
    </message>
    <message id="support_message_too_long">
        <source>The text has {count} characters; the most is {limit}.</source>
        <translation>The text has {count} characters; the most is {limit}.</translation>
    </message>
    <message id="support_block_answer">
        <source>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</source>
        <translation>Key generation is blocked on draw days (Tuesday and Friday) from 19:00 to 23:59 UTC. In your local time: {windows}.</translation>
    </message>
    <message id="support_block_same_day">
        <source>{day} from {start} to {end}</source>
        <translation>{day} from {start} to {end}</translation>
    </message>
    <message id="support_block_two_days">
        <source>from {day} {start} to {endday} {end}</source>
        <translation>from {day} {start} to {endday} {end}</translation>
    </message>
    <message id="support_block_and">
        <source> and </source>
        <translation> and </translation>
    </message>
    <message id="support_faq_how_answer">
        <source>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</source>
        <translation>No method can predict EuroMillions: every combination is equally likely. The server's engines are statistical generators that pick numbers by how often or how long ago each ball came out, and the anti-crowding engine avoids the combinations many players choose, so that a prize is shared less. The AI Lab shows how each engine compares with chance.</translation>
    </message>
    <message id="support_sent_ticket">
        <source>{message} Request no. {ticket}.</source>
        <translation>{message} Request no. {ticket}.</translation>
    </message>
    <message id="support_sending">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="support_result_sent">
        <source>Message sent!</source>
        <translation>Message sent!</translation>
    </message>
    <message id="support_result_failed">
        <source>Could not send the message. Please try again.</source>
        <translation>Could not send the message. Please try again.</translation>
    </message>
    <message id="support_result_offline">
        <source>Connection failed. Check your internet connection.</source>
        <translation>Connection failed. Check your internet connection.</translation>
    </message>
    <message id="support_attach_diagnostics">
        <source>Attach the version, the system and the last {count} log lines</source>
        <translation>Attach the version, the system and the last {count} log lines</translation>
    </message>
    <message id="support_show_diagnostics">
        <source>See what is sent</source>
        <translation>See what is sent</translation>
    </message>
    <message id="support_hide_diagnostics">
        <source>Hide the attachment</source>
        <translation>Hide the attachment</translation>
    </message>
    <message id="support_diagnostics_note">
        <source>Tokens, passwords and codes are removed before sending.</source>
        <translation>Tokens, passwords and codes are removed before sending.</translation>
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
        <translation>Last {count} log lines:</translation>
    </message>
    <message id="support_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="support_website_unavailable">
        <source>Website address not configured</source>
        <translation>Website address not configured</translation>
    </message>
</context>
</TS>
