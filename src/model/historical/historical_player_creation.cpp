// The one routine that makes a historical player from his Master row, for
// both importers: identity (repaired where the row is incomplete), body
// and hands, birth nation and languages, uniform number, real statistics,
// awards, role and stamina, all his ratings, the person-creation rolls the
// history does not tell, and his stored career cut back to his season.
// The order of the random draws is part of the behaviour: a seeded import
// gives the same players every time. Also the Master row's position test
// and its pitch grades.

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "model/codes.h"
#include "model/creation/creation_context.h"
#include "model/creation/personal_rolls.h"
#include "model/creation/pitching_rolls.h"
#include "model/creation/player_creation.h"
#include "model/creation/running_rolls.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_person.h"
#include "model/historical/historical_rows.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// Positions in a Master row, counted from zero. Both importers read the same numbers, so a change
// here affects both.
enum MASTER_COLUMN {
    M_ID = 1,
    M_BIRTH_YEAR = 4,
    M_BIRTH_MONTH = 5,
    M_BIRTH_DAY = 6,
    M_COUNTRY = 7,
    M_CITY = 9,
    M_FIRST_NAME = 16,
    M_LAST_NAME = 17,
    M_WEIGHT = 21,
    M_HEIGHT = 22,
    M_BATS = 23,
    M_THROWS = 24,
    M_DEBUT = 25,
    M_DRAFT_KEY = 33,
    M_FIRST_PITCH = 34,
    M_PITCHING = 46,
};
// The grades fill columns 34 to 45 and end right before M_PITCHING at 46. PITCH_COLUMNS must keep
// the same length and order.
constexpr int32_t MASTER_PITCH_COLUMNS = 12;
// The fielding codes 2..9 read columns 47..54.
constexpr int32_t FIELDING_COLUMN_BASE = 45;
// Both limits are exclusive: a fielding rating of 150 or a pitching rating of 100 does not fit
// yet.
constexpr int32_t FITS_RATING = 150;
constexpr int32_t FITS_PITCHING = 100;

// The UniNumbers columns.
enum UNIFORM_COLUMN { U_ID, U_YEAR, U_NUMBER };

constexpr int32_t DEFAULT_HEIGHT_INCHES = 72;
constexpr int32_t DEFAULT_WEIGHT = 190;
// A body beyond these is a damaged row: the defaults stand in.
constexpr int32_t MAX_HEIGHT_INCHES = 108;
constexpr int32_t MAX_WEIGHT = 600;
constexpr int32_t MAX_UNIFORM_NUMBER = 99;
// A year beyond any the calendar stores is no year.
constexpr int32_t MAX_BIRTH_YEAR = 9999;
// Used twice: first against the import year, then again against the drawn season when a random
// season is chosen.
constexpr int32_t GUESSED_AGE = 28;
constexpr int32_t YOUNGEST_AGE = 15;
constexpr int32_t MOVED_AGE = 21;
constexpr int32_t SEED_RANGE = 10000000;
// Name and city texts are kept to the width of the name fields.
constexpr size_t MASTER_TEXT_WIDTH = 63;
constexpr int32_t CONTINENT_NORTH_AMERICA = 4;
constexpr int32_t FIRST_INTEGRATED_SEASON = 1947;

enum ETHNICITY_ID { ETHNICITY_NOT_SET = 0, ETHNICITY_AFRICAN = 1, ETHNICITY_CAUCASIAN = 4 };
// The one listed player whose ethnicity the years alone would get wrong.
constexpr const char* LISTED_AFRICAN_ID = "maderlo02";

enum LANGUAGE_ID { LANGUAGE_ENGLISH = 0, LANGUAGE_SPANISH = 1, LANGUAGE_JAPANESE = 2, LANGUAGE_KOREAN = 3 };

// One spelling to replace. The whole text must match exactly, case included; a text not in the
// table goes to the nation lookup unchanged.
struct COUNTRY_TEXT {
    const char* from;
    const char* to;
};
constexpr COUNTRY_TEXT CSV_COUNTRIES[] = {
    {"USA", "The United States"},
    {"D.R.", "Dominican Republic"},
    {"P.R.", "Puerto Rico"},
};
// Knows two more spellings than the table above, so "CAN" is turned into Canada only for container
// rows.
constexpr COUNTRY_TEXT CONTAINER_COUNTRIES[] = {
    {"USA", "The United States"}, {"CAN", "Canada"},         {"V.I.", "Virgin Islands"},
    {"D.R.", "Dominican Republic"}, {"P.R.", "Puerto Rico"},
};

// The pitch kind of each grade column 34..45.
uint8_t PITCH_RATINGS::* const PITCH_COLUMNS[MASTER_PITCH_COLUMNS] = {
    &PITCH_RATINGS::fastball,      &PITCH_RATINGS::changeup,     &PITCH_RATINGS::curveball,
    &PITCH_RATINGS::slider,        &PITCH_RATINGS::sinker,       &PITCH_RATINGS::splitter,
    &PITCH_RATINGS::forkball,      &PITCH_RATINGS::cutter,       &PITCH_RATINGS::knuckleball,
    &PITCH_RATINGS::knucklecurve,  &PITCH_RATINGS::circlechange, &PITCH_RATINGS::screwball,
};

// Decided at compile time from the row type, so the shared routines can follow the importer's
// differences without an extra parameter.
template <typename ROW>
constexpr bool is_container_row()
{
    return std::is_same_v<ROW, DB_ENTRY>;
}

// An integer column: its leading digits after blanks and one sign; 0 for
// an empty or non-numeric text, held to 32 bits.
template <typename ROW>
int32_t master_int(const ROW* row, int32_t column)
{
    return historical_master_int(row_text(row, column));
}

// Cuts to 63 bytes. Used for names and places only; the id, hands and draft key are read through
// row_text at full length.
template <typename ROW>
std::string master_text(const ROW* row, int32_t column)
{
    std::string text = row_text(row, column);
    if (text.size() > MASTER_TEXT_WIDTH)
        text.resize(MASTER_TEXT_WIDTH);
    return text;
}

// ---- The steps of create_player, in their order

template <typename ROW>
HISTORICAL_BIRTH set_birth_date(PLAYER* player, const ROW* row, int32_t hist_year)
{
    return set_historical_birth_date(player, master_int(row, M_BIRTH_DAY), master_int(row, M_BIRTH_MONTH),
                                     master_int(row, M_BIRTH_YEAR), hist_year);
}

// The temporary strings last until the end of each statement, which covers the setter call but
// nothing longer.
template <typename ROW>
void set_names(DATABASE* database, PLAYER* player, const ROW* row)
{
    player->set_first_name(database, master_text(row, M_FIRST_NAME).c_str());
    player->set_last_name(database, master_text(row, M_LAST_NAME).c_str());
}

template <typename ROW>
void set_birth_place(WORLD* world, PLAYER* player, const ROW* row)
{
    set_historical_birth_place(world, player, master_text(row, M_COUNTRY).c_str(), master_text(row, M_CITY).c_str(),
                               is_container_row<ROW>());
}

// False for a null nation, which lets the language rules try one name after another without
// checking the pointer first.
bool nation_named(const NATION* nation, const char* name)
{
    return nation && std::strcmp(nation->name.c_str(), name) == 0;
}

// Overloaded on the row type, so create_player_from can ask for the debut year by one name
// although the two row kinds store the field differently.
int32_t debut_year_of(const PTRARRAY* row)
{
    return debut_year(get_csv_field(row, M_DEBUT));
}

int32_t debut_year_of(const DB_ENTRY* row)
{
    return db_entry_field_year(row, M_DEBUT);
}

// The number he wore in that season, when the history has it; a number
// no uniform carries leaves the drawn one.
template <typename ROW, typename IMPORTER>
void set_uniform_from_history(const IMPORTER* importer, PLAYER* player, int32_t year)
{
    // The lookup needs the historical id already set on the player, and his drawn number too,
    // because that is what remains when no row matches.
    const char* id = player->historical_id.c_str();
    for (int32_t i = 0; i < importer->uniform_number_rows.count; ++i) {
        const ROW* row = static_cast<const ROW*>(importer->uniform_number_rows.get(i));
        if (!row || std::strcmp(row_text(row, U_ID), id) != 0 || master_int(row, U_YEAR) != year)
            continue;
        const int32_t number = master_int(row, U_NUMBER);
        if (number >= 0 && number <= MAX_UNIFORM_NUMBER)
            player->uniform_number = static_cast<uint8_t>(number);
        // The first row for this id and season settles it, even if its number was out of range;
        // later rows are not tried.
        return;
    }
}

// Five draws from 1 to 10,000,000, taken in the order listed. Reordering the list would give a
// seeded import different players.
void draw_seeds(PLAYER* player)
{
    for (int32_t* seed : {&player->seed1, &player->seed2, &player->seed3, &player->seed4, &player->development_seed1})
        *seed = rand_1_to_n(SEED_RANGE);
}

template <typename ROW>
void set_body_and_hands(PLAYER* player, const ROW* row)
{
    // Same rule as for weight below: zero, negative or too large means the default. An empty or
    // non-numeric column reads as 0 and so also gets it.
    int32_t inches = master_int(row, M_HEIGHT);
    if (inches <= 0 || inches > MAX_HEIGHT_INCHES)
        inches = DEFAULT_HEIGHT_INCHES;
    player->height = static_cast<int16_t>(round_to_int(inches * 2.54));
    int32_t weight = master_int(row, M_WEIGHT);
    if (weight <= 0 || weight > MAX_WEIGHT)
        weight = DEFAULT_WEIGHT;
    player->weight = static_cast<int16_t>(weight);
    const char* bats = row_text(row, M_BATS);
    // Anything but "L" and "R" becomes 3, so an empty column does too; for throwing, anything but
    // "L" becomes 1.
    player->bats = std::strcmp(bats, "L") == 0 ? 2 : std::strcmp(bats, "R") == 0 ? 1 : 3;
    player->throws = std::strcmp(row_text(row, M_THROWS), "L") == 0 ? 2 : 1;
}

// A random season of his career: one of his seasons from the debut on.
void pick_random_season(PLAYER* player, const HISTORICAL_BIRTH& birth)
{
    // At this point historical_stats_year still holds the debut year. The batting, pitching and
    // fielding lines are imported before this call, so his last season is asked for with his
    // career in place. The 64-bit sum keeps the subtraction from overflowing.
    const int64_t n = int64_t(player->get_last_season_year()) - player->historical_stats_year + 1;
    const int32_t r = n > 0 ? rand_1_to_n(static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX))) : 0;
    // The draw counts from 1, hence the minus one: a debut in 1950 and a last season in 1960 give
    // 11 seasons, and a draw of 3 picks 1952.
    player->historical_stats_year += r - 1;
    // A guessed birth year was based on the import year, which has nothing to do with the season
    // just drawn. It is set again to 28 years before that season, with the day and month kept:
    // 1952 gives 1924.
    if (birth.guessed_year)
        player->date_of_birth.set_date(birth.month,
                                       std::clamp(player->historical_stats_year - GUESSED_AGE, 0, MAX_BIRTH_YEAR),
                                       birth.day);
}

// Drops the seasons after y, and y itself unless keep_season is set. With lines for 1954, 1955 and
// 1956 and y 1955, keeping leaves 1954 and 1955, otherwise only 1954 stays.
template <typename LINE>
void trim_lines(PTRARRAY* lines, int32_t y, bool keep_season)
{
    // Runs from the end because remove_at shifts the later slots down; going forward would skip
    // the line after each removal.
    for (int32_t i = lines->count - 1; i >= 0; --i) {
        const LINE* line = static_cast<const LINE*>(lines->get(i));
        if (line && (line->year > y || (line->year == y && !keep_season)))
            lines->remove_at(i);
    }
}

// The year less his experience stands for his first season. For 1950 with 5 seasons that is 1945,
// before the 1947 limit; with 3 it is 1947, and the value stays not set. The listed id is tested
// first and overrides the years.
void set_ethnicity(PLAYER* player, int32_t year)
{
    if (std::strcmp(player->historical_id.c_str(), LISTED_AFRICAN_ID) == 0)
        player->ethnicity = ETHNICITY_AFRICAN;
    else
        player->ethnicity = year - player->experience < FIRST_INTEGRATED_SEASON ? ETHNICITY_CAUCASIAN
                                                                                : ETHNICITY_NOT_SET;
}

// The shared body of both create_player methods. It returns null, with nothing created, when the
// database, world or row is missing. Steps depend on earlier ones: the id serves the uniform
// lookup, the nation the languages, the season year the number and the final cut, the imported
// lines the choice of a random season.
template <typename ROW, typename IMPORTER>
PLAYER* create_player_from(IMPORTER* importer, const ROW* row, bool random_season, bool for_draft_pool,
                           int32_t fixed_season)
{
    DATABASE* database = importer->database;
    if (!database || !database->world || !row)
        return nullptr;
    WORLD* world = database->world;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    constexpr bool container = is_container_row<ROW>();

    auto* player = new PLAYER;
    player->historical_id.set(row_text(row, M_ID));
    const HISTORICAL_BIRTH birth = set_birth_date(player, row, options.hist_year);
    // With a random season the import year is not the year he is created for, so his age is not
    // tested against it.
    if (!random_season)
        check_historical_age(player, options.hist_year, world->current_date);
    set_names(database, player, row);
    set_birth_place(world, player, row);
    set_historical_languages(world, player);
    // Drawn even when the history has his number, so the draws that follow do not depend on
    // whether a uniform row exists.
    player->uniform_number = static_cast<uint8_t>(rand_1_to_n(MAX_UNIFORM_NUMBER));
    player->historical_stats_year = options.hist_year;
    // A fixed season wins over a random one, and the import year is used when neither is asked
    // for. For a random season this is only the debut year; the draw itself comes later, once his
    // lines are imported.
    if (fixed_season != 0)
        player->historical_stats_year = fixed_season;
    else if (random_season)
        player->historical_stats_year = debut_year_of(row);
    // Container rows are matched by import year, the others by the season chosen above. For a
    // player with a random season that is still his debut year, since the season has not been
    // drawn yet.
    set_uniform_from_history<ROW>(importer, player, container ? options.hist_year : player->historical_stats_year);
    draw_seeds(player);
    set_body_and_hands(player, row);
    // Only container rows carry the key, and an empty text leaves the field as it was. Values are
    // held to 0 to 32767 to fit 16 bits.
    if (container && row_text(row, M_DRAFT_KEY)[0])
        player->hist_draft_key = static_cast<int16_t>(std::clamp(master_int(row, M_DRAFT_KEY), 0, INT16_MAX));
    // Done before the line imports, so those steps work on a player the database already knows.
    database->add_player(player);

    importer->import_batting_lines(player);
    importer->import_pitching_lines(player);
    importer->import_fielding_lines(player);
    // A draft pool player keeps his debut year, and a fixed season is never replaced by a draw.
    if (random_season && !for_draft_pool && fixed_season == 0)
        pick_random_season(player, birth);
    importer->import_player_awards(player);
    importer->set_pitcher_role_and_stamina(player);
    // Fills the pitch talents before the two rating steps run. It is called on the class because
    // the importer's own state plays no part in it.
    IMPORTER::read_pitch_talents(player, row);
    importer->calc_talent_ratings(player);
    importer->calc_current_ratings(player);
    roll_bunt_and_hitter_type(*player, CREATION_CONTEXT());
    roll_injury_proneness(*player, true);
    importer->set_running_and_durability(player);
    // The league may be missing: the pitcher rolls then run with default modifiers instead of
    // failing.
    const LEAGUE* league = world->get_league(options.hist_league_id);
    roll_pitcher_stamina_and_hold(false, *player, CREATION_CONTEXT(),
                                  league ? modifiers_of(*league) : CREATION_MODIFIERS(), 0);
    roll_personality(*player, 0);
    player->draft_league_id = options.hist_league_id;

    // The cut comes after the ratings, so these are worked out while his later seasons are still
    // in the lists. Moving it up would take those seasons away from them.
    const bool keep_season = options.hist_keep_season_stats != 0;
    trim_lines<BASIC_BATTING_STATS>(&player->batting_lines, player->historical_stats_year, keep_season);
    trim_lines<BASIC_PITCHING_STATS>(&player->pitching_lines, player->historical_stats_year, keep_season);
    // Container players are judged by their own season, the others by the import year; for a
    // random or fixed season the two can differ.
    set_ethnicity(player, container ? player->historical_stats_year : options.hist_year);
    return player;
}

// Tells whether a Master row is good enough for a position code. Fielding codes use one rating
// column each: code 6 reads column 45 + 6 = 51 and needs at least 151. Codes that are neither 2 to
// 9 nor one of the two pitching roles never fit.
template <typename ROW>
bool fits(const ROW* row, int32_t code)
{
    if (code >= 2 && code <= 9)
        return master_int(row, FIELDING_COLUMN_BASE + code) > FITS_RATING;
    if (code != ROLE_STARTER && code != ROLE_RELIEVER)
        return false;
    // A pitch counts once its grade is above zero, however good it is. A starter needs three such
    // pitches and a reliever two, besides a pitching rating above 100.
    int32_t graded = 0;
    for (int32_t i = 0; i < MASTER_PITCH_COLUMNS; ++i)
        if (master_int(row, M_FIRST_PITCH + i) > 0)
            ++graded;
    return master_int(row, M_PITCHING) > FITS_PITCHING && graded >= (code == ROLE_STARTER ? 3 : 2);
}

// Overwrites all twelve pitch talents, so a pitch without a grade is set to 0 and not left at an
// older value. A null player or row changes nothing.
template <typename ROW>
void pitch_talents(PLAYER* player, const ROW* row)
{
    if (!player || !row)
        return;
    // The table of member pointers ties the column to the field: i = 2 reads column 36 and writes
    // the curveball.
    for (int32_t i = 0; i < MASTER_PITCH_COLUMNS; ++i)
        player->internal_pitching_ratings_pitches_talent.*PITCH_COLUMNS[i] =
            static_cast<uint8_t>(grade_to_pitch_talent(master_int(row, M_FIRST_PITCH + i)));
}

}  // namespace

// Grades run backwards, 1 being the best: 1 gives 200, 3 gives 130 and 5 gives 40. Everything
// outside 1 to 5, including the 0 of an empty column, gives 0, which means no talent for that
// pitch.
int32_t grade_to_pitch_talent(int64_t grade)
{
    static constexpr int32_t TALENTS[] = {200, 170, 130, 80, 40};
    return grade >= 1 && grade <= 5 ? TALENTS[grade - 1] : 0;
}

PLAYER* HISTORICAL_IMPORTER::create_player(const PTRARRAY* master, bool random_season, bool for_draft_pool,
                                           int32_t fixed_season)
{
    return create_player_from(this, master, random_season, for_draft_pool, fixed_season);
}

PLAYER* DB_HISTORICAL_IMPORTER::create_player(const DB_ENTRY* master, bool random_season, bool for_draft_pool,
                                              int32_t fixed_season)
{
    return create_player_from(this, master, random_season, for_draft_pool, fixed_season);
}

// The null test has to stay here, as the shared test reads the row straight away; a missing row
// simply fits no position.
bool HISTORICAL_IMPORTER::fits_position(const PTRARRAY* master, int32_t code)
{
    return master && fits(master, code);
}

bool DB_HISTORICAL_IMPORTER::fits_position(const DB_ENTRY* master, int32_t code)
{
    return master && fits(master, code);
}

void HISTORICAL_IMPORTER::read_pitch_talents(PLAYER* player, const PTRARRAY* master)
{
    pitch_talents(player, master);
}

void DB_HISTORICAL_IMPORTER::read_pitch_talents(PLAYER* player, const DB_ENTRY* master)
{
    pitch_talents(player, master);
}

// ---- What a historical coach's creation shares with the player's

// A missing day or month is drawn, a missing year guessed from the import
// year; what still does not make a date is stored as 0.
HISTORICAL_BIRTH set_historical_birth_date(PERSON* person, int32_t day, int32_t month, int32_t year,
                                           int32_t hist_year)
{
    HISTORICAL_BIRTH birth;
    // Applies in leap years too, since the year is not looked at. A missing day is drawn from 1 to
    // 27, which exists in every month, so the month can be filled in afterwards.
    if (day == 29 && month == 2)
        day = 28;
    else if (day <= 0)
        day = rand_1_to_n(27);
    // Draws happen only for missing parts, day before month, so a row with a full date uses none
    // and one lacking both uses two.
    if (month <= 0)
        month = rand_1_to_n(12);
    if (year <= 0) {
        // An import of 1950 gives 1922. The flag lets a later choice of season move the guess,
        // while a year from the row stays.
        year = hist_year - GUESSED_AGE;
        birth.guessed_year = true;
    }
    // Month and year are settled before the day, whose limit depends on them. 31 April keeps its
    // month and year and gets day 0.
    month = month >= 1 && month <= 12 ? month : 0;
    year = year >= 0 && year <= MAX_BIRTH_YEAR ? year : 0;
    day = day >= 1 && day <= get_days_in_month(year, month) ? day : 0;
    person->date_of_birth.set_date(month, year, day);
    // Read back from the stored date, so that a later change of year reuses exactly the day and
    // month he was given.
    birth.day = person->date_of_birth.day;
    birth.month = person->date_of_birth.month;
    return birth;
}

// A person too young for his import season was born later than the row
// says: 21 years (and his seasons of experience) before the game's year,
// and his age is the game's.
void check_historical_age(PERSON* person, int32_t hist_year, const CALENDAR_DATE& today)
{
    CALENDAR_DATE new_year;
    new_year.set_date(1, std::clamp(hist_year, 0, MAX_BIRTH_YEAR), 1);
    // Measured on 1 January of the import year, not on the game's date. From 15 upwards this is
    // the age he keeps.
    person->age = static_cast<int16_t>(person->date_of_birth.years_between(new_year));
    if (person->age >= YOUNGEST_AGE)
        return;
    // Only the year changes; day and month stay. With a game year of 1950 and 2 seasons of
    // experience he is born in 1927. The age is then measured again, this time on the game's date.
    person->date_of_birth.set_year(std::max(0, today.year - person->experience - MOVED_AGE));
    person->age = static_cast<int16_t>(person->date_of_birth.years_between(today));
}

void set_historical_birth_place(WORLD* world, PERSON* person, const char* country, const char* city,
                                bool container)
{
    const std::string text = country ? country : "";
    // Returns null when the table has no entry, which tells the caller to look the row's own text
    // up instead.
    const auto replace = [&](const auto& table) -> const char* {
        for (const COUNTRY_TEXT& entry : table)
            if (text == entry.from)
                return entry.to;
        return nullptr;
    };
    const char* replaced = container ? replace(CONTAINER_COUNTRIES) : replace(CSV_COUNTRIES);
    person->nation_id = world->get_nation_id_by_name(replaced ? replaced : text.c_str());
    // A nation of 0 marks a failed lookup. The USA id can be 0 as well, hence the second test
    // below, which then leaves the city at 0.
    if (person->nation_id == 0)
        person->nation_id = world->get_usa_nation_id();
    NATION* nation = person->nation_id != 0 ? world->get_nation(person->nation_id) : nullptr;
    person->city_of_birth_id = nation && city && city[0] ? nation->get_city_id_by_name(city) : 0;
}

// Needs nation_id, so it must follow the birth place. The first language is certain and the second
// is left to chance. How many draws are used depends on the nation, so a different nation also
// changes what later steps draw.
void set_historical_languages(WORLD* world, PERSON* person)
{
    const NATION* nation = world->get_nation(person->nation_id);
    if (nation && nation->continent && nation->continent->id == CONTINENT_NORTH_AMERICA) {
        // Tested before the rest of the continent, whose other nations get Spanish first. Here
        // English is certain and Spanish comes with a chance of one in five.
        if (person->nation_id == world->get_usa_nation_id() || nation_named(nation, "Canada")) {
            person->add_language(LANGUAGE_ENGLISH);
            if (rand_1_to_n(5) == 1)
                person->add_language(LANGUAGE_SPANISH);
        } else {
            person->add_language(LANGUAGE_SPANISH);
            if (rand_coin_flip())
                person->add_language(LANGUAGE_ENGLISH);
        }
    } else if (nation_named(nation, "Japan")) {
        person->add_language(LANGUAGE_JAPANESE);
        if (percent_chance(50))
            person->add_language(LANGUAGE_ENGLISH);
    } else if (nation_named(nation, "South Korea")) {
        person->add_language(LANGUAGE_KOREAN);
        if (rand_coin_flip())
            person->add_language(LANGUAGE_ENGLISH);
    } else {
        // The fallback for all other nations and for one that was not found; it makes no draw.
        person->add_language(LANGUAGE_ENGLISH);
    }
}

// A plus is skipped by hand, and the rest is left to leading_number. The result is held to the
// 32-bit limits instead of being cut off, so a huge number stays huge and fails the callers' range
// checks rather than wrapping into a plausible value.
int32_t historical_master_int(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+')
        ++text;
    const int64_t value = leading_number(text);
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
