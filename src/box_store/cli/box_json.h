#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <stdexcept>
#include <string>
#include <string_view>

// JSON for the quintara-box tool, keeping the order of object members.
namespace BoxJson {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON text to a box value: null → null, true/false → boolean, an integer
// literal → integer (refused beyond ±2^53, the integers a JSON number holds
// exactly), other numbers → real, string → text (a lone UTF-16 surrogate
// escape is refused), object → map with text keys in the given order; an
// array of only integers (or an empty one, as the program writes empty key
// lists) → list of integers, of only numbers → list of reals, of only booleans
// → list of booleans, of only strings → list of texts, any other array (mixed,
// nested, holding a null) → list of any values. Throws ParseError.
BoxValue parse(std::string_view text);

// A value as JSON. Types JSON lacks are tagged objects: {"$bytes": base64},
// {"$localDateTime": ms}, {"$dateTime": ms, "utc": bool}, {"$bigInt": digits},
// {"$real": "NaN" | "Infinity" | "-Infinity"}, and maps with keys other than
// texts {"$map": [[key, value], ...]}.
std::string render(const BoxValue& value);
std::string render(const BoxKey& key);
std::string quote(std::string_view text);

} // namespace BoxJson
