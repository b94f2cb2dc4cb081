/*
 * Turns a game's tagged text log into one HTML page. make_game_log_page opens the log, looks up
 * the game and its league, writes the page start, hands each well-formed line to LOG_PAGE and
 * finishes with the page end. LOG_PAGE holds a block back until a line of another kind than N
 * arrives, because the block's text is spread over several lines. For that reason close_block has
 * to follow the last line. Line text passes through log_html, which keeps the known markup and
 * escapes the rest.
 */
#include "reports/game_log_page.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/colour.h"
#include "platform/data_file.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "platform/txt_file_cache.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The log is read a line at a time into a buffer of this size; a longer
// line is read in pieces, which do not have the form of a line and are
// skipped.
constexpr int LINE_BUFFER_SIZE = 16 * 1024;
constexpr int PAGE_DATE_STYLE = 8;
constexpr int HEADER_DATE_STYLE = 2;

std::string upper(const std::string& text)
{
    KELM_STRING value(text.c_str());
    value.to_upper();
    return value.c_str();
}

std::string trimmed(const std::string& text)
{
    KELM_STRING value(text.c_str());
    value.trim();
    return value.c_str();
}

// The narration writes its log as HTML (anchors, bold results, escaped
// player names) but leaves other names as they are: its markup is kept and
// a "<" or "&" that begins none is escaped.
bool is_log_markup(const char* text, size_t* length)
{
    // Names are compared whole and in lower case, so neither "B" nor "bold" counts as known.
    static const char* const tags[] = {"a", "b", "i", "u", "br", "span"};
    const char* p = text + 1;
    if (*p == '/')
        ++p;
    const char* name = p;
    while (std::isalnum(static_cast<unsigned char>(*p)))
        ++p;
    const std::string tag(name, p);
    bool known = false;
    for (const char* t : tags)
        known = known || tag == t;
    // The name must be followed directly by the closing bracket or a blank. A br written with a
    // slash before its bracket is therefore treated as text.
    if (!known || (*p != '>' && *p != ' '))
        return false;
    // The tag has to end before another one opens and within this text. The length runs from
    // bracket to bracket, 3 for a plain b tag.
    const char* end = std::strpbrk(p, "<>");
    if (!end || *end != '>')
        return false;
    *length = size_t(end - text) + 1;
    return true;
}

// Tells whether an entity begins at text, which must point at an ampersand. On true the length
// includes the semicolon; on false it is left untouched, and log_html relies on that.
bool is_entity(const char* text, size_t* length)
{
    static const char* const named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;"};
    for (const char* entity : named)
        if (std::strncmp(text, entity, std::strlen(entity)) == 0) {
            *length = std::strlen(entity);
            return true;
        }
    if (text[1] != '#')
        return false;
    // At most five digits are taken, as p stops at text + 7. With a sixth digit, that digit stands
    // where the semicolon must be, so the text is no entity. The number 39 gives a length of 5.
    // Hexadecimal forms fail at once, having no digit after the hash.
    const char* p = text + 2;
    while (std::isdigit(static_cast<unsigned char>(*p)) && p - text < 7)
        ++p;
    if (p == text + 2 || *p != ';')
        return false;
    *length = size_t(p - text) + 1;
    return true;
}

// One log line's text as page HTML: its own markup kept, balanced within
// the line (a tag left open is closed at its end, a stray closing tag
// dropped), so no line can break the table it stands in.
std::string log_html(const char* text)
{
    std::string out;
    std::vector<std::string> open;
    for (const char* p = text; *p;) {
        // Stays 0 unless one of the two tests below accepts what it sees. The last two branches
        // use it to tell an entity from a plain character.
        size_t length = 0;
        if (*p == '<' && !is_log_markup(p, &length)) {
            // Just the opening bracket is replaced and reading goes on behind it, so an unknown
            // tag's closing bracket reaches the page unchanged.
            out += "&lt;";
            ++p;
        } else if (*p == '&' && !is_entity(p, &length)) {
            out += "&amp;";
            ++p;
        } else if (*p == '<') {
            const bool closing = p[1] == '/';
            const char* name = p + (closing ? 2 : 1);
            size_t name_length = 0;
            while (std::isalnum(static_cast<unsigned char>(name[name_length])))
                ++name_length;
            const std::string tag(name, name_length);
            if (closing) {
                // A closing tag counts only for the innermost open one. With b and then i open, a
                // closing b is dropped, a closing i is kept, and b is closed at the end of the
                // line.
                if (!open.empty() && open.back() == tag) {
                    open.pop_back();
                    out.append(p, length);
                }
            } else {
                // A br has no closing tag, so it must not wait on the stack and be given one at
                // the end.
                if (tag != "br")
                    open.push_back(tag);
                out.append(p, length);
            }
            p += length;
        } else if (length) {
            out.append(p, length);
            p += length;
        } else {
            out += *p++;
        }
    }
    // Taken from the back, so the innermost tag is closed first and the nesting holds.
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out;
}

// The page writer's state through the log's lines.
class LOG_PAGE {
public:
    // The file is borrowed: make_game_log_page opens it, and closes it after the page end is
    // written.
    explicit LOG_PAGE(DATA_FILE* file) : file(file) {}

    // An N line only adds to the waiting text. Another kind first writes out what is waiting, and
    // this holds for an unknown kind too: it ends the block but adds nothing itself, and N lines
    // after it form a block without a title.
    void line(char kind, const char* text)
    {
        if (kind == 'N') {
            if (!pending_text.empty())
                pending_text += "<br>";
            pending_text += log_html(text);
            return;
        }
        close_block();
        if (kind == 'B') {
            TEMPLATES_ENGINE* block = report_template("game_log_line_normal.tpl");
            block->set_token("TITLE", log_html(text).c_str());
            // Blocks alternate, and a title starts the count again: the first block under it has
            // class g, the second none, the third g.
            block->set_token("CLASS", shaded ? "g" : "");
            shaded = !shaded;
            // Not written yet, since the N lines that may follow supply its TEXT.
            pending_block = block;
        } else if (kind == 'T') {
            TEMPLATES_ENGINE* title = report_template("game_log_line_title.tpl");
            std::string title1, title2;
            if (split_game_log_title(text, &title1, &title2)) {
                title->set_token("TITLE1", log_html(title1.c_str()).c_str());
                title->set_token("TITLE2", log_html(title2.c_str()).c_str());
            }
            title->append_buffer_to_file(file);
            shaded = true;
        } else if (kind == 'F') {
            TEMPLATES_ENGINE* footer = report_template("game_log_line_footer.tpl");
            footer->set_token("TEXT", log_html(text).c_str());
            footer->append_buffer_to_file(file);
        }
    }

    // Writes the waiting block and forgets it, so a second call in a row writes nothing. A block
    // without text is still written, with its title alone.
    void close_block()
    {
        if (!pending_text.empty()) {
            // Text that no B line came before gets a block of its own, with neither title nor
            // class.
            TEMPLATES_ENGINE* block = pending_block ? pending_block : report_template("game_log_line_normal.tpl");
            block->set_token("TEXT", pending_text.c_str());
            block->append_buffer_to_file(file);
            pending_text.clear();
        } else if (pending_block) {
            pending_block->append_buffer_to_file(file);
        }
        pending_block = nullptr;
    }

private:
    DATA_FILE* file;
    // The block template is the one cached engine; it is written before it
    // is taken again, since the cache hands it out with its values cleared.
    TEMPLATES_ENGINE* pending_block = nullptr;
    // Finished HTML, joined by br tags; it must not be escaped again.
    std::string pending_text;
    bool shaded = true;
};

void fill_page_start(TEMPLATES_ENGINE* start, const SCHEDULED_GAME& game, const LEAGUE& league)
{
    set_head_bits_token(start);
    char colour[8];
    start->set_token("LEAGUE_BG_COLOR", colour_to_html(league.get_background_color(), colour));
    start->set_token("LEAGUE_FG_COLOR", colour_to_html(league.get_text_color(), colour));
    start->set_text_token("LEAGUE_NAME", league.name.c_str());
    start->set_text_token("LEAGUE_NAME_UPPER", upper(league.name.c_str()).c_str());
    // The away team comes first, so it takes the tokens ending in 1 and leads the title.
    const TEAM* teams[2] = {current_database->get_team(game.away_team), current_database->get_team(game.home_team)};
    std::string title;
    for (int32_t n = 0; n < 2; ++n) {
        const std::string digit = std::to_string(n + 1);
        // A team that is not found gives an empty name and the id 0 and is left out of the title,
        // which is then one name without "vs".
        const std::string name = teams[n] ? teams[n]->get_team_name_alt(true) : "";
        start->set_token(("TEAM_ID" + digit).c_str(), long_to_text(teams[n] ? teams[n]->team_id : 0));
        start->set_text_token(("TEAM_NAME" + digit).c_str(), name.c_str());
        start->set_text_token(("TEAM_NAME" + digit + "_UPPER").c_str(), upper(name).c_str());
        if (teams[n])
            title += (title.empty() ? "" : " vs ") + name;
    }
    start->set_text_token("TITLE", title.c_str());
    start->set_text_token("TITLE_UPPER", upper(title).c_str());
    CALENDAR_DATE date;
    date.set_date(game.month, game.year, game.day);
    const std::string date_text = get_date_string(date, PAGE_DATE_STYLE).c_str();
    start->set_text_token("DATE", date_text.c_str());
    start->set_text_token("DATE_UPPER", upper(date_text).c_str());
    // The header is a template of its own. It is filled completely before its text is taken, and
    // that text goes in through set_token because it is HTML already.
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_WIDE);
    if (header) {
        header->set_text_token("LEAGUE_NAME", league.name.c_str());
        header->set_text_token("LEAGUE_NAME_UPPER", upper(league.name.c_str()).c_str());
        header->set_text_token("TITLE", title.c_str());
        header->set_text_token("TITLE_UPPER", upper(title).c_str());
        header->set_text_token("DATE", get_date_string(date, HEADER_DATE_STYLE).c_str());
        header->set_token("LEAGUE_ID", long_to_text(league.league_id));
        header->set_text_token("LEAGUE_ABBR", league.abbr.c_str());
        KELM_STRING logo;
        league.get_logo_file_name(&logo, true);
        header->set_image_tokens("../images/league_logos/", logo.c_str(), "LEAGUE_LOGO_");
        start->set_token("PAGE_HEADER_WIDE", header->get_text());
    }
}

}  // namespace

bool split_game_log_title(const char* text, std::string* title1, std::string* title2)
{
    title1->clear();
    title2->clear();
    // The search starts at the second character, and the test for empty text keeps that start
    // inside the string. "Game over - 5-3 - final" splits at its first dash into "GAME OVER" and
    // "5-3 - final".
    const char* dash = text && text[0] ? std::strchr(text + 1, '-') : nullptr;
    if (!dash)
        return false;
    *title1 = upper(trimmed(std::string(text, dash)));
    *title2 = trimmed(dash + 1);
    return true;
}

std::string make_game_log_page(int32_t game_id)
{
    // The flush has to come before the log is opened, so that text still held in the cache can be
    // read below.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    const std::string id = std::to_string(game_id);
    const std::string page_name = "log_" + id + ".html";
    DATABASE* database = current_database;
    const FOLDER* text_folder = database ? database->league_text_folder : nullptr;
    std::FILE* log = text_folder ? text_folder->open_file("rb", ("log_" + id + ".txt").c_str()) : nullptr;
    if (!log)
        return "";
    WORLD* world = database->world;
    const SCHEDULED_GAME* game = world ? world->get_scheduled_game(game_id) : nullptr;
    LEAGUE* league = nullptr;
    // A negative league id on the game is looked up as the current league.
    if (game)
        league = world->get_league(game->league_id < 0 ? current_league_id : game->league_id);
    // The page is opened only when both game and league are known, so an unknown one leaves no
    // empty file behind.
    DATA_FILE* file = game && league ? TEMPLATES_ENGINE::open_target_file(page_name.c_str(), database->game_logs_folder)
                                     : nullptr;
    if (!file) {
        std::fclose(log);
        return page_name;
    }
    TEMPLATES_ENGINE* start = report_template("game_log_page_start.tpl");
    fill_page_start(start, *game, *league);
    start->append_buffer_to_file(file);
    LOG_PAGE page(file);
    static char buffer[LINE_BUFFER_SIZE];
    while (std::fgets(buffer, sizeof buffer, log)) {
        size_t length = std::strlen(buffer);
        while (length && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r'))
            buffer[--length] = 0;
        // Six characters are the least a line can have: four of tag, the tab and one of text.
        // Testing the length first also keeps the fixed indexes inside the line. An entry with no
        // text after its tab is skipped.
        if (length < 6 || buffer[0] != '[' || buffer[1] != '%' || buffer[3] != ']' || buffer[4] != '\t')
            continue;
        page.line(buffer[2], buffer + 5);
    }
    // No further line comes to push out the last block, so it must be written here, ahead of the
    // page end.
    page.close_block();
    std::fclose(log);
    TEMPLATES_ENGINE* end = report_template("game_log_page_end.tpl");
    set_page_footer_tokens(end);
    end->append_buffer_to_file(file);
    // A write that failed anywhere shows at the close: the page is short.
    if (!TEMPLATES_ENGINE::close_target_file(file))
        add_to_log_file("make_game_log_page", ("could not write " + page_name).c_str(), true);
    // Left until the last template has been written out. The earlier returns come before a
    // template is fetched, so they have none to clear.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return page_name;
}
