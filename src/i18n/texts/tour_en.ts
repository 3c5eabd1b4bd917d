<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>We make EuroMillions keys, keep yours and show the statistics of the official draws.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Example Key</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Generate Key</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Available Algorithms</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-Crowding</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Historical Frequency</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Key History</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Most Drawn Numbers</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>In the {count} draws kept on this computer.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Made-up figures, only to show the screen.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Hot</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Cold</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Important Note</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>Ready to Start!</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Generate keys, save your favorites and follow the results of every draw.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Welcome to Quintara!</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>You can view the tutorial anytime in {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
