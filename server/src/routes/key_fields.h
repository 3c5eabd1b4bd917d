#pragma once

#include <vector>

namespace server {

class JsonFields;

// A key as a request names it ("numbers", "stars"), under the game's rules.
namespace KeyFields {

struct Key {
    std::vector<int> numbers; // ascending
    std::vector<int> stars;   // ascending
};

// 5 to 11 distinct numbers from 1 to 50, and from 2 distinct stars from 1 to
// 12 up to what the multiple-bet table allows for that many numbers (the rule
// the application applies when it offers a bet); 422 otherwise.
Key read(const JsonFields& body);

} // namespace KeyFields

} // namespace server
