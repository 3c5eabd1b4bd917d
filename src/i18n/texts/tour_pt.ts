<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>tour</name>
    <message id="tour_welcome_desc">
        <source>We make EuroMillions keys, keep yours and show the statistics of the official draws.</source>
        <translation>Geramos chaves do Euromilhões, guardamos as tuas e mostramos as estatísticas dos sorteios oficiais.</translation>
    </message>
    <message id="tour_welcome_desc_count">
        <source>We make EuroMillions keys, keep yours and show the statistics of the {count} official draws kept on this computer.</source>
        <translation>Geramos chaves do Euromilhões, guardamos as tuas e mostramos as estatísticas dos {count} sorteios oficiais guardados neste computador.</translation>
    </message>
    <message id="tour_generation_desc">
        <source>Quintara makes keys at random on this computer or with the server's statistical engines. No method makes a key more likely: every combination has the same chance.</source>
        <translation>O Quintara gera chaves ao acaso neste computador ou com os motores estatísticos do servidor. Nenhum método torna uma chave mais provável: todas as combinações têm a mesma probabilidade.</translation>
    </message>
    <message id="tour_engines_desc">
        <source>The server's engines pick numbers by how often or how long ago each ball came out, or avoid the most played combinations so that a prize is shared less. The AI Lab shows how each compares with chance.</source>
        <translation>Os motores do servidor escolhem números pela frequência ou pelo atraso de cada bola, ou evitam as combinações mais jogadas para que um prémio seja menos partilhado. O Laboratório IA mostra como cada um se compara com o acaso.</translation>
    </message>
    <message id="tour_example">
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message id="tour_caption_key">
        <source>Example Key</source>
        <translation>Exemplo de Chave</translation>
    </message>
    <message id="tour_generate_pill">
        <source>Generate Key</source>
        <translation>Gerar Chave</translation>
    </message>
    <message id="tour_caption_engines">
        <source>Available Algorithms</source>
        <translation>Algoritmos Disponíveis</translation>
    </message>
    <message id="tour_engine_ensemble">
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message id="tour_engine_crowd">
        <source>Anti-Crowding</source>
        <translation>Anti-Multidão</translation>
    </message>
    <message id="tour_engine_frequency">
        <source>Historical Frequency</source>
        <translation>Frequência Histórica</translation>
    </message>
    <message id="tour_engine_gap">
        <source>Gap</source>
        <translation>Atraso</translation>
    </message>
    <message id="tour_caption_history">
        <source>Key History</source>
        <translation>Histórico de Chaves</translation>
    </message>
    <message id="tour_caption_stats">
        <source>Most Drawn Numbers</source>
        <translation>Números Mais Sorteados</translation>
    </message>
    <message id="tour_stats_real">
        <source>In the {count} draws kept on this computer.</source>
        <translation>Nos {count} sorteios guardados neste computador.</translation>
    </message>
    <message id="tour_stats_example_note">
        <source>Made-up figures, only to show the screen.</source>
        <translation>Números fictícios, só para mostrar o ecrã.</translation>
    </message>
    <message id="tour_hot">
        <source>Hot</source>
        <translation>Quente</translation>
    </message>
    <message id="tour_cold">
        <source>Cold</source>
        <translation>Frio</translation>
    </message>
    <message id="tour_back">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="tour_onboard_note_title">
        <source>Important Note</source>
        <translation>Importante Saber</translation>
    </message>
    <message id="tour_onboard_note">
        <source>Lottery is random. Quintara does NOT guarantee prizes. Play responsibly.</source>
        <translation>O Euromilhões é aleatório. O Quintara NÃO garante prémios. Jogue com responsabilidade.</translation>
    </message>
    <message id="tour_onboard_ready_title">
        <source>Ready to Start!</source>
        <translation>Pronto para Começar!</translation>
    </message>
    <message id="tour_onboard_ready">
        <source>Generate keys, save your favorites and follow the results of every draw.</source>
        <translation>Gera chaves, guarda as tuas favoritas e acompanha os resultados de cada sorteio.</translation>
    </message>
    <message id="tour_onboard_welcome_title">
        <source>Welcome to Quintara!</source>
        <translation>Bem-vindo ao Quintara!</translation>
    </message>
    <message id="tour_onboard_next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="tour_onboard_start">
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message id="tour_available_in_settings">
        <source>You can view the tutorial anytime in {settings} &gt; {tour}</source>
        <translation>Podes ver o tutorial quando quiseres em {settings} &gt; {tour}</translation>
    </message>
</context>
</TS>
