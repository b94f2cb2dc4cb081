// The league history's index of every player by the initial of his last
// name, and the players, batting register and pitching register of one
// letter.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t LETTERS = 26;
// At most this many links stand beside a letter of the index.
constexpr int32_t INDEX_LINKS = 5;
constexpr int32_t LINES_PER_HEADLINE = 30;

// Gives null when there is no current database, no world or no such league. The builders turn that
// into false before they write anything.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// A page's letter: one ASCII letter, whatever the frame let through.
bool one_ascii_letter(const char* letter)
{
    // The second character is read only when the first is not the end of the text. The cast keeps
    // a negative char out of isalpha, where it would be undefined, and the limit of 128 keeps out
    // bytes that a locale might count as letters.
    return letter && letter[0] && !letter[1] && static_cast<unsigned char>(letter[0]) < 128 &&
           std::isalpha(static_cast<unsigned char>(letter[0]));
}

// Fills the player's batting totals for the league's regular seasons and sets his career years
// from them. The years are shared with calc_pitching, so whichever ran last decides what they
// hold.
void calc_batting(PLAYER* player, int32_t league_id)
{
    player->calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
}

// The pitching side of the same: it fills the pitching totals and replaces the career years. Read
// the batting years before calling it.
void calc_pitching(PLAYER* player, int32_t league_id)
{
    player->calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
}

// The players of the letter (initial without regard to case), by name.
std::vector<PLAYER*> players_of_letter(const LEAGUE& league, const char* letter)
{
    PTRARRAY list;
    league.get_players_by_initial(letter, &list);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(list.get(i)))
            players.push_back(player);
    // The sort is stable, so persons whose names compare equal stay in the order in which the
    // league listed them.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_persons_by_name_in_list(a, b, 0) < 0;
    });
    return players;
}

// For templates that take no values. Clearing first keeps tokens from an earlier use of the same
// template out of the page.
void append_plain(DATA_FILE* file, TEMPLATES_ENGINE* engine)
{
    engine->clear_token_values();
    engine->append_buffer_to_file(file);
}

// The lines of a by-letter page: the headline before the first, the
// headline-add after every 30th (the last one too).
class LETTER_LINES {
public:
    // Keeps the three pointers without owning them, so the file and both templates must outlive
    // the object.
    LETTER_LINES(DATA_FILE* file, TEMPLATES_ENGINE* headline, TEMPLATES_ENGINE* headline_add)
        : file(file), headline(headline), headline_add(headline_add)
    {
    }
    // The caller clears the line's tokens before filling them for each player. CLASS is set here
    // on every second line only, so without that clearing the g would stay on the lines between.
    // Only lines that get here are counted and shaded.
    void append(TEMPLATES_ENGINE* line)
    {
        if (written == 0)
            append_plain(file, headline);
        if (written % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
        if (++written % LINES_PER_HEADLINE == 0)
            append_plain(file, headline_add);
    }
    int32_t count() const { return written; }

private:
    DATA_FILE* file;
    TEMPLATES_ENGINE* headline;
    TEMPLATES_ENGINE* headline_add;
    int32_t written = 0;
};

struct LETTER_PAGE {
    const char* prefix;  // of the templates
    int32_t variant;     // of the two menus
};

// Joins the page's prefix and the part's name: "history_players_by_letter_" and "line.tpl" give
// "history_players_by_letter_line.tpl". The prefix therefore has to end in an underscore.
TEMPLATES_ENGINE* page_template(const LETTER_PAGE& page, const char* part)
{
    return report_template((std::string(page.prefix) + part).c_str());
}

// Menus and the start template of a by-letter page; null league when the
// page cannot be written.
LEAGUE* start_letter_page(DATA_FILE* file, int32_t league_id, const char* letter, const LETTER_PAGE& page)
{
    // All checks come before the first output, so a refused page leaves the file untouched. The
    // letter is tested before the league is looked up.
    if (!file || !one_ascii_letter(letter))
        return nullptr;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return nullptr;
    add_player_menu(file, league, page.variant, letter);
    add_history_players_letter_menu(file, league, page.variant, letter);
    TEMPLATES_ENGINE* start = page_template(page, "table_start.tpl");
    start->clear_token_values();
    set_history_page_titles(start);
    start->append_buffer_to_file(file);
    return league;
}

// Takes pairs of token name and number. The names must match those in the line template.
void set_counts(TEMPLATES_ENGINE* line, std::initializer_list<std::pair<const char*, int32_t>> counts)
{
    for (const auto& [name, value] : counts)
        line->set_token(name, history_ld(value).c_str());
}

// FromTo comes from the career years as they stand now. Call it right after the calculation whose
// seasons the page shows, with no other one in between.
void set_person(TEMPLATES_ENGINE* line, const PLAYER& player)
{
    line->set_token("Player_ID", history_ld(player.id).c_str());
    line->set_text_token("Player_Name", player.get_full_name(false).c_str());
    line->set_token("FromTo", history_from_to(player.career_first_year, player.career_last_year).c_str());
}

}  // namespace

// Works in two passes: first all players are sorted into 26 lists with their values, then the
// letters are written in pairs, each with its best five. Returns false without a file or league,
// otherwise whether the file is free of errors.
bool add_history_all_players(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    // Each letter's players with their rounded career value: the initial
    // is compared exactly with the upper-case letter.
    struct RANKED {
        PLAYER* player;
        // The rounded value and not the exact one, so 5.2 and 4.8 tie at 5 and the later career
        // end decides.
        int32_t key;
        int32_t last_year;
    };
    std::vector<RANKED> by_letter[LETTERS];
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        if (!player)
            continue;
        // An empty last name yields the terminating zero, which lies outside A to Z and is skipped
        // like a small letter. As an unsigned char, a byte above 127 lies beyond Z as well.
        const unsigned char initial = static_cast<unsigned char>(player->get_last_name().c_str()[0]);
        if (initial < 'A' || initial > 'Z' || !player->has_stats_in_league(league_id))
            continue;
        double vorp = 0.0;
        // A pitcher is ranked by his pitching value alone and everyone else by batting alone. The
        // calculation also sets the career end that is stored with the value.
        if (player->position == POSITION_PITCHER) {
            calc_pitching(player, league_id);
            vorp = player->pitching_totals.vorp;
        } else {
            calc_batting(player, league_id);
            vorp = player->batting_totals.vorp;
        }
        // The lists count from 0 for A, so K goes into list 10. The range test above keeps the
        // index within the 26 lists.
        by_letter[initial - 'A'].push_back({player, round_to_int(vorp), player->career_last_year});
    }
    append_plain(file, report_template("history_all_players_table_start.tpl"));
    TEMPLATES_ENGINE* line = report_template("history_all_players_line.tpl");
    TEMPLATES_ENGINE* link = report_template("history_all_players_link.tpl");
    int32_t column = 1;
    int32_t lines = 0;
    for (int32_t n = 0; n < LETTERS; ++n) {
        std::vector<RANKED>& players = by_letter[n];
        // The larger value first, then the later career end, then the
        // lower id.
        std::stable_sort(players.begin(), players.end(), [](const RANKED& a, const RANKED& b) {
            if (a.key != b.key)
                return a.key > b.key;
            if (a.last_year != b.last_year)
                return a.last_year > b.last_year;
            return a.player->id < b.player->id;
        });
        // Cleared only at the first column. Doing it for every letter would wipe out the first
        // letter of the pair before the line is written.
        if (column == 1)
            line->clear_token_values();
        const std::string c = history_ld(column);
        const char upper[2] = {char('A' + n), '\0'};
        const char lower[2] = {char('a' + n), '\0'};
        // The column number is part of the token name: Letter1, Letter1_Lower and Playerlist1 for
        // A, then Letter2 and so on for B.
        line->set_token(("Letter" + c).c_str(), upper);
        line->set_token(("Letter" + c + "_Lower").c_str(), lower);
        line->set_token("League_ID", history_ld(league_id).c_str());
        KELM_STRING list;
        for (size_t i = 0; i < players.size() && i < size_t(INDEX_LINKS); ++i) {
            link->clear_token_values();
            link->set_token("Player_ID", history_ld(players[i].player->id).c_str());
            link->set_text_token("Player_Name", players[i].player->get_full_name(false).c_str());
            // The comma goes in before every link but the first, so the list never ends in one.
            if (i > 0)
                list.append(", ");
            list.append(link->get_text());
            // The link's text may end in spaces or a line break. Trimming after each link lets the
            // next comma follow directly.
            list.trim_right();
            list.trim_left();
        }
        line->set_token(("Playerlist" + c).c_str(), list.c_str());
        // A line goes out after its second letter. With 26 letters Z falls in the second column;
        // the test for the last letter would also write a half-filled line if the count were odd.
        if (column == 2 || n == LETTERS - 1) {
            // Of the 13 lines only the first gets the class, and the clearing at the next first
            // column removes it again.
            if (lines++ == 0)
                line->set_token("CLASS", "g");
            line->append_buffer_to_file(file);
        }
        column = column == 1 ? 2 : 1;
    }
    append_plain(file, report_template("history_all_players_table_end.tpl"));
    return !file->has_error();
}

// Lists every player of the letter, even one without games, with his batting and pitching side by
// side.
bool add_history_players_by_letter(DATA_FILE* file, int32_t league_id, const char* letter)
{
    const LETTER_PAGE page = {"history_players_by_letter_", 1};
    LEAGUE* league = start_letter_page(file, league_id, letter, page);
    if (!league)
        return false;
    LETTER_LINES lines(file, page_template(page, "headline.tpl"), page_template(page, "headline_add.tpl"));
    TEMPLATES_ENGINE* line = page_template(page, "line.tpl");
    for (PLAYER* player : players_of_letter(*league, letter)) {
        calc_batting(player, league_id);
        // Batting is copied and the years are stored before the pitching calculation runs, since
        // that one sets the same career years again.
        const BATTING_STATS b = player->batting_totals;
        int32_t first = player->career_first_year, last = player->career_last_year;
        calc_pitching(player, league_id);
        const PITCHING_STATS& p = player->pitching_totals;
        // A pitcher shows his pitching seasons. One who pitched in 2001 and 2003 and batted in
        // 2002 gets 2001-2003; anyone else keeps the batting years stored above.
        if (player->position == POSITION_PITCHER)
            first = player->career_first_year, last = player->career_last_year;
        line->clear_token_values();
        line->set_token("Player_ID", history_ld(player->id).c_str());
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        line->set_token("FromTo", history_from_to(first, last).c_str());
        line->set_token("Avg", average_to_text_3(b.avg));
        set_counts(line, {{"HR", b.hr}, {"RBI", b.rbi}, {"W", p.w}, {"L", p.l}, {"SV", p.s}, {"K", p.k}});
        line->set_token("ERA", double_to_text_2(p.era));
        lines.append(line);
    }
    // Written even when the letter has no players. Such a page has no headline, because that comes
    // only with the first line.
    append_plain(file, page_template(page, "table_end.tpl"));
    add_history_hint(file, "Bold indicates a Hall of Famer.");
    return !file->has_error();
}

bool add_history_players_batting_register_by_letter(DATA_FILE* file, int32_t league_id, const char* letter)
{
    const LETTER_PAGE page = {"history_players_batting_reg_by_letter_", 2};
    LEAGUE* league = start_letter_page(file, league_id, letter, page);
    if (!league)
        return false;
    LETTER_LINES lines(file, page_template(page, "headline.tpl"), page_template(page, "headline_add.tpl"));
    TEMPLATES_ENGINE* line = page_template(page, "line.tpl");
    for (PLAYER* player : players_of_letter(*league, letter)) {
        calc_batting(player, league_id);
        const BATTING_STATS& b = player->batting_totals;
        // Players who never batted in the league are skipped before append, so they neither count
        // nor upset the shading.
        if (b.g == 0)
            continue;
        line->clear_token_values();
        // Only batting has been calculated at this point, so the years shown are those of his
        // batting seasons.
        set_person(line, *player);
        set_counts(line, {{"G", b.g},
                          {"GS", b.gs},
                          {"AB", b.ab},
                          {"R", b.r},
                          {"H", b.h},
                          {"2B", b.d},
                          {"3B", b.t},
                          {"HR", b.hr},
                          {"RBI", b.rbi},
                          {"SB", b.sb},
                          {"CS", b.cs},
                          {"BB", b.bb},
                          {"SO", b.k}});
        line->set_token("AVG", average_to_text_3(b.avg));
        line->set_token("OBP", average_to_text_3(b.obp));
        line->set_token("SLG", average_to_text_3(b.slg));
        line->set_token("OPS", average_to_text_3(b.ops));
        line->set_token("VORP", double_to_text_1(b.vorp));
        lines.append(line);
    }
    TEMPLATES_ENGINE* end = page_template(page, "table_end.tpl");
    end->clear_token_values();
    // The number of lines written and not of players on the letter. The wording is fixed, so one
    // player gives "1 Players".
    end->set_token("Count", (history_ld(lines.count()) + " Players").c_str());
    end->append_buffer_to_file(file);
    return !file->has_error();
}

// Built like the batting register, but from the pitching totals: the years are those of the
// pitching seasons, and whoever has no games as a pitcher is left out.
bool add_history_players_pitching_register_by_letter(DATA_FILE* file, int32_t league_id, const char* letter)
{
    const LETTER_PAGE page = {"history_players_pitching_reg_by_letter_", 3};
    LEAGUE* league = start_letter_page(file, league_id, letter, page);
    if (!league)
        return false;
    LETTER_LINES lines(file, page_template(page, "headline.tpl"), page_template(page, "headline_add.tpl"));
    TEMPLATES_ENGINE* line = page_template(page, "line.tpl");
    for (PLAYER* player : players_of_letter(*league, letter)) {
        calc_pitching(player, league_id);
        const PITCHING_STATS& p = player->pitching_totals;
        if (p.g == 0)
            continue;
        line->clear_token_values();
        set_person(line, *player);
        set_counts(line, {{"W", p.w},
                          {"L", p.l},
                          {"G", p.g},
                          {"GS", p.gs},
                          {"CG", p.cg},
                          {"SHO", p.sho},
                          {"SV", p.s},
                          {"H", p.ha},
                          {"ER", p.er},
                          {"HR", p.hra},
                          {"BB", p.bb},
                          {"SO", p.k}});
        // The percentage is worked out from the summed wins and losses, not taken from the totals.
        line->set_token("Pct", average_to_text_3(history_win_pct(p.w, p.l)));
        line->set_token("ERA", double_to_text_2(p.era));
        // Innings are held in two fields, which become one text: two seasons of 100 and 0 give
        // 200.0.
        line->set_token("IP", history_innings_text(p.ip, p.ipf).c_str());
        lines.append(line);
    }
    TEMPLATES_ENGINE* end = page_template(page, "table_end.tpl");
    end->clear_token_values();
    // Read after the loop, when the count is final. A letter without pitchers gives "0 Players".
    end->set_token("Count", (history_ld(lines.count()) + " Players").c_str());
    end->append_buffer_to_file(file);
    return !file->has_error();
}
