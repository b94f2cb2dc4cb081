/*
 * Turns a tab-separated news, injury, transaction or draft text file into an HTML page. The type
 * number picks a row of FILE_TYPES, which decides the source, page name, templates, paging and
 * header. Paged views read the source twice: a first pass collects the months or round groups for
 * the menu and finds the default one, and a second pass writes the matching entries into
 * NEWS_BODY. The file name and title of such a view depend on the first pass, so they are
 * completed between the two. At the end the body, title, colours and header go into the page
 * template, which is then written.
 */
#include "reports/news_file_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"
#include "platform/txt_file_cache.h"
#include "reports/box_score_recap.h"
#include "reports/history/history_report.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

// Raised when a conversion adds more than NEWS_FILE_PIECES_MAX template pieces. A later, smaller
// page doesn't lower it, so whoever reads the flag has to reset it.
bool page_too_big = false;

namespace {

constexpr int32_t LINE_BUFFER = 4096;
constexpr int HEADING_DATE_STYLE = 8;
// A group is the round number divided by this: rounds up to 9 are group 0, rounds 10 to 19 are
// group 1.
constexpr int32_t ROUNDS_PER_GROUP = 10;
// The draft-log heading key: a line's first eleven characters.
constexpr size_t ROUND_KEY_LENGTH = 11;
const char* const GENERATOR = "convert_txt_news_file_to_html";

// How a view is split: not at all, one page per month of entries, or one page per ten draft
// rounds.
enum PAGING { NO_PAGING, MONTHS, ROUND_GROUPS };
enum HEADER { HISTORY_HEADER, LEAGUE_HEADER, TEAM_HEADER };

// Describes one type of page. The page_stem is a printf format with exactly one %d for the league
// or team id. The link and delimiter templates are null for types without paging, and without them
// no menu is made.
struct FILE_TYPE {
    int txt_kind;          // the text file's kind (archives: the kind they were renamed from)
    bool archive;          // "_<year>" in the source name
    const char* page_stem; // the page name before its paging part
    const char* title;
    const char* empty_text;
    PAGING paging;
    HEADER header;
    const char* link_template;
    const char* delim_template;
    const char* page_template;
};

// Indexed directly by the type argument, so the row order is part of the contract: 0 to 3 are
// archives, 4 to 8 league files, 9 and up team files. The helpers is_team_type and page_folder,
// and the tests for single type numbers in the converter, rely on these positions; a row put in
// the middle would shift them all.
const FILE_TYPE FILE_TYPES[NEWS_FILE_TYPE_LAST + 1] = {
    {TXT_LEAGUE_TRANSACTIONS, true, "league_%d_transactions_", "Major Transactions",
     "No major transactions in history file yet", MONTHS, HISTORY_HEADER,
     "history_news_file_league_transactions_link.tpl", "history_news_file_league_transactions_delim.tpl",
     "history_news_file_league_transactions_page.tpl"},
    {TXT_LEAGUE_INJURIES, true, "league_%d_injuries_", "Injuries ", "No injuries in history file yet", NO_PAGING,
     HISTORY_HEADER, nullptr, nullptr, "history_news_file_leagues_page.tpl"},
    {TXT_TEAM_TRANSACTIONS, true, "team_%d_transactions_", "Major Transactions",
     "No major transactions in history file yet", MONTHS, HISTORY_HEADER,
     "history_news_file_team_transactions_link.tpl", "history_news_file_team_transactions_delim.tpl",
     "history_news_file_team_transactions_page.tpl"},
    {TXT_TEAM_INJURIES, true, "team_%d_injuries_", "Injuries ", "No injuries in history file yet", NO_PAGING,
     HISTORY_HEADER, nullptr, nullptr, "history_news_file_team_page.tpl"},
    {TXT_LEAGUE_TRANSACTIONS, false, "league_%d_transactions_", "Major Transactions", "No major transactions found",
     MONTHS, LEAGUE_HEADER, "news_file_league_transactions_link.tpl", "news_file_league_transactions_delim.tpl",
     "news_file_league_transactions_page.tpl"},
    {TXT_LEAGUE_ALL_TRANSACTIONS, false, "league_%d_all_transactions_", "All Transactions", "No transactions found",
     MONTHS, LEAGUE_HEADER, "news_file_league_all_transactions_link.tpl",
     "news_file_league_all_transactions_delim.tpl", "news_file_league_all_transactions_page.tpl"},
    {TXT_LEAGUE_NEWS, false, "league_%d_news", "News", "No news found", NO_PAGING, LEAGUE_HEADER, nullptr, nullptr,
     "news_file_leagues_page.tpl"},
    {TXT_LEAGUE_INJURIES, false, "league_%d_injuries", "Injuries", "No injuries found", NO_PAGING, LEAGUE_HEADER,
     nullptr, nullptr, "news_file_leagues_page.tpl"},
    {TXT_LEAGUE_DRAFT_LOG, false, "league_%d_draft_log_", " Draft Log", "No picks made yet!", ROUND_GROUPS,
     LEAGUE_HEADER, "news_file_league_draft_log_link.tpl", "news_file_league_draft_log_delim.tpl",
     "news_file_league_draft_log_page.tpl"},
    {TXT_TEAM_TRANSACTIONS, false, "team_%d_transactions_", "Major Transactions", "No major transactions found",
     MONTHS, TEAM_HEADER, "news_file_teams_transactions_link.tpl", "news_file_teams_transactions_delim.tpl",
     "news_file_teams_transactions_page.tpl"},
    {TXT_TEAM_ALL_TRANSACTIONS, false, "team_%d_all_transactions_", "All Transactions", "No transactions found",
     MONTHS, TEAM_HEADER, "news_file_teams_all_transactions_link.tpl", "news_file_teams_all_transactions_delim.tpl",
     "news_file_teams_all_transactions_page.tpl"},
    {TXT_TEAM_NEWS, false, "team_%d_news", "News", "No news found", NO_PAGING, TEAM_HEADER, nullptr, nullptr,
     "news_file_teams_page.tpl"},
    {TXT_TEAM_INJURIES, false, "team_%d_injuries", "Injuries", "No injuries found", NO_PAGING, TEAM_HEADER, nullptr,
     nullptr, "news_file_teams_page.tpl"},
    {TXT_TEAM_DEVELOPMENT, false, "team_%d_development", "Development Update", "No updates found", NO_PAGING,
     TEAM_HEADER, nullptr, nullptr, "news_file_teams_page.tpl"},
};

// Types 2 and 3 are the team archives; from 9 on all rows of FILE_TYPES belong to teams. The
// answer decides whether an id is looked up as a team or as a league.
bool is_team_type(int32_t type)
{
    return type == 2 || type == 3 || type >= 9;
}

std::string number(int32_t value)
{
    return std::to_string(value);
}

std::string stem_for(const FILE_TYPE& kind, int32_t id)
{
    char text[96];
    // Puts the id into the stem: type 6 with id 7 gives "league_7_news". The cast makes the
    // argument match %d.
    std::snprintf(text, sizeof text, kind.page_stem, int(id));
    return text;
}

// A dated line: eight digits of date (YYYYMMDD) and a tab. A date that is
// no day of the calendar (the writers' 99999999 of an undated entry) leaves
// the date unset: the line is undated.
bool read_dated_line(const char* line, CALENDAR_DATE* date)
{
    // A line shorter than eight characters fails at its closing null, so nothing behind the end is
    // read, and index 8 below is reached only after eight digits.
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return false;
    if (line[8] != '\t')
        return false;
    auto part = [&](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + (line[i] - '0');
        return value;
    };
    const int month = part(4, 2), year = part(0, 4), day = part(6, 2);
    // The month is checked before get_days_in_month is asked about it. "20310230" has a valid
    // month but no such day, so the date stays unset.
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > get_days_in_month(year, month))
        *date = CALENDAR_DATE();
    else
        date->set_date(month, year, day);
    // True means that the line has the dated form, not that the date is a real one. Callers that
    // need a month have to test is_set() as well.
    return true;
}

// The heading of a date block; an undated block has none.
const char* date_heading(const CALENDAR_DATE& date)
{
    return date.is_set() ? get_date_text(date, HEADING_DATE_STYLE) : "";
}

// The round of a draft-log line ("\tRound 3, Pick ..."): the number from
// the eighth character on; 0 when there is none.
int32_t round_of(const char* line)
{
    // Index 7 is the first character after "\tRound ", so a shorter line has no number to read.
    if (std::strlen(line) < 8)
        return 0;
    return int32_t(std::strtol(line + 7, nullptr, 10));
}

// The search begins behind the leading tab; the test of the first character keeps that start
// inside the string when the line is empty.
bool is_supplemental(const char* line)
{
    return line[0] && std::strstr(line + 1, "Supp") != nullptr;
}

struct ROUND_LABEL {
    int32_t low;
    int32_t high;
};

// First and last round named for a group. With 24 as the highest round, group 0 gives 1 to 9,
// group 1 gives 10 to 19 and group 2 is cut to 20 to 24. Group 0 starts at 1 because there is no
// round 0, and it doesn't look at the highest round.
ROUND_LABEL round_label(int32_t group, int32_t highest_round)
{
    if (group == 0)
        return {1, ROUNDS_PER_GROUP - 1};
    const int32_t low = ROUNDS_PER_GROUP * group;
    return {low, std::min(low + ROUNDS_PER_GROUP - 1, highest_round)};
}

// Copies the rendered text by its stored length, so the copy stays valid when the engine is
// cleared and filled for the next entry. A missing engine gives empty text.
std::string text_of(TEMPLATES_ENGINE* engine)
{
    return engine ? std::string(engine->get_text(), size_t(engine->get_text_length())) : std::string();
}

// The page being built: two body buffers whose swap puts each finished
// date block in front of the older ones.
struct NEWS_BODY {
    // The block being written or, when blocks keep the file's order, everything written so far.
    std::string current;
    // The finished blocks, newest first. It stays empty when blocks keep the file's order.
    std::string other;
    // Counts the headers, lines and footers added; the converter compares it with the size limit
    // at the end.
    int32_t pieces = 0;
    // Becomes true with the first heading and stays true, so it also tells whether the page has
    // any entries.
    bool open = false;
    bool first_stripe = true;

    void append(TEMPLATES_ENGINE* engine)
    {
        if (!engine)
            return;
        current += text_of(engine);
        ++pieces;
    }
    // Adds the footer first, so that it stays with its own block when the block moves. With blocks
    // A, B and C read in that order, closing A leaves A in other, closing B leaves B A there, and
    // finish returns C B A.
    void close_block(TEMPLATES_ENGINE* footer, bool newest_first)
    {
        if (!open)
            return;
        append(footer);
        if (newest_first) {
            current += other;
            other.swap(current);
            current.clear();
        }
    }
    // Ends the previous block before opening a new one, so callers never close blocks themselves.
    // The first line of the new block starts again with stripe 1.
    void start_block(TEMPLATES_ENGINE* header, const char* heading, TEMPLATES_ENGINE* footer, bool newest_first)
    {
        close_block(footer, newest_first);
        if (header) {
            header->clear_token_values();
            header->set_text_token("DATE", heading);
        }
        append(header);
        open = true;
        first_stripe = true;
    }
    void add_line(TEMPLATES_ENGINE* line, const char* text)
    {
        if (line) {
            line->clear_token_values();
            line->set_token("LINE", first_stripe ? "1" : "2");
            // The entry has been through report_entry_html and is set as markup; set_text_token
            // would escape it a second time.
            line->set_token("NEWS_TEXT", report_entry_html(text).c_str());
        }
        first_stripe = !first_stripe;
        append(line);
    }
    // Every block in page order; empty when no heading was written.
    std::string finish(TEMPLATES_ENGINE* footer)
    {
        if (!open)
            return "";
        // The last block has no successor to close it, so its footer is added here. Call this
        // once, since a second call would add another footer.
        append(footer);
        return current + other;
    }
};

struct MONTH_ENTRY {
    int32_t month;
    int32_t year;
};

TEXT_FILE* open_source(const FOLDER* folder, const char* name)
{
    return folder ? open_text_file(folder, name, TEXT_FILE_READ) : nullptr;
}

// The menu of months: every change of month or year in the file, the last
// one shown unless the caller asked for another.
std::string month_menu(TEXT_FILE* file, TEMPLATES_ENGINE* link, TEMPLATES_ENGINE* delim, int32_t id,
                       MONTH_ENTRY* shown)
{
    std::vector<MONTH_ENTRY> months;
    std::vector<char> buffer(LINE_BUFFER);
    MONTH_ENTRY last = {0, 0};
    while (file->read_whole_line(buffer.data(), LINE_BUFFER)) {
        CALENDAR_DATE date;
        // Undated entries have no month and so get no place in the menu.
        if (!read_dated_line(buffer.data(), &date) || !date.is_set())
            continue;
        // Compares with the previous entry only, so the menu follows the file's order: lines of
        // March, March and April give two entries and leave April as the one shown. A month that
        // comes back after another one would be listed again.
        if (months.empty() || date.month != last.month || date.year != last.year) {
            last = {date.month, date.year};
            months.push_back(last);
            *shown = last;
        }
    }
    std::string menu;
    for (const MONTH_ENTRY& entry : months) {
        if (!menu.empty())
            menu += text_of(delim);
        // One link engine serves all entries, so the values of the previous month are cleared
        // first.
        link->clear_token_values();
        link->set_token("Month", number(entry.month).c_str());
        link->set_token("Month_Name", month_text(uint8_t(entry.month), false));
        link->set_token("Year", number(entry.year).c_str());
        link->set_token("ID", number(id).c_str());
        menu += text_of(link);
    }
    return menu;
}

// The draft log's counterpart of month_menu, with groups of ten rounds in place of months. It
// hands back the last group met and the highest round; if the file has no round lines, both keep
// the values the caller gave them.
std::string round_menu(TEXT_FILE* file, TEMPLATES_ENGINE* link, TEMPLATES_ENGINE* delim, int32_t id,
                       int32_t world_year, int32_t* shown_group, int32_t* highest_round)
{
    std::vector<int32_t> groups;
    std::vector<char> buffer(LINE_BUFFER);
    while (file->read_whole_line(buffer.data(), LINE_BUFFER)) {
        const char* line = buffer.data();
        if (line[0] != '\t')
            continue;
        if (!groups.empty() &&
            std::strncmp(line, ("\tRound " + number(groups.back()) + ",").c_str(), 8 + number(groups.back()).size()) == 0)
            continue;
        const int32_t round = round_of(line);
        *highest_round = std::max(*highest_round, round);
        const int32_t group = round / ROUNDS_PER_GROUP;
        if (groups.empty() || groups.back() != group) {
            groups.push_back(group);
            *shown_group = group;
        }
    }
    std::string menu;
    for (int32_t group : groups) {
        if (!menu.empty())
            menu += text_of(delim);
        // Labels are made only after the whole file is read, because the end of the last group
        // depends on the highest round.
        const ROUND_LABEL label = round_label(group, *highest_round);
        link->clear_token_values();
        // The link template has the same tokens as the month links, so here Month carries the
        // group number and Month_Name a text such as "R10-R19".
        link->set_token("Month", number(group).c_str());
        link->set_token("Month_Name", ("R" + number(label.low) + "-R" + number(label.high)).c_str());
        link->set_token("Year", number(world_year).c_str());
        link->set_token("ID", number(id).c_str());
        menu += text_of(link);
    }
    return menu;
}

bool ends_with_html(const std::string& name)
{
    if (name.size() < 5)
        return false;
    std::string tail = name.substr(name.size() - 5);
    // The cast matters: tolower is undefined for negative values, which a plain char can hold.
    for (char& c : tail)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".html";
}

// Archives go to the history folder, types 4 to 8 to the leagues folder and the rest to the teams
// folder. The tests depend on the row order of FILE_TYPES.
const FOLDER* page_folder(int32_t type)
{
    DATABASE* database = current_database;
    if (!database)
        return nullptr;
    if (type <= 3)
        return database->history_folder;
    return type <= 8 ? database->html_leagues_folder : database->html_teams_folder;
}

// League pages get their name and colour tokens even without a league, from fixed default colours.
// Team pages without a team leave their tokens unset.
void set_colors(TEMPLATES_ENGINE* page, int32_t type, const LEAGUE* league, const TEAM* team)
{
    if (!is_team_type(type)) {
        page->set_text_token("LEAGUE_NAME", league ? league->name.c_str() : "");
        page->set_token("LEAGUE_BG_COLOR", league ? league_color_text(league->get_background_color()).c_str() : "#15203E");
        page->set_token("LEAGUE_FG_COLOR", league ? league_color_text(league->get_text_color()).c_str() : "#FFFFFF");
        return;
    }
    if (!team)
        return;
    page->set_token("TEAM_BG_COLOR", league_color_text(team->get_background_color()).c_str());
    page->set_token("TEAM_FG_COLOR", league_color_text(team->get_text_color()).c_str());
    page->set_token("TEAM_ID", number(team->team_id).c_str());
}

void set_history_header(TEMPLATES_ENGINE* page, int32_t type, int32_t id, const TEAM* team, int32_t year,
                        const std::string& title)
{
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_HISTORY);
    if (!header)
        return;
    WORLD* world = current_database ? current_database->world : nullptr;
    // The id is a league id only for league types. For a team page the league comes from the team,
    // and if neither gives a positive id the current league is used.
    int32_t league_id = is_team_type(type) ? (team ? team->league_id : 0) : id;
    if (league_id < 1 && team)
        league_id = team->league_id;
    if (league_id < 1)
        league_id = current_league_id;
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    std::string header_title;
    // The team is asked for its name in the archive's year, so a renamed team can appear under the
    // name it had then. The team goes before the league, which is set on team pages too.
    if (team)
        header_title = std::string(team->get_name_in_year(year, true)) + " " + number(year);
    else if (league)
        header_title = std::string(league->name.c_str()) + " " + number(year);
    fill_history_page_header(header, league, team, header_title.c_str(), title.c_str());
    page->set_token("PAGE_HEADER_HISTORY", header->get_text());
}

}  // namespace

// Returns the page's file name, or an empty string if the type is unknown, the page template is
// missing, an existing source can't be opened or the page isn't written whole. For monthly types
// page_argument is the month and goes with year; for the draft log it is the round group, and a
// year below 1 asks for the last group. With mode NEWS_FILE_REPORT_SET there is no menu and no
// filter: the whole file goes into one page.
KELM_STRING convert_txt_news_file_to_html(int32_t type, int32_t id, int32_t page_argument, int16_t year, int16_t mode)
{
    if (type < 0 || type > NEWS_FILE_TYPE_LAST) {
        error_msgbox("convert_txt_news_file_to_html - unknown txt file type");
        return KELM_STRING("");
    }
    // Entries still held in the cache have to reach their files before the source is looked for
    // and read.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    const FILE_TYPE& kind = FILE_TYPES[type];
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    const bool view = mode != NEWS_FILE_REPORT_SET;
    const int32_t world_year = world ? world->current_date.year : 0;

    char source_name[96];
    make_txt_file_name(kind.txt_kind, id, kind.archive ? year : 0, source_name, sizeof source_name);
    std::string file_name = stem_for(kind, id);
    // Archive names are complete at once, as their year comes from the caller: type 0, id 1, month
    // 4 and year 2030 give "league_1_transactions_4_2030.html", and a whole-file page has 0 for
    // the month. The other paged types keep a bare stem here, because their month or group may be
    // known only after the first pass.
    if (type == 0 || type == 2)
        file_name += number(view ? page_argument : 0) + "_" + number(year) + ".html";
    else if (type == 1 || type == 3)
        file_name += number(year) + ".html";
    else if (kind.paging == NO_PAGING)
        file_name += ".html";
    std::string title = kind.title;
    // The year goes in front, which is why this title begins with a space in the table: "2031
    // Draft Log".
    if (type == 8)
        title = number(world_year) + title;

    // Stays null on league pages; set_history_header uses that to choose between a team and a
    // league title.
    TEAM* team = is_team_type(type) && database ? database->get_team(id) : nullptr;
    LEAGUE* league = nullptr;
    if (world)
        league = world->get_league(is_team_type(type) ? (team ? team->league_id : 0) : id);

    TEMPLATES_ENGINE* page = report_template(kind.page_template);
    if (!page || !page->is_loaded())
        return KELM_STRING("");
    // Several types share a page template, so values left from an earlier page must go before new
    // ones are set.
    page->clear_token_values();
    set_head_bits_token(page);

    const FOLDER* source_folder = database ? (is_team_type(type) ? database->team_text_folder
                                                                 : database->league_text_folder)
                                           : nullptr;
    const bool source_exists = source_folder && source_folder->file_exists(source_name);
    TEMPLATES_ENGINE* header = report_template("news_file_data_header.tpl");
    TEMPLATES_ENGINE* line = report_template("news_file_data_line.tpl");
    TEMPLATES_ENGINE* footer = report_template("news_file_data_footer.tpl");
    bool failed = false;
    TEXT_FILE* source = nullptr;
    if (source_exists) {
        source = open_source(source_folder, source_name);
        // Only a file that exists but doesn't open counts as a failure. An absent file gives a
        // normal page with the type's empty text.
        failed = source == nullptr;
    }

    MONTH_ENTRY shown = {0, 0};
    // The value -1 stands for the last group in the file, which round_menu finds below.
    int32_t shown_group = type == 8 && year < 1 ? -1 : page_argument;
    int32_t highest_round = 0;
    TEMPLATES_ENGINE* link = kind.link_template ? report_template(kind.link_template) : nullptr;
    TEMPLATES_ENGINE* delim = kind.delim_template ? report_template(kind.delim_template) : nullptr;
    const bool menu = view && link && delim && link->is_loaded() && delim->is_loaded();
    // Without a menu there is no first pass to find the last group, so the view falls back to the
    // first one.
    if (view && kind.paging == ROUND_GROUPS && !menu)
        shown_group = 0;
    if (menu && kind.paging == MONTHS) {
        const std::string text = source ? month_menu(source, link, delim, id, &shown) : "";
        // A month asked for by the caller replaces the last month of the file, but only if both
        // month and year are given. The menu still lists all months.
        if (page_argument > 0 && year > 0)
            shown = {page_argument, year};
        page->set_token("MENU", text.c_str());
        if (shown.month > 0)
            title += std::string(" ") + month_text(uint8_t(shown.month), false);
        if (shown.year > 0)
            title += " " + number(shown.year);
    } else if (menu && kind.paging == ROUND_GROUPS) {
        int32_t newest = -1;
        const std::string text =
            source ? round_menu(source, link, delim, id, world_year, &newest, &highest_round) : "";
        if (shown_group < 0)
            shown_group = newest;
        page->set_token("MENU", text.c_str());
        if (shown_group >= 0) {
            const ROUND_LABEL label = round_label(shown_group, highest_round);
            title += " Round " + number(label.low) + " - Round " + number(label.high);
        }
    }
    if (source && menu) {
        // The second pass reads the file from its start again.
        close_text_file(&source);
        source = open_source(source_folder, source_name);
        failed = failed || source == nullptr;
    }
    // Completes the names left open above: month 4 of 2031 gives
    // "league_1_transactions_4_2031.html", and group 2 of the draft log
    // "league_1_draft_log_2.html". Whole-file pages carry zeros instead, so they don't overwrite
    // the page of a month.
    if (!ends_with_html(file_name)) {
        if (kind.paging == MONTHS)
            file_name += number(view ? shown.month : 0) + "_" + number(view ? shown.year : 0) + ".html";
        else
            file_name += number(view ? shown_group : 0) + ".html";
    }

    NEWS_BODY body;
    if (source) {
        std::vector<char> buffer(LINE_BUFFER);
        std::string last_key;
        while (source->read_whole_line(buffer.data(), LINE_BUFFER)) {
            const char* text = buffer.data();
            if (kind.paging == ROUND_GROUPS) {
                if (text[0] != '\t')
                    continue;
                const int32_t round = round_of(text);
                // Keeps the rounds of the chosen group: for group 1 those from 10 to 19.
                if (view && (round < ROUNDS_PER_GROUP * shown_group || round >= ROUNDS_PER_GROUP * (shown_group + 1)))
                    continue;
                // A new heading starts when the beginning of the line changes. "Round 1," and
                // "Round 10" already differ after the first digit, so they don't fall into one
                // block.
                if (!body.open || std::strncmp(text, last_key.c_str(), last_key.size()) != 0) {
                    const std::string heading = is_supplemental(text) ? "Supplemental Round 1" : "Round " + number(round);
                    // Rounds stay in the file's order, so the blocks aren't turned round as they
                    // are for dates.
                    body.start_block(header, heading.c_str(), footer, false);
                    last_key.assign(text, std::min(std::strlen(text), ROUND_KEY_LENGTH));
                }
                body.add_line(line, text + 1);
                continue;
            }
            CALENDAR_DATE date;
            if (!read_dated_line(text, &date))
                continue;
            if (view && kind.paging == MONTHS && (date.month != shown.month || date.year != shown.year))
                continue;
            const std::string key(text, 8);
            // Compares the eight raw digits rather than the parsed date, so undated entries in a
            // row share one block.
            if (!body.open || key != last_key) {
                // Later blocks go in front, so a file that grows at its end is shown with the
                // newest date on top. Lines within a block keep their order.
                body.start_block(header, date_heading(date), footer, true);
                last_key = key;
            }
            // Skips the eight digits and the tab.
            body.add_line(line, text + 9);
        }
        close_text_file(&source);
    }
    const std::string news = body.finish(footer);
    // The title must be final before the upper-case copy and the page header are made from it, so
    // the empty text is added here: "News: No news found".
    if (news.empty())
        title += std::string(": ") + kind.empty_text;
    page->set_token("NEWS", news.c_str());
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    page->set_text_token("TITLE", title.c_str());
    page->set_text_token("TITLE_UPPER", upper.c_str());
    set_colors(page, type, league, team);
    // A league page whose league isn't found gets the history header, which can fall back to the
    // current league.
    if (kind.header == LEAGUE_HEADER && league)
        fill_league_page_header(page, title.c_str(), league);
    else if (kind.header == TEAM_HEADER)
        fill_team_page_header(page, false, title.c_str(), team, nullptr);
    else
        set_history_header(page, type, id, team, year, title);
    set_page_footer_tokens(page);
    const bool whole = finish_logged_report_page(page, page_folder(type), file_name.c_str(), GENERATOR);
    if (body.pieces > NEWS_FILE_PIECES_MAX)
        page_too_big = true;
    // A source that failed to open makes the result empty even though a page was built and handed
    // over for writing.
    return KELM_STRING(failed || !whole ? "" : file_name.c_str());
}
