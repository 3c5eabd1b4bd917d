/*
 * Reads the explanation of a key from JSON and finds one ball in it. KeyExplanation::fromJson()
 * passes each list item to BallExplanation::fromJson() with its path and whether it came from the
 * star list.
 */
#include "models/key_explanation.h"

BallExplanation BallExplanation::fromJson(const QJsonValue& value, const QString& path, bool star)
{
    const RecordReader reader = RecordReader::of(value, path);
    BallExplanation ball;
    // Balls are looked up by number, so a missing one is reported before the value is read.
    if (!reader.optionalInteger("number")) {
        reader.fail("number", "a ball");
    }
    ball.number = reader.integer("number");
    ball.isStar = reader.flag("is_star", star);
    ball.confidence = reader.optionalReal("confidence");
    ball.frequency = reader.anyAsText("frequency");
    ball.expectedFrequency = reader.optionalReal("expected_frequency");
    // An absent gap stays unset, because 0 would mean the latest draw.
    if (reader.has("gap")) {
        ball.gap = reader.integer("gap");
    }
    ball.lastSeen = reader.date("last_seen");
    ball.reasons = reader.texts("reasons");
    return ball;
}

// The pointer refers into this object's own lists and lasts only as long as they are unchanged.
// With duplicates the first item wins.
const BallExplanation* KeyExplanation::find(int ball, bool star) const
{
    for (const BallExplanation& item : star ? stars : numbers) {
        if (item.number == ball) {
            return &item;
        }
    }
    return nullptr;
}

KeyExplanation KeyExplanation::fromJson(const QJsonValue& value, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, {});
    KeyExplanation explanation;
    explanation.engineId = reader.text("engine_id");
    explanation.numbers =
        reader.list<BallExplanation>("numbers", skips, [](const QJsonValue& item, const QString& path) {
            return BallExplanation::fromJson(item, path, false);
        });
    explanation.stars = reader.list<BallExplanation>("stars", skips, [](const QJsonValue& item, const QString& path) {
        return BallExplanation::fromJson(item, path, true);
    });
    return explanation;
}
