// The complete past of a new historical league, for both importers: a
// history entry of every season from 1871 with the AL's and NL's structure,
// standings and totals, the champion and the World Series, and each club's
// season in its own history. Clubs of franchises the league does not hold
// become inactive clubs of the league, so their seasons have an owner.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/historical_clubs.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_rows.h"
#include "model/historical/real_teams_import.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/pictures/uniform_textures.h"
#include "model/season/playoff_series.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// Column positions in a Teams row, shared by the CSV rows and the database entries. The gaps are
// columns read by offset from a named one: T_RUNS + 0 to T_RUNS + 11 are the batting counts, and
// the columns after T_RUNS_ALLOWED, T_ERA and T_OUTS hold pitching counts, so moving one value
// moves a whole run of reads.
enum TEAMS_COLUMN {
    T_YEAR = 0,
    T_LEAGUE = 1,
    T_CLUB = 2,
    T_FRANCHISE = 3,
    T_DIVISION = 4,
    T_PLACE = 5,
    T_GAMES = 6,
    T_WINS = 8,
    T_LOSSES = 9,
    T_DIVISION_TITLE = 10,
    T_WILD_CARD = 11,
    T_CHAMPION = 13,
    T_RUNS = 14,
    T_RUNS_ALLOWED = 26,
    T_ERA = 28,
    T_OUTS = 32,
    T_NAME = 40,
    T_ATTENDANCE = 42,
};
enum SERIES_COLUMN { S_YEAR = 0, S_ROUND = 1, S_FIRST = 2, S_SECOND = 4, S_FIRST_WINS = 5, S_SECOND_WINS = 6 };

constexpr int32_t FIRST_SEASON = 1871;
// From this season an NL club's history entry carries sub-league 1. Earlier entries carry 0.
constexpr int32_t FIRST_NL_SUB_LEAGUE_SEASON = 1901;
constexpr int32_t FIRST_THREE_DIVISION_SEASON = 1994;
// Series rows count only from the season after this one, so 1903 is the first year that can get a
// World Series.
constexpr int32_t LAST_SEASON_WITHOUT_SERIES = 1902;
constexpr int32_t SERIES_GAMES = 7;
// The seasons a history can hold; a later year in the files is damage.
constexpr int32_t LAST_PLAUSIBLE_SEASON = 9999;

// One overload for each row kind, so that the templates below compile for both importers. The
// INT32_MAX limit makes the result fit int32_t, so an oversized number in a file cannot wrap.
int32_t int_column(const PTRARRAY* row, int32_t n)
{
    return clamp_count(row_number(row, n), INT32_MAX);
}

int32_t int_column(const DB_ENTRY* row, int32_t n)
{
    return clamp_count(row_number(row, n), INT32_MAX);
}

bool mark_set(const char* text)
{
    return std::strcmp(text, "Y") == 0;
}

// FAIL ends the reading of the whole file, while SKIP drops just the one line.
enum class LINE_RULE { SKIP, KEEP, FAIL };

// Every line of the file through rule(line, year); false when the file does
// not open or a line fails the rule. A line too long for the buffer is
// dropped whole.
template <typename RULE>
bool read_rows(const FOLDER* folder, const char* name, HISTORICAL_CSV_ROWS* out, RULE rule)
{
    TEXT_FILE* file = open_historical_file(folder, name);
    if (!file) {
        const std::string message = std::string("Error: could not open ") + name;
        add_to_log_file("HISTORICAL_IMPORTER::import_postseason", message.c_str(), true);
        return false;
    }
    char line[CSV_LINE_SIZE];
    bool usable = true;
    while (usable && file->read_line(line, CSV_LINE_SIZE)) {
        bool cut = file->line_cut;
        const bool dropped = cut;
        char rest[CSV_LINE_SIZE];
        // Reads on to the end of an overlong line. Without this its tail would come back from the
        // next read_line as a line of its own and could be taken for a row.
        while (cut && file->read_line(rest, CSV_LINE_SIZE))
            cut = file->line_cut;
        if (dropped)
            continue;
        const int32_t year = raw_line_year(line);
        if (year < 0)
            continue;
        const LINE_RULE verdict = rule(line, year);
        if (verdict == LINE_RULE::FAIL) {
            const std::string message = std::string("Error: a line of ") + name + " has no league field";
            add_to_log_file("HISTORICAL_IMPORTER::import_postseason", message.c_str(), true);
            usable = false;
        } else if (verdict == LINE_RULE::KEEP) {
            auto* row = new PTRARRAY(15);
            make_csv_field_list(row, line);
            out->rows.push_back(row);
        }
    }
    close_text_file(&file);
    return usable;
}

// What the build steps share. The pointers are borrowed, and last_season is the last year,
// inclusive, that gets a history entry.
struct HISTORY_BUILD {
    DATABASE* database;
    LEAGUE* league;
    int32_t last_season;
};

// The club of the row's franchise in the league, inactive ones too; a new
// inactive club (without park or city) when the league has none.
template <typename ROW>
TEAM* club_of(const HISTORY_BUILD& build, const ROW* row, const KELM_STRING& city, const KELM_STRING& nickname,
              int32_t sub_league)
{
    DATABASE* database = build.database;
    const int32_t league_id = build.league->league_id;
    // Inactive clubs must be part of this search: a club made below for one season is found here
    // for the franchise's next one, so a franchise gets one club however many seasons it played.
    // The club keeps the city, nickname and sub-league of the row that created it.
    if (TEAM* team = database->find_team_by_hist_franchise_id(row_text(row, T_FRANCHISE), league_id, true))
        return team;
    auto* team = new TEAM(city.c_str(), row_text(row, T_CLUB), nickname.c_str());
    team->historical_id.set(row_text(row, T_CLUB));
    team->historical_franchise_id.set(row_text(row, T_FRANCHISE));
    // These color ids are set before apply_known_team_colors, so that whatever it assigns stands.
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->sub_league_id = sub_league;
    team->league_id = league_id;
    team->apply_known_team_colors();
    WORLD* world = database->world;
    team->nation_id = world->get_usa_nation_id();
    if (team->name.equals("Toronto") || team->name.equals("Montreal"))
        team->nation_id = world->get_nation_id_by_name("Canada");
    team->deleted = 1;
    team->level = 1;
    database->add_team(team);
    // The club counts as registered only if the database hands back this same object under its new
    // id. Otherwise it is still ours to delete, and the null result makes add_club_season drop the
    // row.
    if (team->team_id < 1 || database->get_team(team->team_id) != team) {
        delete team;
        return nullptr;
    }
    team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
    team->home_cap_template = team->away_cap_template = pick_random_ballcap();
    return team;
}

// The first history entry of that year, or null when the club has none. The result is not const
// because add_structure writes the games behind through it.
TEAM_HISTORY* season_of(const TEAM* team, int32_t year)
{
    for (int32_t i = 0; i < team->history.count; ++i) {
        auto* entry = static_cast<TEAM_HISTORY*>(team->history.get(i));
        if (entry && entry->year == year)
            return entry;
    }
    return nullptr;
}

template <typename ROW>
void fill_season_lines(TEAM_HISTORY* entry, const ROW* row, int32_t games)
{
    BATTING_STATS& b = entry->batting_stats;
    // The order of these pointers is the column order of the file from T_RUNS on. Entry i takes
    // column 14 + i, so b.r reads 14 and b.sf reads 25; reordering the list would put counts in
    // the wrong fields.
    int32_t* const batting[] = {&b.r, &b.ab, &b.h, &b.d, &b.t, &b.hr, &b.bb, &b.k, &b.sb, &b.cs, &b.hp, &b.sf};
    for (int32_t i = 0; i < 12; ++i)
        *batting[i] = int_column(row, T_RUNS + i);
    b.g = games;
    b.calc_rates();

    PITCHING_STATS& p = entry->pitching_stats;
    p.r = int_column(row, T_RUNS_ALLOWED);
    p.er = int_column(row, T_RUNS_ALLOWED + 1);
    p.era = std::atof(row_text(row, T_ERA));
    p.cg = int_column(row, T_ERA + 1);
    p.sho = int_column(row, T_ERA + 2);
    p.s = int_column(row, T_ERA + 3);
    // Innings are kept as whole innings plus leftover outs: 4000 outs become ip 1333 and ipf 1.
    const int32_t outs = int_column(row, T_OUTS);
    p.ip = outs / 3;
    p.ipf = outs % 3;
    p.ha = int_column(row, T_OUTS + 1);
    p.hra = int_column(row, T_OUTS + 2);
    p.bb = int_column(row, T_OUTS + 3);
    p.k = int_column(row, T_OUTS + 4);
    p.g = games;
    // The rows give no at-bats or batters faced for pitchers, so both are estimated from outs,
    // hits and walks. With 4000 outs, 1400 hits and 500 walks, ab is 5400 and bf 5900. The sums
    // are made in 64 bits because each term may be as large as INT32_MAX.
    p.ab = static_cast<int32_t>(std::min<int64_t>(int64_t(outs) + p.ha, INT32_MAX));
    p.bf = static_cast<int32_t>(std::min<int64_t>(int64_t(outs) + p.ha + p.bb, INT32_MAX));
    p.calc_rates();
}

// One club's season: its history entry, its lines added to its sub-league's
// totals, the champion's mark.
template <typename ROW>
void add_club_season(const HISTORY_BUILD& build, LEAGUE_HISTORY* season, const ROW* row,
                     std::vector<TEAM*> (&slots)[MAX_SUB_LEAGUES][HISTORICAL_DIVISION_SLOTS])
{
    const int32_t year = season->year;
    KELM_STRING city;
    KELM_STRING nickname;
    split_real_club_name(row_text(row, T_NAME), &city, &nickname);
    // Every code other than AL lands in index 1. Callers pass only rows whose code
    // is_major_league_code accepts.
    const int32_t sub_league = std::strcmp(row_text(row, T_LEAGUE), "AL") == 0 ? 0 : 1;
    TEAM* team = club_of(build, row, city, nickname, sub_league);
    if (!team)
        return;
    const int32_t division = historical_division_slot(row_text(row, T_DIVISION));
    // The club is listed before its entry exists, so if the entry cannot be stored below,
    // add_structure still meets the club and has to cope with a missing season.
    slots[sub_league][division].push_back(team);

    auto* entry = new TEAM_HISTORY(0);
    entry->team_id = team->team_id;
    entry->year = year;
    // Only the stored id depends on the year: an NL club of 1890 gets 0 and one of 1901 gets 1.
    // The slots and the season totals keep using the local index.
    entry->sub_league_id = sub_league == 1 && year >= FIRST_NL_SUB_LEAGUE_SEASON ? 1 : 0;
    // Slot 2 is stored as division 1 while there were two divisions, so the ids run without a gap:
    // a 1980 club in slot 2 gets 1, a 1995 club keeps 2.
    entry->division_id = division == 2 && year < FIRST_THREE_DIVISION_SEASON ? 1 : division;
    entry->name.set(city.c_str());
    entry->nickname.set(nickname.c_str());
    entry->abbr.set(row_text(row, T_CLUB));
    entry->league_id = build.league->league_id;
    // The counts are capped before they are narrowed to 16 bits; a place of 40000 would otherwise
    // turn into -25536.
    entry->pos = static_cast<int16_t>(std::min(int_column(row, T_PLACE), int32_t(INT16_MAX)));
    const int32_t games = std::min(int_column(row, T_GAMES), int32_t(INT16_MAX));
    entry->g = static_cast<int16_t>(games);
    entry->w = static_cast<int16_t>(std::min(int_column(row, T_WINS), int32_t(INT16_MAX)));
    entry->l = static_cast<int16_t>(std::min(int_column(row, T_LOSSES), int32_t(INT16_MAX)));
    // Wins are divided by games, not by wins plus losses, so a tie lowers the value. A row with no
    // games gets 0 instead of a division by zero.
    entry->pct = games > 0 ? double(entry->w) / games : 0.0;
    entry->finances.attendance = int_column(row, T_ATTENDANCE);
    entry->won_playoffs = mark_set(row_text(row, T_CHAMPION)) ? 1 : 0;
    entry->made_playoffs = mark_set(row_text(row, T_DIVISION_TITLE)) || mark_set(row_text(row, T_WILD_CARD)) ? 1 : 0;
    fill_season_lines(entry, row, games);
    // The club's history owns the entry once add succeeds. On failure the entry is freed and the
    // function leaves before the totals, so the league sums hold only seasons that were stored.
    if (!team->history.add(entry)) {
        delete entry;
        return;
    }
    season->batting[sub_league].add_stats(entry->batting_stats);
    season->pitching[sub_league].add_stats(entry->pitching_stats);
    if (entry->won_playoffs)
        season->champion_team_id = team->team_id;
}

// The season's AL and NL with their divisions, and each club's games behind
// its division's leader.
void add_structure(LEAGUE_HISTORY* season, std::vector<TEAM*> (&slots)[MAX_SUB_LEAGUES][HISTORICAL_DIVISION_SLOTS])
{
    for (int32_t s = 0; s < MAX_SUB_LEAGUES; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->id = s;
        sub_league->name.set(s == 0 ? "AL" : "NL");
        sub_league->abbr.set(s == 0 ? "AL" : "NL");
        int32_t ids[HISTORICAL_DIVISION_SLOTS];
        add_historical_divisions(sub_league, slots[s], ids);
        if (!season->structure.add(sub_league))
            delete sub_league;
        for (std::vector<TEAM*>& clubs : slots[s]) {
            for (TEAM* team : clubs) {
                const TEAM_HISTORY* entry = season_of(team, season->year);
                // team_sort_value is scratch space on the club itself, overwritten for each
                // season. It is filled just before the sort that reads it, and a club without an
                // entry counts as 0 wins.
                team->team_sort_value = entry ? entry->w : 0;
            }
            std::vector<TEAM*> order = clubs;
            // The sort works on a copy, and being stable it leaves clubs with equal wins in row
            // order, so the first of them in the file is the leader.
            std::stable_sort(order.begin(), order.end(),
                             [](const TEAM* a, const TEAM* b) { return a->team_sort_value > b->team_sort_value; });
            const TEAM_HISTORY* leader = order.empty() ? nullptr : season_of(order.front(), season->year);
            for (size_t i = 1; leader && i < order.size(); ++i)
                if (TEAM_HISTORY* entry = season_of(order[i], season->year))
                    entry->gb = (leader->w - entry->w) + (entry->g - leader->g) / 2.0;
        }
    }
}

template <typename ROW>
void add_world_series(const HISTORY_BUILD& build, LEAGUE_HISTORY* season, const ROW* row)
{
    DATABASE* database = build.database;
    const int32_t league_id = build.league->league_id;
    const TEAM* first = database->find_team_by_year_abbreviation(season->year, row_text(row, S_FIRST), league_id);
    const TEAM* second =
        database->find_team_by_year_abbreviation(season->year, row_text(row, S_SECOND), league_id);
    auto* series = new PLAYOFF_SERIES;
    // A club that cannot be found leaves id 0, and the series is recorded all the same.
    series->team_id0 = first ? first->team_id : 0;
    series->team_id1 = second ? second->team_id : 0;
    series->winner = series->team_id1;
    series->finished = 1;
    series->best_of = SERIES_GAMES;
    series->round = 0;
    series->result0 = static_cast<uint8_t>(clamp_count(row_number(row, S_FIRST_WINS), UINT8_MAX));
    series->result1 = static_cast<uint8_t>(clamp_count(row_number(row, S_SECOND_WINS), UINT8_MAX));
    if (!season->playoff_series.add(series))
        delete series;
}

// Seasons are built from the oldest up, and every row is tested again for every year, so the rows
// may come in any order. Years without rows still get an entry with both leagues in its structure.
template <typename ROW>
void build_history(const HISTORY_BUILD& build, const std::vector<const ROW*>& teams,
                   const std::vector<const ROW*>& series)
{
    LEAGUE* league = build.league;
    for (int32_t year = FIRST_SEASON; year <= build.last_season; ++year) {
        auto* season = new LEAGUE_HISTORY(0);
        season->league_id = league->league_id;
        season->year = year;
        // The league takes the season before it is filled, so from here on it must not be deleted.
        // If add fails, the build stops and the earlier seasons stay.
        if (!league->histories.add(season)) {
            delete season;
            return;
        }
        std::vector<TEAM*> slots[MAX_SUB_LEAGUES][HISTORICAL_DIVISION_SLOTS];
        for (const ROW* row : teams)
            if (int_column(row, T_YEAR) == year && is_major_league_code(row_text(row, T_LEAGUE)))
                add_club_season(build, season, row, slots);
        // Needs all of the year's clubs in place, since the games behind compare their finished
        // entries.
        add_structure(season, slots);
        season->playoff_round = 1;
        season->playoff_rounds = 1;
        for (uint16_t& games : season->round_best_of)
            games = SERIES_GAMES;
        season->round_names[0].set("World Series");
        season->round_names[1].set("World Series");
        // Comes after the clubs, so that one created for this very year already exists when
        // add_world_series looks it up. Rounds other than WS are passed over.
        for (const ROW* row : series)
            if (int_column(row, S_YEAR) == year && std::strcmp(row_text(row, S_ROUND), "WS") == 0)
                add_world_series(build, season, row);
    }
}

// The starting year itself belongs to the past only if its season stats are kept: hist_year 1985
// gives 1985 with hist_keep_season_stats and 1984 without. The cap bounds the loop in
// build_history, which makes one entry per year.
int32_t last_history_season(const DATABASE* database)
{
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const int32_t last = options.hist_year - (options.hist_keep_season_stats ? 0 : 1);
    return std::min(last, LAST_PLAUSIBLE_SEASON);
}

// Changes nothing in the league. The const is cast away because the build later adds clubs to the
// database; on false, *build is left as it was.
bool start_build(const DATABASE* database, int32_t league_id, HISTORY_BUILD* build)
{
    if (!database || !database->world)
        return false;
    LEAGUE* league = database->world->get_league(league_id);
    if (!league)
        return false;
    *build = HISTORY_BUILD{const_cast<DATABASE*>(database), league, last_history_season(database)};
    return true;
}

}  // namespace

// Both files are read in full before build_history runs, so a missing file or a bad line returns
// false with the league's history untouched. A series file without usable rows is accepted, but a
// Teams file without any is not.
bool HISTORICAL_IMPORTER::import_postseason()
{
    observe_historical_step("HISTORICAL_IMPORTER::import_postseason", league_id,
                            database ? database->historical_import.hist_year : 0);
    HISTORY_BUILD build{};
    if (!start_build(database, league_id, &build))
        return false;
    const FOLDER* folder = &database->historical_import.hist_folder;
    const int32_t last = build.last_season;
    HISTORICAL_CSV_ROWS teams;
    const bool teams_read = read_rows(folder, "Teams.csv", &teams, [last](const char* line, int32_t year) {
        // The year is tested before the league code, so a line past the last season cannot fail
        // the import for lacking a league field.
        if (year > last)
            return LINE_RULE::SKIP;
        std::string code;
        if (!raw_league_code(line, &code))
            return LINE_RULE::FAIL;
        return is_major_league_code(code.c_str()) ? LINE_RULE::KEEP : LINE_RULE::SKIP;
    });
    if (!teams_read || teams.rows.empty())
        return false;
    HISTORICAL_CSV_ROWS series;
    if (!read_rows(folder, "SeriesPost.csv", &series, [last](const char*, int32_t year) {
            return year <= last && year > LAST_SEASON_WITHOUT_SERIES ? LINE_RULE::KEEP : LINE_RULE::SKIP;
        }))
        return false;
    build_history(build, teams.view(), series.view());
    return true;
}

// Takes the rows from entries already in memory instead of files, and picks them in one pass by
// table_code. The vectors only borrow the entries, which must stay alive until build_history
// returns. Lacking series rows is no failure here either.
bool DB_HISTORICAL_IMPORTER::import_postseason()
{
    observe_historical_step("DB_HISTORICAL_IMPORTER::import_postseason", league_id,
                            database ? database->historical_import.hist_year : 0);
    HISTORY_BUILD build{};
    if (!start_build(database, league_id, &build))
        return false;
    std::vector<const DB_ENTRY*> teams;
    std::vector<const DB_ENTRY*> series;
    for (int32_t i = 0; i < entries.count; ++i) {
        const auto* entry = static_cast<const DB_ENTRY*>(entries.get(i));
        if (!entry)
            continue;
        const int64_t year = row_number(entry, 0);
        if (entry->table_code == HVX_TEAMS && year <= build.last_season
            && is_major_league_code(row_text(entry, T_LEAGUE)))
            teams.push_back(entry);
        else if (entry->table_code == HVX_SERIES_POST && db_entry_field(entry, 0) && year <= build.last_season
                 && year > LAST_SEASON_WITHOUT_SERIES)
            series.push_back(entry);
    }
    if (teams.empty())
        return false;
    build_history(build, teams, series);
    return true;
}
