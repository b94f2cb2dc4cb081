// The roster file, pitches.csv and UniNumbers.csv. Ratings travel as the
// player's internal rating bytes; the listed ratings are made from them
// again after an import.

#include "model/league/roster_text_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/creation/pitching_split_talents.h"
#include "model/database/database.h"
#include "model/exchange/csv_rows.h"
#include "model/exchange/player_rating_columns.h"
#include "model/historical/csv_field_list.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/rates.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

// The last column has number 145. A change of this count has to be matched in the names, the
// column numbers and write_roster_line, because the import finds values by position alone.
constexpr int32_t ROSTER_COLUMNS = 146;
constexpr int32_t LINES_PER_PROGRESS_STEP = 50;

// Serves two purposes: the header line of the export and the column names in the refusal of a bad
// row. The array has a fixed size, so a missing name would compile and leave a null pointer at the
// end, which the header loop would then use.
constexpr const char* HEADER_NAMES[ROSTER_COLUMNS] = {
    "Player ID", "deleted", "Team ID", "Team Name", "LastName", "FirstName", "NickName", "UniformNumber",
    "DayOB", "MonthOB", "YearOB", "NationalityID", "Nation", "CityID", "City", "facial_type", "Height (cm)",
    "Weight (kg)", "Bats", "Throws", "Position", "ML Service", "40 man roster service", "pro years",
    "options used", "Contact vL", "Gap vL", "Power vL", "Eye vL", "Avoid K vL", "BABIP vL", "Contract Vr",
    "Gap Vr", "Power vR", "Eye vR", "Ks vR", "BABIP vR", "Contact Pot", "Gap Pot", "Power Pot", "Eye Pot",
    "Ks Pot", "BABIP Pot", "HBP", "Batter type", "speed", "steal", "running", "sac bunt", "bunt hit", "Move vL",
    "Control vL", "Movement vR", "Control vR", "Move Pot", "Control Pot", "HBP", "WP", "Balk", "Stamina", "Hold",
    "GB%", "Velocity", "Infield Range", "Infield Error", "Infield Arm", "DP", "CatcherAbil", "Catcher Arm",
    "OF Range", "OF Error", "OF Arm", "PExp", "CExp", "1bExp", "2bExp", "3bExp", "ssExp", "LFExp", "CFExp",
    "RFExp", "use expected", "expected level", "expected ab", "expected avg", "expected 2b", "expected 3b",
    "expected hr", "expected bb", "expected k", "expected hbp", "contract y1", "contract y2", "contract y3",
    "contract y4", "contract y5", "contract y6", "contract y7", "contract y8", "contract y9", "contract y10",
    "contract current year (0 = first year)", "extension y1", "extension y2", "extension y3", "extension y4",
    "extension y5", "extension y6", "extension y7", "extension y8", "extension y9", "extension y10", "greed",
    "loyalty", "play_for_winner", "work_ethic", "intelligence", "leader ability", "Stuff Overall",
    "Stuff R/L split", "Stuff Pot.", "Fastball (scale: 0-5)", "Slider", "Curveball", "Changeup", "Cutter",
    "Sinker", "Splitter", "Forkball", "Screwball", "Circlechange", "Knucklecurve", "Knuckleball",
    "Fastball Pot.(scale: 0-5)", "Slider Pot.", "Curveball Pot.", "Changeup Pot.", "Cutter Pot.", "Sinker Pot.",
    "Splitter Pot.", "Forkball Pot.", "Screwball Pot.", "Circlechange Pot.", "Knucklecurve Pot.",
    "Knuckleball Pot.", "Hitter 3B/2B ratio"};

// Column numbers the code names.
enum : int32_t {
    // Groups are named by their first column and reached by adding an index: the third pitch
    // potential is 133 + 2 = 135. The groups must not overlap; the ten salaries from 91, for
    // example, end right before the contract year at 101.
    COL_ID = 0,
    COL_DELETED = 1,
    COL_TEAM = 2,
    COL_LAST_NAME = 4,
    COL_FIRST_NAME = 5,
    COL_NICK_NAME = 6,
    COL_UNIFORM = 7,
    COL_BIRTH_DAY = 8,
    COL_BIRTH_MONTH = 9,
    COL_BIRTH_YEAR = 10,
    COL_NATION = 11,
    COL_CITY = 13,
    COL_HEIGHT = 16,
    COL_WEIGHT = 17,
    COL_BATS = 18,
    COL_THROWS = 19,
    COL_POSITION = 20,
    COL_ML_SERVICE = 21,
    COL_SECONDARY_SERVICE = 22,
    COL_PRO_YEARS = 23,
    COL_OPTIONS = 24,
    COL_FIRST_RATING = 25,
    COL_USE_EXPECTED = 81,
    COL_EXPECTED_AB = 83,
    COL_EXPECTED_AVG = 84,
    COL_EXPECTED_DOUBLES = 85,
    COL_EXPECTED_HR = 87,
    COL_CONTRACT = 91,
    COL_CONTRACT_YEAR = 101,
    COL_EXTENSION = 102,
    COL_PERSONALITY = 112,
    COL_STUFF = 118,
    COL_STUFF_SPLIT = 119,
    COL_STUFF_POTENTIAL = 120,
    COL_PITCHES = 121,
    COL_PITCH_POTENTIALS = 133,
    COL_TRIPLES_RATIO = 145,
};

constexpr int32_t RATING_COLUMNS = PLAYER_RATING_COLUMN_COUNT;
// The ratings come from a list shared with other code. If that list grows or shrinks, the build
// stops here; otherwise each column after the ratings would silently shift. At present it has to
// hold 81 - 25 = 56 entries.
static_assert(COL_FIRST_RATING + RATING_COLUMNS == COL_USE_EXPECTED);

using PITCH_FIELD = PLAYER_PITCH_FIELD;
// This order belongs to the player ID list and has to match the pitch names in that file's header.
// It differs from CSV_PITCH_ORDER, which the roster file uses, so the two cannot be exchanged.
constexpr PITCH_FIELD PITCH_LIST_PITCHES[12] = {
    &PITCH_RATINGS::fastball, &PITCH_RATINGS::changeup,  &PITCH_RATINGS::curveball,   &PITCH_RATINGS::slider,
    &PITCH_RATINGS::sinker,   &PITCH_RATINGS::splitter,  &PITCH_RATINGS::forkball,    &PITCH_RATINGS::cutter,
    &PITCH_RATINGS::knuckleball, &PITCH_RATINGS::knucklecurve, &PITCH_RATINGS::circlechange,
    &PITCH_RATINGS::screwball};

bool is_pitcher(const PLAYER& player)
{
    // The import asks this after read_person has taken the position from the row, so the new
    // position decides how the ratings are read, not the one he had before.
    return player.position == 1;
}

// Averages without the "0" before the point, as the roster file has
// always written them.
class LINE_WRITER : public CSV_LINE {
public:
    using CSV_LINE::CSV_LINE;
    using CSV_LINE::add_decimal;
    // Hides the base version for this signature, so the ratios written through it lose their
    // leading zero too: 0.275 to three places becomes .275.
    void add_decimal(double value, int places) { add(average_text(value, places).c_str()); }
};

const char* nation_name(WORLD* world, int32_t nation_id)
{
    return world ? world->get_nation_name(nation_id).c_str() : "";
}

const char* city_name(WORLD* world, int32_t nation_id, int32_t city_id)
{
    const CITY* city = world ? world->get_city(nation_id, city_id) : nullptr;
    // A missing city or one without a name is written as a single space, so the column is not
    // empty.
    return city && !city->name.is_empty() ? city->name.c_str() : " ";
}

bool write_line(TEXT_FILE* file, const char* text)
{
    return file->write_text(text) && file->write_text("\n");
}

bool write_player_lines(TEXT_FILE* file, const PTRARRAY& players)
{
    bool ok = true;
    KELM_STRING line;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player)
            continue;
        write_roster_line(player, &line);
        // The write stands before "&& ok" so that it still happens after an earlier failure, while
        // ok keeps that failure to the end. The exports below follow the same pattern.
        ok = write_line(file, line.c_str()) && ok;
    }
    return ok;
}


int compare_person_names(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    // The first name decides only when the last names compare equal.
    int result = x->get_last_name().compare(y->get_last_name().c_str(), true);
    if (result == 0)
        result = x->get_first_name().compare(y->get_first_name().c_str(), true);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

// The file of the import_export folder a typed name may create: the name
// made a valid file name, never a way out of the folder.
bool export_target(const char* file_name, KELM_STRING* name)
{
    name->set(file_name ? file_name : "");
    make_valid_file_name(name, false);
    name->trim();
    // Checked after the cleaning and trimming, so a typed " .. " is recognised as well. A null
    // name has become empty by now and is refused here too.
    return !name->is_empty() && !name->equals(".") && !name->equals("..");
}

KELM_STRING could_not_create(const FOLDER* folder, const char* name)
{
    KELM_STRING text("Could not create file:\n ");
    text.append(folder->get_file_path(name));
    return text;
}

// The export file a typed name creates in the import_export folder; null
// with the message to show when there is no league or folder, or the file
// cannot be created.
TEXT_FILE* open_export_file(const LEAGUE* league, const char* file_name, const FOLDER** folder, KELM_STRING* name,
                            KELM_STRING* error)
{
    // The caller owns the returned file and has to close and delete it. Folder and cleaned name
    // are handed back as well, because the closing message of an export shows the path made from
    // them.
    DATABASE* database = current_database;
    *folder = database ? database->import_export_folder : nullptr;
    if (!league || !*folder) {
        error->set("ERROR!");
        return nullptr;
    }
    // A refused name never reaches open_text_file; it ends in the same "could not create" message
    // as a file that fails to open.
    TEXT_FILE* file =
        export_target(file_name, name) ? open_text_file(*folder, name->c_str(), TEXT_FILE_WRITE) : nullptr;
    if (!file)
        *error = could_not_create(*folder, name->c_str());
    return file;
}

// ---- Reading the columns of one line ---------------------------------------

using ROW = CSV_ROW;

void read_team(const ROW& row, PLAYER* player, DATABASE* database)
{
    const int32_t new_team_id = row.empty(COL_DELETED) ? 0 : row.number(COL_TEAM);
    TEAM* own = database->get_team(player->team_id);
    // Either id is enough: a player may belong to an organisation while his team id is 0, and he
    // still has to be taken off its lists.
    const bool has_organisation = player->team_id != 0 || player->organization_id != 0;
    if (has_organisation)
        player->remove_from_team(own);
    // He has already left his old team at this point. A team id of 0, or one the database does not
    // know, therefore leaves him without a team. This runs before read_contracts, which copies the
    // organisation id into the contract.
    if (new_team_id != 0)
        if (TEAM* team = database->get_team(new_team_id))
            team->add_player_to_roster_lists(player);
}

void read_person(const ROW& row, PLAYER* player, DATABASE* database)
{
    player->set_last_name(database, row.text(COL_LAST_NAME).c_str());
    player->set_first_name(database, row.text(COL_FIRST_NAME).c_str());
    player->set_nick_name(row.text(COL_NICK_NAME).c_str());
    row.read(COL_UNIFORM, &player->uniform_number);

    // Starts from the date he has, so that a part which the row does not supply keeps its old
    // value.
    int32_t day = player->date_of_birth.day;
    int32_t month = player->date_of_birth.month;
    int32_t year = player->date_of_birth.year;
    row.read(COL_BIRTH_DAY, &day);
    row.read(COL_BIRTH_MONTH, &month);
    row.read(COL_BIRTH_YEAR, &year);
    // The year is capped at the largest 16-bit value, so 40000 becomes 32767 and does not wrap to
    // a negative year. The arguments run month, year, day, unlike the columns of the file.
    player->date_of_birth.set_date(month, std::min(year, 32767), day);
    WORLD* world = database->world;
    // Depends on the birth date set just above; without a world there is no current date and the
    // old age stays.
    if (world)
        player->age = static_cast<int16_t>(player->date_of_birth.years_between(world->current_date));
    // An empty column keeps the nation, while an id the world does not know sets it to 0.
    if (!row.empty(COL_NATION)) {
        const int32_t nation_id = row.number(COL_NATION);
        player->nation_id = world && world->get_nation(nation_id) ? nation_id : 0;
    }
    if (!row.empty(COL_CITY)) {
        // The city is looked up within the nation the player has now, so the nation has to be read
        // first.
        const int32_t city_id = row.number(COL_CITY);
        player->city_of_birth_id = world && world->get_city(player->nation_id, city_id) ? city_id : 0;
    }
    row.read(COL_HEIGHT, &player->height);
    row.read(COL_WEIGHT, &player->weight);

    // Sets the position, on which read_pitching and derive_values base their choice between
    // pitcher and batter.
    read_player_hand_and_position(row, player);
}

// The salaries of ten columns: an empty column repeats the one before it;
// the leading salaries above 0 count, everything from the first 0 on is 0.
int32_t read_salaries(const ROW& row, int32_t first_column, int32_t* salary)
{
    // Example: 500000, empty, empty, 0, 700000 gives three years at 500000 and zeros after that;
    // the 700000 is dropped because the run has ended. A first salary followed by nothing but
    // empty columns fills all the years, and an empty first column gives none.
    int32_t value = 0;
    int32_t years = 0;
    bool running = true;
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i) {
        if (!row.empty(first_column + i))
            value = row.number(first_column + i);
        if (running && value > 0) {
            salary[i] = value;
            ++years;
        } else {
            running = false;
            // Each slot is written, so no salary of the previous contract survives behind the new
            // ones.
            salary[i] = 0;
        }
    }
    return years;
}

// Gives the contract one year, not 0, and marks it as not major. The salaries are left as
// read_salaries wrote them.
void set_empty_contract(PLAYER* player)
{
    PLAYER_CONTRACT& contract = player->contract;
    contract.is_major = 0;
    contract.current_year = 0;
    contract.years = 1;
    contract.player_id = player->id;
    contract.contract_league_id = 1;
    contract.contract_team_id = player->organization_id;
}

void read_contracts(const ROW& row, PLAYER* player, const LEAGUE& league)
{
    PLAYER_CONTRACT& contract = player->contract;
    const int32_t years = read_salaries(row, COL_CONTRACT, contract.salary);
    contract.years = static_cast<uint8_t>(years);
    contract.is_major = years > 0;
    // Only a contract that has no season yet gets the current one, with its player and team; a
    // contract already running keeps its starting season.
    if (years > 0 && contract.season_year == 0) {
        contract.season_year = league.season_year;
        contract.player_id = player->id;
        contract.contract_league_id = 1;
        contract.contract_team_id = player->organization_id;
    }
    // A current year outside the ten names no salary: the empty default.
    const int32_t current = row.empty(COL_CONTRACT_YEAR) ? 0 : row.number(COL_CONTRACT_YEAR);
    // The range tests come first because the last test uses the number as an index. With three
    // salaries, a current year of 2 is accepted, while 3 points at a salary of 0 and leads to the
    // default. A player without salaries lands there too, since salary[0] is 0.
    if (current < 0 || current >= PLAYER_CONTRACT_MAX_YEARS || contract.salary[current] == 0)
        set_empty_contract(player);
    else
        contract.current_year = static_cast<uint8_t>(current);

    PLAYER_CONTRACT& extension = player->contract_extension;
    const int32_t extension_years = read_salaries(row, COL_EXTENSION, extension.salary);
    extension.years = static_cast<uint8_t>(extension_years);
    // An extension takes the league's present season each time, unlike the contract above. Without
    // salaries only its years and amounts are reset; the other fields stay.
    if (extension_years > 0) {
        extension.is_major = 1;
        extension.season_year = league.season_year;
        extension.player_id = player->id;
        extension.contract_league_id = 1;
        extension.contract_team_id = player->organization_id;
    }
}

void read_pitching(const ROW& row, PLAYER* player)
{
    PITCHING_RATINGS& overall = player->internal_pitching_ratings_overall;
    PITCHING_RATINGS& talent = player->internal_pitching_ratings_talent;
    // For anyone but a pitcher the stuff columns are ignored and set to fixed low values, whatever
    // the row says.
    if (is_pitcher(*player)) {
        row.read(COL_STUFF, &overall.stuff);
        if (!row.empty(COL_STUFF_SPLIT))
            player->split_stuff = row.decimal(COL_STUFF_SPLIT);
        row.read(COL_STUFF_POTENTIAL, &talent.stuff);
    } else {
        overall.stuff = 1;
        player->split_stuff = 1.0;
        talent.stuff = 1;
    }
    // The individual pitches are read for batters as well. Both groups follow CSV_PITCH_ORDER, the
    // order in which write_roster_line puts them out.
    for (int32_t i = 0; i < 12; ++i) {
        row.read(COL_PITCHES + i, &(player->internal_pitching_ratings_pitches.*CSV_PITCH_ORDER[i]));
        row.read(COL_PITCH_POTENTIALS + i, &(player->internal_pitching_ratings_pitches_talent.*CSV_PITCH_ORDER[i]));
    }
    if (!row.empty(COL_TRIPLES_RATIO))
        player->triples_share = row.decimal(COL_TRIPLES_RATIO);
}

void derive_values(PLAYER* player, bool use_expected, const EXPECTED_LINE& expected)
{
    // For a pitcher the repertoires are settled first, since the expected line is then turned into
    // overall ratings and pitches together.
    if (is_pitcher(*player)) {
        player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches_talent, false, 0, false, false,
                                          player->internal_pitching_ratings_talent.stuff);
        player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, false, 0, false, false,
                                          player->internal_pitching_ratings_overall.stuff);
        if (use_expected) {
            PITCHING_RATES rates;
            rates.at_bats = expected.at_bats;
            // The line gives an average, but the rates need a count: .250 over 500 at-bats is 125
            // hits.
            rates.hits = expected.avg * expected.at_bats;
            rates.home_runs = expected.home_runs;
            rates.walks = expected.walks;
            rates.strikeouts = expected.strikeouts;
            rates.hit_batsmen = expected.hit_by_pitch;
            // Plate appearances are the sum of at-bats, walks and hit batsmen here; with 500, 50
            // and 5 that makes 555.
            rates.plate_appearances = rates.at_bats + rates.walks + rates.hit_batsmen;
            pitching_rates_to_ratings(*player, rates, player->internal_pitching_ratings_overall,
                                      player->internal_pitching_ratings_pitches);
            derive_pitching_split_talents(player);
        }
        // Has to come last: the expected line may just have changed the overall stuff from which
        // the split is made.
        split_stuff_from_overall(player);
    } else if (use_expected) {
        BATTING_RATES rates;
        rates.at_bats = expected.at_bats;
        rates.hits = expected.avg * expected.at_bats;
        rates.doubles = expected.doubles;
        rates.triples = expected.triples;
        rates.home_runs = expected.home_runs;
        rates.walks = expected.walks;
        rates.strikeouts = expected.strikeouts;
        rates.hit_by_pitch = expected.hit_by_pitch;
        batting_rates_to_ratings(rates, player->internal_batting_ratings_overall);
        // Only an expected line replaces a batter's split ratings. Without one, the left and right
        // columns read from the row stay in force.
        player->derive_split_ratings_from_overall();
    }
}

void finish_player(PLAYER* player, const LEAGUE& league)
{
    // The order matters: the splits have to be in place before the internal ratings are copied to
    // the listed ones, and calc_values then works on the finished player.
    player->derive_platoon_splits(false);
    player->apply_platoon_splits();
    player->copy_ratings_to_listed();
    player->calc_values();
    // The imported talent also becomes the true potential, so no earlier potential remains beside
    // it.
    player->true_potential_batting = player->internal_batting_ratings_talent;
    player->true_potential_pitching = player->internal_pitching_ratings_talent;
    player->reassign_unknown_league_ids(league.league_id);
}

void import_row(const ROW& row, LEAGUE* league, DATABASE* database)
{
    // The import only changes players who exist. A row with an unknown id is passed over without a
    // message and creates nobody.
    PLAYER* player = database->get_player(row.number(COL_ID));
    if (!player)
        return;
    read_team(row, player, database);
    read_person(row, player, database);
    read_player_service(row, player, league->rules_min_service_days);
    read_player_ratings(row, player);
    // Only the value 1 switches to the expected line; an empty column or another number keeps the
    // ratings from the row.
    const bool use_expected = !row.empty(COL_USE_EXPECTED) && row.number(COL_USE_EXPECTED) == 1;
    // Read after the ratings, because the helper looks at the player as well as at the row.
    const EXPECTED_LINE expected = read_player_expected_line(row, *player);
    read_contracts(row, player, *league);
    // The six personality columns follow the order of the header, which is also the order in which
    // write_roster_line puts them out.
    row.read(COL_PERSONALITY + 0, &player->personality_greed);
    row.read(COL_PERSONALITY + 1, &player->personality_loyalty);
    row.read(COL_PERSONALITY + 2, &player->personality_play_for_winner);
    row.read(COL_PERSONALITY + 3, &player->personality_work_ethic);
    row.read(COL_PERSONALITY + 4, &player->personality_intelligence);
    row.read(COL_PERSONALITY + 5, &player->personality_leader);
    read_pitching(row, player);
    derive_values(player, use_expected, expected);
    // Runs after the reading and deriving are complete, because it copies ratings onward and a
    // later change would not reach those copies.
    finish_player(player, *league);
    player->is_changed = 1;
}

// The columns the import reads as text (names) or not at all; every other
// column below ROSTER_COLUMNS is a number.
bool is_number_column(int32_t column)
{
    // A column the import starts to read as a number has to leave this list, or text in it would
    // pass the check.
    switch (column) {
    case 3:   // team name
    case COL_LAST_NAME:
    case COL_FIRST_NAME:
    case COL_NICK_NAME:
    case 12:  // nation name
    case 14:  // city name
    case 15:  // facial type
    case 82:  // expected level
        return false;
    default:
        return true;
    }
}

// Every row is checked before any is applied, so that a damaged or cut
// file changes nothing: an empty text when all can be read, else the
// refusal naming the first bad line.
KELM_STRING check_rows(const CSV_ROWS& rows)
{
    if (rows.lines == 0)
        return KELM_STRING("ERROR: The roster file is empty; nothing was imported.");
    return check_csv_rows(rows, "the roster file", ROSTER_COLUMNS, is_number_column, HEADER_NAMES);
}

}  // namespace

int32_t pitch_potential_grade(int32_t potential)
{
    // Each limit belongs to the higher grade: 29 gives 1 and 30 gives 2, 159 gives 4 and 160 gives
    // 5. Grade 0 is kept for pitches he does not have, with a potential of 0 or less.
    if (potential <= 0)
        return 0;
    if (potential < 30)
        return 1;
    if (potential < 70)
        return 2;
    if (potential < 110)
        return 3;
    if (potential < 160)
        return 4;
    return 5;
}

void write_roster_line(PLAYER* player, KELM_STRING* line)
{
    // Works without a database or world too; the nation and city names then fall back to an empty
    // text and a space.
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LINE_WRITER out(line);
    out.add(player->id);
    out.add(player->deleted ? 1 : 0);
    out.add(player->team_id);
    // Made safe for the line here so that it can be trimmed afterwards, which is why it is added
    // with the plain add.
    KELM_STRING team_name(csv_safe_text(DATABASE::get_team_name(player->team_id, database, true)));
    team_name.trim();
    out.add(team_name.c_str());
    out.add_safe(player->get_last_name().c_str());
    out.add_safe(player->get_first_name().c_str());
    out.add_safe(player->get_nick_name().c_str());
    out.add(player->uniform_number);
    out.add(player->date_of_birth.day);
    out.add(player->date_of_birth.month);
    out.add(player->date_of_birth.year);
    out.add(player->nation_id);
    out.add_safe(nation_name(world, player->nation_id));
    out.add(player->city_of_birth_id);
    out.add_safe(city_name(world, player->nation_id, player->city_of_birth_id));
    out.add("0");  // the portrait generator keeps no facial type
    out.add(player->height);
    out.add(player->weight);
    out.add(player->bats);
    out.add(player->throws);
    out.add(player->position);
    out.add(player->mlb_service_days);
    out.add(player->secondary_service_days);
    out.add(player->pro_service_years);
    out.add(player->options_used);
    // Each rating column offers either a byte or a word accessor. Both are widened to one number
    // type, so the loop need not know which it has.
    for (const PLAYER_RATING_COLUMN& field : PLAYER_RATING_COLUMNS)
        out.add(field.byte ? int64_t(*field.byte(*player)) : int64_t(*field.word(*player)));

    // The "use expected" column: a file imported as exported goes by its ratings. Someone who
    // edits the expected figures has to set it to 1 for them to count.
    out.add("0");
    // A player without a league is given level 1. The import does not read this column.
    out.add(player->league_id != 0 ? DATABASE::get_league_level(database, player->league_id) : 1);
    const EXPECTED_LINE expected = expected_line(*player);
    out.add(static_cast<int64_t>(EXPECTED_AT_BATS));
    out.add_decimal(expected.avg, 3);
    // Columns 85 to 90. The cast drops the fraction, so 27.9 home runs are written as 27;
    // importing them as expected figures is therefore slightly less exact than the ratings.
    for (double count : {expected.doubles, expected.triples, expected.home_runs, expected.walks, expected.strikeouts,
                         expected.hit_by_pitch})
        out.add(static_cast<int64_t>(count));

    // The zeros are written out as well. An empty column would repeat the salary before it on
    // import and lengthen the contract.
    for (int32_t salary : player->contract.salary)
        out.add(salary);
    out.add(player->contract.current_year);
    for (int32_t salary : player->contract_extension.salary)
        out.add(salary);
    for (uint8_t value : {player->personality_greed, player->personality_loyalty, player->personality_play_for_winner,
                          player->personality_work_ethic, player->personality_intelligence,
                          player->personality_leader})
        out.add(value);
    out.add(player->internal_pitching_ratings_overall.stuff);
    // The ratio of his stuff against right-handed to left-handed batters,
    // as his pitches make it.
    out.add_decimal(player->calc_pitch_arsenal_factor() * player->split_stuff, 4);
    out.add(player->internal_pitching_ratings_talent.stuff);
    for (PITCH_FIELD pitch : CSV_PITCH_ORDER)
        out.add(player->internal_pitching_ratings_pitches.*pitch);
    for (PITCH_FIELD pitch : CSV_PITCH_ORDER)
        out.add(player->internal_pitching_ratings_pitches_talent.*pitch);
    out.add_decimal(player->triples_share, 3);
    out.end();
}

KELM_STRING export_roster_text_file(LEAGUE* league, const char* file_name)
{
    const FOLDER* folder = nullptr;
    KELM_STRING name;
    KELM_STRING error;
    TEXT_FILE* file = open_export_file(league, file_name, &folder, &name, &error);
    if (!file)
        return error;

    PTRARRAY teams;
    // The same list serves both loops below: first the table of ids, then the players team by
    // team.
    league->get_teams(&teams, true);
    bool ok = file->write_text("// List of Teams and their ID's:\n");
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Called for the teams here, before the second loop writes player_list; that loop makes no
        // such call itself.
        team->build_organization_list(false);
        KELM_STRING text("//");
        text.append_int(team->team_id);
        text.append(" => ID of ");
        text.append(team->get_team_name(true));
        ok = write_line(file, text.c_str()) && ok;
    }
    ok = file->write_text("//\n//FILE FORMAT:\n") && ok;
    std::string header = "//";
    for (int32_t i = 0; i < ROSTER_COLUMNS; ++i) {
        // The separator depends on the name before it: there is no space after "bunt hit", so the
        // header reads "bunt hit,Move vL" at that point.
        if (i > 0)
            header += std::strcmp(HEADER_NAMES[i - 1], "bunt hit") == 0 ? "," : ", ";
        header += HEADER_NAMES[i];
    }
    ok = write_line(file, header.c_str()) && ok;
    ok = write_line(file, "//NOTE: Player and team names are purely cosmetical and will not be used when importing "
                          "rosters from this file!")
         && ok;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        KELM_STRING text("// ");
        text.append(team->get_team_name(true));
        text.append(", ID = ");
        text.append_int(team->team_id);
        ok = write_line(file, text.c_str()) && ok;
        ok = write_player_lines(file, team->player_list) && ok;
    }
    ok = file->write_text("// FREE AGENTS\n") && ok;
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    // Free agents are listed by overall value, while a team's players keep the order of its list.
    free_agents.sort(compare_players_by_overall_value_only);
    ok = write_player_lines(file, free_agents) && ok;
    // Closing can fail too, for instance when the last buffered text cannot be written, so its
    // result counts. It is called even after an earlier failure.
    ok = file->close(true) && ok;
    delete file;
    // A failed write gives the same message as a file that could not be created; the part already
    // written is not removed here.
    if (!ok)
        return could_not_create(folder, name.c_str());
    KELM_STRING text("Export COMPLETED to file:\n ");
    text.append(folder->get_file_path(name.c_str()));
    return text;
}

KELM_STRING import_roster_text_file(LEAGUE* league, const FOLDER* folder, const char* file_name)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    // The world is needed for the settings flag and the roster management at the end, so a missing
    // one stops the import before anything is touched.
    if (!league || !folder || !world)
        return KELM_STRING("ERROR!");
    // A deleted league's rows would mark every listed player deleted.
    if (league->deleted)
        return KELM_STRING("ERROR: The league is deleted; nothing was imported.");
    TEXT_FILE* file = open_text_file(folder, file_name, TEXT_FILE_READ);
    if (!file) {
        KELM_STRING text("ERROR: Could not open file:\n ");
        text.append(folder->get_file_path(file_name ? file_name : ""));
        return text;
    }
    CSV_ROWS rows;
    // The whole file is read into memory and closed before the check, so nothing in the league
    // changes while the file can still turn out to be bad.
    read_csv_rows(file, &rows);
    close_text_file(&file);
    const KELM_STRING refusal = check_rows(rows);
    if (!refusal.is_empty())
        return refusal;

    // The flag is set for the whole import including the two passes below and then put back to
    // what it was. A return added in between would leave it set.
    const uint8_t quiet_before = world->settings.setup_flag;
    world->settings.setup_flag = 1;
    const int32_t lines = static_cast<int32_t>(rows.fields.size());
    // One step for each 50 rows plus one, so the count is never 0: 120 rows give 120 / 50 + 1 = 3
    // steps.
    open_progress_bar_dialog("Please wait...", "Importing Rosters", lines / LINES_PER_PROGRESS_STEP + 1, false);
    for (int32_t i = 0; i < lines; ++i) {
        import_row(ROW(rows.fields[size_t(i)].get()), league, database);
        if ((i + 1) % LINES_PER_PROGRESS_STEP == 0)
            step_progress_bar();
    }
    close_progress_bar_dialog();
    // Managing the rosters moves players, so the second pass works out the league values again
    // from the rosters the first pass left, and then manages them once more.
    for (int pass = 0; pass < 2; ++pass) {
        league->calculate_league_values();
        world->auto_manage_all_rosters(1);
    }
    world->settings.setup_flag = quiet_before;
    return KELM_STRING("Import COMPLETE!");
}

KELM_STRING export_player_id_text_file(LEAGUE* league, const char* file_name)
{
    const FOLDER* folder = nullptr;
    KELM_STRING name;
    KELM_STRING error;
    TEXT_FILE* file = open_export_file(league, file_name, &folder, &name, &error);
    if (!file)
        return error;
    bool ok = file->write_text("// List of Teams and their ID's:\n//\n//FILE FORMAT:\n");
    // The pitch names have to stay in the order of PITCH_LIST_PITCHES, which fills the columns
    // below them.
    ok = file->write_text("//Player ID, LastName, FirstName, LahmanID, Fastball (scale: 0-5), Changeup, Curveball, "
                          "Slider, Sinker, Splitter, Forkball, Cutter, Knuckleball, Knucklecurve, Circlechange, "
                          "Screwball,\n")
         && ok;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        team->build_organization_list(false);
        // Sorted in a list of its own, so the team's player list keeps its order.
        PTRARRAY players;
        for (int32_t i = 0; i < team->player_list.count; ++i)
            players.add(team->player_list.get(i));
        players.sort(compare_person_names);
        for (int32_t i = 0; i < players.count; ++i) {
            auto* player = static_cast<PLAYER*>(players.get(i));
            // Only pitchers with a historical id are listed, since the id is one of the columns
            // and the rest are pitch grades.
            if (!player || !is_pitcher(*player) || player->historical_id.is_empty())
                continue;
            KELM_STRING line;
            LINE_WRITER out(&line);
            out.add(player->id);
            out.add_safe(player->get_last_name().c_str());
            out.add_safe(player->get_first_name().c_str());
            out.add_safe(player->historical_id.c_str());
            // The grades come from the talent of each pitch, not its present rating, and are
            // reduced to the scale of 0 to 5 that the header names.
            for (PITCH_FIELD pitch : PITCH_LIST_PITCHES)
                out.add(pitch_potential_grade(player->internal_pitching_ratings_pitches_talent.*pitch));
            out.end();
            ok = write_line(file, line.c_str()) && ok;
        }
    }
    ok = file->close(true) && ok;
    delete file;
    if (!ok)
        return could_not_create(folder, name.c_str());
    // Success gives a single space instead of a message; a failure returns its text further up.
    return KELM_STRING(" ");
}

void read_uniform_numbers(LEAGUE* league)
{
    DATABASE* database = current_database;
    FOLDER folder;
    // The tests build on one another: the folder's path must be set before the file can be looked
    // for in it. A missing file is no error, and the numbers stay as they are.
    if (!league || !database || !folder.set_configured_path(league->historical_import_path.c_str())
        || !folder.file_exists("UniNumbers.csv"))
        return;
    TEXT_FILE* file = open_text_file(&folder, "UniNumbers.csv", TEXT_FILE_READ);
    if (!file)
        return;
    open_progress_bar_dialog("Please wait...", "Importing uniform numbers", 1, false);
    // The first line of a player that gives a number wins.
    std::unordered_map<std::string, uint8_t> numbers;
    auto line = std::make_unique<char[]>(CSV_ROW_LINE_SIZE);
    auto rest = std::make_unique<char[]>(CSV_ROW_LINE_SIZE);
    PTRARRAY fields;
    while (file->read_line(line.get(), CSV_ROW_LINE_SIZE)) {
        bool cut = file->line_cut;
        // The remainder of a line too long for the buffer is read into a second buffer and
        // dropped. Otherwise its tail would be taken for a line of its own.
        while (cut && file->read_line(rest.get(), CSV_ROW_LINE_SIZE))
            cut = file->line_cut;
        if (line[0] == '/')
            continue;
        make_csv_field_list(&fields, line.get());
        // Refers to an entry of the field list, which the next line of the file fills anew, so it
        // may only be used within this round.
        const KELM_STRING& number = get_csv_field(&fields, 2);
        // The fields are historical id, season and number. Only rows of the league's current
        // season count, and a row without a number does not take the player's place.
        if (std::atoi(get_csv_field(&fields, 1).c_str()) != league->season_year || number.is_empty())
            continue;
        const int32_t value = std::atoi(number.c_str());
        // The number has to fit one byte: 256 would turn into 0 in the cast. A row refused here
        // leaves room for a later valid one of the same player.
        if (value < 0 || value > 255)
            continue;
        // emplace leaves an existing entry alone, which is what makes the first valid row win.
        numbers.emplace(get_csv_field(&fields, 0).c_str(), static_cast<uint8_t>(value));
    }
    free_csv_field_list(&fields);
    close_text_file(&file);
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        // Deleted and retired players are passed over, as are those without a historical id, who
        // could not be matched with the file.
        if (!player || player->deleted || player->retired || player->historical_id.is_empty())
            continue;
        const auto found = numbers.find(player->historical_id.c_str());
        // A player the file does not mention keeps the number he has.
        if (found != numbers.end())
            player->uniform_number = found->second;
    }
    step_progress_bar();
    close_progress_bar_dialog();
}
