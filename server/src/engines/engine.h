#pragma once

#include "domain/draw.h"
#include "engines/ball_weights.h"
#include "http/service_texts.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace server {

class PastCombinations;
class RandomSource;

// What an engine may know when it predicts a draw.
struct PredictionInput {
    std::span<const Draw> history; // the draws before the predicted one, oldest first
    QDate target;                  // the predicted draw's date (it fixes the star range)
    const PastCombinations& past;  // asked only about the draws of `history`
};

struct Pick {
    std::vector<int> numbers; // ascending
    std::vector<int> stars;   // ascending
};

// A statistical key generator: it weighs the balls by one rule, draws
// `candidates` keys with those weights (without replacement within a key)
// and keeps the one the popularity model finds least played.
class Engine {
public:
    enum class Weighting { Uniform, Frequency, Gap, Ensemble, Exclusivity };

    // The texts are written in the language of each answer.
    struct Description {
        QString id;
        ServiceText name;
        QString icon;
        ServiceText type;
        ServiceText framework;
        std::vector<ServiceText> features;
        ServiceText summary;  // one sentence
        bool offered = false; // offered to players in the engine selector
    };

    Engine(Description description, Weighting weighting, int candidates);

    const Description& description() const { return _description; }
    const QString& id() const { return _description.id; }
    Weighting weighting() const { return _weighting; }
    int candidates() const { return _candidates; }

    // The weights this engine samples with for the input's draw.
    BallWeights weights(const PredictionInput& input) const;
    // numbersCount 5..11, starsCount 2..the star range of the target draw.
    Pick predict(const PredictionInput& input, int numbersCount, int starsCount, RandomSource& random) const;

private:
    Description _description;
    Weighting _weighting;
    int _candidates;
};

} // namespace server
