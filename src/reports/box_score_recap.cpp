/*
 * Carries a recap between plain text and the HTML inside a game's box-score page, and turns stored
 * report lines into HTML. Writing fills the recap template, reads the whole page, swaps what lies
 * between the outer markers and renames a new file over the old one. Reading cuts out the subject
 * and the text by their own inner markers and undoes the escaping. Both directions share the path
 * and file helpers, and the entity table has to stay in step with what the escaping produces, or a
 * recap changes each time it is read and saved.
 */
#include "reports/box_score_recap.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "reports/player_page_links.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The markers must match the pages byte for byte. If the outer pair is not found, a write leaves
// the page alone and still returns true; if an inner pair is not found, that part reads as empty.
const char RECAP_START[] = "<!--RECAP_START-->";
const char RECAP_END[] = "<!--RECAP_END-->";
const char TEXT_START[] = "<!--RECAP_TEXT_START-->";
const char TEXT_END[] = "<!--RECAP_TEXT_END-->";
const char SUBJECT_START[] = "<!--RECAP_SUBJECT_START-->";
const char SUBJECT_END[] = "<!--RECAP_SUBJECT_END-->";

// A box score is a few tens of kilobytes; anything far larger is not one.
constexpr long PAGE_SIZE_MAX = 16L * 1024 * 1024;

// Empty without a current database or box-scores folder; read_file refuses an empty path, so both
// public functions then return false.
std::string page_path(int32_t game_id)
{
    const FOLDER* folder = current_database ? current_database->box_scores_folder : nullptr;
    if (!folder)
        return "";
    return folder->get_file_path(("game_box_" + std::to_string(game_id) + ".html").c_str());
}

// A file that does not open fails quietly, while one that opens but cannot be read whole is also
// logged. On every failure bytes is left empty.
bool read_file(const std::string& path, std::string* bytes)
{
    bytes->clear();
    if (path.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool read = std::fseek(file, 0, SEEK_END) == 0;
    const long size = read ? std::ftell(file) : -1;
    read = read && size >= 0 && size <= PAGE_SIZE_MAX && std::fseek(file, 0, SEEK_SET) == 0;
    if (read) {
        bytes->resize(size_t(size));
        // An empty file counts as read; a short read does not.
        read = size == 0 || std::fread(bytes->data(), 1, size_t(size), file) == size_t(size);
    }
    std::fclose(file);
    if (!read) {
        add_to_log_file("read_recap_from_box_score", ("could not read " + path).c_str(), true);
        bytes->clear();
    }
    return read;
}

// The page through a temporary file beside it, synced and renamed over it.
bool replace_file(const std::string& path, const std::string& bytes)
{
    // The temporary file sits in the page's own folder so that the rename stays within one file
    // system and replaces the page in a single step.
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The buffer must be flushed before fsync, which only sees what has reached the system. Each
    // call stands before "&& written" so that it runs even after an earlier failure; otherwise the
    // file could stay open.
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        add_to_log_file("write_recap_into_box_scores", ("could not write " + path).c_str(), true);
        return false;
    }
    // The rename is an entry in the folder, so the folder is synced too. The result is not used,
    // as the new page is already in place.
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        FOLDER::sync_path(path.substr(0, slash).c_str());
    return true;
}

// What lies between the markers, both searched in text; false when either
// is missing or they are out of order.
bool between(const std::string& text, const char* start, const char* end, std::string* inside)
{
    const size_t close = text.find(end);
    if (close == std::string::npos)
        return false;
    const size_t open = text.find(start);
    // The start marker has to end at or before the end marker. With a 23-byte marker at 100 and
    // the end at 130, the 7 bytes from 123 are returned; an end at 123 gives an empty string and
    // still true.
    if (open == std::string::npos || open + std::strlen(start) > close)
        return false;
    *inside = text.substr(open + std::strlen(start), close - open - std::strlen(start));
    return true;
}

// The search resumes after the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty, or the loop would not end.
void replace_all(std::string* text, const char* find, const char* with)
{
    const size_t length = std::strlen(find);
    for (size_t at = text->find(find); at != std::string::npos; at = text->find(find, at + std::strlen(with)))
        text->replace(at, length, with);
}

// Has to run before unescape: a "<" typed by the user is then still "&lt;" and survives, while
// real markup is dropped. An unclosed "<" drops everything after it.
std::string strip_tags(const std::string& text)
{
    std::string plain;
    bool in_tag = false;
    for (char c : text) {
        if (c == '<')
            in_tag = true;
        else if (c == '>')
            in_tag = false;
        else if (!in_tag)
            plain += c;
    }
    return plain;
}

// The entities the escaping setter writes, read back.
std::string unescape(std::string text)
{
    static const char* const entities[][2] = {{"&lt;", "<"},  {"&gt;", ">"},  {"&quot;", "\""},
                                              {"&#39;", "'"}, {"&#37;", "%"}, {"&#160;", "\xA0"}};
    for (const auto& entity : entities)
        replace_all(&text, entity[0], entity[1]);
    // The ampersand comes last. A typed "&lt;" is stored as "&amp;lt;" and has to return as
    // "&lt;"; decoded first, it would end up as "<".
    replace_all(&text, "&amp;", "&");
    return text;
}

}  // namespace

std::string box_score_recap_html(const char* text, bool convert_marks)
{
    KELM_STRING html(escape_html_keeping_link_marks(text ? text : "", convert_marks).c_str());
    if (convert_marks) {
        // Marks become anchors (their names escaped there); line feeds "<br>".
        convert_link_marks_to_html(&html);
    }
    std::string out = html.c_str();
    // Done after the escaping, which would otherwise turn the "<br>" itself into visible text.
    replace_all(&out, "\n", "<br>");
    // One break is removed at most: "a\n\n" becomes "a<br>". Without convert_marks the final break
    // stays, so the line feed is there when the recap is read back.
    if (convert_marks && out.size() >= 4 && out.compare(out.size() - 4, 4, "<br>") == 0)
        out.resize(out.size() - 4);
    return out;
}

namespace {

// The length of the report anchor at the text's start ("<a
// href=\"../players/player_12.html\">name</a>", teams and coaches alike,
// the name holding no tag), 0 for anything else; the name's place is given.
size_t report_anchor_length(const std::string& text, size_t at, size_t* name_start, size_t* name_end)
{
    static const char* const starts[] = {"<a href=\"../players/player_", "<a href=\"../teams/team_",
                                         "<a href=\"../coaches/coach_"};
    for (const char* start : starts) {
        const size_t length = std::strlen(start);
        if (text.compare(at, length, start) != 0)
            continue;
        size_t digits = at + length;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            ++digits;
        static const char middle[] = ".html\">";
        if (digits == at + length || text.compare(digits, std::strlen(middle), middle) != 0)
            return 0;
        *name_start = digits + std::strlen(middle);
        *name_end = text.find("</a>", *name_start);
        // The first "<" after the name must be the closing tag itself, so a name with markup in it
        // is refused and later escaped as text.
        if (*name_end == std::string::npos || text.find('<', *name_start) != *name_end)
            return 0;
        // For "<a href=\"../teams/team_3.html\">A & B</a>" at 0, the prefix takes 23 bytes, the
        // digit 1 and the middle 7, so the name runs from 31 to 36 and the length is 40.
        return *name_end + 4 - at;
    }
    return 0;
}

}  // namespace

std::string report_entry_html(const char* entry)
{
    // The anchors are kept as they are, their names escaped once whatever
    // they held; every other piece is escaped, its link marks made anchors.
    const std::string text = entry ? entry : "";
    std::string out;
    // Start of the text not yet written out. A "<" that opens no report anchor stays in this piece
    // and is escaped, or converted as a link mark, along with it.
    size_t piece = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        size_t name_start = 0, name_end = 0;
        const size_t length = report_anchor_length(text, at, &name_start, &name_end);
        if (!length)
            continue;
        out += box_score_recap_html(text.substr(piece, at - piece).c_str(), true);
        out += text.substr(at, name_start - at);
        // Decoding first makes "A & B" and "A &amp; B" come out alike, as "A &amp; B".
        out += escape_html_text(unescape(text.substr(name_start, name_end - name_start)).c_str());
        out += "</a>";
        piece = at + length;
        // The loop searches from at + 1, so this makes it resume exactly at piece and find an
        // anchor that follows directly.
        at = piece - 1;
    }
    out += box_score_recap_html(text.substr(piece).c_str(), true);
    // The line was written when it happened; a player it names may have no
    // page in the run that shows it now.
    return unlink_unwritten_player_pages(std::move(out));
}

bool read_recap_from_box_score(int32_t game_id, KELM_STRING* subject, KELM_STRING* text)
{
    if (subject)
        subject->set("");
    if (text)
        text->set("");
    std::string page;
    if (!read_file(page_path(game_id), &page))
        return false;
    // The subject is looked for only before the text's end marker.
    const size_t text_end = page.find(TEXT_END);
    std::string head = text_end == std::string::npos ? page : page.substr(0, text_end + std::strlen(TEXT_END));
    std::string found;
    if (text && between(head, TEXT_START, TEXT_END, &found)) {
        // Breaks are converted before the tags are stripped, or the words on either side of one
        // would run together.
        replace_all(&found, "<br>", "\n");
        text->set(unescape(strip_tags(found)).c_str());
    }
    if (text_end != std::string::npos)
        head = page.substr(0, text_end);
    if (subject && between(head, SUBJECT_START, SUBJECT_END, &found))
        subject->set(unescape(found).c_str());
    return true;
}

bool write_recap_into_box_scores(int32_t game_id, const KELM_STRING& subject, const KELM_STRING& text,
                                 bool with_links)
{
    TEMPLATES_ENGINE* recap = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_RECAP);
    if (!recap || !recap->is_loaded()) {
        error_msgbox("write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
        return false;
    }
    recap->set_text_token("SUBJECT", subject.c_str());
    // The recap is already HTML and goes in as it is, while the subject is plain text and uses the
    // setter that escapes.
    recap->set_token("RECAP", box_score_recap_html(text.c_str(), with_links).c_str());
    const std::string path = page_path(game_id);
    std::string page;
    if (!read_file(path, &page))
        return false;
    const size_t start = page.find(RECAP_START);
    const size_t end = page.find(RECAP_END);
    bool written = true;
    if (start != std::string::npos && end != std::string::npos && end >= start + std::strlen(RECAP_START)) {
        std::string rebuilt = page.substr(0, start + std::strlen(RECAP_START));
        rebuilt.append(recap->get_text(), size_t(recap->get_text_length()));
        // The tail begins with the end marker, so both outer markers survive and the recap can be
        // replaced again.
        rebuilt += page.substr(end);
        written = replace_file(path, rebuilt);
    }
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return written;
}
