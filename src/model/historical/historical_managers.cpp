// The last step of a historical league import, for both importers: every
// club gets the manager who opened the import season in history, a coach
// made from his Master row whose abilities grow with his seasons managed,
// on a three-year contract.

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "model/creation/personal_rolls.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_person.h"
#include "model/historical/historical_rows.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// Managers columns.
constexpr int32_t MG_ID = 0;
constexpr int32_t MG_YEAR = 1;
constexpr int32_t MG_TEAM = 2;
constexpr int32_t MG_IN_SEASON = 4;
// Master columns of a manager.
constexpr int32_t M_MANAGER_ID = 2;
constexpr int32_t M_BIRTH_YEAR = 4;
constexpr int32_t M_BIRTH_MONTH = 5;
constexpr int32_t M_BIRTH_DAY = 6;
constexpr int32_t M_COUNTRY = 7;
constexpr int32_t M_CITY = 9;
constexpr int32_t M_FIRST_NAME = 16;
constexpr int32_t M_LAST_NAME = 17;
constexpr int32_t M_NICKNAMES = 20;
constexpr int32_t M_WEIGHT = 21;
constexpr int32_t M_HEIGHT = 22;
constexpr int32_t M_BATS = 23;
constexpr int32_t M_THROWS = 24;

constexpr int32_t OPENING_MANAGER = 1;
// Together these make the ability grow by 8 a season from 60 and stand still at 200 from the 18th
// season on, since 8 * 18 + 60 is already 204.
constexpr int32_t ABILITY_PER_SEASON = 8;
constexpr int32_t ABILITY_BASE = 60;
constexpr int32_t ABILITY_MAX = 200;
constexpr int32_t CONTRACT_YEARS = 3;
constexpr int32_t SALARY_FACTOR = 3;
constexpr int32_t DEFAULT_HEIGHT_INCHES = 72;
// A height or weight outside 1 to its maximum is replaced by the default, not held to the limit:
// 109 inches becomes 72, not 108.
constexpr int32_t MAX_HEIGHT_INCHES = 108;
constexpr int32_t DEFAULT_WEIGHT = 190;
constexpr int32_t MAX_WEIGHT = 600;
constexpr int32_t SEED_RANGE = 10000000;
constexpr size_t NAME_WIDTH = 63;

// The row type picks the matching row_text overload, so the same reading code serves the array
// rows of one importer and the DB_ENTRY rows of the other.
template <typename ROW>
int32_t column_int(const ROW* row, int32_t column)
{
    return historical_master_int(row_text(row, column));
}

// Gives an owned copy cut to 63 bytes, so a caller passing its c_str() on must keep the string
// alive for that call; a temporary in the argument list does.
template <typename ROW>
std::string column_text(const ROW* row, int32_t column)
{
    std::string text = row_text(row, column);
    if (text.size() > NAME_WIDTH)
        text.resize(NAME_WIDTH);
    return text;
}

// The first of his nicknames ("Skip;Boss" and "Skip/Boss" give "Skip");
// none for an empty column or the files' "NULL".
std::string first_nickname(const char* column)
{
    std::string text = column ? column : "";
    const size_t cut = text.find_first_of(";/");
    if (cut != std::string::npos)
        text.resize(cut);
    // Tested after the cut, so "NULL;Boss" also ends up empty. The comparison is exact: "null"
    // would stay a nickname.
    if (text == "NULL")
        text.clear();
    if (text.size() > NAME_WIDTH)
        text.resize(NAME_WIDTH);
    return text;
}

}  // namespace

std::string historical_manager_nickname(const char* column)
{
    return first_nickname(column);
}

// Ten seasons give 8 * 10 + 60 = 140. A negative count is treated as none and gives 60, so the
// result lies between 60 and 200 for the counts of 0 to 255 that the import passes in.
int32_t historical_manager_ability(int32_t experience)
{
    return std::min(ABILITY_PER_SEASON * std::max(0, experience) + ABILITY_BASE, ABILITY_MAX);
}

namespace {

// Where the rows of each importer come from: the comma-separated one keeps
// the Managers rows up to the import year and the managers' Master rows;
// the container walks its entries.
struct MANAGER_ROWS_CSV {
    // Borrowed: the source is built for one import_managers call, and the row pointers it hands
    // out still belong to the importer's arrays.
    const HISTORICAL_IMPORTER* importer;
    std::vector<const PTRARRAY*> managers() const
    {
        std::vector<const PTRARRAY*> rows;
        // Empty slots are left out here, so the loops over the result need no null test of their
        // own.
        for (int32_t i = 0; i < importer->manager_rows.count; ++i)
            if (const auto* row = static_cast<const PTRARRAY*>(importer->manager_rows.get(i)))
                rows.push_back(row);
        return rows;
    }
    std::vector<const PTRARRAY*> masters() const
    {
        std::vector<const PTRARRAY*> rows;
        for (int32_t i = 0; i < importer->manager_master_rows.count; ++i)
            if (const auto* row = static_cast<const PTRARRAY*>(importer->manager_master_rows.get(i)))
                rows.push_back(row);
        return rows;
    }
    // Every kept record counts, the import year's too.
    static bool counts(int32_t year, int32_t hist_year) { return year <= hist_year; }
};

struct MANAGER_ROWS_CONTAINER {
    const DB_HISTORICAL_IMPORTER* importer;
    // Collects the entries of one table in their stored order. Each call walks the whole entry
    // list, which is why the caller fetches managers and masters once, before its loops.
    std::vector<const DB_ENTRY*> of_code(uint8_t code) const
    {
        std::vector<const DB_ENTRY*> rows;
        for (int32_t i = 0; i < importer->entries.count; ++i) {
            const auto* entry = static_cast<const DB_ENTRY*>(importer->entries.get(i));
            if (entry && entry->table_code == code)
                rows.push_back(entry);
        }
        return rows;
    }
    std::vector<const DB_ENTRY*> managers() const { return of_code(HVX_MANAGERS); }
    std::vector<const DB_ENTRY*> masters() const
    {
        std::vector<const DB_ENTRY*> rows;
        // Keeps only people with a manager id. An id of one character counts as none, so the
        // matching loop later compares against far fewer rows than the table holds.
        for (const DB_ENTRY* entry : of_code(HVX_MASTER))
            if (std::strlen(row_text(entry, M_MANAGER_ID)) > 1)
                rows.push_back(entry);
        return rows;
    }
    // The seasons before the import year.
    static bool counts(int32_t year, int32_t hist_year) { return year < hist_year; }
};

// Builds the coach from his Master row and stores him in the database, but gives him no
// experience, abilities or job: the caller does that once it knows the coach has an id. Missing
// values use random draws, so the order of the steps decides what a seeded import produces.
template <typename ROW>
COACH* make_manager(DATABASE* database, const ROW* master, int32_t hist_year, bool container)
{
    WORLD* world = database->world;
    auto* coach = new COACH;
    // The age check reads the date stored here and may move its year, so it has to come second.
    set_historical_birth_date(coach, column_int(master, M_BIRTH_DAY), column_int(master, M_BIRTH_MONTH),
                              column_int(master, M_BIRTH_YEAR), hist_year);
    check_historical_age(coach, hist_year, world->current_date);
    coach->set_first_name(database, column_text(master, M_FIRST_NAME).c_str());
    coach->set_last_name(database, column_text(master, M_LAST_NAME).c_str());
    // Read at full length because first_nickname cuts at the separator first and only then to the
    // width; cutting the column beforehand is not needed.
    const std::string nickname = first_nickname(row_text(master, M_NICKNAMES));
    if (!nickname.empty())
        coach->set_nick_name(nickname.c_str());
    // Sets the nation that the languages step reads next; swapping the two would choose languages
    // for a nation not yet known.
    set_historical_birth_place(world, coach, column_text(master, M_COUNTRY).c_str(),
                               column_text(master, M_CITY).c_str(), container);
    set_historical_languages(world, coach);
    // These three draws follow the ones for birth date and languages. Adding, dropping or moving
    // one shifts each later draw, for this coach and for those made after him.
    coach->uniform_number = static_cast<uint8_t>(rand_1_to_n(99));
    coach->hidden_value_1 = rand_1_to_n(SEED_RANGE);
    coach->hidden_value_2 = rand_1_to_n(SEED_RANGE);
    int32_t inches = column_int(master, M_HEIGHT);
    if (inches <= 0 || inches > MAX_HEIGHT_INCHES)
        inches = DEFAULT_HEIGHT_INCHES;
    // Inches are stored as centimetres: the default of 72 gives 182.88, stored as 183.
    coach->height = static_cast<int16_t>(round_to_int(inches * 2.54));
    int32_t weight = column_int(master, M_WEIGHT);
    if (weight <= 0 || weight > MAX_WEIGHT)
        weight = DEFAULT_WEIGHT;
    coach->weight = static_cast<int16_t>(weight);
    const std::string bats = row_text(master, M_BATS);
    // 1 is right and 2 is left; whatever else the column holds, an empty text included, becomes 3.
    // Throwing has no third value, so there all but "L" is 1.
    coach->bats = bats == "L" ? 2 : bats == "R" ? 1 : 3;
    coach->throws = std::string(row_text(master, M_THROWS)) == "L" ? 2 : 1;
    roll_personality(*coach, 0);
    database->set_coach(coach);
    return coach;
}

// Ties coach and club together in both directions: the team keeps the coach's id, and the coach
// gets the team, league, job and contract. He must already have his final id.
void hire(COACH* coach, TEAM* team, const LEAGUE& league)
{
    team->manager = coach->id;
    // Compared before team_id is overwritten below; afterwards the two would be equal and the
    // picture would never be invalidated.
    if (coach->team_id != team->team_id)
        coach->invalidate_picture();
    coach->league_id = team->league_id;
    coach->team_id = team->team_id;
    coach->organization_id = team->team_id;
    coach->free_agent = 0;
    coach->occupation = STAFF_JOB_MANAGER;
    coach->position = COACH_ROLE_MANAGER;
    // Multiplied in 64 bits, since three times an average above 715,827,882 no longer fits the
    // 32-bit salary field; such a result is held to INT32_MAX.
    const int64_t salary = int64_t(SALARY_FACTOR) * league.rules_average_coach_salary;
    coach->contract_salary = static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
    coach->contract_years = CONTRACT_YEARS;
}

// The shared import for both importers; SOURCE supplies the rows and the rule for which seasons
// count. It returns false only when the database, world or league is missing. Clubs left without a
// manager, or no matching rows at all, still give true.
template <typename IMPORTER, typename SOURCE>
bool import_managers_of(IMPORTER* importer, const SOURCE& source)
{
    DATABASE* database = importer->database;
    if (!database || !database->world)
        return false;
    const LEAGUE* league = database->world->get_league(importer->league_id);
    if (!league)
        return false;
    const int32_t hist_year = database->historical_import.hist_year;
    constexpr bool container = std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>;
    const auto managers = source.managers();
    const auto masters = source.masters();
    for (const auto* record : managers) {
        if (column_int(record, MG_YEAR) != hist_year || column_int(record, MG_IN_SEASON) != OPENING_MANAGER)
            continue;
        // The row names the club by its historical id; a club not found in the imported league is
        // passed over.
        TEAM* team = database->find_team_by_hist_id(row_text(record, MG_TEAM), importer->league_id, false);
        if (!team)
            continue;
        const std::string id = row_text(record, MG_ID);
        // Experience is the number of his Managers rows that pass the source's rule. With rows for
        // 1948, 1949 and 1950 and an import of 1950, the comma-separated source counts 3 (ability
        // 84) and the container 2 (ability 76).
        int32_t experience = 0;
        for (const auto* other : managers)
            if (id == row_text(other, MG_ID) && SOURCE::counts(column_int(other, MG_YEAR), hist_year))
                ++experience;
        for (const auto* master : masters) {
            if (id != row_text(master, M_MANAGER_ID))
                continue;
            COACH* coach = make_manager(database, master, hist_year, container);
            // The id is looked at only after make_manager has stored the coach; without a positive
            // one he must not be written into the team.
            if (coach->id <= 0)
                continue;
            // Held to 255 before narrowing, as a larger count would wrap round in the 8-bit field.
            coach->experience = static_cast<uint8_t>(std::min(experience, 255));
            const auto ability = static_cast<int16_t>(historical_manager_ability(coach->experience));
            // All six abilities get the same value, so managers differ here only by their seasons.
            for (int16_t* value : {&coach->teach_hitting, &coach->teach_pitching, &coach->teach_fielding,
                                   &coach->handle_veterans, &coach->handle_rookies, &coach->handle_players})
                *value = ability;
            // Kept after the loop above, so that it runs with the new abilities in place.
            coach->compute_role_values();
            hire(coach, team, *league);
        }
    }
    return true;
}

}  // namespace

bool HISTORICAL_IMPORTER::import_managers()
{
    // Reported before any check, so the step shows up even when the import then returns false;
    // without a database the year is given as 0.
    observe_historical_step("HISTORICAL_IMPORTER::import_managers", league_id,
                            database ? database->historical_import.hist_year : 0);
    return import_managers_of(this, MANAGER_ROWS_CSV{this});
}

bool DB_HISTORICAL_IMPORTER::import_managers()
{
    observe_historical_step("DB_HISTORICAL_IMPORTER::import_managers", league_id,
                            database ? database->historical_import.hist_year : 0);
    return import_managers_of(this, MANAGER_ROWS_CONTAINER{this});
}
