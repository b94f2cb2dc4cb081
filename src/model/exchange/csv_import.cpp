// The CSV import: players.csv and coaches.csv of the import_export folder,
// in the layout the CSV export writes, back into the game; then the
// statistics text files. Every row of a file is read and checked before any
// is applied, so a damaged or hand-broken file changes nothing.

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/creation/personal_rolls.h"
#include "model/creation/player_creation.h"
#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/exchange/csv_export.h"
#include "model/exchange/csv_rows.h"
#include "model/exchange/player_rating_columns.h"
#include "model/exchange/stats_text_files.h"
#include "model/league/league.h"
#include "model/league/roster_text_files.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// Field numbers of a players.csv row, counted from 0 in the order of PLAYERS_CSV_COLUMNS. Columns
// 3, 12 and 14 have no name here: they repeat as text the team, nation and city whose id stands
// before them. COL_ID to COL_NICK_NAME serve coaches.csv too, apart from COL_UNIFORM and what
// follows, so they must fit both layouts.
enum : int32_t {
    COL_ID = 0,
    COL_DELETED = 1,
    COL_TEAM = 2,
    COL_LAST_NAME = 4,
    COL_FIRST_NAME = 5,
    COL_NICK_NAME = 6,
    COL_UNIFORM = 7,
    COL_BIRTH_DAY = 8,
    COL_NATION = 11,
    COL_CITY = 13,
    COL_FACIAL_TYPE = 15,
    COL_HEIGHT = 16,
    COL_WEIGHT = 17,
    COL_POSITION = 20,
    COL_FIRST_RATING = 25,
    COL_USE_EXPECTED = 81,
    COL_EXPECTED_LEVEL = 82,
    COL_EXPECTED_AB = 83,
    COL_CONTRACT = 91,
    COL_EXTENSION = 101,
    COL_CURRENT_YEAR = 111,
    COL_GREED = 112,
    COL_LOYALTY = 113,
    COL_PERSONALITY = 114,
    COL_STUFF = 118,
    COL_STUFF_SPLIT = 119,
    COL_STUFF_POTENTIAL = 120,
    COL_PITCHES = 121,
    COL_PITCH_POTENTIALS = 133,
    COL_STATUS = 145,
    COL_ON_40_MAN = 146,
    COL_ON_DL = 147,
    // The special export ends here with its historical id; the full one
    // goes on.
    COL_INJURY_LEFT = 148,
    COL_LAHMAN_ID = 149,
    COL_RETRO_ID = 150,
    COL_BBREF_ID = 152,
    COL_BBREF_MINOR_ID = 153,
    COL_SUSPENSION = 154,
    COL_LAST_YEAR_OPTION = 155,
    COL_DTD = 156,
    COL_DIAGNOSIS = 157,
    COL_INTL_COMPLEX = 158,
    PLAYER_COLUMNS_READ = 148,  // every row has at least the columns up to On DL
    COACH_COLUMNS_READ = 38,    // up to contract years
};
// The ratings fill columns 25 to 80, so the count must be 56. A rating column added or dropped
// moves everything after it, and the build stops here until the numbers above are adjusted.
static_assert(COL_FIRST_RATING + PLAYER_RATING_COLUMN_COUNT == COL_USE_EXPECTED);

// One player row is checked per 50 in the progress bar.
constexpr int32_t ROWS_PER_STEP = 50;
// Marks that stand in the loyalty column in place of a loyalty; the export writes 500 for a
// draft-eligible player whatever his own figure is.
constexpr int32_t LOYALTY_DRAFT_ELIGIBLE = 500;
constexpr int32_t LOYALTY_INTERNATIONAL = 600;

// Tells the row check which fields have to be numbers. Only the text columns are listed, so a new
// text column must be added here or its words would be taken for a number. Fields after 158 count
// as text, which covers the closing eol at 159.
bool is_player_number_column(int32_t column)
{
    switch (column) {
    case 3: case COL_LAST_NAME: case COL_FIRST_NAME: case COL_NICK_NAME: case 12: case 14:
    case COL_LAHMAN_ID: case COL_RETRO_ID: case 151: case COL_BBREF_ID: case COL_BBREF_MINOR_ID:
    case COL_DIAGNOSIS:
        return false;
    default:
        return column <= COL_INTL_COMPLEX;
    }
}

bool is_coach_number_column(int32_t column)
{
    return column != 3 && column != COL_LAST_NAME && column != COL_FIRST_NAME && column != COL_NICK_NAME &&
           column != 11 && column != 13;
}

// Splits a column line into the names handed to the row check, without the leading slashes and the
// blanks after the commas: "//Player ID, deleted" gives "Player ID" and "deleted". The line must
// have its two slashes, as the first two characters are skipped unseen.
std::vector<std::string> split_column_line(const char* line)
{
    std::vector<std::string> names;
    std::string text = line + 2;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(',', start);
        std::string name = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        name.erase(0, name.find_first_not_of(' '));
        names.push_back(name);
        if (end == std::string::npos)
            return names;
        start = end + 1;
    }
}

// A file that lacks its column line, or has it and no row after it, is no
// export at all (an empty file, one cut short at a line end): importing it
// would release every player it does not list. The column line is known by
// its first column's name.
KELM_STRING refused_file_shape(const CSV_ROWS& rows, const char* name, const char* column_line)
{
    // The slashes stay in, so the text looked for is "//Player ID" or the like. It is compared as
    // a prefix after any leading blanks: a changed later column name goes unnoticed, a changed
    // first one refuses the file.
    const char* comma = std::strchr(column_line, ',');
    const std::string first_column(column_line, comma ? size_t(comma - column_line) : std::strlen(column_line));
    const char* first = rows.first_line.c_str();
    first += std::strspn(first, " \t");
    if (std::strncmp(first, first_column.c_str(), first_column.size()) != 0)
        return refused_csv_line(name, 1, "is not its column line (\"" + first_column + ", ...\")");
    if (rows.fields.empty())
        return KELM_STRING(("ERROR: " + std::string(name) + " has its column line and no row after it; "
                            "nothing was imported.")
                               .c_str());
    return KELM_STRING("");
}

// Reads and checks a whole file; false with the refusal logged and shown
// when a row cannot be read or, with whole_export, when the file is not a
// whole export (refused_file_shape).
bool read_checked_rows(const FOLDER& folder, const char* name, int32_t columns, bool (*is_number)(int32_t),
                       const char* column_line, bool whole_export, CSV_ROWS* rows, bool* opened)
{
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
    *opened = file != nullptr;
    // No message here: *opened tells the caller that the file did not open rather than being
    // refused, and the caller decides whether that is an error.
    if (!file)
        return false;
    read_csv_rows(file, rows);
    close_text_file(&file);
    std::vector<std::string> names = split_column_line(column_line);
    // These pointers lead into the strings of names, which must stay alive and unchanged until
    // check_csv_rows is done.
    std::vector<const char*> texts;
    for (const std::string& text : names)
        texts.push_back(text.c_str());
    KELM_STRING refusal = check_csv_rows(*rows, name, columns, is_number, texts.data());
    if (refusal.is_empty() && whole_export)
        refusal = refused_file_shape(*rows, name, column_line);
    if (refusal.is_empty())
        return true;
    add_to_log_file("DATABASE::import_db", refusal.c_str());
    error_msgbox(refusal.c_str());
    return false;
}

LEAGUE* first_league(const WORLD* world)
{
    return world && world->leagues.count > 0 ? static_cast<LEAGUE*>(world->leagues.get(0)) : nullptr;
}

void remove_pictures(DATABASE* database, PERSON* person)
{
    person->delete_picture_files(database->profile_picture_folder, database->standard_picture_folder, false);
}

// Detaches the player from every club: his organisation's lists through his
// leaving, and his id out of every team's roster lists, lineups, depth
// charts and pitching staff (a hand-edited file may have left him on a club
// he never belonged to); his team, organisation and league become his last
// ones and he is a free agent. The scouting report of a player who had a
// team is renewed when the import finishes, with every other player's who
// is still in the game.
void clear_player_team(DATABASE* database, PLAYER* player)
{
    if (player->team_id != 0 || player->organization_id != 0) {
        TEAM* team = database->get_team(player->organization_id ? player->organization_id : player->team_id);
        player->remove_from_team(team);
    }
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i)))
            team->remove_id_from_roster_lists(player->id);
    // The last ids must be taken before set_team clears the present ones. Zero is skipped, so
    // clearing a player who has no club keeps the last ones recorded before.
    if (player->team_id != 0)
        player->last_team_id = player->team_id;
    if (player->organization_id != 0)
        player->last_organization_id = player->organization_id;
    if (player->league_id != 0)
        player->last_league_id = player->league_id;
    player->set_team(0, 0, 0);
    player->free_agent = 1;
}

// The player in the row's slot, made when the slot is missing or holds a
// deleted player; null for an id the import refuses.
PLAYER* player_for_row(DATABASE* database, int32_t id, int32_t position, int32_t limit)
{
    if (id <= 0)
        return nullptr;
    if (id > limit) {
        // An absurd id would make that many placeholders.
        add_to_log_file("DB_IMPORT", ("refused id " + std::to_string(id)).c_str());
        return nullptr;
    }
    auto make = [&](int32_t with_id) {
        PLAYER* made = create_random_player(position, database, nullptr, duva_rand() % 2, 0, 0, 0, false, false);
        if (made) {
            made->id = with_id;
            made->retired = 0;
        }
        return made;
    };
    // Player n stands at index n - 1 of the list. Replacing in the same slot here and appending in
    // order below keep that rule, on which the look-ups by id - 1 rely.
    if (id <= database->players.count) {
        auto* player = static_cast<PLAYER*>(database->players.get(id - 1));
        if (player && !player->deleted)
            return player;
        PLAYER* made = make(id);
        if (!made)
            return player;
        database->players.data[id - 1] = made;
        delete player;
        return made;
    }
    // Fills the list up to the id: with 10 players and a row for 13, players 11 and 12 are made
    // and marked deleted, and 13 is returned live. A later row for 11 finds a deleted player and
    // gets a new one in that slot.
    while (database->players.count < id) {
        const int32_t next = database->players.count + 1;
        PLAYER* made = make(next);
        if (!made)
            return nullptr;
        database->players.add(made);
        if (next < id) {
            made->deleted = 1;
            remove_pictures(database, made);
        }
    }
    return static_cast<PLAYER*>(database->players.get(id - 1));
}

// Reads day, month and year from three neighbouring columns. The age is worked out here from the
// world's date, and read_personality and make_ratings_consistent depend on it, so the birth date
// has to be read before they run.
void read_birth_date(const CSV_ROW& row, int32_t first_column, PERSON* person, const WORLD* world,
                     int32_t latest_year)
{
    int32_t day = row.number(first_column);
    int32_t month = row.number(first_column + 1);
    int32_t year = row.number(first_column + 2);
    // A rolled day goes no higher than 27, so it fits every month, February included.
    if (day < 1 || day > 31)
        day = random_1_to_n(27);
    if (month < 1 || month > 12)
        month = random_1_to_n(12);
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds are reversed. With a latest year of 2008, a 2015 in the file becomes 2008.
    year = std::clamp(year, 0, std::max(latest_year, 0));
    if (day > get_days_in_month(year, month))
        day = 0;
    person->date_of_birth.set_date(month, year, day);
    if (world)
        person->age = static_cast<int16_t>(person->date_of_birth.years_between(world->current_date));
}

void read_names(const CSV_ROW& row, PERSON* person, DATABASE* database)
{
    person->set_last_name(database, row.text(COL_LAST_NAME).c_str());
    person->set_first_name(database, row.text(COL_FIRST_NAME).c_str());
    person->set_nick_name(row.text(COL_NICK_NAME).c_str());
}

// A nation id the world lacks: a player falls back on the world's home
// nation (0 without one), a coach on none.
void read_place(const CSV_ROW& row, int32_t nation_column, int32_t city_column, PERSON* person, const WORLD* world,
                bool home_nation_fallback)
{
    const int32_t nation_id = row.number(nation_column);
    if (world && world->get_nation(nation_id))
        person->nation_id = nation_id;
    else
        person->nation_id = world && home_nation_fallback ? world->get_usa_nation_id() : 0;
    const int32_t city_id = row.number(city_column);
    // The city is looked up in the nation just settled, not in the one the row names, so after a
    // fallback the row's city counts only if that nation has a city with this id.
    person->city_of_birth_id = world && world->get_city(person->nation_id, city_id) ? city_id : 0;
}

void read_body(const CSV_ROW& row, PLAYER* player)
{
    row.read(COL_FACIAL_TYPE, &player->ethnicity);
    row.read(COL_HEIGHT, &player->height);
    row.read(COL_WEIGHT, &player->weight);
    read_player_hand_and_position(row, player);
}

// Fills the salaries from one column per year and returns how many years are paid without a gap
// from the first. An empty column keeps what the caller put in the array; a value below 1 becomes
// 0. Fields of 500, 600, 0 and 700 give 2 years, though the 700 stays in the array.
int32_t read_salaries(const CSV_ROW& row, int32_t first_column, int32_t* salary)
{
    int32_t years = 0;
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i) {
        const int32_t value = row.empty(first_column + i) ? salary[i] : row.number(first_column + i);
        salary[i] = value < 1 ? 0 : value;
    }
    while (years < PLAYER_CONTRACT_MAX_YEARS && salary[years] > 0)
        ++years;
    return years;
}

// Assigning a fresh PLAYER_CONTRACT overwrites every field, the option types among them, so the
// player's id has to be set again afterwards.
void clear_contract(PLAYER_CONTRACT* contract, int32_t player_id)
{
    *contract = PLAYER_CONTRACT();
    contract->years = 0;
    contract->player_id = player_id;
}

// The contract seasons count from the league's season (the game's own
// year, not a fixed one).
void read_contracts(const CSV_ROW& row, PLAYER* player, int32_t season)
{
    PLAYER_CONTRACT& contract = player->contract;
    int32_t salaries[PLAYER_CONTRACT_MAX_YEARS];
    // The present salaries are the starting values, so empty columns keep them. The extension
    // further down starts from zeros instead: empty columns there mean no extension.
    std::copy(std::begin(contract.salary), std::end(contract.salary), salaries);
    const int32_t years = read_salaries(row, COL_CONTRACT, salaries);
    int32_t positive = 0;
    for (int32_t s : salaries)
        positive += s > 0 ? 1 : 0;
    // The first year must be paid and the player must belong to an organisation; salaries of 0,
    // 500, 500 give no contract at all.
    if (positive > 0 && player->organization_id != 0 && salaries[0] > 0) {
        std::copy(salaries, salaries + PLAYER_CONTRACT_MAX_YEARS, contract.salary);
        contract.years = static_cast<uint8_t>(years);
        contract.is_major = 1;
        contract.season_year = static_cast<int16_t>(season);
        contract.current_year = 0;
        contract.player_id = player->id;
        contract.contract_team_id = player->organization_id;
    } else {
        clear_contract(&contract, player->id);
    }
    PLAYER_CONTRACT& extension = player->contract_extension;
    clear_contract(&extension, player->id);
    int32_t extension_salaries[PLAYER_CONTRACT_MAX_YEARS] = {};
    const int32_t extension_years = read_salaries(row, COL_EXTENSION, extension_salaries);
    if (extension_years > 0) {
        std::copy(extension_salaries, extension_salaries + extension_years, extension.salary);
        extension.years = static_cast<uint8_t>(extension_years);
        extension.is_major = 1;
        extension.season_year = static_cast<int16_t>(season);
        extension.contract_team_id = player->organization_id;
    }
    // The current year is an index into the salaries, counted from 0. In season 2024 a 2 means the
    // third year, so the contract's season becomes 2022. An index outside the array, or one whose
    // year has no salary, drops the whole contract.
    if (!row.empty(COL_CURRENT_YEAR) && contract.years > 0) {
        const int32_t current = row.number(COL_CURRENT_YEAR);
        if (current < 0 || current >= PLAYER_CONTRACT_MAX_YEARS || contract.salary[current] == 0) {
            clear_contract(&contract, player->id);
        } else {
            contract.current_year = static_cast<uint8_t>(current);
            contract.season_year = static_cast<int16_t>(season - current);
        }
    }
}

void read_personality(const CSV_ROW& row, PLAYER* player, const WORLD* world)
{
    row.read(COL_GREED, &player->personality_greed);
    const int32_t loyalty = row.number(COL_LOYALTY);
    // With the developer tools on, 500 and 600 are marks and not loyalties. They exclude each
    // other: 500 makes the player draft-eligible, 600 an international free agent, and both set
    // free_agent.
    if (!row.empty(COL_LOYALTY) && gs_developer_tools &&
        (loyalty == LOYALTY_DRAFT_ELIGIBLE || loyalty == LOYALTY_INTERNATIONAL)) {
        const LEAGUE* league = first_league(world);
        // The mark has taken the place of the real loyalty in the file, so a fixed one is set.
        player->personality_loyalty = 80;
        player->draft_eligible = loyalty == LOYALTY_DRAFT_ELIGIBLE ? 1 : 0;
        player->draft_league_id = league ? league->league_id : 0;
        player->free_agent = 1;
        player->college = loyalty == LOYALTY_DRAFT_ELIGIBLE && player->age > 19 ? 1 : 0;
        player->international_free_agent = loyalty == LOYALTY_INTERNATIONAL ? 1 : 0;
        if (loyalty == LOYALTY_DRAFT_ELIGIBLE && player->position == 1)
            player->role = player->rate_as_starting_pitcher(player->draft_league_id, false) >= 3 ? 11 : 12;
    } else if (!row.empty(COL_LOYALTY)) {
        row.read(COL_LOYALTY, &player->personality_loyalty);
        if (gs_developer_tools)
            player->draft_eligible = 0;
    }
    row.read(COL_PERSONALITY + 0, &player->personality_play_for_winner);
    row.read(COL_PERSONALITY + 1, &player->personality_work_ethic);
    row.read(COL_PERSONALITY + 2, &player->personality_intelligence);
    row.read(COL_PERSONALITY + 3, &player->personality_leader);
}

// The export writes a pitch as its grade; a grade left as it was keeps the
// rating it stands for, so an unedited file changes no pitch. Any other
// value is the pitch's rating.
void read_pitch(const CSV_ROW& row, int32_t column, uint8_t* rating)
{
    // For example, a rating of 109 is exported as 3: a 3 in the file leaves the 109 in place,
    // while a 120 becomes the new rating.
    if (row.empty(column) || row.number(column) == pitch_potential_grade(*rating))
        return;
    row.read(column, rating);
}

void read_pitches(const CSV_ROW& row, PLAYER* player)
{
    row.read(COL_STUFF, &player->internal_pitching_ratings_overall.stuff);
    if (!row.empty(COL_STUFF_SPLIT))
        player->split_stuff = row.decimal(COL_STUFF_SPLIT);
    row.read(COL_STUFF_POTENTIAL, &player->internal_pitching_ratings_talent.stuff);
    for (int32_t i = 0; i < 12; ++i) {
        // Ratings and potentials run in the same order, twelve columns apart: the third pitch, i =
        // 2, is read from 123 and its potential from 135. The loop's 12 must match that distance.
        read_pitch(row, COL_PITCHES + i, &(player->internal_pitching_ratings_pitches.*CSV_PITCH_ORDER[i]));
        read_pitch(row, COL_PITCH_POTENTIALS + i,
                   &(player->internal_pitching_ratings_pitches_talent.*CSV_PITCH_ORDER[i]));
    }
}

// The ratings made consistent with each other and with the expected line.
void make_ratings_consistent(PLAYER* player, bool use_expected, int32_t level, const EXPECTED_LINE& expected,
                             int32_t main_league_id)
{
    // The factors bring the expected figures of a level back to the scale of the ratings, the
    // reverse of expected_line_at_level. At level 5 the second factor is 0.30, so a batter's 30
    // expected home runs count as 9.
    double f[6];
    get_level_stat_factors(level, f);
    if (player->position == 1) {
        PITCHING_RATINGS& overall = player->internal_pitching_ratings_overall;
        PITCHING_RATINGS& talent = player->internal_pitching_ratings_talent;
        // Present stuff may not exceed its potential: 120 with a potential of 100 becomes 100.
        // This comes before the repertoires, because the second one is given the capped value.
        overall.stuff = std::min(overall.stuff, talent.stuff);
        player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches_talent, false, 0, false, false,
                                          talent.stuff);
        player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, false, 0, false, false,
                                          overall.stuff);
        if (use_expected) {
            PITCHING_RATES rates;
            rates.at_bats = expected.at_bats;
            // Hits are the average times the at bats, unscaled for a pitcher: 0.250 over 560 at
            // bats is 140. In the batter's branch both the average and the hits take the first
            // factor, so that the two agree.
            rates.hits = expected.avg * expected.at_bats;
            rates.home_runs = expected.home_runs / f[0];
            rates.walks = expected.walks / f[2];
            rates.strikeouts = expected.strikeouts * f[3];
            rates.hit_batsmen = expected.hit_by_pitch / f[4];
            // Must follow the scaling of walks and hit batsmen, whose scaled figures it adds up.
            rates.plate_appearances = rates.at_bats + rates.walks + rates.hit_batsmen;
            pitching_rates_to_ratings(*player, rates, overall, player->internal_pitching_ratings_pitches);
            roll_pitching_splits(*player, true, false);
        }
        split_stuff_from_overall(player);
    } else if (use_expected) {
        BATTING_RATES rates;
        rates.at_bats = expected.at_bats;
        rates.avg = expected.avg * f[0];
        rates.hits = expected.avg * expected.at_bats * f[0];
        rates.doubles = expected.doubles * f[2];
        rates.triples = expected.triples * f[2];
        rates.home_runs = expected.home_runs * f[1];
        rates.walks = expected.walks * f[3];
        rates.strikeouts = expected.strikeouts / f[4];
        rates.hit_by_pitch = expected.hit_by_pitch * f[5];
        batting_rates_to_ratings(rates, player->internal_batting_ratings_overall);
        player->derive_split_ratings_from_overall();
    }
    // The stuff split as it stands here, for a pitcher just taken from his overall ratings, is
    // held across the two platoon steps and put back, so nothing they do to it lasts.
    const double split = player->split_stuff;
    player->derive_platoon_splits(false);
    player->apply_platoon_splits();
    player->split_stuff = split;
    // From 28 on there is no room left to grow: the batting talents and the pitch potentials
    // become the present ratings. This has to come before the copies into the true potentials, or
    // those would keep the old batting talents.
    if (player->age > 27) {
        player->internal_batting_ratings_talent = player->internal_batting_ratings_overall;
        player->internal_pitching_ratings_pitches_talent = player->internal_pitching_ratings_pitches;
    }
    player->true_potential_batting = player->internal_batting_ratings_talent;
    player->true_potential_pitching = player->internal_pitching_ratings_talent;
    player->copy_ratings_to_listed();
    player->calc_values();
    player->reassign_unknown_league_ids(main_league_id);
}

void read_status(const CSV_ROW& row, PLAYER* player, DATABASE* database)
{
    const WORLD* world = database->world;
    // Only a player not yet retired is handled here, which keeps the retirement year of one who
    // already was; a 0 does not bring a retired player back. The club is cleared again because the
    // row may have put him on one.
    if (row.number(COL_STATUS) > 0 && !player->retired) {
        clear_player_team(database, player);
        player->retired = 1;
        player->retirement_year = static_cast<int16_t>(world ? world->current_date.year : 0);
    }
    if (!row.empty(COL_ON_40_MAN))
        player->is_on_secondary = row.number(COL_ON_40_MAN) > 0 ? 1 : 0;
    if (!row.empty(COL_ON_DL))
        player->is_on_dl = row.number(COL_ON_DL) > 0 ? 1 : 0;
    if (!row.empty(COL_INJURY_LEFT)) {
        row.read(COL_INJURY_LEFT, &player->injury_left);
        player->injury_length = player->injury_left;
        player->injury_is_injured = player->injury_left > 0 ? 1 : 0;
        if (world && player->injury_left > 0)
            player->injury_date = world->current_date;
    }
    const struct {
        int32_t column;
        KELM_STRING* text;
    } ids[] = {{COL_LAHMAN_ID, &player->historical_id},
               {COL_RETRO_ID, &player->text_field_c},
               {COL_BBREF_ID, &player->text_field_d},
               {COL_BBREF_MINOR_ID, &player->text_field_e}};
    for (const auto& id : ids) {
        KELM_STRING text(row.text(id.column).c_str());
        text.trim();
        if (!text.is_empty())
            id.text->set(text.c_str());
    }
    if (!row.empty(COL_SUSPENSION)) {
        row.read(COL_SUSPENSION, &player->suspension_games);
        player->suspended = player->suspension_games > 0 ? 1 : 0;
    }
    // The codes the export writes: 1 a team option, 2 a player option.
    const int32_t option = row.number(COL_LAST_YEAR_OPTION);
    // Both codes go to the second entry of the option types, the one the export's column shows.
    // This must come after read_contracts, where clear_contract would wipe the entry; any other
    // code leaves it alone.
    if (option == 1)
        player->contract.option_type[1] = CONTRACT_OPTION_TEAM;
    else if (option == 2)
        player->contract.option_type[1] = CONTRACT_OPTION_PLAYER;
    if (!row.empty(COL_DTD)) {
        row.read(COL_DTD, &player->dtd_injury_effect);
        player->injury_dtd_injury = player->dtd_injury_effect > 0 ? 1 : 0;
    }
    if (!row.empty(COL_DIAGNOSIS))
        player->injury_text.set(row.text(COL_DIAGNOSIS).c_str());
    // An empty column (a short row) leaves him where he is: taking the team
    // id in its place would send every listed player to the complex.
    const int32_t complex = row.number(COL_INTL_COMPLEX);
    TEAM* organisation = player->organization_id > 0 ? database->get_team(player->organization_id) : nullptr;
    if (complex > 0 && organisation && !organisation->is_in_international_complex(player->id)) {
        for (int32_t& slot : organisation->rosters.edit(ROSTER_INTERNATIONAL))
            if (slot == 0) {
                // His id is taken out of all roster lists before the slot is filled; done
                // afterwards, this would erase the new entry too. With no free slot in the complex
                // he stays on his present rosters.
                for (auto& roster : organisation->rosters.edit_all())
                    std::replace(std::begin(roster), std::end(roster), player->id, 0);
                slot = player->id;
                player->draft_eligible = 0;
                break;
            }
    }
}

// Applies one row, in an order the steps depend on. The player leaves his club even if the row
// names the same one, then joins the row's team, which settles the league, the season and whether
// a contract can be read. Birth date and position come before personality and ratings, which look
// at them. The status comes last, because it may retire him and take the club away again. Clearing
// his mark keeps finish_players from releasing him.
void import_player_row(const CSV_ROW& row, PLAYER* player, DATABASE* database, std::vector<bool>* marks)
{
    WORLD* world = database->world;
    LEAGUE* main_league = DATABASE::get_main_league(database);
    (*marks)[size_t(player->id - 1)] = false;
    player->draft_league_id = 0;
    // The file has no role column: a pitcher keeps his role through leaving
    // his team unless the position column names one.
    const uint8_t role = player->role;
    clear_player_team(database, player);
    player->role = role;
    const int32_t team_id = row.number(COL_TEAM);
    if (row.text(COL_DELETED).equals("1")) {
        player->deleted = 1;
        remove_pictures(database, player);
    }
    LEAGUE* league = main_league;
    TEAM* team = team_id != 0 ? database->get_team(team_id) : nullptr;
    // He ends as a free agent in three cases: the id is 0, the team is not found or deleted, or
    // the team's lists do not take him.
    if (team && !team->deleted && team->add_player_to_roster_lists(player)) {
        league = team->get_rules_league();
        player->free_agent = 0;
    } else {
        // A free agent of the main league: no contract binds him.
        player->league_id = main_league ? main_league->league_id : 0;
        clear_contract(&player->contract, player->id);
        clear_contract(&player->contract_extension, player->id);
    }
    // The season comes from the league settled above, else from the world's date. It also sets the
    // latest birth year, 16 years back: 2008 for 2024.
    const int32_t season = league ? league->season_year : (world ? world->current_date.year : 0);
    read_names(row, player, database);
    row.read(COL_UNIFORM, &player->uniform_number);
    read_birth_date(row, COL_BIRTH_DAY, player, world, season - 16);
    read_place(row, COL_NATION, COL_CITY, player, world, true);
    read_body(row, player);
    read_player_service(row, player, league ? league->rules_min_service_days : 0);
    read_player_ratings(row, player);
    const bool use_expected = row.number(COL_USE_EXPECTED) == 1;
    int32_t level = row.number(COL_EXPECTED_LEVEL);
    // For a level outside 1 to 10 level 1 is taken, whose factors are all 1.0, so the expected
    // figures count unscaled.
    if (level <= 0 || level > 10)
        level = 1;
    const EXPECTED_LINE expected = read_player_expected_line(row, *player);
    if (player->organization_id != 0)
        read_contracts(row, player, season);
    read_personality(row, player, world);
    read_pitches(row, player);
    make_ratings_consistent(player, use_expected, level, expected, main_league ? main_league->league_id : 0);
    read_status(row, player, database);
    player->is_changed = 1;
}

bool has_any_line(const PLAYER& player)
{
    return player.batting_lines.count > 0 || player.pitching_lines.count > 0;
}

// Releases the players the file did not list, then rebuilds the lists. A mark still set means an
// active player without a row: he is retired if he has batting or pitching lines and deleted
// otherwise. active_players is built last, from the final flags, because the rows may have
// replaced, retired or deleted players it held.
void finish_players(DATABASE* database, const std::vector<bool>& marks)
{
    const WORLD* world = database->world;
    for (int32_t i = 0; i < database->players.count && size_t(i) < marks.size(); ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || !marks[size_t(i)])
            continue;
        clear_player_team(database, player);
        if (has_any_line(*player)) {
            player->retired = 1;
            player->retirement_year = static_cast<int16_t>(world ? world->current_date.year : 0);
        } else {
            player->deleted = 1;
            remove_pictures(database, player);
        }
        player->is_changed = 1;
    }
    // One player object at two places of the list keeps the first.
    std::unordered_set<const PLAYER*> seen;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || seen.insert(player).second)
            continue;
        // The slot gets a deleted placeholder instead of being closed up, so every later player
        // stays at index id - 1.
        auto* placeholder = new PLAYER;
        placeholder->id = i + 1;
        placeholder->deleted = 1;
        database->players.data[i] = placeholder;
    }
    database->active_players.remove_all();
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (player && !player->retired && !player->deleted)
            database->active_players.add(player);
    }
}

void recompute_league_values(const WORLD* world)
{
    for (int32_t i = 0; world && i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)))
            league->calculate_league_values();
}

// Marks, by list index, the players who are neither retired nor deleted before the import. Each
// row clears its player's mark, and those left are released at the end. Retired and deleted
// players start unmarked, so their absence from the file changes nothing.
void prepare_players(DATABASE* database, std::vector<bool>* marks)
{
    marks->assign(size_t(database->players.count), false);
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        (*marks)[size_t(i)] = !player->retired && !player->deleted;
        player->draft_flag_a = 0;
        player->draft_flag_b = 0;
        player->draft_league_id = 0;
    }
    recompute_league_values(database->world);
}

bool read_players(const FOLDER& folder, CSV_ROWS* rows)
{
    bool opened = false;
    open_progress_bar_dialog("Please wait...", "Reading Players", 1, false);
    const bool read = read_checked_rows(folder, "players.csv", PLAYER_COLUMNS_READ, is_player_number_column,
                                        PLAYERS_CSV_COLUMNS, true, rows, &opened);
    close_progress_bar_dialog();
    return read;
}

void import_players(DATABASE* database, const CSV_ROWS& rows)
{
    std::vector<bool> marks;
    prepare_players(database, &marks);
    const int32_t count = static_cast<int32_t>(rows.fields.size());
    // Taken before the loop, because the list grows inside it. With 1000 players and 20 rows the
    // highest id accepted is 1020.
    const int32_t limit = database->players.count + count;
    open_progress_bar_dialog("Please wait...", "Importing Players", count / ROWS_PER_STEP + 1, false);
    for (int32_t i = 0; i < count; ++i) {
        const CSV_ROW row(rows.fields[size_t(i)].get());
        const int32_t id = row.number(COL_ID);
        add_to_log_file("DB_IMPORT", std::to_string(id).c_str());
        PLAYER* player = player_for_row(database, id, std::max(row.number(COL_POSITION), 0), limit);
        if (player) {
            // player_for_row may have lengthened the list, and the marks must reach as far before
            // import_player_row writes to index id - 1. The added entries are false, so new
            // players and placeholders are not released.
            if (marks.size() < size_t(database->players.count))
                marks.resize(size_t(database->players.count), false);
            import_player_row(row, player, database, &marks);
        }
        if ((i + 1) % ROWS_PER_STEP == 0)
            step_progress_bar();
    }
    finish_players(database, marks);
    recompute_league_values(database->world);
    close_progress_bar_dialog();
}

// Keeps the slot rule of player_for_row: coach n at index n - 1, a deleted one replaced in place,
// gaps filled with deleted placeholders. On null import_coaches skips the row.
COACH* coach_for_row(DATABASE* database, int32_t id, int32_t limit)
{
    if (id <= 0 || id > limit)
        return nullptr;
    const LEAGUE* main_league = DATABASE::get_main_league(database);
    const int32_t league_id = main_league ? main_league->league_id : 0;
    if (id <= database->coaches.count) {
        auto* coach = static_cast<COACH*>(database->coaches.get(id - 1));
        if (coach && !coach->deleted)
            return coach;
        COACH* made = create_random_coach(database, 0, league_id, false, false);
        if (!made)
            return coach;
        made->id = id;
        database->coaches.data[id - 1] = made;
        delete coach;
        return made;
    }
    while (database->coaches.count < id) {
        COACH* made = create_random_coach(database, 0, league_id, false, false);
        if (!made)
            return nullptr;
        made->id = database->coaches.count + 1;
        database->coaches.add(made);
        if (made->id < id) {
            made->deleted = 1;
            remove_pictures(database, made);
        }
    }
    return static_cast<COACH*>(database->coaches.get(id - 1));
}

// coaches.csv has no uniform number, so birth date, nation, city and body stand one column lower
// than in players.csv. A coach deleted by the row still has his other columns read, but he is not
// hired.
void import_coach_row(const CSV_ROW& row, COACH* coach, DATABASE* database)
{
    const WORLD* world = database->world;
    TEAM* own = coach->team_id > 0 ? database->get_team(coach->team_id) : nullptr;
    if (row.text(COL_DELETED).equals("1")) {
        coach->deleted = 1;
        remove_pictures(database, coach);
        if (own)
            coach->remove_from_team(own, false);
    }
    read_names(row, coach, database);
    const LEAGUE* main_league = DATABASE::get_main_league(database);
    const int32_t latest = (main_league ? main_league->season_year : (world ? world->current_date.year : 0)) - 16;
    read_birth_date(row, 7, coach, world, latest);
    read_place(row, 10, 12, coach, world, false);
    row.read(14, &coach->ethnicity);
    row.read(15, &coach->height);
    row.read(16, &coach->weight);
    row.read(17, &coach->position);
    const int32_t job = row.number(18);
    row.read(19, &coach->experience);
    // Must stand in the order of columns 20 to 35, as the loop hands them out one after another;
    // the sixteen end where the salary begins at 36.
    int16_t* abilities[] = {&coach->handle_players, &coach->handle_rookies, &coach->handle_veterans,
                            &coach->heal_arms, &coach->heal_back, &coach->heal_legs, &coach->heal_other,
                            &coach->heal_rest, &coach->scout_amateur_preference, &coach->scout_major,
                            &coach->scout_minor, &coach->scout_amateur, &coach->scout_international,
                            &coach->teach_fielding, &coach->teach_hitting, &coach->teach_pitching};
    int32_t column = 20;
    for (int16_t* ability : abilities)
        row.read(column++, ability);
    row.read(36, &coach->contract_salary);
    row.read(37, &coach->contract_years);
    coach->compute_role_values();
    coach->is_changed = 1;
    if (coach->deleted || row.empty(COL_TEAM))
        return;
    const int32_t team_id = row.number(COL_TEAM);
    if (own && own->team_id != team_id)
        coach->remove_from_team(own, false);
    // Only a coach who is not with the team already is hired, so the job column has no effect on
    // one who stays. A team id of 0 leaves him without a club.
    TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
    if (team && !team->deleted && coach->team_id != team_id)
        team->hire_coach(coach, job, coach->contract_salary, coach->contract_years);
}

// The coaches' rows; a file that does not open is no error (the coaches
// are then left as they are), one that opens must be read whole.
bool read_coaches(const FOLDER& folder, CSV_ROWS* rows, bool* opened)
{
    open_progress_bar_dialog("Please wait...", "Reading Coaches", 1, false);
    // The column line is not demanded here (the false): coaches without a row are left untouched,
    // so a short file releases nobody.
    const bool read = read_checked_rows(folder, "coaches.csv", COACH_COLUMNS_READ, is_coach_number_column,
                                        COACHES_CSV_COLUMNS, false, rows, opened);
    close_progress_bar_dialog();
    // True also for a file that does not open; *opened is then false, by which import_db skips the
    // coaches.
    return read || !*opened;
}

void import_coaches(DATABASE* database, const CSV_ROWS& rows)
{
    const int32_t count = static_cast<int32_t>(rows.fields.size());
    const int32_t limit = database->coaches.count + count;
    open_progress_bar_dialog("Please wait...", "Importing Coaches", count / ROWS_PER_STEP + 1, false);
    for (int32_t i = 0; i < count; ++i) {
        const CSV_ROW row(rows.fields[size_t(i)].get());
        if (COACH* coach = coach_for_row(database, row.number(COL_ID), limit))
            import_coach_row(row, coach, database);
        if ((i + 1) % ROWS_PER_STEP == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
}

}  // namespace

// Works in two halves: first all reading and checking, where a refusal returns false before
// anything is applied, then the applying in the order players, coaches, scouting reports,
// statistics. Scouting has to wait for finish_players, which rebuilds the active_players it is
// given. A further file would need its check in the first half, before import_players.
bool DATABASE::import_db()
{
    FOLDER folder;
    if (!enter_import_export_folder(this, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return false;
    }
    // Every file of the set is read and checked before any is applied: a
    // damaged coaches.csv or statistics file must not leave the players
    // imported and the rest not.
    CSV_ROWS players;
    if (!read_players(folder, &players))
        return false;
    CSV_ROWS coaches;
    bool coaches_opened = false;
    if (!read_coaches(folder, &coaches, &coaches_opened))
        return false;
    const KELM_STRING refusal = check_stats_text_files(this, STATS_FILES_TEXT);
    if (!refusal.is_empty()) {
        add_to_log_file("DATABASE::import_db", refusal.c_str());
        error_msgbox(refusal.c_str());
        return false;
    }
    // A named local, so that it lives until the function returns and covers all the applying steps
    // below.
    const CURRENT_DATABASE_FOR current(this);
    import_players(this, players);
    if (coaches_opened)
        import_coaches(this, coaches);
    // A player's ratings, club and position may all have changed, and so
    // may the clubs' scouting directors: the reports are made anew from
    // both as they now stand.
    if (world)
        world->scout_players(active_players);
    KELM_STRING result;
    // Success is known by the word COMPLETE in the returned text. By now players and coaches are
    // in, so a false from here, unlike one from above, does not mean that nothing was imported.
    return std::string(import_stats_text_files(this, &result, STATS_FILES_TEXT)).find("COMPLETE") !=
           std::string::npos;
}
