#include "platform/link_markup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kelm_string.h"
#include "platform/label_texts.h"

namespace {

struct LINK_KIND {
    const char* mark;       // ":player#"
    const char* page_path;  // null: shown as the plain name
};

const LINK_KIND link_kinds[] = {
    {":player#", "../players/player_"},
    {":team#", "../teams/team_"},
    {":coach#", "../coaches/coach_"},
    {":manager#", nullptr},
    {":help#", "../../../../../help/help_"},
};

const char anchor_middle[] = ".html\">";

// Names come from league files, and the pages go up to league websites: a
// name must stay text inside the anchor.
std::string escape_name(const std::string& name)
{
    std::string escaped;
    escaped.reserve(name.size());
    for (char c : name) {
        switch (c) {
        case '"': escaped += "&quot;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

bool is_decimal_id(const std::string& id)
{
    return !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string::npos;
}

std::string anchor_start(const char* page_path)
{
    return std::string("<a href=\"") + page_path;
}

void replace_all(std::string& text, const char* find, const char* replacement)
{
    size_t find_length = strlen(find), replacement_length = strlen(replacement);
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement_length))
        text.replace(at, find_length, replacement);
}

// Three results per function, reused in turn.
struct RING {
    KELM_STRING results[3];
    int next = 0;

    const char* hold(const std::string& text)
    {
        KELM_STRING& slot = results[next];
        next = (next + 1) % 3;
        slot.set(text.c_str());
        return slot.c_str();
    }
};

std::string option_list(int32_t first, int32_t last, int32_t selected, const char* (*label)(int32_t))
{
    std::string html;
    char option[160];
    for (int32_t number = first; number <= last; ++number) {
        // "Runner on 1st & 2nd": a label is text of the page.
        KELM_STRING text(label(number));
        text.escape_html();
        snprintf(option, sizeof(option), "<option value=\"%hd\"%s>%s</option>", static_cast<short>(number),
                 number == selected ? " selected=\"1\"" : "", text.c_str());
        html += option;
    }
    return html;
}

// A link mark the game writes: "<" name ":player#" digits ">" (or team,
// coach, manager).
size_t link_mark_length(const char* text)
{
    if (text[0] != '<')
        return 0;
    const char* close = std::strchr(text + 1, '>');
    if (!close)
        return 0;
    const std::string inside(text + 1, close);
    if (inside.find('<') != std::string::npos)
        return 0;
    for (const char* kind : {":player#", ":team#", ":coach#", ":manager#"}) {
        const size_t at = inside.find(kind);
        if (at == std::string::npos)
            continue;
        const std::string id = inside.substr(at + std::strlen(kind));
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos)
            return size_t(close - text) + 1;
    }
    return 0;
}

}  // namespace

void convert_link_marks_to_html(KELM_STRING* kelm_text)
{
    if (!kelm_text)
        return;
    std::string text = kelm_text->c_str();
    replace_all(text, "\n", "<br>");
    replace_all(text, "(nl)", "<br>");
    for (const LINK_KIND& kind : link_kinds) {
        size_t mark_length = strlen(kind.mark);
        size_t scan = 0;
        for (;;) {
            size_t mark = text.find(kind.mark, scan);
            if (mark == std::string::npos)
                break;
            size_t open = mark == 0 ? std::string::npos : text.rfind('<', mark - 1);
            if (open == std::string::npos)
                break;
            size_t close = text.find('>', mark + mark_length);
            if (close == std::string::npos) {
                scan = mark + mark_length;
                continue;
            }
            std::string name = escape_name(text.substr(open + 1, mark - open - 1));
            std::string id = text.substr(mark + mark_length, close - mark - mark_length);
            if (!is_decimal_id(id)) {
                // Not a mark the game wrote: shown as the text it is.
                std::string shown = escape_name(text.substr(open, close - open + 1));
                text.replace(open, close - open + 1, shown);
                scan = open + shown.size();
                continue;
            }
            std::string replacement =
                kind.page_path ? anchor_start(kind.page_path) + id + anchor_middle + name + "</a>" : name;
            text.replace(open, close - open + 1, replacement);
            scan = open;
        }
    }
    kelm_text->set(text.c_str());
}

void convert_html_links_to_marks(KELM_STRING* kelm_text)
{
    if (!kelm_text)
        return;
    std::string text = kelm_text->c_str();
    for (const LINK_KIND& kind : link_kinds) {
        // Managers have no anchors of their own.
        if (!kind.page_path)
            continue;
        std::string start_text = anchor_start(kind.page_path);
        size_t scan = 0;
        for (;;) {
            size_t start = text.find(start_text, scan);
            if (start == std::string::npos)
                break;
            size_t id_at = start + start_text.size();
            size_t middle = text.find(anchor_middle, id_at);
            if (middle == std::string::npos)
                break;
            size_t name_at = middle + strlen(anchor_middle);
            size_t end = text.find("</a>", name_at);
            if (end == std::string::npos) {
                scan = middle;
                continue;
            }
            std::string mark = "<" + text.substr(name_at, end - name_at) + kind.mark +
                               text.substr(id_at, middle - id_at) + ">";
            text.replace(start, end + 4 - start, mark);
            scan = start + mark.size();
        }
    }
    kelm_text->set(text.c_str());
}

void remove_link_marks(KELM_STRING* kelm_text)
{
    if (!kelm_text)
        return;
    std::string text = kelm_text->c_str();
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        text.erase(open, 1);
        size_t colon = text.find(':', open);
        if (colon == std::string::npos)
            continue;
        size_t close = text.find('>', colon);
        if (close == std::string::npos)
            continue;
        text.erase(colon, close - colon + 1);
    }
    kelm_text->set(text.c_str());
}

const char* stats_set_name(int32_t set)
{
    static RING ring;
    static const char* const names[] = {"Basic", "Expanded", "Expanded 2", "Opponent"};
    return ring.hold(set >= 0 && set <= 3 ? names[set] : "#ERROR - No text found for set!");
}

const char* stats_set_options_html(int32_t selected, bool short_list)
{
    static RING ring;
    return ring.hold(option_list(0, short_list ? 1 : 3, selected, stats_set_name));
}

const char* split_options_html(int32_t selected, bool long_list)
{
    static RING ring;
    return ring.hold(option_list(1, long_list ? 74 : 32, selected,
                                 [](int32_t split) { return split_name_text(static_cast<uint8_t>(split)); }));
}

namespace {

const char* escape_into(RING& ring, const char* text)
{
    if (!text || !text[0])
        return ring.hold("");
    KELM_STRING escaped(text);
    escaped.escape_html();
    return ring.hold(escaped.c_str());
}

}  // namespace

const char* escape_html_text(const char* text)
{
    static RING ring;
    return escape_into(ring, text);
}

const char* escape_html_text_2(const char* text)
{
    static RING ring;
    return escape_into(ring, text);
}

const char* encode_url_blanks(const char* text)
{
    static RING ring;
    std::string encoded = text ? text : "";
    replace_all(encoded, " ", "%20");
    return ring.hold(encoded);
}

const char* csv_safe_text(const char* text)
{
    static RING ring;
    std::string safe = text ? text : "";
    for (char& c : safe) {
        if (c == '"')
            c = '\'';
        else if (c == ',')
            c = ' ';
    }
    return ring.hold(safe);
}

std::string escape_html_keeping_link_marks(const char* text, bool keep_marks)
{
    std::string out;
    for (const char* p = text; *p;) {
        const size_t mark = keep_marks ? link_mark_length(p) : 0;
        if (mark) {
            out.append(p, mark);
            p += mark;
            continue;
        }
        const char one[2] = {*p, 0};
        KELM_STRING escaped(one);
        escaped.escape_html();
        out += escaped.c_str();
        ++p;
    }
    return out;
}
