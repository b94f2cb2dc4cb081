// The league history's record books: the leaderboards overview (the
// single-season holder and the career leader of every statistic of a
// group), the ranked single-season and career pages of one statistic, and
// the best and worst team seasons of a sub-league.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/season/stat_leaders.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/history/history_leaderboards.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_stats.h"
#include "reports/history/history_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The page's group number does double duty: 0 takes in all players, 1 asks for the teams, and 2 to
// 9 are handed on unchanged as the position the lists are narrowed to.
constexpr int32_t GROUP_ALL = 0;
constexpr int32_t GROUP_TEAMS = 1;
constexpr int32_t GROUP_FIRST_POSITION = 2;
constexpr int32_t GROUP_LAST_POSITION = 9;
// Both the length of a ranked page and the number of places a run keeps for each list. The two
// have to agree, because a ranked page asks for exactly this many and a longer request goes past
// the kept lists.
constexpr int32_t LINES_MAX = 100;
constexpr int32_t TEAM_RANKS = 3;
// These three ids get texts of their own below: the two innings statistics print a career from
// whole innings and outs, and 314 gets a plus sign in the overview.
constexpr int32_t INNINGS_PITCHED = 210;
constexpr int32_t INNINGS_PLAYED = 309;
constexpr int32_t ZONE_RATING = 314;

LEAGUE* find_league(int32_t league_id)
{
    // With no database open, or one without a world, the league is null and the callers return
    // false before they write anything.
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

bool is_position_group(int32_t group)
{
    return group >= GROUP_FIRST_POSITION && group <= GROUP_LAST_POSITION;
}

int32_t stat_code(int32_t id)
{
    // The range shuts out the team statistics (401 and up), which the same table also holds. Code
    // 0 then stands for "no player statistic" and gives an empty list, so id 400 lists no one.
    const HISTORY_STAT* stat = id >= 101 && id <= 315 ? find_history_stat(id) : nullptr;
    return stat ? stat->code : 0;
}

bool stat_high_first(int32_t id)
{
    const HISTORY_STAT* stat = find_history_stat(id);
    // An id the table doesn't know sorts highest first.
    return !stat || stat->high_first;
}

std::string whole(double value)
{
    // The cast drops the fraction instead of rounding: 45.9 prints as 45.
    return std::to_string(static_cast<int64_t>(value));
}

bool in(int32_t id, int32_t from, int32_t to)
{
    return id >= from && id <= to;
}

// The player ids the overview's line and the ranked pages print.
void fill_season_row(LEADER_ROW* row, const PLAYER_LEAGUE_LEADER& entry)
{
    // The player pointer stays null in a season row. Whoever prints one must get the name by the
    // id, unlike a career row.
    row->player_id = entry.player_id;
    row->first_year = row->last_year = entry.year;
    row->value = entry.amount;
}

void fill_career_row(LEADER_ROW* row, const PLAYER& player, int32_t id, int32_t code)
{
    row->player_id = player.id;
    row->first_year = player.career_first_year;
    row->last_year = player.career_last_year;
    row->value = history_career_value(&player, code);
    // These two careers are printed from innings and outs and not from the value, so the pair must
    // be filled here. For other statistics both stay 0 and are not read.
    if (id == INNINGS_PITCHED)
        row->innings = player.pitching_totals.ip, row->outs = player.pitching_totals.ipf;
    else if (id == INNINGS_PLAYED)
        row->innings = player.fielding_totals.ip, row->outs = player.fielding_totals.ipf;
    // The row borrows the player. It must not be used once that player is gone, and that goes for
    // the rows a run keeps as well.
    row->player = &player;
}

// The overview's texts of the batting, pitching and fielding tables.
struct TABLE_TEXTS {
    // Title and text 1 belong to the single-season half of the table, 2 to the career half. The
    // texts begin with a space because the threshold's number is put in front of them, and both
    // ends of the id range are included.
    const char* title1;
    const char* title2;
    const char* text1;
    const char* text2;
    int32_t from;
    int32_t to;
};

const TABLE_TEXTS BATTING_TABLE = {"Single Season Batting", "Career Batting",
                                   " PA required for season rate statistics.",
                                   " PA required for career rate statistics.", 101, 120};
const TABLE_TEXTS PITCHING_TABLE = {"Single Season Pitching", "Career Pitching",
                                    " IP required for season rate statistics.",
                                    " IP required for career rate statistics.", 201, 224};
const TABLE_TEXTS FIELDING_TABLE = {"Single Season Fielding", "Career Fielding",
                                    " innings played required for season rate statistics.",
                                    " innings played for career rate statistics.", 301, 315};

// Writes the head, one line for every id of the table's range and the foot. Each line joins two
// lists asked for a single place, the best season on the left and the best career on the right.
void write_overview_table(DATA_FILE* file, LEAGUE* league, int32_t group, const TABLE_TEXTS& table,
                          int64_t threshold1, int64_t threshold2, TEMPLATES_ENGINE* start, TEMPLATES_ENGINE* line,
                          TEMPLATES_ENGINE* end)
{
    // The caller passes the same template objects for both of a page's tables, so the values of
    // the table before are dropped first.
    start->clear_token_values();
    start->set_token("TITLE1", table.title1);
    start->set_token("TITLE2", table.title2);
    start->set_token("TITLE1_UPPER", history_upper(table.title1).c_str());
    start->set_token("TITLE2_UPPER", history_upper(table.title2).c_str());
    start->set_token("Text1", (std::to_string(threshold1) + table.text1).c_str());
    start->set_token("Text2", (std::to_string(threshold2) + table.text2).c_str());
    start->append_buffer_to_file(file);
    // Position 0 means any position, which is what the page of all players needs.
    const int32_t position = is_position_group(group) ? group : 0;
    // The pitching table is of all players whatever the page's group.
    const int32_t type = table.from == PITCHING_TABLE.from ? GROUP_ALL : group;
    int32_t written = 0;
    for (int32_t id = table.from; id <= table.to; ++id) {
        line->clear_token_values();
        KELM_STRING title;
        line->set_token("STAT", history_stat_title(id, title).c_str());
        line->set_token("STAT_ID", history_ld(id).c_str());
        line->set_token("TYPE", history_hd(type).c_str());
        line->set_token("LEAGUE_ID", history_ld(league->league_id).c_str());
        // The name and id are blanked beforehand, so a statistic nobody has a season in still gets
        // its line, with an empty holder. Year and value are set only when there is a holder.
        line->set_token("PLAYER_ID1", "");
        line->set_token("PLAYER_NAME1", "");
        LEADER_ROW row;
        // Only the first place is wanted, so no vector is passed. The row is left alone when
        // nothing is found and must be read only after a count above 0.
        if (list_history_leaders(league, id, position, true, 1, nullptr, &row) > 0) {
            line->set_token("PLAYER_ID1", history_ld(row.player_id).c_str());
            line->set_text_token("PLAYER_NAME1", DATABASE::get_player_name(row.player_id, false));
            line->set_token("YEAR", history_hd(row.first_year).c_str());
            line->set_token("VALUE1", history_overview_value_text(id, row, true).c_str());
        }
        line->set_token("PLAYER_ID2", "");
        line->set_token("PLAYER_NAME2", "");
        // The row is used again for the career. That works because a found place overwrites the
        // whole row, the season's null player included.
        if (list_history_leaders(league, id, position, false, 1, nullptr, &row) > 0) {
            line->set_token("PLAYER_ID2", history_ld(row.player_id).c_str());
            // A career row brings its player along, so the name is taken from him directly.
            line->set_text_token("PLAYER_NAME2", row.player->get_full_name(false).c_str());
            line->set_token("VALUE2", history_overview_value_text(id, row, false).c_str());
        }
        // Counted from 0 in each table: the first, third and fifth lines get the class, the second
        // and fourth don't.
        if (written++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    end->clear_token_values();
    end->append_buffer_to_file(file);
}

// The team leaderboards of the sub-league at that position.
struct TEAM_TABLE {
    // One table of the page, with the best seasons on one side and the worst on the other; from
    // and to are both included.
    const char* best;
    const char* worst;
    int32_t from;
    int32_t to;
};

// The ranges make 4, 12 and 12 lines, 28 on a page.
const TEAM_TABLE TEAM_TABLES[] = {{"Best Team Stats", "Worst Team Stats", 401, 404},
                                  {"Best Batting Stats", "Worst Batting Stats", 501, 512},
                                  {"Best Pitching Stats", "Worst Pitching Stats", 601, 612}};

// Fills one side's tokens for the ranks 1 to 3, with names put together like BEST_TEAM_ID_1 or
// WORST_VALUE_3.
void set_team_side(TEMPLATES_ENGINE* line, const PTRARRAY& list, const char* side, int32_t id)
{
    for (int32_t r = 1; r <= TEAM_RANKS; ++r) {
        const auto* entry = static_cast<const TEAM_SEASON_LEADER*>(list.get(r - 1));
        const TEAM* team = entry && current_database ? current_database->get_team(entry->team_id) : nullptr;
        // A rank without an entry, or whose team the database can't find, leaves its tokens unset.
        // The ranks after it keep their own numbers and don't move up.
        if (!team)
            continue;
        const std::string n = "_" + std::to_string(r);
        const std::string prefix = side;
        line->set_token((prefix + "_TEAM_ID" + n).c_str(), history_ld(entry->team_id).c_str());
        // The team is named as of the season listed, so an old season shows under its old name.
        line->set_text_token((prefix + "_TEAM_NAME" + n).c_str(), team->get_name_in_year(entry->year, true));
        line->set_token((prefix + "_YEAR" + n).c_str(), history_ld(entry->year).c_str());
        line->set_token((prefix + "_VALUE" + n).c_str(), history_team_value_text(id, entry->value).c_str());
    }
}

bool write_team_leaderboards(DATA_FILE* file, LEAGUE* league, int32_t sub_league)
{
    // A negative position, or one the league has no sub-league for, costs the page its menu only;
    // the tables are still written.
    SUB_LEAGUE* sub = sub_league >= 0 ? league->get_sub_league(sub_league) : nullptr;
    if (sub)
        add_history_leaderboard_sub_menu(file, league, sub, sub_league, GROUP_TEAMS);
    TEMPLATES_ENGINE* start = report_template("history_leaderboard_teams_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_leaderboard_teams_table_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_leaderboard_teams_table_end.tpl");
    // The same two lists are filled anew for each statistic, so they have to be emptied at the end
    // of every line.
    PTRARRAY best, worst;
    bool first_table = true;
    for (const TEAM_TABLE& table : TEAM_TABLES) {
        // The foot of a table is written just before the head of the next one, and the last foot
        // after the loop, so heads and feet stay paired.
        if (!first_table) {
            end->clear_token_values();
            end->append_buffer_to_file(file);
        }
        first_table = false;
        start->clear_token_values();
        start->set_token("TITLE1", table.best);
        start->set_token("TITLE1_UPPER", history_upper(table.best).c_str());
        start->set_token("TITLE2", table.worst);
        start->set_token("TITLE2_UPPER", history_upper(table.worst).c_str());
        start->append_buffer_to_file(file);
        // Starts over in each table, so every table opens with class 1.
        int32_t n = 0;
        for (int32_t id = table.from; id <= table.to; ++id) {
            line->clear_token_values();
            const HISTORY_STAT* stat = find_history_stat(id);
            line->set_token("STATNAME", stat ? stat->table_name : "");
            line->set_token("CLASS", n++ % 2 == 0 ? "1" : "2");
            get_team_season_leaders(league, &best, &worst, id, sub_league);
            set_team_side(line, best, "BEST", id);
            set_team_side(line, worst, "WORST", id);
            line->append_buffer_to_file(file);
            // The two lists share their entries: one list frees them.
            worst.delete_callback = nullptr;
            worst.remove_all();
            best.remove_all();
        }
    }
    end->clear_token_values();
    end->append_buffer_to_file(file);
    return !file->has_error();
}

// The lists of the open run, by league, statistic, position and kind.
using RUN_KEY = std::tuple<int32_t, int32_t, int32_t, bool>;
// The depth counts the run objects alive now. Lists are put in only while it is above 0 and are
// dropped when it gets back to 0.
struct RUN_LISTS {
    int32_t depth = 0;
    std::map<RUN_KEY, std::vector<LEADER_ROW>> lists;
};

// One set of lists serves the whole program, created at the first call.
RUN_LISTS& run_lists()
{
    static RUN_LISTS lists;
    return lists;
}

// Declared ahead because list_history_leaders, outside this namespace, calls it before its body
// appears below.
int32_t make_history_leaders(LEAGUE* league, int32_t id, int32_t position, bool season, int32_t most,
                             std::vector<LEADER_ROW>* rows, LEADER_ROW* first);

}  // namespace

HISTORY_LEADERS_RUN::HISTORY_LEADERS_RUN()
{
    // Opening a run makes no list yet; each is made when a page first asks for it.
    ++run_lists().depth;
}

HISTORY_LEADERS_RUN::~HISTORY_LEADERS_RUN()
{
    // Only the outermost run clears the lists. When an inner one ends the depth goes from 2 to 1
    // and the outer run's pages go on using them.
    if (--run_lists().depth == 0)
        run_lists().lists.clear();
}

// Answers from the run's kept lists when it can and otherwise has the list made for this one call.
// Either way the caller gets copies, so clearing the run later doesn't touch his rows.
int32_t list_history_leaders(LEAGUE* league, int32_t id, int32_t position, bool season, int32_t most,
                             std::vector<LEADER_ROW>* rows, LEADER_ROW* first)
{
    RUN_LISTS& run = run_lists();
    // A request for more than 100 places can't be met from a kept list, which would cut it short
    // without a sign, so it is made afresh.
    if (run.depth == 0 || !league || most > LINES_MAX)
        return make_history_leaders(league, id, position, season, most, rows, first);
    if (rows)
        rows->clear();
    // The pitching lists take no position: one list serves every group.
    const bool pitching = id >= PITCHING_TABLE.from && id <= PITCHING_TABLE.to;
    // The number asked for is no part of the key, as one kept list answers requests of any length
    // up to 100.
    const RUN_KEY key{league->league_id, id, pitching ? 0 : position, season};
    auto found = run.lists.find(key);
    if (found == run.lists.end()) {
        std::vector<LEADER_ROW> made;
        // Made at full length even if the caller wants one place: the overview often asks first,
        // and the ranked page after it needs all 100. An empty result is kept too, so a statistic
        // without leaders isn't searched again.
        make_history_leaders(league, id, position, season, LINES_MAX, &made, nullptr);
        found = run.lists.emplace(key, std::move(made)).first;
    }
    const std::vector<LEADER_ROW>& kept = found->second;
    // A negative request counts as 0, and a short list limits the count: 100 asked of 3 kept gives
    // 3.
    const int32_t count = std::min<int32_t>(std::max(most, 0), int32_t(kept.size()));
    if (rows)
        rows->assign(kept.begin(), kept.begin() + count);
    if (first && count > 0)
        *first = kept.front();
    return count;
}

namespace {

int32_t make_history_leaders(LEAGUE* league, int32_t id, int32_t position, bool season, int32_t most,
                             std::vector<LEADER_ROW>* rows, LEADER_ROW* first)
{
    // Emptied before the checks, so a refused request leaves no rows of an earlier call behind.
    if (rows)
        rows->clear();
    const int32_t code = stat_code(id);
    if (!league || code == 0 || most <= 0)
        return 0;
    PTRARRAY list;
    int32_t count = 0;
    if (season) {
        get_single_season_leaders(league, &list, code, position);
        // The service lists the seasons as it meets them: the order is
        // made here, equal values by the earlier season, then the lower id.
        auto** begin = reinterpret_cast<PLAYER_LEAGUE_LEADER**>(list.data);
        auto** stop = begin + list.count;
        const bool high = stat_high_first(id);
        // The player id as last resort settles the order of equal values and years.
        // std::partial_sort isn't stable, so without the later steps tied places could change with
        // the order the seasons came in.
        auto before = [high](const PLAYER_LEAGUE_LEADER* a, const PLAYER_LEAGUE_LEADER* b) {
            if (a->amount != b->amount)
                return high ? a->amount > b->amount : a->amount < b->amount;
            if (a->year != b->year)
                return a->year < b->year;
            return a->player_id < b->player_id;
        };
        // Sorting stops at the places wanted. With 250 seasons and 100 asked for, the other 150
        // stay behind them in no set order and are not read.
        const int32_t kept = std::min(most, list.count);
        if (list.count > 0)
            std::partial_sort(begin, begin + kept, stop, before);
        for (int32_t i = 0; i < kept; ++i) {
            LEADER_ROW row;
            fill_season_row(&row, *begin[i]);
            if (first && i == 0)
                *first = row;
            if (rows)
                rows->push_back(row);
            ++count;
        }
    } else {
        // Careers are taken in the order the service gives, with no sorting here.
        get_career_leaders(league, &list, code, position, false);
        for (int32_t i = 0; i < list.count && count < most; ++i) {
            const auto* player = static_cast<const PLAYER*>(list.get(i));
            // An empty slot uses up no place. That is why the places are counted apart from the
            // index, and why the first is the one met at count 0.
            if (!player)
                continue;
            LEADER_ROW row;
            fill_career_row(&row, *player, id, code);
            if (first && count == 0)
                *first = row;
            if (rows)
                rows->push_back(row);
            ++count;
        }
    }
    return count;
}

}  // namespace

// Picks the format by id; most averages have one decimal fewer here than on the ranked pages. An
// id with no case of its own prints as a whole number.
std::string history_overview_value_text(int32_t id, const LEADER_ROW& row, bool season)
{
    const double v = row.value;
    // These drop the zero before the point: .31274 prints as .313, while 1.0512 prints as 1.051.
    if (in(id, 101, 104) || id == 204 || in(id, 220, 223) || id == 308 || id == 315)
        return average_to_text_3(v);
    if (id == 105 || id == 120 || id == 218)
        return double_to_text_1(v);
    if (id == 201 || in(id, 215, 217) || id == 219 || id == 310)
        return double_to_text_2(v);
    if (id == 224)
        return average_to_text_1(v);
    // A season's value already carries its outs as tenths, 250.2 for two outs. A career's value
    // doesn't, so 3120 innings and 1 out are put together as 3120.1.
    if (id == INNINGS_PITCHED)
        return season ? double_to_text_1(v) : history_innings_text(row.innings, row.outs);
    if (id == INNINGS_PLAYED)
        return season ? whole(v) : history_innings_text(row.innings, row.outs);
    // The value is a fraction and prints as a percentage: 0.4567 becomes 45.7.
    if (id == 313)
        return double_to_text_1(v * 100.0);
    // Only values above zero get the sign: +3.5, but 0.0 and -2.0.
    if (id == ZONE_RATING)
        return (v > 0 ? "+" : "") + std::string(double_to_text_1(v));
    return whole(v);
}

// The ranked page compares these texts to decide ties, so changing the decimals of a statistic
// also changes which lines share a rank.
std::string history_ranked_value_text(int32_t id, const LEADER_ROW& row, bool season)
{
    const double v = row.value;
    if (in(id, 101, 104) || id == 204 || in(id, 220, 223) || id == 308)
        return average_to_text_4(v);
    if (id == 105 || id == 120 || id == 224)
        return average_to_text_2(v);
    if (id == 201 || in(id, 215, 217) || id == 219 || id == 310 || id == 315)
        return double_to_text_3(v);
    if (id == INNINGS_PITCHED)
        return season ? double_to_text_1(v) : history_innings_text(row.innings, row.outs);
    if (id == INNINGS_PLAYED)
        return season ? whole(v) : history_innings_text(row.innings, row.outs);
    if (id == 218)
        return double_to_text_2(v);
    if (id == 313)
        return double_to_text_2(v * 100.0);
    // No plus sign here, unlike in the overview: 3.5 stays 3.5.
    if (id == ZONE_RATING)
        return double_to_text_1(v);
    return whole(v);
}

std::string history_team_value_text(int32_t id, double value)
{
    if (id == 403 || in(id, 501, 503))
        return average_to_text_3(value);
    // Printed in full with commas, such as 1,234,567.
    if (id == 404)
        return int_to_text_with_commas(static_cast<int64_t>(value));
    if (id == 601 || in(id, 608, 610))
        return double_to_text_2(value);
    if (id == 611)
        return double_to_text_3(value);
    return whole(value);
}

HISTORY_THRESHOLDS history_thresholds(int32_t games, int32_t seasons)
{
    // Widened to 64 bits before multiplying, so large counts of seasons and games don't overflow.
    const int64_t g = games, h = seasons;
    HISTORY_THRESHOLDS t;
    // 162 games give 502.2, rounded to 502.
    t.batting_season = round_to_int(3.1 * g);
    // A quarter of all the games, the current season's included, with the fraction dropped: 10
    // past seasons of 162 games give 1782 / 4 = 445, times 3.1 is 1380. The limit of 3000 is
    // applied first and the season's number last, so the career never asks for less than one
    // season.
    t.batting_career = std::max<int64_t>(t.batting_season,
                                         std::min<int64_t>(3000, round_to_int(3.1 * double((h + 1) * g / 4))));
    t.pitching_season = g;
    // The same quarter without the factor: 445 in that example. With no past seasons it would be
    // 40 and is raised to 162.
    t.pitching_career = std::max<int64_t>(g, std::min<int64_t>(1000, (h + 1) * g / 4));
    t.fielding_season = 4 * g;
    // Not divided by 4: 3 past seasons of 200 games give 4 * 800 = 3200, below the limit of 4000.
    t.fielding_career = std::min<int64_t>(4000, (h + 1) * 4 * g);
    return t;
}

// Writes the overview page: the sub-league menu, the batting table, then pitching for all players
// or fielding for a position. Returns false on a bad request or a file error.
bool add_history_leaderboard_leaders_table(DATA_FILE* file, int32_t league_id, int32_t group, int32_t sub_league)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    SUB_LEAGUE* sub = nullptr;
    if (sub_league >= 0) {
        // The position is checked against the count before the sub-league is fetched. A negative
        // one is no error and means the whole league.
        sub = sub_league < league->sub_leagues.count ? league->get_sub_league(sub_league) : nullptr;
        if (!sub)
            return false;
    }
    // Held until the function returns, so every return below it ends the progress display. The
    // checks above come first, so that a refused league or sub-league doesn't open it.
    const HISTORY_PROGRESS progress("Building Report");
    if (group == GROUP_TEAMS && !sub)
        return false;
    // Numbers outside the known groups fall back to all players before the menu and the tables see
    // them: 10 is shown as 0.
    if (group != GROUP_TEAMS && !is_position_group(group))
        group = GROUP_ALL;
    add_history_leaderboard_sub_menu(file, league, sub, sub_league, group);
    TEMPLATES_ENGINE* start = report_template("history_leaderboard_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_leaderboard_leaders_table_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_leaderboard_leaders_table_end.tpl");
    // The teams' page ends with its menu; their tables are written by write_team_leaderboards.
    if (group == GROUP_TEAMS)
        return !file->has_error();
    // The number of history entries serves as the number of past seasons.
    const HISTORY_THRESHOLDS t = history_thresholds(league->rules_schedule_games_per_team, league->histories.count);
    write_overview_table(file, league, group, BATTING_TABLE, t.batting_season, t.batting_career, start, line, end);
    if (group == GROUP_ALL)
        write_overview_table(file, league, group, PITCHING_TABLE, t.pitching_season, t.pitching_career, start,
                             line, end);
    else
        write_overview_table(file, league, group, FIELDING_TABLE, t.fielding_season, t.fielding_career, start,
                             line, end);
    return !file->has_error();
}

// Writes the ranked page of one statistic, single season when season isn't 0 and career otherwise.
// For the teams group it passes on to the team tables, which use neither the statistic nor the
// season.
bool add_history_leaderboard_teams_table(DATA_FILE* file, int32_t league_id, int32_t group, int32_t stat_id,
                                         int32_t season, int32_t sub_league)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    if (group == GROUP_TEAMS)
        return write_team_leaderboards(file, league, sub_league);
    if (!is_position_group(group))
        group = GROUP_ALL;
    const int32_t position = is_position_group(group) ? group : 0;
    const bool single = season != 0;
    add_history_hint(file, "* Indicates Hall of Fame, # indicates active Player");
    TEMPLATES_ENGINE* start = report_template("history_leaderboard_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_leaderboard_table_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_leaderboard_table_end.tpl");
    start->clear_token_values();
    KELM_STRING abbreviation;
    start->set_token("STATSTEXT", history_stat_abbreviation(stat_id, abbreviation).c_str());
    start->set_token("LEAGUE_ID", history_ld(league_id).c_str());
    // These two name the other kind of list, not the one shown: a single-season page gets
    // "career".
    start->set_token("SEASONLOWER", single ? "career" : "season");
    start->set_token("SEASONUPPER", single ? "Career" : "Season");
    start->set_token("TYPE", history_hd(group).c_str());
    start->set_token("STATS", history_hd(stat_id).c_str());
    start->append_buffer_to_file(file);

    std::vector<LEADER_ROW> rows;
    list_history_leaders(league, stat_id, position, single, LINES_MAX, &rows, nullptr);
    std::string previous;
    int32_t rank = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LEADER_ROW& row = rows[i];
        const std::string value = history_ranked_value_text(stat_id, row, single);
        const int32_t n = int32_t(i) + 1;
        if (i == 0 || value != previous)
            rank = n;
        previous = value;
        line->clear_token_values();
        line->set_token("RANK", history_ld(rank).c_str());
        line->set_token("PLAYER_ID", history_ld(row.player_id).c_str());
        // Season rows have no player, so he is looked up for the marks alone. If he isn't found,
        // the line keeps its name and goes without marks.
        const PLAYER* player =
            row.player ? row.player : current_database ? current_database->get_player(row.player_id) : nullptr;
        std::string name = single ? DATABASE::get_player_name(row.player_id, false)
                                  : row.player->get_full_name(false).c_str();
        if (player) {
            // Both marks can apply, the star first: "*#".
            if (player->hall_of_fame)
                name += "*";
            if (!player->retired)
                name += "#";
        }
        line->set_text_token("PLAYER_NAME", name.c_str());
        line->set_token("VALUE", value.c_str());
        line->set_token("PA", "");
        // The temporary strings live until the call is over, long enough for the pointers taken
        // from them.
        line->set_token("YEAR", single ? history_hd(row.first_year).c_str()
                                       : history_from_to(row.first_year, row.last_year).c_str());
        if (i % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    // The foot is written even if no one is listed, so an empty page is still complete.
    end->clear_token_values();
    end->append_buffer_to_file(file);
    return !file->has_error();
}
