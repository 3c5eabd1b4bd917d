#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

// The key of a box entry: an unsigned 32-bit integer or a UTF-8 text of at most
// 255 bytes. Keys order all integers first (ascending), then all texts in
// ascending byte order.
class BoxKey {
public:
    BoxKey(std::uint32_t value)
        : _value(value)
    {
    }
    // Throws BoxStoreError for a negative value.
    BoxKey(int value);
    // Throws BoxStoreError for a text longer than 255 bytes.
    BoxKey(std::string text);
    BoxKey(const char* text)
        : BoxKey(std::string(text))
    {
    }

    bool isInt() const { return _value.index() == 0; }
    bool isText() const { return _value.index() == 1; }
    // Precondition: isInt().
    std::uint32_t intValue() const { return std::get<0>(_value); }
    // Precondition: isText().
    const std::string& text() const { return std::get<1>(_value); }

    // The integer in decimal, or the text itself.
    std::string toString() const;
    std::size_t hash() const;

    friend bool operator==(const BoxKey&, const BoxKey&) = default;
    friend bool operator<(const BoxKey& a, const BoxKey& b);
    friend bool operator>(const BoxKey& a, const BoxKey& b) { return b < a; }
    friend bool operator<=(const BoxKey& a, const BoxKey& b) { return !(b < a); }
    friend bool operator>=(const BoxKey& a, const BoxKey& b) { return !(a < b); }

private:
    std::variant<std::uint32_t, std::string> _value;
};

struct BoxKeyHash {
    std::size_t operator()(const BoxKey& key) const { return key.hash(); }
};
