#include "platform/xml_text.h"

#include <cctype>

namespace {

constexpr unsigned char ESCAPE_RUN = 0x01;

// The characters of one escape run as character references; p is past the
// opening byte, the result past the closing one (or at the end).
const char* append_escape_run(std::string* out, const char* p)
{
    std::string digits;
    for (; *p && static_cast<unsigned char>(*p) != ESCAPE_RUN; ++p) {
        if (std::isxdigit(static_cast<unsigned char>(*p))) {
            digits += *p;
            if (digits.size() == 4) {
                // A zero or a surrogate half is no XML character.
                const unsigned long code = std::stoul(digits, nullptr, 16);
                if (code >= 0x20 && (code < 0xD800 || code > 0xDFFF))
                    *out += "&#x" + digits + ";";
                digits.clear();
            }
        } else {
            digits.clear();
        }
    }
    return *p ? p + 1 : p;
}

}  // namespace

void append_xml_text(std::string* out, const char* text)
{
    if (!text)
        return;
    for (const char* p = text; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ESCAPE_RUN) {
            p = append_escape_run(out, p + 1);
            continue;
        }
        ++p;
        switch (c) {
        case '&': *out += "&amp;"; break;
        case '<': *out += "&lt;"; break;
        case '>': *out += "&gt;"; break;
        case '"': *out += "&quot;"; break;
        case '\'': *out += "&apos;"; break;
        default:
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                *out += static_cast<char>(c);
        }
    }
}

std::string xml_text(const char* text)
{
    std::string out;
    append_xml_text(&out, text);
    return out;
}
