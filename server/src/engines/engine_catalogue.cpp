/*
 * Builds the list of engines on first use and serves it from one place. build() fixes the content
 * and the order, engines() keeps the single copy, and all(), find() and generator() hand out
 * views, pointers or references into that copy instead of new objects. The position of an engine
 * in this list is also the index the reports use to look up its metrics, so reordering affects
 * more than the display.
 */
#include "engines/engine_catalogue.h"

#include <vector>

namespace server::EngineCatalogue {

namespace {

// Used both as the sampler's argument and in the Portuguese feature texts of nn3 and ens1, so the
// number players read follows the number of keys drawn.
constexpr int kCandidates = 16;

const QString kFramework = QStringLiteral("C++ (stand-in service)");

std::vector<Engine> build()
{
    std::vector<Engine> engines;
    // The last argument is the number of candidate keys. With 1 there is nothing to compare, so
    // the key drawn by the weights is kept however popular it is.
    engines.emplace_back(
        Engine::Description{
            QStringLiteral("nn1"),
            QStringLiteral("Frequência Histórica"),
            QStringLiteral("📈"),
            QStringLiteral("frequency-weighted sampler"),
            kFramework,
            {QStringLiteral("frequência de cada bola nos últimos 200 sorteios"),
             QStringLiteral("suavização para a taxa justa (10 sorteios a priori)"),
             QStringLiteral("sorteio ponderado sem reposição")},
            QStringLiteral("Escolhe com mais peso as bolas que saíram mais vezes nos últimos 200 sorteios."),
            true},
        Engine::Weighting::Frequency, 1);
    engines.emplace_back(
        Engine::Description{QStringLiteral("nn4"),
                            QStringLiteral("Atraso"),
                            QStringLiteral("⏳"),
                            QStringLiteral("gap-weighted sampler"),
                            kFramework,
                            {QStringLiteral("sorteios desde a última saída de cada bola"),
                             QStringLiteral("peso 1 + atraso / atraso médio"),
                             QStringLiteral("estrelas contadas só nos sorteios em que existiam")},
                            QStringLiteral("Escolhe com mais peso as bolas que não saem há mais sorteios."),
                            true},
        Engine::Weighting::Gap, 1);
    engines.emplace_back(
        Engine::Description{
            QStringLiteral("nn3"),
            QStringLiteral("Anti-Multidão"),
            QStringLiteral("⚡"),
            QStringLiteral("anti-crowding sampler"),
            kFramework,
            {QStringLiteral("%1 chaves candidatas ao acaso").arg(kCandidates),
             QStringLiteral("modelo de popularidade (aniversários, sequências, dezenas, boletim, vencedoras)"),
             QStringLiteral("fica com a chave menos jogada")},
            QStringLiteral("Escolhe ao acaso, evitando as combinações que muitos jogadores também escolhem."),
            true},
        Engine::Weighting::Exclusivity, kCandidates);
    engines.emplace_back(
        Engine::Description{QStringLiteral("ens1"),
                            QStringLiteral("Conjunto"),
                            QStringLiteral("🔄"),
                            QStringLiteral("ensemble of the frequency, gap and anti-crowding samplers"),
                            kFramework,
                            {QStringLiteral("média dos pesos de frequência, atraso e uniforme"),
                             QStringLiteral("%1 chaves candidatas").arg(kCandidates),
                             QStringLiteral("fica com a chave menos jogada")},
                            QStringLiteral("Mistura os pesos de frequência e de atraso e evita combinações populares."),
                            true},
        Engine::Weighting::Ensemble, kCandidates);
    // Not offered, so the choice of the best engine skips it, yet it stays in all() and is
    // measured, listed and found by id like the others.
    engines.emplace_back(
        Engine::Description{QStringLiteral("baseline"),
                            QStringLiteral("Aleatório Puro"),
                            QStringLiteral("🎲"),
                            QStringLiteral("uniform random (reference)"),
                            kFramework,
                            {QStringLiteral("todas as bolas com a mesma probabilidade")},
                            QStringLiteral("Escolhe ao acaso, sem qualquer preferência: a referência de comparação."),
                            false},
        Engine::Weighting::Uniform, 1);
    return engines;
}

const std::vector<Engine>& engines()
{
    // Initialised once, even when several threads make the first call. The vector is const
    // afterwards, so spans and pointers into it stay valid while the program runs.
    static const std::vector<Engine> list = build();
    return list;
}

} // namespace

std::span<const Engine> all()
{
    return engines();
}

const Engine* find(const QString& id)
{
    // Ids must match exactly, including case: "NN1" does not find "nn1".
    for (const Engine& engine : engines())
        if (engine.id() == id)
            return &engine;
    return nullptr;
}

const Engine& generator()
{
    // Dereferenced without a check, which relies on build() holding an engine with this id.
    // Renaming or removing nn3 there means changing this line too.
    return *find(QStringLiteral("nn3"));
}

} // namespace server::EngineCatalogue
