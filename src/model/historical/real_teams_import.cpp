// The real clubs of the coming season, from the historical database's
// Teams.csv: one row per club and season, columns counted from 0.

#include "model/historical/real_teams_import.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/historical_clubs.h"
#include "model/league/league.h"
#include "model/league/league_historical_transaction.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/uniform_textures.h"
#include "model/season/league_season_steps.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

using namespace historical_teams_file;

// The data set ends with the 2008 season.
constexpr int32_t LAST_IMPORTED_SEASON = 2008;
constexpr int32_t TEAMS_LINE_SIZE = 1024;

constexpr int32_t DIVISIONS = HISTORICAL_DIVISION_SLOTS;

// Nicknames that take the word before them along ("Red Sox").
constexpr const char* TWO_WORD_NICKNAMES[] = {"Jays", "Citys", "Sox", "Caps", "Stockings", ".45's"};

// A club whose name the word rule of split_real_club_name would cut elsewhere: Tampa Bay Devil
// Rays would give the nickname Rays, and the Angels' name would give Anaheim. The name must end in
// a blank, since it is compared after the blank is appended.
struct WHOLE_NAME {
    const char* name;  // with the blank every name is given
    const char* city;
    const char* nickname;
};
constexpr WHOLE_NAME WHOLE_NAMES[] = {
    {"Los Angeles Angels of Anaheim ", "Los Angeles", "Angels"},
    {"Tampa Bay Devil Rays ", "Tampa Bay", "Devil Rays"},
};

struct SEASON_LENGTH {
    int32_t last_year;
    int32_t games;
};
// Must stay in ascending order, as the first entry that reaches the year wins: 1879 passes 1871,
// 1873 and 1878 and stops at 1882 with 84 games. Years after 1960 fall through to 162.
constexpr SEASON_LENGTH SEASON_LENGTHS[] = {
    {1871, 30},  {1873, 50},  {1878, 60},  {1882, 84},  {1883, 98},  {1885, 112}, {1887, 126},
    {1892, 154}, {1897, 132}, {1899, 154}, {1903, 140}, {1960, 154},
};

// One kept row as its fields.
struct TEAMS_ROW {
    TEAMS_ROW() = default;
    // Not copyable: the destructor frees the fields, and a copy would free them a second time. The
    // rows are therefore kept by unique_ptr.
    TEAMS_ROW(const TEAMS_ROW&) = delete;
    TEAMS_ROW& operator=(const TEAMS_ROW&) = delete;
    ~TEAMS_ROW() { free_csv_field_list(&fields); }
    const KELM_STRING& operator[](int32_t column) const { return get_csv_field(&fields, column); }
    PTRARRAY fields;
};
using TEAMS_ROWS = std::vector<std::unique_ptr<TEAMS_ROW>>;

// Texts compared byte for byte; an absent text equals only an absent text.
bool same_text(const KELM_STRING& a, const KELM_STRING& b)
{
    // strcmp must not see a null pointer. Null and the empty text count as different.
    if (!a.text || !b.text)
        return !a.text && !b.text;
    return std::strcmp(a.text, b.text) == 0;
}

// A field of the line, double quotes dropped; false when the line ends
// before it.
bool plain_field(const char* line, int32_t index, std::string* out)
{
    // Each comma separates, quoted or not, so this serves only the plain columns in front of the
    // name. A false return leaves *out untouched.
    const char* p = line;
    for (int32_t i = 0; i < index; ++i) {
        p = std::strchr(p, ',');
        if (!p)
            return false;
        ++p;
    }
    out->clear();
    for (; *p && *p != ','; ++p)
        if (*p != '"')
            out->push_back(*p);
    return true;
}

// The rows of season Y with a league code "AL" or "NL". False when a row of
// Y holds no comma: the file is taken as unusable and nothing is imported.
bool read_season_rows(TEXT_FILE* file, int32_t year, TEAMS_ROWS* rows)
{
    char line[TEAMS_LINE_SIZE];
    while (file->read_line(line, TEAMS_LINE_SIZE)) {
        // The rest of an overlong line is no row of its own.
        bool cut = file->line_cut;
        char rest[TEAMS_LINE_SIZE];
        // Swallows the remaining pieces, so that text from the middle of a long line is never read
        // as a year.
        while (cut && file->read_line(rest, TEAMS_LINE_SIZE))
            cut = file->line_cut;
        std::string field;
        // Column 0 is always there, so the result needs no check. The header line gives 0 from
        // atoi and is passed over.
        plain_field(line, 0, &field);
        if (std::atoi(field.c_str()) != year)
            continue;
        if (!plain_field(line, COL_LEAGUE, &field))
            return false;
        if (field != "NL" && field != "AL")
            continue;
        auto row = std::make_unique<TEAMS_ROW>();
        make_csv_field_list(&row->fields, line);
        rows->push_back(std::move(row));
    }
    return true;
}

void give_new_look(TEAM* team, DATABASE* database)
{
    team->apply_known_team_colors();
    team->choose_colors_from_name();
    create_random_team_logo(database, team);
    team->choose_uniform_colors();
}

void update_park(const LEAGUE& league, DATABASE* database, TEAM* team, const TEAMS_ROW& row)
{
    if (team->park_id < 1 || team->park_id > database->parks.count)
        return;
    PARK* park = database->get_park(team->park_id);
    if (!park)
        return;
    park->name = row[COL_PARK];
    set_historical_park_factors(park, row[COL_PARK_FACTOR].c_str());
    const int64_t attendance = league.rules_average_attendance;
    // Capacity rises only when the average crowd is more than one and a half times as large. With
    // an average of 30,000, a park of 10,000 (15,000 < 30,000) goes to 45,000 before rounding up,
    // while one of 40,000 stays.
    if (round_to_int(park->capacity * 1.5) < attendance)
        park->capacity = round_up_money_amount(round_to_int(static_cast<double>(attendance) * 1.5), false);
}

void update_club(LEAGUE* league, DATABASE* database, TEAM* team, const TEAMS_ROW& row, const KELM_STRING& city,
                 const KELM_STRING& nickname)
{
    const KELM_STRING old_name = team->name;
    const KELM_STRING old_nickname = team->nickname;
    team->name = city;
    team->nickname = nickname;
    // Has to run before the two assignments below: it looks for the old abbreviation and id, which
    // it reads from the team itself.
    league->rename_team_in_historical_transactions(team->abbr, team->historical_id, row[COL_CLUB_ID].c_str());
    team->abbr = row[COL_CLUB_ID];
    team->historical_id = row[COL_CLUB_ID];
    set_historical_club_home(team, database->world);
    // A new look is made only for a club without a logo whose name or nickname has changed, which
    // is why the old texts were copied above.
    if (!get_team_logo(database, team)
        && (!same_text(team->name, old_name) || !same_text(team->nickname, old_nickname)))
        give_new_look(team, database);
    update_park(*league, database, team, row);
}

// Builds a club that no franchise id matched, together with its park, coach and owner, and adds it
// to the database. The caller still has to mark it as named and put it into a division list.
TEAM* create_club(LEAGUE* league, DATABASE* database, const TEAMS_ROW& row, const KELM_STRING& city,
                  const KELM_STRING& nickname)
{
    auto* team = new TEAM(city.c_str(), row[COL_CLUB_ID].c_str(), nickname.c_str());
    team->historical_id = row[COL_CLUB_ID];
    // The next season's import finds the club by this id and the league id; without them it would
    // be created again.
    team->historical_franchise_id = row[COL_FRANCHISE_ID];
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->league_id = league->league_id;
    team->level = 1;
    set_historical_club_home(team, database->world);
    team->expansion_flag = 1;
    if (!get_team_logo(database, team))
        give_new_look(team, database);
    IMAGE image;
    team->build_cap_image(&image);
    team->build_jersey_image(&image);
    // The club joins the database before its team_id is used for the park, and the park likewise
    // before its park_id is stored in the club.
    database->add_team(team);
    team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
    team->home_cap_template = team->away_cap_template = pick_random_ballcap();
    team->added_during_play = database != creation_database;

    auto* park = new PARK;
    park->create_default_park(team->team_id);
    park->name = row[COL_PARK];
    set_historical_park_factors(park, row[COL_PARK_FACTOR].c_str());
    database->set_park(park);
    team->park_id = park->park_id;
    PARK_HOME home;
    home.nation_id = team->nation_id;
    home.city_name = team->name.c_str();
    park->assign_weather(&database->weather, &home);

    team->hire_generated_coach(false);
    team->create_new_owner();
    if (league->parent_league_id == 0)
        league->set_initial_team_finances(team, false, true);
    return team;
}

// The clubs of the rows, found or new, by sub-league and division list.
struct PLACED_CLUBS {
    std::vector<TEAM*> lists[MAX_SUB_LEAGUES][DIVISIONS];
    // new_clubs[n] and records[n] describe the same club, so both vectors must grow together. The
    // pointers are borrowed; the clubs were added to the database.
    std::vector<TEAM*> new_clubs;
    std::vector<EXPANSION_TEAM> records;  // one per new club, in order
};

// Needs the marks that run_real_teams_import has set: a club still at 0, 0 was named by no row
// that was applied. The list was taken before any club was created, so new ones cannot be dropped.
// The club itself leaves its division later, in rebuild_divisions.
void drop_unnamed_clubs(const PTRARRAY& clubs, WORLD* world)
{
    for (int32_t i = 0; i < clubs.count; ++i) {
        auto* team = static_cast<TEAM*>(clubs.get(i));
        if (team->city_placement[0] != 0 || team->city_placement[1] != 0)
            continue;
        team->deleted = 1;
        for (int32_t l = 0; world && l < world->leagues.count; ++l) {
            auto* other = static_cast<LEAGUE*>(world->leagues.get(l));
            if (!other)
                continue;
            PTRARRAY teams;
            // A separate list, so remove_team cannot disturb the loop over it.
            other->get_teams(&teams, true);
            for (int32_t t = 0; t < teams.count; ++t) {
                auto* farm = static_cast<TEAM*>(teams.get(t));
                if (farm->parent_team_id == team->team_id)
                    other->remove_team(farm->team_id);
            }
        }
    }
}

void rebuild_divisions(LEAGUE* league, int32_t year, PLACED_CLUBS* placed)
{
    // Emptying first also takes the dropped clubs out, since only clubs of this season's rows are
    // put back.
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        league->get_sub_league(s)->divisions.remove_all();
    for (int32_t s = 0; s < MAX_SUB_LEAGUES; ++s) {
        SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        // Switched on only by the import for 1973, for sub-league 0, the AL; other seasons leave
        // it as the league has it.
        if (year == 1973 && s == 0)
            sub_league->designated_hitter = 1;
        const auto& lists = placed->lists[s];
        int32_t ids[DIVISIONS];
        add_historical_divisions(sub_league, lists, ids);
        for (int32_t list = 0; list < DIVISIONS; ++list)
            for (TEAM* team : lists[list])
                for (size_t n = 0; n < placed->new_clubs.size(); ++n)
                    if (placed->new_clubs[n] == team && ids[list] >= 0)
                        placed->records[n].placement = s * 100 + ids[list];
    }
}

// Farm leagues between seasons follow the new season's length.
void adjust_farm_seasons(const LEAGUE& league, WORLD* world)
{
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        auto* farm = static_cast<LEAGUE*>(world->leagues.get(i));
        // Passes over leagues of other parents and those past preseason up to the playoffs, whose
        // season is under way.
        if (!farm || farm->parent_league_id != league.league_id
            || (farm->league_state != LEAGUE_STATE_PRESEASON && farm->league_state <= LEAGUE_STATE_PLAYOFFS))
            continue;
        int32_t games = farm->rules_schedule_games_per_team;
        const int32_t floor = farm->league_level >= 5 ? 60 : league.rules_schedule_games_per_team;
        if (games < floor)
            games = floor;
        if (games > 140)
            games = 140;
        // The parent's length comes last and wins over the floor: a level 5 league with 30 games
        // under a parent with 50 goes 30, 60, 50.
        if (games > league.rules_schedule_games_per_team)
            games = league.rules_schedule_games_per_team;
        farm->rules_schedule_games_per_team = static_cast<uint16_t>(games);
        // The flag is raised just for alter_schedule and then put back to what it was.
        const uint8_t changed = farm->schedule_length_changed;
        farm->schedule_length_changed = 1;
        alter_schedule(farm, true, false);
        farm->schedule_length_changed = changed;
    }
}

void set_season_rules(LEAGUE* league, int32_t year)
{
    // Set ahead of the expansion draft, which takes 15 when the count is still 0.
    if (year == 1901)
        league->expansion_protected_players = 25;
    league->rules_schedule_games_per_team = static_cast<uint16_t>(real_season_games(year));
    // Never switched off here, so an earlier season keeps the setting the league already has.
    if (year >= 1997)
        league->rules_schedule_inter_league = 1;
}

void set_playoff_rules(LEAGUE* league, int32_t year)
{
    // Defaults first; set_historical_playoffs then changes what the year needs, such as a first
    // round of 9 in 1919. The other way round these lines would undo it.
    league->round_best_of[0] = 5;
    league->round_best_of[1] = 7;
    league->round_best_of[2] = 7;
    set_historical_playoffs(league, year);
}

}  // namespace

// Collects the nickname from the back, word by word, until it is no longer one of the listed
// endings; what stands before is the city. Boston Red Sox: Sox is in the list and takes Red along,
// Red Sox is not, so the city is Boston. Null counts as an empty name.
void split_real_club_name(const char* full_name, KELM_STRING* city, KELM_STRING* nickname, bool join_45s)
{
    KELM_STRING name(full_name ? full_name : "");
    name.append(" ");
    int32_t position = 0;
    if (join_45s)
        name.replace_next("45 s", "45s", &position);
    for (const WHOLE_NAME& whole : WHOLE_NAMES)
        if (name.equals(whole.name)) {
            city->set(whole.city);
            nickname->set(whole.nickname);
            return;
        }

    std::vector<std::string> words(1);
    for (const char* p = name.c_str(); *p; ++p) {
        if (*p == ' ')
            words.emplace_back();
        else
            words.back().push_back(*p);
    }
    auto word = [&](int32_t i) { return i < static_cast<int32_t>(words.size()) ? words[i] : std::string(); };

    std::string found;
    int32_t k = 0;
    // Word 0 is never tried and words past index 6 are not looked at; the empty word behind the
    // closing blank is skipped.
    for (int32_t i = 6; i >= 1; --i) {
        const std::string w = word(i);
        if (w.empty())
            continue;
        found = w + found;
        bool takes_more = false;
        for (const char* two_word : TWO_WORD_NICKNAMES)
            if (found == two_word)
                takes_more = true;
        if (!takes_more) {
            k = i;
            break;
        }
        found = " " + found;
    }
    std::string town;
    for (int32_t i = 0; i < k; ++i) {
        if (i > 0)
            town.push_back(' ');
        town += word(i);
    }
    city->set(town.c_str());
    nickname->set(found.c_str());
}

int32_t real_season_games(int32_t year)
{
    // 1919 lies inside the step that ends in 1960 with 154 games, so it is tested first.
    if (year == 1919)
        return 140;
    for (const SEASON_LENGTH& length : SEASON_LENGTHS)
        if (year <= length.last_year)
            return length.games;
    return 162;
}

void run_real_teams_import(LEAGUE* league)
{
    DATABASE* database = current_database;
    if (!league || !database || league->season_year >= LAST_IMPORTED_SEASON)
        return;
    const int32_t year = league->season_year + 1;
    FOLDER folder;
    if (!folder.set_configured_path(league->historical_import_path.c_str()))
        return;
    TEXT_FILE* file = open_text_file(&folder, "Teams.csv", TEXT_FILE_READ);
    if (!file)
        return;
    TEAMS_ROWS rows;
    const bool usable = read_season_rows(file, year, &rows);
    // Closed before the checks, so no return leaves it open. Up to here nothing of the league has
    // been changed, so an early return leaves it as it was.
    close_text_file(&file);
    if (!usable || rows.empty())
        return;

    // Taken before the rows are applied: these are the clubs that can be dropped.
    PTRARRAY clubs;
    league->get_teams(&clubs, true);
    for (int32_t i = 0; i < clubs.count; ++i) {
        auto* team = static_cast<TEAM*>(clubs.get(i));
        team->city_placement[0] = 0;
        team->city_placement[1] = 0;
        team->expansion_flag = 0;
    }

    PLACED_CLUBS placed;
    for (const auto& row : rows) {
        const int32_t s = (*row)[COL_LEAGUE].equals("AL") ? 0 : 1;
        // A club of a sub-league the league lacks would sit in no division.
        if (!league->get_sub_league(s))
            continue;
        KELM_STRING city;
        KELM_STRING nickname;
        split_real_club_name((*row)[COL_NAME].c_str(), &city, &nickname);
        // The lookup goes by franchise, not by name or abbreviation, so a club that moves or is
        // renamed keeps its TEAM object.
        TEAM* team =
            database->find_team_by_hist_franchise_id((*row)[COL_FRANCHISE_ID].c_str(), league->league_id, false);
        if (team) {
            update_club(league, database, team, *row, city, nickname);
        } else {
            team = create_club(league, database, *row, city, nickname);
            placed.new_clubs.push_back(team);
            placed.records.emplace_back();
        }
        team->city_placement[0] = 1;
        team->city_placement[1] = 0;
        team->sub_league_id = s;
        placed.lists[s][historical_division_slot((*row)[COL_DIVISION].c_str())].push_back(team);
    }

    // The order matters from here: dropping needs the marks of the loop, rebuild_divisions fills
    // the placements that add_expansion_affiliates gets, and the farm leagues are fitted to the
    // season length that set_season_rules writes.
    drop_unnamed_clubs(clubs, database->world);
    rebuild_divisions(league, year, &placed);
    set_season_rules(league, year);
    adjust_farm_seasons(*league, database->world);
    if (year < 1901)
        league->schedule_length_changed = 1;
    set_playoff_rules(league, year);
    if (year >= 1933) {
        league->allstar_game = 1;
        league->auto_schedule_allstar = 1;
    }
    if (year == 1976 && league->reserve_clause_era) {
        league->reserve_clause_era = 0;
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
    }
    const bool created = !placed.new_clubs.empty();
    if (created) {
        league->schedule_length_changed = 1;
        league->reset_playoff_setup();
        league->add_expansion_affiliates(placed.new_clubs, placed.records, false);
    }
    rows.clear();
    if (created && league->expansion_mode) {
        if (league->expansion_protected_players == 0)
            league->expansion_protected_players = 15;
        league->run_expansion_draft();
    }
}

void LEAGUE::rename_team_in_historical_transactions(const KELM_STRING& old_abbr,
                                                   const KELM_STRING& old_historical_id, const char* new_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const CALENDAR_DATE& today = world->current_date;
    for (int32_t i = 0; i < historical_transactions.count; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORICAL_TRANSACTION*>(historical_transactions.get(i));
        // Skips what lies before today; an entry dated today still counts as open.
        if (!entry || (entry->date.is_on_or_before_day(today) && !entry->date.equals(today)))
            continue;
        // An entry may name the club by its abbreviation or by its id, and each side is tested on
        // its own.
        if (same_text(entry->from_team, old_abbr) || same_text(entry->from_team, old_historical_id))
            entry->from_team.set(new_id);
        if (same_text(entry->to_team, old_abbr) || same_text(entry->to_team, old_historical_id))
            entry->to_team.set(new_id);
    }
}
