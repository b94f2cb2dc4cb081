/*
 * Builds the navigation menus of the history pages by filling small item templates and placing
 * their text into the tokens of a menu template, which is then appended to the file. Throughout,
 * the entry for the page being shown becomes plain text and the others become links. Menus with
 * fixed entries use numbered tokens such as Link1, while the letter and team menus join their
 * items into a single token. Each function fetches its templates first and returns without writing
 * if one it needs is not loaded. The page, report and group numbers passed in both select the
 * current entry and index the word tables that form the links.
 */
#include "reports/history/history_menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t TEAMS_PER_ROW = 20;

// A report template, null when it could not be loaded.
TEMPLATES_ENGINE* menu_template(const char* name)
{
    TEMPLATES_ENGINE* engine = report_template(name);
    // A template that is missing and one that failed to load both come back as null, so callers
    // have a single pointer to test.
    return engine && engine->is_loaded() ? engine : nullptr;
}

// An item of plain text.
std::string text_item(TEMPLATES_ENGINE* item, const char* name, const char* text)
{
    // The same item template serves many entries in a row, so the values of the previous one are
    // cleared before the new one is set.
    item->clear_token_values();
    item->set_text_token(name, text);
    return item->get_text();
}

// A link item: URL and Text.
std::string link_item(TEMPLATES_ENGINE* item, const std::string& url, const char* text)
{
    item->clear_token_values();
    item->set_token("URL", url.c_str());
    item->set_text_token("Text", text);
    return item->get_text();
}

// Makes a token name such as SL0 or Link9. The number is narrowed to 16 bits, which is ample for
// the small positions used here.
std::string numbered(const char* prefix, int32_t n)
{
    return prefix + std::to_string(int16_t(n));
}

std::string ld(int32_t value)
{
    return std::to_string(value);
}

// A sub-league's abbreviation, the league's standing in for an empty one.
const char* sub_league_abbreviation(LEAGUE* league, SUB_LEAGUE* sub)
{
    // The replacement is stored in the sub-league itself, so it outlasts this menu and is what
    // later readers of the abbreviation get. The returned pointer belongs to the sub-league's
    // string and holds only until that string changes.
    if (sub->abbr.is_empty())
        sub->abbr.set(league->abbr.c_str());
    return sub->abbr.c_str();
}

}  // namespace

// Writes one hint line; a null hint is treated as empty text. If the template is not loaded, a
// message box reports it and nothing is written.
void add_history_hint(DATA_FILE* file, const char* hint)
{
    TEMPLATES_ENGINE* line = menu_template("history_hint_line.tpl");
    if (!line) {
        error_msgbox("add_history_hint - could not load template");
        return;
    }
    line->set_text_token("HINT", hint ? hint : "");
    line->append_buffer_to_file(file);
}

// Fills two sets of entries: one per sub-league, leading to the same kind of page for another
// sub-league, and nine for the kinds of page. The sub_league argument is a position in the
// league's list, not an id, and the same position appears in the page names.
void add_sl_page_sub_menu(DATA_FILE* file, LEAGUE* league, int32_t sub_league, int32_t year, int32_t page)
{
    if (!league)
        return;
    // A league with more than one sub-league gets its own menu layout.
    TEMPLATES_ENGINE* menu =
        menu_template(league->sub_leagues.count > 1 ? "history_sl_sub_menu2.tpl" : "history_sl_sub_menu1.tpl");
    if (!menu) {
        error_msgbox("add_sl_page_sub_menu - could not load template");
        return;
    }
    TEMPLATES_ENGINE* link = menu_template("history_sl_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_sl_sub_menu_text.tpl");
    // Unlike the menu template above, a missing item template ends the function without a message.
    if (!link || !text)
        return;
    // Both tables are indexed by page number minus 1 and must stay in the same order as each
    // other.
    static const char* const WORDS[] = {"stats",      "batters", "pitchers", "fielders",     "posleaders",
                                        "rookies",    "draft",   "transactions", "injuries"};
    static const char* const TEXTS[] = {"Stats & Leaders",         "Batting Register", "Pitching Register",
                                        "Fielding Register",       "Positional Leaderboards", "Rookies",
                                        "Drafted Players",         "Transactions Log", "Injury Log"};
    const std::string L = ld(league->league_id), Y = ld(year);
    // The word of the current page keeps the reader on the same kind of page when switching
    // sub-league. On page 2 in league 100 and year 2020, the link for position 1 is
    // sl_batters_100_1_2020.html.
    const char* word = page >= 1 && page <= 9 ? WORDS[page - 1] : "";
    for (int32_t i = 0; i < league->sub_leagues.count; ++i) {
        auto* sub = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(i));
        // A gap in the list leaves its SL token unset, and later sub-leagues keep the number of
        // their position.
        if (!sub)
            continue;
        const char* abbreviation = sub_league_abbreviation(league, sub);
        const std::string item =
            i == sub_league ? text_item(text, "Text", abbreviation)
                            : link_item(link, std::string("../history/sl_") + word + "_" + L + "_" +
                                                  std::to_string(int16_t(i)) + "_" + Y + ".html",
                                        abbreviation);
        menu->set_token(numbered("SL", i).c_str(), item.c_str());
    }
    // Pages 1 to 7 belong to a sub-league and carry its position in their names. The transaction
    // and injury logs, 8 and 9, cover the whole league and do not.
    for (int32_t n = 1; n <= 9; ++n) {
        std::string url;
        if (n == 8)
            url = "../history/league_" + L + "_transactions_0_" + Y + ".html";
        else if (n == 9)
            url = "../history/league_" + L + "_injuries_" + Y + ".html";
        else
            url = std::string("../history/sl_") + WORDS[n - 1] + "_" + L + "_" + ld(sub_league) + "_" + Y + ".html";
        const std::string item = n == page ? text_item(text, "Text", TEXTS[n - 1]) : link_item(link, url, TEXTS[n - 1]);
        menu->set_token(numbered("Link", n).c_str(), item.c_str());
    }
    menu->append_buffer_to_file(file);
}

// The group tells which leaderboard is being shown: 0 the regular season, 1 a sub-league, 2 to 9 a
// fielding position. The sub argument only serves to confirm that a sub-league exists for group 1;
// the entries themselves come from the league's list.
void add_history_leaderboard_sub_menu(DATA_FILE* file, LEAGUE* league, SUB_LEAGUE* sub, int32_t sub_league,
                                      int32_t group)
{
    if (!league)
        return;
    TEMPLATES_ENGINE* menu = menu_template("history_leaderboard_sub_menu.tpl");
    if (!menu) {
        error_msgbox("add_history_leaderboard_sub_menu - could not load template ", "history_leaderboard_sub_menu.tpl");
        return;
    }
    TEMPLATES_ENGINE* link = menu_template("history_leaderboard_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_leaderboard_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = menu_template("history_leaderboard_sub_menu_delim.tpl");
    TEMPLATES_ENGINE* sl_link = menu_template("history_leaderboard_sub_menu_sl_link.tpl");
    TEMPLATES_ENGINE* sl_current = menu_template("history_leaderboard_sub_menu_sl_current.tpl");
    if (!link || !text || !delim || !sl_link || !sl_current)
        return;
    // The position is also used in the regular season link further down, so a negative one is
    // raised to 0 before any page name is built.
    if (sub_league < 0)
        sub_league = 0;
    if (group > 9)
        return;
    // A sub-league page needs a sub-league, either the one passed in or one the league finds for
    // the position. The other groups go on without it.
    if (group == 1 && !sub && !league->get_sub_league(sub_league))
        return;
    const std::string L = ld(league->league_id);
    std::string sl_links;
    for (int32_t b = 0; b < league->sub_leagues.count; ++b) {
        auto* each = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(b));
        if (!each)
            continue;
        // The delimiter is set only on reaching the second position, so a league with a single
        // sub-league does not get one.
        if (b == 1)
            menu->set_token("Delim", delim->get_text());
        // On regular season and position pages no sub-league is current, so all of them become
        // links even though sub_league has a value.
        const bool current = group == 1 && b == sub_league;
        const char* abbreviation = each->abbr.c_str();
        const std::string item =
            current ? text_item(text, "Text", abbreviation)
                    : link_item(link, "../history/league_" + L + "_" + std::to_string(int16_t(b)) + "_1_leaderboards.html",
                                abbreviation);
        // Each sub-league is output twice: as its own numbered SL token here, and below as a piece
        // of the combined SLLINKS text.
        menu->set_token(numbered("SL", b).c_str(), item.c_str());
        // The sub-league's position names its pages, so it names the link.
        TEMPLATES_ENGINE* entry = current ? sl_current : sl_link;
        entry->clear_token_values();
        entry->set_text_token("ABBR", abbreviation);
        // The template for the current sub-league is given the abbreviation alone; the ids are
        // needed only to form a link.
        if (!current) {
            entry->set_token("LEAGUEID", L.c_str());
            entry->set_token("SLID", ld(b).c_str());
        }
        sl_links += entry->get_text();
    }
    const std::string regular =
        group == 0 ? text_item(text, "Text", "Regular Season")
                   : link_item(link, "../history/league_" + L + "_" + ld(sub_league) + "_0_leaderboards.html",
                               "Regular Season");
    menu->set_token("Link0", regular.c_str());
    menu->set_token("SLLINKS", sl_links.c_str());
    static const char* const POSITIONS[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // Positions are numbered from 2, so the label index is the position minus 2: position 6 reads
    // entry 4, which is SS. In league 100 its page is league_100_0_6_leaderboards.html.
    for (int32_t position = 2; position <= 9; ++position) {
        const char* label = POSITIONS[position - 2];
        const std::string item =
            position == group
                ? text_item(text, "Text", label)
                : link_item(link, "../history/league_" + L + "_0_" + std::to_string(int16_t(position)) + "_leaderboards.html",
                            label);
        menu->set_token(numbered("Link", position).c_str(), item.c_str());
    }
    menu->append_buffer_to_file(file);
}

namespace {

// Turns a report number into the word used in the links. Both letter menus call it, so they lead
// to the same set of pages for reports 1 to 3.
const char* letter_report_word(int32_t report)
{
    switch (report) {
    case 1: return "players_by_letter";
    case 2: return "players_batting_reg_by_letter";
    case 3: return "players_pitching_reg_by_letter";
    default: return "";
    }
}

}  // namespace

// Writes the row of letters for one player report. The report number decides where the links lead,
// and the given letter, in either case, is shown as plain text.
void add_player_menu(DATA_FILE* file, LEAGUE* league, int32_t report, const char* letter)
{
    TEMPLATES_ENGINE* menu = menu_template("history_player_sub_menu.tpl");
    TEMPLATES_ENGINE* link = menu_template("history_player_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_player_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = menu_template("history_player_sub_menu_delim.tpl");
    if (!menu || !link || !text || !delim) {
        error_msgbox("add_player_menu - could not load template");
        return;
    }
    if (!league)
        return;
    // The letter is copied so that it can be changed to upper case, the form in which the
    // alphabet's letters are compared below.
    KELM_STRING given(letter ? letter : "");
    given.to_upper();
    PTRARRAY letters(10, 26);
    make_alphabet_list(&letters);
    std::string items;
    // A flag is used rather than the loop index because empty entries are skipped: if the first
    // entry were empty, the index would put a delimiter in front of the first printed letter.
    bool first = true;
    for (int32_t i = 0; i < letters.count; ++i) {
        auto* each = static_cast<KELM_STRING*>(letters.get(i));
        if (!each || each->is_empty())
            continue;
        // Two copies are made because the link carries the letter in both cases; the entry in the
        // alphabet list is left as it is.
        KELM_STRING capital(each->c_str()), lower(each->c_str());
        capital.to_upper();
        lower.to_lower();
        if (!first)
            items += delim->get_text();
        first = false;
        // Turning one side into a std::string makes this compare the characters. Two plain
        // pointers would be compared by address and would not match.
        if (capital.c_str() == std::string(given.c_str())) {
            items += text_item(text, "Letter", capital.c_str());
            continue;
        }
        link->clear_token_values();
        link->set_token("League_ID", ld(league->league_id).c_str());
        link->set_token("Letter", capital.c_str());
        link->set_token("Letter_Lower", lower.c_str());
        link->set_token("Report", letter_report_word(report));
        items += link->get_text();
    }
    menu->set_token("Menu", items.c_str());
    menu->append_buffer_to_file(file);
}

// Writes the switch between the three player reports. The letter is passed on to the links, so the
// reader can move from the index to a register without losing his place in the alphabet.
void add_history_players_letter_menu(DATA_FILE* file, LEAGUE* league, int32_t report, const char* letter)
{
    TEMPLATES_ENGINE* menu = menu_template("history_players_by_letter_sub_menu2.tpl");
    TEMPLATES_ENGINE* link = menu_template("history_players_by_letter_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_players_by_letter_sub_menu2_text.tpl");
    if (!menu || !link || !text || !league)
        return;
    static const char* const TEXTS[] = {"Player Index", "Career Batting Register", "Career Pitching Register"};
    for (int32_t j = 1; j <= 3; ++j) {
        std::string item;
        if (j == report) {
            item = text_item(text, "Text", TEXTS[j - 1]);
        } else {
            link->clear_token_values();
            link->set_token("League_ID", ld(league->league_id).c_str());
            link->set_text_token("Letter", letter ? letter : "");
            link->set_token("Report", letter_report_word(j));
            link->set_text_token("Text", TEXTS[j - 1]);
            item = link->get_text();
        }
        menu->set_token(numbered("Link", j).c_str(), item.c_str());
    }
    menu->append_buffer_to_file(file);
}

// Up to 20 teams fit in one row; beyond that, each full 20 adds another. For 30 teams, 30 / 20 + 1
// gives 2 rows.
int32_t team_menu_rows(int32_t teams)
{
    return teams <= TEAMS_PER_ROW ? 1 : teams / TEAMS_PER_ROW + 1;
}

// Spreads the teams over the rows instead of filling the first one to the limit: 30 teams in 2
// rows make 15 per row. The number of rows is at least 1, so an empty league does not divide by
// zero and gives 0.
int32_t team_menu_row_length(int32_t teams)
{
    return teams / team_menu_rows(teams);
}

// Writes the league's teams in name order, one filled menu template per row. A null team is
// allowed and leaves all entries as links.
void add_team_menu(DATA_FILE* file, LEAGUE* league, TEAM* team, int32_t report, int16_t year)
{
    TEMPLATES_ENGINE* menu = menu_template("history_teams_sub_menu.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_teams_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = menu_template("history_teams_sub_menu_delim.tpl");
    // With a year the links lead to pages of that season and take a Year token; without one they
    // take the word of the report. The choice here has to match the tokens set in the loop below.
    TEMPLATES_ENGINE* link =
        menu_template(year > 0 ? "history_teams_sub_menu_link2.tpl" : "history_teams_sub_menu_link.tpl");
    if (!menu || !text || !delim || !link) {
        error_msgbox("add_team_menu - could not load template");
        return;
    }
    if (!league)
        return;
    static const char* const WORDS[] = {"index",             "draft_history",     "starters_positional",
                                        "starters_pitchers", "batting_register",  "pitching_register",
                                        "batting_leaders",   "pitching_leaders",  "transaction_log",
                                        "injury_log"};
    const char* word = report >= 1 && report <= 10 ? WORDS[report - 1] : "";
    PTRARRAY list;
    league->get_teams(&list, true);
    std::vector<TEAM*> teams;
    // Null entries are dropped here because both the comparison and the loop below use the teams
    // without testing them.
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* each = static_cast<TEAM*>(list.get(i)))
            teams.push_back(each);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    const int32_t row_length = team_menu_row_length(int32_t(teams.size()));
    std::string row;
    // Holds the number of teams in the current row, counting the one about to be added.
    int32_t counter = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        TEAM* each = teams[i];
        if (i == 0) {
            counter = 1;
        } else if (++counter > row_length) {
            // The team that no longer fits causes the pending row to be written and becomes number
            // 1 of the next. With 30 teams, the 16th raises the counter to 16, above 15, and the
            // first 15 go out.
            menu->set_token("Menu", row.c_str());
            menu->append_buffer_to_file(file);
            row.clear();
            counter = 1;
        } else {
            // Added only between teams of the same row, so no row begins or ends with a delimiter.
            row += delim->get_text();
        }
        if (team && each->team_id == team->team_id) {
            row += text_item(text, "Team_Name", each->abbr.c_str());
            continue;
        }
        link->clear_token_values();
        link->set_token("Team_ID", ld(each->team_id).c_str());
        link->set_text_token("Team_Name", each->abbr.c_str());
        link->set_text_token("TITLE", each->get_team_name_alt(true));
        if (year > 0)
            link->set_token("Year", std::to_string(year).c_str());
        else
            link->set_token("Report", word);
        row += link->get_text();
    }
    // The loop writes a row only when another team follows it, so the last one is still pending
    // here. A league without teams reaches this point too and gets one empty menu.
    menu->set_token("Menu", row.c_str());
    menu->append_buffer_to_file(file);
}

// Writes the entries for the report pages of one team. The full menu has ten; the short one uses
// another template and stops before the two logs.
void add_history_teams_sub_menu2(DATA_FILE* file, TEAM* team, int32_t current, bool full, const char* suffix)
{
    TEMPLATES_ENGINE* menu = menu_template(full ? "history_teams_sub_menu2.tpl" : "history_teams_sub_menu3.tpl");
    TEMPLATES_ENGINE* link = menu_template("history_teams_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = menu_template("history_teams_sub_menu2_text.tpl");
    if (!menu || !link || !text || !team)
        return;
    const std::string after = suffix ? suffix : "";
    // Only the two log pages take the suffix: _2020 gives transactions_0_2020 and injuries_2020.
    // It therefore has no effect on the short menu.
    const std::string reports[] = {"index",           "draft_history",     "starters_positional",
                                   "starters_pitchers", "batting_register", "pitching_register",
                                   "batting_leaders", "pitching_leaders",  "transactions_0" + after,
                                   "injuries" + after};
    // Some labels repeat, such as Pitchers for entries 4, 6 and 8, so the report word at the same
    // index is what tells these pages apart. Both arrays must keep the same order.
    static const char* const TEXTS[] = {"Team Index", "Draft History", "Positional",      "Pitchers",  "Batters",
                                        "Pitchers",   "Batters",       "Pitchers",        "Transaction Log",
                                        "Injury Log"};
    const int32_t entries = full ? 10 : 8;
    for (int32_t n = 1; n <= entries; ++n) {
        std::string item;
        // A current number outside the range matches nothing, and every entry becomes a link.
        if (n == current) {
            item = text_item(text, "Text", TEXTS[n - 1]);
        } else {
            link->clear_token_values();
            link->set_token("Team_ID", ld(team->team_id).c_str());
            link->set_text_token("Report", reports[n - 1].c_str());
            link->set_text_token("Text", TEXTS[n - 1]);
            item = link->get_text();
        }
        menu->set_token(numbered("Link", n).c_str(), item.c_str());
    }
    menu->append_buffer_to_file(file);
}
