<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>Wir erzeugen EuroMillions-Tipps, bewahren deine auf und zeigen die Statistiken der offiziellen Ziehungen.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>Wir erzeugen EuroMillions-Tipps, bewahren deine auf und zeigen die Statistiken der {count} offiziellen Ziehungen auf diesem Computer.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>Quintara erzeugt Tipps zufällig auf diesem Computer oder mit den statistischen Engines des Servers. Keine Methode macht einen Tipp wahrscheinlicher: Jede Kombination hat dieselbe Chance.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>Die Engines des Servers wählen Zahlen nach Häufigkeit oder Ausbleiben jeder Kugel oder meiden die meistgespielten Kombinationen, damit ein Gewinn weniger geteilt wird. Das KI-Labor zeigt, wie jede im Vergleich zum Zufall abschneidet.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Beispieltipp</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Tipp erzeugen</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Verfügbare Algorithmen</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Kombination</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-Masse</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Historische Häufigkeit</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Ausbleiben</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Tippverlauf</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Am häufigsten gezogene Zahlen</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>In den {count} Ziehungen auf diesem Computer.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Erfundene Zahlen, nur um den Bildschirm zu zeigen.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Wichtiger Hinweis</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>Lotto ist Zufall. Quintara garantiert KEINE Gewinne. Spiele verantwortungsvoll.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>Bereit zum Start!</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Erstelle Schlüssel, behalte deine Favoriten und verfolge die Ergebnisse jeder Ziehung.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Willkommen bei Quintara!</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Los geht's</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>Das Tutorial findest du jederzeit unter {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
