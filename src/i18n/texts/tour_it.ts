<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>Generiamo chiavi EuroMillions, conserviamo le tue e mostriamo le statistiche delle estrazioni ufficiali.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>Generiamo chiavi EuroMillions, conserviamo le tue e mostriamo le statistiche delle {count} estrazioni ufficiali salvate su questo computer.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>Quintara genera chiavi a caso su questo computer o con i motori statistici del server. Nessun metodo rende una chiave più probabile: ogni combinazione ha la stessa probabilità.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>I motori del server scelgono i numeri in base alla frequenza o al ritardo di ogni pallina, oppure evitano le combinazioni più giocate perché un premio sia meno condiviso. Il Laboratorio IA mostra come ciascuno si confronta con il caso.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Esempio di chiave</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Genera chiave</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Algoritmi disponibili</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Insieme</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-folla</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Frequenza storica</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Ritardo</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Storico delle chiavi</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Numeri più estratti</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>Nelle {count} estrazioni salvate su questo computer.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Cifre inventate, solo per mostrare la schermata.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Caldo</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Freddo</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Nota importante</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>La lotteria è casuale. Quintara NON garantisce vincite. Gioca responsabilmente.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>Pronti a iniziare!</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Crea chiavi, salva le tue preferite e segui i risultati di ogni estrazione.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Benvenuto in Quintara!</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>Puoi rivedere il tutorial in qualsiasi momento in {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
