#pragma once

// How many balls a draw takes out of how many: 5 of 50 numbers, 2 of 9, 11 or
// 12 stars (the game in force on the draw's date decides).
struct BallPool {
    int size = 50;
    int picked = 5;

    static constexpr BallPool numbers() { return {50, 5}; }
    static constexpr BallPool stars(int maxStar) { return {maxStar, 2}; }
    // Draws between two appearances of one ball on average: 10 for a number,
    // 6 for a star out of 12, 5.5 out of 11, 4.5 out of 9.
    double meanInterval() const { return static_cast<double>(size) / picked; }
};

// A ball's mark by the draws since it last came out (its gap), relative to
// how often a ball of its kind comes out on average. The marks describe the
// past only: every ball is as likely as any other in the next draw.
enum class BallTemperature { Hot, Normal, Cold };

namespace BallTemperatureRule {

// Hot: out within the last 3/10 of the mean interval (a number: gap 0-2, in
// the last 3 draws). Cold: not out for at least the mean interval (a number:
// gap 10 or more). Normal in between. A negative gap counts as 0.
BallTemperature classify(int gap, BallPool pool);
// Within cold, not out for at least one and a half mean intervals (a number: 15 or more).
bool isVeryCold(int gap, BallPool pool);

// The gaps where the marks change, for texts that state them: hot up to
// hotMaxGap, cold from coldMinGap, very cold from veryColdMinGap.
struct Bands {
    int hotMaxGap = 0;
    int coldMinGap = 0;
    int veryColdMinGap = 0;
};
Bands bands(BallPool pool);

} // namespace BallTemperatureRule
