#include "engines/engine_catalogue.h"

#include <vector>

namespace server::EngineCatalogue {

namespace {

// Used both as the sampler's argument and in the Portuguese feature texts of nn3 and ens1, so the
// number players read follows the number of keys drawn.
constexpr int kCandidates = 16;

std::vector<Engine> build()
{
    std::vector<Engine> engines;
    engines.emplace_back(
        Engine::Description{QStringLiteral("nn1"),
                            serviceText("engine_name_nn1"),
                            QStringLiteral("📈"),
                            serviceText("engine_type_nn1"),
                            serviceText("engine_framework"),
                            {serviceText("engine_feature_frequency_window"), serviceText("engine_feature_smoothing"),
                             serviceText("engine_feature_weighted_draw")},
                            serviceText("engine_summary_nn1"),
                            true},
        Engine::Weighting::Frequency, 1);
    engines.emplace_back(
        Engine::Description{QStringLiteral("nn4"),
                            serviceText("engine_name_nn4"),
                            QStringLiteral("⏳"),
                            serviceText("engine_type_nn4"),
                            serviceText("engine_framework"),
                            {serviceText("engine_feature_gap_count"), serviceText("engine_feature_gap_weight"),
                             serviceText("engine_feature_star_eras")},
                            serviceText("engine_summary_nn4"),
                            true},
        Engine::Weighting::Gap, 1);
    engines.emplace_back(Engine::Description{QStringLiteral("nn3"),
                                             serviceText("engine_name_nn3"),
                                             QStringLiteral("⚡"),
                                             serviceText("engine_type_nn3"),
                                             serviceText("engine_framework"),
                                             {serviceText("engine_feature_random_candidates", kCandidates),
                                              serviceText("engine_feature_popularity_model"),
                                              serviceText("engine_feature_least_played")},
                                             serviceText("engine_summary_nn3"),
                                             true},
                         Engine::Weighting::Exclusivity, kCandidates);
    engines.emplace_back(Engine::Description{QStringLiteral("ens1"),
                                             serviceText("engine_name_ens1"),
                                             QStringLiteral("🔄"),
                                             serviceText("engine_type_ens1"),
                                             serviceText("engine_framework"),
                                             {serviceText("engine_feature_mean_weights"),
                                              serviceText("engine_feature_candidates", kCandidates),
                                              serviceText("engine_feature_least_played")},
                                             serviceText("engine_summary_ens1"),
                                             true},
                         Engine::Weighting::Ensemble, kCandidates);
    engines.emplace_back(Engine::Description{QStringLiteral("baseline"),
                                             serviceText("engine_name_baseline"),
                                             QStringLiteral("🎲"),
                                             serviceText("engine_type_baseline"),
                                             serviceText("engine_framework"),
                                             {serviceText("engine_feature_equal_chance")},
                                             serviceText("engine_summary_baseline"),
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
