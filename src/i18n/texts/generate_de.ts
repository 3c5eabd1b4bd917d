<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>generate</name>
    <message id="estimated_cost">
        <source>Estimated cost</source>
        <translation>Geschätzte Kosten</translation>
    </message>
    <message id="generate_retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="generate_failed">
        <source>The key could not be generated. Check the connection and try again.</source>
        <translation>Der Schlüssel konnte nicht erzeugt werden. Prüfe die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="generate_failed_all">
        <source>None of the {asked} keys was generated. Check the connection and try again.</source>
        <translation>Keiner der {asked} Schlüssel wurde erzeugt. Prüfe die Verbindung und versuche es erneut.</translation>
    </message>
    <message id="generate_partial">
        <source>{got} of {asked} keys generated. The others failed; you can try again.</source>
        <translation>{got} von {asked} Schlüsseln erzeugt. Die übrigen sind fehlgeschlagen; du kannst es erneut versuchen.</translation>
    </message>
    <message id="generate_cancelled">
        <source>Generation cancelled: {got} of {asked} keys generated.</source>
        <translation>Erzeugung abgebrochen: {got} von {asked} Schlüsseln erzeugt.</translation>
    </message>
    <message id="generate_progress">
        <source>Generating {done}/{total}</source>
        <translation>Erzeuge {done}/{total}</translation>
    </message>
    <message id="generate_not_kept">
        <source>The key was generated but could not be stored on this device.</source>
        <translation>Der Schlüssel wurde erzeugt, konnte aber auf diesem Gerät nicht gespeichert werden.</translation>
    </message>
    <message id="generate_save_failed">
        <source>The personal key could not be saved.</source>
        <translation>Der persönliche Schlüssel konnte nicht gespeichert werden.</translation>
    </message>
    <message id="generate_engine_title">
        <source>Choose the AI Engine</source>
        <translation>Wähle die KI-Engine</translation>
    </message>
    <message id="generate_engine_count">
        <source>Quintara has {count} AI engines</source>
        <translation>Quintara hat {count} KI-Engines</translation>
    </message>
    <message id="generate_engine_count_one">
        <source>Quintara has 1 AI engine</source>
        <translation>Quintara hat 1 KI-Engine</translation>
    </message>
    <message id="generate_engine_count_unknown">
        <source>Choose the engine that makes your keys</source>
        <translation>Wähle die Engine, die deine Schlüssel erzeugt</translation>
    </message>
    <message id="generate_engine_info">
        <source>You can change this preference at any time in the "Quintara AI Lab" menu.</source>
        <translation>Du kannst diese Einstellung jederzeit im Menü „Quintara AI Lab“ ändern.</translation>
    </message>
    <message id="generate_engine_auto">
        <source>AUTOMATIC</source>
        <translation>AUTOMATISCH</translation>
    </message>
    <message id="generate_engine_recommended">
        <source>Rec.</source>
        <translation>Empf.</translation>
    </message>
    <message id="generate_engine_auto_line">
        <source>The service uses the engine with the best measured hit rate</source>
        <translation>Der Dienst nutzt die Engine mit der besten gemessenen Trefferquote</translation>
    </message>
    <message id="generate_engine_offline">
        <source>Offline: these are the engines of the last list, without hit rates.</source>
        <translation>Offline: die Engines der letzten Liste, ohne Trefferquoten.</translation>
    </message>
    <message id="generate_engine_offline_none">
        <source>Offline: for now only the automatic choice is available.</source>
        <translation>Offline: vorerst ist nur die automatische Wahl verfügbar.</translation>
    </message>
    <message id="generate_engine_confirm">
        <source>Confirm and Generate</source>
        <translation>Bestätigen und erzeugen</translation>
    </message>
    <message id="generate_engine_best">
        <source>Best measured hit rate</source>
        <translation>Beste gemessene Trefferquote</translation>
    </message>
    <message id="generate_xai_unavailable">
        <source>The explanation of this key could not be fetched.</source>
        <translation>Die Erklärung dieses Schlüssels konnte nicht abgerufen werden.</translation>
    </message>
    <message id="generate_xai_ball_missing">
        <source>The service did not explain this ball.</source>
        <translation>Der Dienst hat diese Kugel nicht erklärt.</translation>
    </message>
    <message id="generate_xai_hot">
        <source>Hot - drawn in the last {draws} draws</source>
        <translation>Heiß - in den letzten {draws} Ziehungen gezogen</translation>
    </message>
    <message id="generate_xai_normal">
        <source>Normal - last drawn {gap} draws ago</source>
        <translation>Normal - zuletzt vor {gap} Ziehungen gezogen</translation>
    </message>
    <message id="generate_xai_very_cold">
        <source>Very cold - not drawn for {gap} draws</source>
        <translation>Sehr kalt - seit {gap} Ziehungen nicht gezogen</translation>
    </message>
    <message id="generate_xai_note_number">
        <source>On average a number is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>Im Schnitt wird eine Zahl einmal in {every} Ziehungen gezogen. Jede Ziehung ist von den vorherigen unabhängig.</translation>
    </message>
    <message id="generate_xai_note_star">
        <source>On average a star is drawn once every {every} draws. Every draw is independent of the ones before.</source>
        <translation>Im Schnitt wird ein Stern einmal in {every} Ziehungen gezogen. Jede Ziehung ist von den vorherigen unabhängig.</translation>
    </message>
    <message id="generate_xai_one_draw_ago">
        <source>1 draw ago</source>
        <translation>1 Ziehung her</translation>
    </message>
    <message id="generate_cost_per_key">
        <source>{price} per key</source>
        <translation>{price} pro Schlüssel</translation>
    </message>
    <message id="generate_simple_desc_engine">
        <source>Makes 5 numbers + 2 stars with the chosen engine; every key has the same chance</source>
        <translation>Erzeugt 5 Zahlen + 2 Sterne mit der gewählten Engine; jeder Schlüssel hat dieselbe Chance</translation>
    </message>
    <message id="generate_subtitle_engines">
        <source>The server's statistical engines: they make keys, they do not raise the chance of winning</source>
        <translation>Die statistischen Engines des Servers: Sie erzeugen Schlüssel, erhöhen aber nicht die Gewinnchance</translation>
    </message>
    <message id="generate_block_window_why">
        <source>On draw days no keys are made from 19:00 UTC until midnight, while the draw takes place and its result comes in. Generation resumes automatically after the draw.</source>
        <translation>An Ziehungstagen werden von 19:00 UTC bis Mitternacht keine Schlüssel erzeugt, solange die Ziehung läuft und ihr Ergebnis eintrifft. Danach geht es automatisch weiter.</translation>
    </message>
    <message id="generate_engine_preference">
        <source>Engine's preference: {percent}%</source>
        <translation>Vorliebe der Engine: {percent} %</translation>
    </message>
    <message id="generate_exclusivity_caption">
        <source>Anti-Crowding</source>
        <translation>Anti-Masse</translation>
    </message>
</context>
</TS>
