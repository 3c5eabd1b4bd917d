/*
 * Converts between JSON text and box values. Parsing is recursive descent over one shared
 * position: each routine starts at its first character and leaves the position just after what it
 * read, and any error throws with the current offset. Arrays are then narrowed to the typed list
 * that fits their elements. Rendering is the reverse, but types that JSON lacks are written as
 * objects with a "$" member, and parsing reads those back as ordinary maps.
 */
#include "box_store/cli/box_json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace BoxJson {
namespace {

using Type = BoxValue::Type;

// Holds a view, so the text must outlive the parser. The position never exceeds the text's size,
// which the substr() call and the subtraction in hex4() rely on.
class Parser {
public:
    explicit Parser(std::string_view text)
        : _text(text)
    {
    }

    BoxValue document()
    {
        BoxValue value = this->value(0);
        skipSpace();
        // A prefix that parses is not enough: "1 2" fails here at offset 2.
        if (_pos != _text.size()) {
            fail("unexpected text after the value");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ParseError("JSON: " + what + " at offset " + std::to_string(_pos));
    }

    void skipSpace()
    {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r')) {
            ++_pos;
        }
    }

    bool consume(std::string_view word)
    {
        // Matches a bare prefix without checking what follows. For "nullx" the null is accepted
        // and the "x" is left for the caller, which rejects it.
        if (_text.substr(_pos, word.size()) == word) {
            _pos += word.size();
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        skipSpace();
        if (_pos >= _text.size() || _text[_pos] != c) {
            fail(std::string("expected '") + c + "'");
        }
        ++_pos;
    }

    BoxValue value(int depth)
    {
        // Bounds the recursion so deeply nested input ends in an error instead of exhausting the
        // stack. The outermost value has depth 0, so 201 nested brackets are accepted and one more
        // fails.
        if (depth > 200) {
            fail("nesting too deep");
        }
        skipSpace();
        if (_pos >= _text.size()) {
            fail("unexpected end");
        }
        const char c = _text[_pos];
        if (c == '{') {
            return object(depth);
        }
        if (c == '[') {
            return array(depth);
        }
        if (c == '"') {
            return BoxValue(string());
        }
        if (consume("null")) {
            return {};
        }
        if (consume("true")) {
            return BoxValue(true);
        }
        if (consume("false")) {
            return BoxValue(false);
        }
        // Everything not recognised above ends up here, so number() also reports characters that
        // cannot start a value.
        return number();
    }

    BoxValue object(int depth)
    {
        // value() has already seen the opening brace; this steps over it.
        ++_pos;
        BoxValue map{BoxValue::Map{}};
        skipSpace();
        if (_pos < _text.size() && _text[_pos] == '}') {
            ++_pos;
            return map;
        }
        for (;;) {
            skipSpace();
            if (_pos >= _text.size() || _text[_pos] != '"') {
                fail("expected a member name");
            }
            std::string name = string();
            expect(':');
            // A repeated name replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2. Each insertion searches the entries so far, so large objects
            // take quadratic time.
            map.set(name, value(depth + 1));
            skipSpace();
            if (_pos < _text.size() && _text[_pos] == ',') {
                ++_pos;
                // The next round demands a member name, so a trailing comma as in {"a":1,} is an
                // error.
                continue;
            }
            expect('}');
            return map;
        }
    }

    BoxValue array(int depth)
    {
        ++_pos;
        BoxValue::List elements;
        skipSpace();
        if (_pos < _text.size() && _text[_pos] == ']') {
            ++_pos;
            // Any empty array becomes an integer list, whatever its surroundings, so an empty text
            // or generic list does not keep its type through rendering and parsing. It also means
            // typedList() never gets an empty list, for which every test would hold.
            return BoxValue(BoxValue::IntList{}); // as the program writes its empty "numbers" and "stars"
        }
        for (;;) {
            elements.push_back(value(depth + 1));
            skipSpace();
            if (_pos < _text.size() && _text[_pos] == ',') {
                // After a comma another value is required: in [1,] the bracket reaches number()
                // and fails.
                ++_pos;
                continue;
            }
            expect(']');
            return typedList(std::move(elements));
        }
    }

    // Picks the narrowest list type that holds all elements. The order matters, as the integer
    // test must come before the one that also admits reals. [1,2] becomes an integer list, [1,2.5]
    // the real list 1.0, 2.5, and [1,null] or [1,true] stays a generic list. Nested arrays and
    // objects also keep the list generic.
    static BoxValue typedList(BoxValue::List elements)
    {
        const auto all = [&elements](auto predicate) {
            return std::all_of(elements.begin(), elements.end(), predicate);
        };
        if (all([](const BoxValue& v) { return v.type() == Type::Integer; })) {
            BoxValue::IntList list;
            for (const BoxValue& v : elements) {
                list.push_back(v.asInt());
            }
            return BoxValue(std::move(list));
        }
        if (all([](const BoxValue& v) { return v.type() == Type::Integer || v.type() == Type::Real; })) {
            BoxValue::RealList list;
            for (const BoxValue& v : elements) {
                // The conversion is exact, since number() refuses integers beyond 2^53 in
                // magnitude.
                list.push_back(v.type() == Type::Integer ? static_cast<double>(v.asInt()) : v.asReal());
            }
            return BoxValue(std::move(list));
        }
        if (all([](const BoxValue& v) { return v.type() == Type::Bool; })) {
            BoxValue::BoolList list;
            for (const BoxValue& v : elements) {
                list.push_back(v.asBool());
            }
            return BoxValue(std::move(list));
        }
        if (all([](const BoxValue& v) { return v.type() == Type::Text; })) {
            BoxValue::TextList list;
            for (const BoxValue& v : elements) {
                list.push_back(v.asText());
            }
            return BoxValue(std::move(list));
        }
        return BoxValue(std::move(elements));
    }

    // Scans the extent of the number first and notes whether it has a fraction or exponent; that
    // alone decides between integer and real, so 1 is an integer while 1.0 and 1e0 are reals. The
    // scanned range is then converted as a whole.
    BoxValue number()
    {
        const std::size_t start = _pos;
        if (_pos < _text.size() && _text[_pos] == '-') {
            ++_pos;
        }
        const std::size_t digits = _pos;
        while (_pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos])) != 0) {
            ++_pos;
        }
        // No digit was found, either after a minus sign or because the text is no number at all.
        if (_pos == digits) {
            fail("unexpected character");
        }
        bool integral = true;
        if (_pos < _text.size() && _text[_pos] == '.') {
            integral = false;
            ++_pos;
            while (_pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos])) != 0) {
                ++_pos;
            }
        }
        if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
            integral = false;
            ++_pos;
            if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) {
                ++_pos;
            }
            while (_pos < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_pos])) != 0) {
                ++_pos;
            }
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        if (integral) {
            // A JSON number holds integers exactly up to 2^53; a longer one would be
            // stored rounded, which is never what the person typing it meant.
            constexpr std::int64_t kExact = std::int64_t{1} << 53;
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(first, last, integer);
            // Covers values that overflow 64 bits as well as those past the limit:
            // 9007199254740992 is accepted, 9007199254740993 is not.
            if (error != std::errc() || end != last || integer > kExact || integer < -kExact) {
                // Moves back so the reported offset is where the number starts, not where it ends.
                _pos = start;
                fail("integer " + std::string(first, last) +
                     " is beyond ±2^53 (JSON numbers hold integers exactly only up to 2^53)");
            }
            return BoxValue(integer);
        }
        double real = 0;
        const auto [end, error] = std::from_chars(first, last, real);
        // Catches what the scan lets through: "1e" has no exponent digits, so conversion stops
        // before the "e", and 1e999 is out of range for a double.
        if (error != std::errc() || end != last) {
            fail("bad number");
        }
        return BoxValue(real);
    }

    unsigned hex4()
    {
        // Checked before the pointers are formed, so the four characters read below lie within the
        // text.
        if (_text.size() - _pos < 4) {
            fail("short \\u escape");
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(_text.data() + _pos, _text.data() + _pos + 4, value, 16);
        // Conversion stops at the first character that is not a hex digit, so "12G4" succeeds with
        // 0x12 but ends early; comparing the end rejects it.
        if (error != std::errc() || end != _text.data() + _pos + 4) {
            fail("bad \\u escape");
        }
        _pos += 4;
        return value;
    }

    static std::string hexText(unsigned code)
    {
        char buffer[8];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, code, 16);
        return std::string(buffer, error == std::errc() ? end : buffer);
    }

    // Encodes one code point as one to four bytes: the lead byte carries the length and the top
    // bits, each following byte six more bits. For 0x20AC the three-byte form gives 0xE2, 0x82,
    // 0xAC. The caller must have ruled out surrogates.
    static void appendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string string()
    {
        // Steps over the opening quote, which the callers have checked.
        ++_pos;
        std::string out;
        for (;;) {
            if (_pos >= _text.size()) {
                fail("unterminated string");
            }
            const char c = _text[_pos++];
            if (c == '"') {
                return out;
            }
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative and count as control characters. They are copied through without
            // validation.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("control character in string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_pos >= _text.size()) {
                fail("unterminated string");
            }
            const char escape = _text[_pos++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = hex4();
                // UTF-16 surrogates come in pairs; one alone names no character and has no UTF-8 form.
                if (code >= 0xDC00 && code < 0xE000) {
                    fail("lone UTF-16 surrogate \\u" + hexText(code) + " (a low surrogate without a high one)");
                }
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!consume("\\u")) {
                        fail("lone UTF-16 surrogate \\u" + hexText(code) + " (a high surrogate without a low one)");
                    }
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low >= 0xE000) {
                        fail("bad surrogate pair");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

std::string renderReal(double value)
{
    // JSON has no literal for NaN or the infinities, so they are written as an object naming the
    // value.
    if (std::isnan(value)) {
        return R"({"$real":"NaN"})";
    }
    if (std::isinf(value)) {
        return value > 0 ? R"({"$real":"Infinity"})" : R"({"$real":"-Infinity"})";
    }
    char buffer[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, independent of the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Keep reals recognisable as reals when read back.
    if (text.find_first_of(".eE") == std::string::npos) {
        // 3.0 comes out of to_chars as "3", which parse() would take for an integer; "3.0" stays a
        // real. Text with an exponent, such as "1e+22", needs no suffix.
        text += ".0";
    }
    return text;
}

std::string base64(const BoxValue::Bytes& bytes)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Each three bytes form 24 bits, written as four characters of six bits. Adding to i rather
    // than subtracting from the size avoids wrapping below zero for short input.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (bytes[i] << 16U) | (bytes[i + 1] << 8U) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes may remain, padded with "=" to a full group of four: the bytes 0x4D 0x61
    // give "TWE=". With nothing left neither branch runs, so empty input gives an empty string.
    if (i + 1 == bytes.size()) {
        const unsigned n = bytes[i] << 16U;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned n = (bytes[i] << 16U) | (bytes[i + 1] << 8U);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

template <typename List, typename Render> std::string array(const List& list, Render render)
{
    std::string out = "[";
    for (const auto& element : list) {
        // More than the opening bracket means an element came before. This relies on render never
        // returning an empty string.
        if (out.size() > 1) {
            out += ',';
        }
        out += render(element);
    }
    return out + "]";
}

} // namespace

BoxValue parse(std::string_view text)
{
    return Parser(text).document();
}

std::string quote(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string render(const BoxKey& key)
{
    // The quotes keep the two key kinds apart: integer key 5 prints as 5, text key "5" as "5" in
    // quotes.
    return key.isInt() ? std::to_string(key.intValue()) : quote(key.text());
}

std::string render(const BoxValue& value)
{
    switch (value.type()) {
    case Type::Null:
        return "null";
    case Type::Integer:
        // Written in full even beyond 2^53, where parse() would refuse to read it back.
        return std::to_string(value.asInt());
    case Type::Real:
        return renderReal(value.asReal());
    case Type::Bool:
        return value.asBool() ? "true" : "false";
    case Type::Text:
        return quote(value.asText());
    case Type::Bytes:
        return R"({"$bytes":)" + quote(base64(value.asBytes())) + "}";
    case Type::IntList:
        return array(value.asIntList(), [](std::int64_t v) { return std::to_string(v); });
    case Type::RealList:
        return array(value.asRealList(), renderReal);
    case Type::BoolList:
        return array(value.asBoolList(), [](bool v) { return std::string(v ? "true" : "false"); });
    case Type::TextList:
        return array(value.asTextList(), [](const std::string& v) { return quote(v); });
    case Type::List:
        // The element types are not recorded, so a generic list holding only integers reads back
        // as an integer list.
        return array(value.asList(), [](const BoxValue& v) { return render(v); });
    case Type::Map: {
        const BoxValue::Map& map = value.asMap();
        // A JSON object can have only string names, so a single non-text key switches the whole
        // map to a list of pairs: key 1 with value "a" gives {"$map":[[1,"a"]]}. An empty map
        // passes the test and prints as {}.
        const bool textKeys =
            std::all_of(map.begin(), map.end(), [](const BoxMapEntry& e) { return e.key.type() == Type::Text; });
        if (!textKeys) {
            const auto pair = [](const BoxMapEntry& e) {
                std::string text = "[";
                text += render(e.key);
                text += ',';
                text += render(e.value);
                text += ']';
                return text;
            };
            return R"({"$map":)" + array(map, pair) + "}";
        }
        std::string out = "{";
        // Entries keep their stored order, and repeated text keys are all written.
        for (const BoxMapEntry& entry : map) {
            if (out.size() > 1) {
                out += ',';
            }
            out += quote(entry.key.asText()) + ":" + render(entry.value);
        }
        return out + "}";
    }
    case Type::LocalDateTime:
        return R"({"$localDateTime":)" + renderReal(value.dateTimeMs()) + "}";
    case Type::BigInt:
        return R"({"$bigInt":)" + quote(value.bigIntText()) + "}";
    case Type::DateTime:
        return R"({"$dateTime":)" + renderReal(value.dateTimeMs()) + R"(,"utc":)" + (value.isUtc() ? "true" : "false") +
               "}";
    }
    // Every listed type returns above; this only gives the function a result for a value outside
    // the enumeration.
    return "null";
}

} // namespace BoxJson
