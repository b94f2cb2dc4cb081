/*
 * Writes two sections of a player's report page, the history and the leader-board appearances, by
 * filling templates and appending the result to a page file that the caller has opened. Both take
 * the same path: fetch a template through loaded_report_template, clear its token values, set new
 * ones, append its text. A template that cannot be had leaves out its piece and does not count as
 * a failure, so a false result means that a write failed. Without a history file, or without a
 * single box to fill, the section writes nothing and returns true.
 */
#include "reports/player/player_report_blocks.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/player_league_leader.h"
#include "model/player/leader_appearance.h"
#include "model/player/player.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "platform/txt_file_cache.h"
#include "reports/box_score_recap.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

// Turns both cases, no engine and an engine that did not load, into nullptr, so that callers need
// a single test.
TEMPLATES_ENGINE* loaded_report_template(const std::string& name)
{
    TEMPLATES_ENGINE* engine = report_template(name.c_str());
    return engine && engine->is_loaded() ? engine : nullptr;
}

bool append_plain_template(const std::string& name, DATA_FILE* file)
{
    TEMPLATES_ENGINE* engine = loaded_report_template(name);
    if (!engine)
        return true;
    // Drops values left by an earlier use of the same engine, which could otherwise turn up in
    // this text.
    engine->clear_token_values();
    return engine->append_buffer_to_file(file);
}

// A token's name is the prefix followed by the pair's name: prefix "B_" with {"HR", 9} sets B_HR
// to 9. Other tokens keep their values; clearing the engine first is up to the caller.
void set_count_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix,
                      std::initializer_list<std::pair<const char*, int32_t>> counts)
{
    for (const auto& count : counts)
        engine->set_token((prefix + count.first).c_str(), int_to_text(count.second));
}

// Joins the two numbers as text: 70 and 2 give 70.2, where the 2 is ipf itself and not two tenths.
// Nothing is carried over, so an ipf of 3 would show as .3.
std::string innings_text(int32_t ip, int32_t ipf) { return std::to_string(ip) + "." + std::to_string(ipf); }

namespace {

// A history line holds a date of eight digits, a separator, an optional
// "[x]" tag and the entry (player_history_text.h).
constexpr int32_t HISTORY_LINE_BUFFER = 16384;
constexpr size_t DATE_AND_SEPARATOR = 9;
// The nine characters of date and separator plus the three of the tag.
constexpr size_t TAGGED_TEXT_START = 12;

// Reads at most length characters and stops at the first that is no digit: "2a" gives 2 and "ab"
// gives 0. A minus counts only in the first place.
int32_t decimal_part(const char* text, size_t length)
{
    int32_t value = 0;
    bool negative = false;
    for (size_t i = 0; i < length; ++i) {
        if (i == 0 && text[i] == '-')
            negative = true;
        else if (text[i] >= '0' && text[i] <= '9')
            value = value * 10 + (text[i] - '0');
        else
            break;
    }
    return negative ? -value : value;
}

// The line's date; an impossible part is 0.
CALENDAR_DATE history_line_date(const char* line)
{
    // The parts stand in fixed columns, 20130615 giving 2013, 6 and 15, so the line needs at least
    // eight characters. The caller checks this before the call.
    int32_t year = decimal_part(line, 4);
    int32_t month = decimal_part(line + 4, 2);
    int32_t day = decimal_part(line + 6, 2);
    if (year < 0)
        year = 0;
    if (month < 1 || month > 12)
        month = 0;
    // A month of 0 has been refused above and has no length to look up, so only the limit of 31
    // holds for it. 20130231 gives month 2 and day 0, while 20131331 gives month 0 and keeps day
    // 31.
    if (day < 1 || (month > 0 && day > get_days_in_month(year, month)) || day > 31)
        day = 0;
    CALENDAR_DATE date;
    date.year = int16_t(year);
    date.month = uint8_t(month);
    date.day = uint8_t(day);
    return date;
}

}  // namespace

bool add_player_history_section(int32_t player_id, DATA_FILE* file)
{
    // Comes before the file is opened, so that text still waiting in the cache is there to be
    // read.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    const FOLDER* folder = current_database ? current_database->player_text_folder : nullptr;
    const std::string name = "player_" + std::to_string(player_id) + "_history.txt";
    TEXT_FILE* history = folder ? open_text_file(folder, name.c_str(), TEXT_FILE_READ) : nullptr;
    if (!history)
        return true;
    std::vector<char> buffer(HISTORY_LINE_BUFFER);
    bool ok = append_plain_template("player_report_history_start.tpl", file);
    // Without the line template the start and end are still written, with no rows between them.
    if (TEMPLATES_ENGINE* line = loaded_report_template("player_report_history_line.tpl")) {
        bool row_flag = true;
        while (history->read_whole_line(buffer.data(), HISTORY_LINE_BUFFER)) {
            const char* text = buffer.data();
            const size_t length = std::strlen(text);
            // The length is tested first so that text[8] and text[9] lie inside the line; at least
            // one character must follow the separator.
            if (length <= DATE_AND_SEPARATOR || (text[8] != '\t' && text[8] != ' '))
                continue;
            // A length of 12 is enough: text + 12 is then the terminating zero and the entry is
            // empty. "20130615 [T]Traded" shows as "Traded", without its tag.
            const bool tagged = length >= TAGGED_TEXT_START && text[9] == '[' && text[11] == ']';
            const size_t start = tagged ? TAGGED_TEXT_START : DATE_AND_SEPARATOR;
            line->clear_token_values();
            line->set_token("Date", get_date_text(history_line_date(text), 2));
            line->set_token("Text", report_entry_html(text + start).c_str());
            if (!row_flag)
                line->set_token("CLASS", "g");
            // Changes only for rows that are written, so skipped lines do not disturb the
            // alternation.
            row_flag = !row_flag;
            // The append stands left of && so that it runs even after an earlier failure; once
            // false, ok stays false.
            ok = line->append_buffer_to_file(file) && ok;
        }
    }
    ok = append_plain_template("player_report_history_end.tpl", file) && ok;
    close_text_file(&history);
    return ok;
}

namespace {

// A decimals of 0 marks a whole number, which leader_value_text formats in its own way.
struct LEADER_CATEGORY {
    const char* caption;
    int32_t decimals;
};

// The leader-board statistics in the order of their boxes: 0 to 26 and 58
// batting, 27 to 57 and 59 pitching.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[] = {
    {"GS", 0},    {"PA", 0},        {"AB", 0},   {"H", 0},     {"K", 0},     {"TB", 0},    {"2B", 0},
    {"3B", 0},    {"HR", 0},        {"SB", 0},   {"RBI", 0},   {"R", 0},     {"BB", 0},    {"IBB", 0},
    {"HP", 0},    {"SH", 0},        {"SF", 0},   {"EBH", 0},   {"AVG", 3},   {"OBP", 3},   {"SLG", 3},
    {"RC", 2},    {"RC/27", 2},     {"ISO", 3},  {"WOBA", 3},  {"OPS", 3},   {"VORP", 1},  {"G", 0},
    {"GS", 0},    {"W", 0},         {"L", 0},    {"Winning %", 3}, {"SV", 0}, {"HLD", 0},  {"IP", 1},
    {"BF", 0},    {"HRA", 0},       {"BB", 0},   {"K", 0},     {"WP", 0},    {"ERA", 2},   {"BABIP", 3},
    {"WHIP", 2},  {"K/BB", 2},      {"RA/9", 2}, {"HR/9", 2},  {"H/9", 2},   {"BB/9", 2},  {"K/9", 2},
    {"VORP", 1},  {"RA", 0},        {"GF", 0},   {"QS", 0},    {"QSP", 3},   {"CG", 0},    {"CGP", 3},
    {"SHO", 0},   {"GB%", 2},       {"WAR", 1},  {"WAR", 1},
};
constexpr int32_t LEADER_CATEGORY_COUNT = int32_t(sizeof LEADER_CATEGORIES / sizeof LEADER_CATEGORIES[0]);
// A row's index is the category number the entries carry, so a row put in the middle would shift
// the captions after it. The assertion notices a changed count, but not a changed order.
static_assert(LEADER_CATEGORY_COUNT == 60);
constexpr int16_t BOXES_PER_LINE = 5;

std::string leader_value_text(double value, int32_t decimals)
{
    // Rounds to the nearest whole number instead of cutting, so a stored 29.9999 shows as 30.
    if (decimals == 0)
        return int_to_text(int32_t(std::lround(value)));
    return decimal_to_text(decimals, value);
}

// One box: its caption and a row per appearance, rank 1 in bold.
std::string leader_box_text(const char* caption, const PTRARRAY& box)
{
    std::string text;
    if (TEMPLATES_ENGINE* start = loaded_report_template("player_report_pitching_lba_box_start.tpl")) {
        start->clear_token_values();
        start->set_token("Category", caption);
        text += start->get_text();
    }
    if (TEMPLATES_ENGINE* line = loaded_report_template("player_report_pitching_lba_box_line.tpl")) {
        bool row_flag = true;
        for (int32_t i = 0; i < box.count; ++i) {
            const auto* appearance = static_cast<const LEADER_APPEARANCE*>(box.get(i));
            line->clear_token_values();
            line->set_token("Year", int_to_text(appearance->year));
            line->set_token("Value", appearance->text.c_str());
            line->set_token("Rank", short_to_text(appearance->rank));
            if (!row_flag)
                line->set_token("CLASS", "g");
            row_flag = !row_flag;
            line->set_token("BOLD", appearance->rank == 1 ? "bold" : "");
            text += line->get_text();
        }
    }
    if (TEMPLATES_ENGINE* end = loaded_report_template("player_report_pitching_lba_box_end.tpl")) {
        end->clear_token_values();
        text += end->get_text();
    }
    return text;
}

// The box holds bare pointers to records made with new, so they are freed before the list is
// emptied. The same list serves the next category, which relies on a count of 0.
void release_box(PTRARRAY* box)
{
    for (int32_t i = 0; i < box->count; ++i)
        free_named_record(static_cast<LEADER_APPEARANCE*>(box->get(i)));
    box->remove_all();
}

}  // namespace

// Scans all the player's entries once per category, so the boxes follow the table and the rows in
// a box follow the player's list. An entry whose category is outside 0 to 59 matches nothing and
// is not shown.
bool add_player_leader_appearances(DATA_FILE* file, PLAYER* player)
{
    TEMPLATES_ENGINE* line = loaded_report_template("player_report_pitching_lba_line.tpl");
    // From 1 to 5, b is the number of the next box on the line; -1 means that the section start is
    // still to be written, 0 that the last line is full.
    int16_t b = -1;
    bool line_open = false, any = false, ok = true;
    PTRARRAY box;
    for (int32_t c = 0; c < LEADER_CATEGORY_COUNT; ++c) {
        const LEADER_CATEGORY& category = LEADER_CATEGORIES[c];
        for (int32_t i = 0; i < player->league_leader_entries.count; ++i) {
            const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leader_entries.get(i));
            if (!entry || entry->category != c)
                continue;
            KELM_STRING value(leader_value_text(entry->amount, category.decimals).c_str());
            auto* appearance = new LEADER_APPEARANCE;
            make_leader_appearance(entry->year, appearance, &value, int16_t(entry->place));
            box.add(appearance);
        }
        if (box.count == 0)
            continue;
        any = true;
        if (b < 0) {
            if (TEMPLATES_ENGINE* start = loaded_report_template("player_report_pitching_lba_start.tpl")) {
                start->clear_token_values();
                start->set_token("Title", "Leader Boards Appearances");
                start->set_token("TITLE_UPPER", "LEADER BOARDS APPEARANCES");
                ok = start->append_buffer_to_file(file) && ok;
            }
        }
        // Seven boxes make a line of five and a line of two. Without the clearing, Box3 to Box5 of
        // the first line would appear again in the second.
        if (b <= 0) {
            if (line)
                line->clear_token_values();
            line_open = true;
            b = 1;
        }
        const std::string text = leader_box_text(category.caption, box);
        if (line)
            line->set_token(("Box" + std::to_string(b)).c_str(), text.c_str());
        if (++b > BOXES_PER_LINE) {
            if (line)
                ok = line->append_buffer_to_file(file) && ok;
            // Going back to -1 would write the section start again. After exactly five boxes
            // line_open is false, so no empty line follows.
            b = 0;
            line_open = false;
        }
        release_box(&box);
    }
    // Writes the last line if it holds fewer than five boxes.
    if (line_open && line)
        ok = line->append_buffer_to_file(file) && ok;
    if (any)
        ok = append_plain_template("player_report_pitching_lba_end.tpl", file) && ok;
    return ok;
}
