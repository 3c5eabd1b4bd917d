/*
 * Splits a request target into decoded parts and looks up headers and parameters. The lookups
 * return pointers into the request's own vectors, valid until those change, and the first match
 * wins when a name is repeated.
 */
#include "http/http_request.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower() is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie within the text, so a trailing "%4" is copied as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%C3" gives 12 * 16 + 3 = 195, one raw byte; UTF-8 sequences are put together
                // byte by byte.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

const std::string* HttpRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name))
            return &value;
    return nullptr;
}

const std::string* HttpRequest::queryValue(std::string_view name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return &value;
    return nullptr;
}

void HttpRequest::setTarget(std::string_view target)
{
    const std::size_t mark = target.find('?');
    // Without a "?" mark is npos and substr() takes the whole target. A "+" in a path stays a
    // plus.
    path = percentDecode(target.substr(0, mark), false);
    query.clear();
    if (mark == std::string_view::npos)
        return;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view part = rest.substr(0, amp);
        if (!part.empty()) {
            const std::size_t equals = part.find('=');
            // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its
            // value. "a=b=c" gives a with "b=c", and "a" alone gives an empty value.
            query.emplace_back(percentDecode(part.substr(0, equals), true),
                               equals == std::string_view::npos ? std::string()
                                                                : percentDecode(part.substr(equals + 1), true));
        }
        if (amp == std::string_view::npos)
            break;
        rest.remove_prefix(amp + 1);
    }
}

} // namespace server
