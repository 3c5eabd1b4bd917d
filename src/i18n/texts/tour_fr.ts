<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>Nous générons des clés EuroMillions, gardons les vôtres et montrons les statistiques des tirages officiels.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>Nous générons des clés EuroMillions, gardons les vôtres et montrons les statistiques des {count} tirages officiels conservés sur cet ordinateur.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>Quintara génère des clés au hasard sur cet ordinateur ou avec les moteurs statistiques du serveur. Aucune méthode ne rend une clé plus probable : toutes les combinaisons ont la même chance.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>Les moteurs du serveur choisissent les numéros selon la fréquence ou le retard de chaque boule, ou évitent les combinaisons les plus jouées pour qu'un gain soit moins partagé. Le Labo IA montre comment chacun se compare au hasard.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Exemple de clé</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Générer une clé</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Algorithmes disponibles</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-foule</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Fréquence historique</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Retard</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Historique des clés</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Numéros les plus tirés</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>Sur les {count} tirages conservés sur cet ordinateur.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Chiffres fictifs, uniquement pour montrer l'écran.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Chaud</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Note importante</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>La loterie est aléatoire. Quintara ne garantit AUCUN gain. Jouez de façon responsable.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>Prêt à commencer !</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Créez des clés, gardez vos favorites et suivez les résultats de chaque tirage.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Bienvenue sur Quintara !</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>Vous pouvez revoir le tutoriel à tout moment dans {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
