#include "platform/link_markup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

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

enum class MARK_READ { NONE, BAD, GOOD };

struct MARK {
    const LINK_KIND* kind = nullptr;
    size_t name_end = 0;  // where the kind begins
    size_t id_at = 0;
    size_t close = 0;     // the closing '>'
};

// Whether a name holding both brackets keeps them in pairs: each '>' closes
// a '<' of the name ("Brindle <North>"). Text before a mark that holds a
// tag ("b>x</b> <Jo") has a '>' that closes nothing of it.
bool brackets_pair_up(std::string_view name)
{
    int32_t open = 0;
    for (char c : name) {
        if (c == '<')
            ++open;
        else if (c == '>' && --open < 0)
            return false;
    }
    return true;
}

// The link mark that opens at text[open] ('<'): "<" name kind digits ">",
// the kinds of link_kinds. Names come from league files and may hold '<'
// or '>' ("Q<uill", "A>B", "Brindle <North>"), so a mark is read back from
// its end: the first kind after the '<' ends the name, which never holds a
// kind nor a line break; a name holding both brackets holds them in pairs,
// so text before a mark that holds a tag ("<b>", "</b>") is no part of its
// name, and its '<' opens no mark. GOOD with a decimal id and its '>'; BAD
// when that kind is followed by another id, up to the next '>' (a text that
// imitates a mark); NONE otherwise.
MARK_READ read_mark(std::string_view text, size_t open, MARK* mark)
{
    for (size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\n' || text.compare(at, 4, "(nl)") == 0)
            return MARK_READ::NONE;
        if (text[at] != ':')
            continue;
        for (const LINK_KIND& kind : link_kinds) {
            const size_t length = std::strlen(kind.mark);
            if (text.compare(at, length, kind.mark) != 0)
                continue;
            const std::string_view name = text.substr(open + 1, at - open - 1);
            if (name.find('<') != std::string_view::npos && name.find('>') != std::string_view::npos &&
                !brackets_pair_up(name))
                return MARK_READ::NONE;
            mark->kind = &kind;
            mark->name_end = at;
            mark->id_at = at + length;
            const size_t close = text.find('>', mark->id_at);
            if (close == std::string::npos)
                return MARK_READ::NONE;
            mark->close = close;
            const std::string id(text.substr(mark->id_at, close - mark->id_at));
            return is_decimal_id(id) ? MARK_READ::GOOD : MARK_READ::BAD;
        }
    }
    return MARK_READ::NONE;
}

// The length of a mark the game writes at the text's start, 0 when none
// opens there.
size_t link_mark_length(const char* text)
{
    if (text[0] != '<')
        return 0;
    MARK mark;
    return read_mark(text, 0, &mark) == MARK_READ::GOOD ? mark.close + 1 : 0;
}

}  // namespace

void convert_link_marks_to_html(KELM_STRING* kelm_text)
{
    if (!kelm_text)
        return;
    // One pass from the start: each '<' opens the mark that ends at the
    // first kind after it, so a name holding '<' or '>' stays one link.
    const std::string text = kelm_text->c_str();
    std::string html;
    html.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '<') {
            const size_t next = std::min(text.find('<', at), text.size());
            html.append(text, at, next - at);
            at = next;
            continue;
        }
        MARK mark;
        switch (read_mark(text, at, &mark)) {
        case MARK_READ::GOOD: {
            const std::string name = escape_name(text.substr(at + 1, mark.name_end - at - 1));
            const std::string id = text.substr(mark.id_at, mark.close - mark.id_at);
            html += mark.kind->page_path ? anchor_start(mark.kind->page_path) + id + anchor_middle + name + "</a>"
                                         : name;
            at = mark.close + 1;
            break;
        }
        case MARK_READ::BAD:
            // Not a mark the game wrote: shown as the text it is.
            html += escape_name(text.substr(at, mark.close - at + 1));
            at = mark.close + 1;
            break;
        case MARK_READ::NONE:
            html += '<';
            ++at;
            break;
        }
    }
    replace_all(html, "\n", "<br>");
    replace_all(html, "(nl)", "<br>");
    kelm_text->set(html.c_str());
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
        // A mark the game wrote keeps its whole name, brackets and all.
        if (MARK mark; read_mark(text, open, &mark) == MARK_READ::GOOD) {
            text.erase(mark.name_end, mark.close + 1 - mark.name_end);
            text.erase(open, 1);
            open = mark.name_end - 1;
            continue;
        }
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
