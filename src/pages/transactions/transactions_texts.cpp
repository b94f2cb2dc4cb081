#include "pages/transactions/transactions_texts.h"

#include <cstring>

#include "ui/wm/style_set.h"

namespace {

char shown_char(char c)
{
    return c == '\n' || c == '\r' ? ' ' : c;
}

// The ":" ending the shown name of the link mark opening at the "<", read
// as the text widget reads it (a ":", then a "#", then a ">"); null when
// the "<" opens none and is a character of the text (a club named
// "Brindle <North>"). A ":" before a blank ends a sentence's words, never
// a name: "<One>: the <A:team#1>" opens its mark only at the second "<".
const char* mark_name_end(const char* open)
{
    const char* colon = std::strchr(open + 1, ':');
    if (!colon || colon[1] == '\0' || colon[1] == ' ')
        return nullptr;
    const char* hash = std::strchr(colon + 1, '#');
    return hash && std::strchr(hash + 1, '>') ? colon : nullptr;
}

}  // namespace

std::string strip_link_marks(const char* text)
{
    std::string out;
    if (!text)
        return out;
    bool in_target = false;
    for (const char* c = text; *c; ++c) {
        if (in_target) {
            if (*c == '>')
                in_target = false;
            continue;
        }
        if (*c == ':' && c[1] != '\0' && c[1] != ' ') {
            in_target = true;
            continue;
        }
        if (*c == '<') {
            // The mark's bracket goes; its shown name stays whole, brackets
            // of the name and all, and its target goes after it.
            if (const char* name_end = mark_name_end(c)) {
                for (const char* n = c + 1; n < name_end; ++n)
                    out += shown_char(*n);
                c = name_end;
                in_target = true;
                continue;
            }
        }
        out += shown_char(*c);
    }
    return out;
}

std::string fit_with_ellipsis(std::string text, int32_t width, const std::function<int32_t(const std::string&)>& measure)
{
    if (measure(text) <= width)
        return text;
    text += "...";
    std::size_t kept = text.size() - 3;
    while (kept > 0 && measure(text) > width) {
        const std::size_t cut = kept >= 2 ? 2 : kept;
        text.erase(kept - cut, cut);
        kept -= cut;
    }
    return text;
}

std::string make_one_line_preview(const char* text, const WM_STYLE_SET* style, int32_t width)
{
    std::string line = strip_link_marks(text);
    if (!style)
        return line;
    return fit_with_ellipsis(std::move(line), width, [style](const std::string& shown) {
        int32_t w = 0;
        int32_t h = 0;
        style->measure_text(shown.c_str(), &w, &h);
        return w;
    });
}

std::string offseason_center_intro(bool filing_ahead, const char* filing_date)
{
    if (!filing_ahead)
        return "Here is the list of the top 25 current free agents, sorted by rumored contract demand.";
    if (!filing_date || !*filing_date)
        return "";
    return std::string("Eligible players will file for free agency on ") + filing_date +
           ". Until then, here is the list of the best potential free agents.";
}
