// The CSV export: the game as comma-separated files of the import_export
// folder for a spreadsheet. Every value is followed by a comma and every
// data line ends with "eol"; texts lose their double quotes and commas.
// Ratings are the internal (true) ones; the listed ratings are made from
// them again when the files are read back.

#include "model/exchange/csv_export.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/csv_rows.h"
#include "model/exchange/exchange_files.h"
#include "model/exchange/player_rating_columns.h"
#include "model/exchange/stats_text_files.h"
#include "model/league/league.h"
#include "model/league/roster_text_files.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/rates.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

// The columns that both players.csv layouts share. write_players_csv_line writes its values in
// exactly this order, and nothing ties the two together but their order, so a column added, moved
// or dropped here needs the same change there.
#define DUVA_PLAYERS_COLUMNS_HEAD                                                                                   \
    "//Player ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, UniformNumber, DayOB, MonthOB, "       \
    "YearOB, NationalityID, Nation, CityID, City, facial_type, Height (cm), Weight (kg), Bats, Throws, Position, "   \
    "ML Service, 40 man roster service, pro years, options used, Contact vL, Gap vL, Power vL, Eye vL, Avoid K vL, " \
    "BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, Contact Pot, Gap Pot, Power Pot, Eye Pot, "   \
    "Ks Pot, BABIP Pot, HBP, Batter type, speed, steal, running, sac bunt, bunt hit,Move vL, Control vL, "           \
    "Movement vR, Control vR, Move Pot, Control Pot, HBP, WP, Balk, Stamina, Hold, GB%, Velocity, Infield Range, "  \
    "Infield Error, Infield Arm, DP, CatcherAbil, Catcher Arm, OF Range, OF Error, OF Arm, PExp, CExp, 1bExp, "      \
    "2bExp, 3bExp, ssExp, LFExp, CFExp, RFExp, use expected, expected level, expected ab, expected avg, "            \
    "expected 2b, expected 3b, expected hr, expected bb, expected k, expected hbp, contract y1, contract y2, "       \
    "contract y3, contract y4, contract y5, contract y6, contract y7, contract y8, contract y9, contract y10, "      \
    "extension y1, extension y2, extension y3, extension y4, extension y5, extension y6, extension y7, "             \
    "extension y8, extension y9, extension y10, Current Year, greed, loyalty, play_for_winner, work_ethic, "         \
    "intelligence, leader ability, Stuff Overall, Stuff R/L split, Stuff Pot., Fastball, Slider, Curveball, "        \
    "Changeup, Cutter, Sinker, Splitter, Forkball, Screwball, Circlechange, Knucklecurve, Knuckleball, "             \
    "Fastball Pot., Slider Pot., Curveball Pot., Changeup Pot., Cutter Pot., Sinker Pot., Splitter Pot., "           \
    "Forkball Pot., Screwball Pot., Circlechange Pot., Knucklecurve Pot., Knuckleball Pot., Status, "                \
    "On 40-man roster, On DL"

// write_csv_file puts these column lines at the top of the files as they stand and adds the line
// break itself.
const char* const TEAMS_CSV_COLUMNS = "//team_id, name, abbr, league_id, level_id, parent_team_id";
const char* const LEAGUES_CSV_COLUMNS = "//league_id, name, abbr, level_id, parent_league_id";
const char* const NATIONS_CSV_COLUMNS =
    "//nation_id, name, short_name, abbreviation, name_nationality, continent_id, language_id, gender, "
    "baseball_quality, population, language_ids0, language_ids1, language_ids2, language_ids3, language_ids4, "
    "language_ids_pct0, language_ids_pct1, language_ids_pct2, language_ids_pct3, language_ids_pct4, "
    "language_pct_total, ethnicity_pct0, ethnicity_pct1, ethnicity_pct2, ethnicity_pct3, ethnicity_pct4, "
    "quality_total";
const char* const CITIES_CSV_COLUMNS = "//city_id, nation_id, name, region, latitude, longitude, population";
// Goes with lines written with special_export true, which end after the historical id;
// PLAYERS_CSV_COLUMNS goes with false.
const char* const SPECIAL_PLAYERS_CSV_COLUMNS = DUVA_PLAYERS_COLUMNS_HEAD ", Lahman id";
const char* const PLAYERS_CSV_COLUMNS =
    DUVA_PLAYERS_COLUMNS_HEAD ", Inj. Time Left, LahmanID, RetroID, HoltzID, BBRefID, BBRefMinorID, SuspDays, "
                              "LastContrYr, DtD%, Diagnosis, IntlComplex";
const char* const COACHES_CSV_COLUMNS =
    "//Coach ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, DayOB, MonthOB, YearOB, "
    "NationalityID, Nation, CityID, CityName, facial_type, Height, Weight, Preferred Position, Job, experience, "
    "handle_players, handle_rookies, handle_veterans, heal_arms, heal_back, heal_legs, heal_other, heal_rest, "
    "scout_preference, scout_major, scout_minor, scout_amateur, scout_international, teach_fielding, "
    "teach_hitting, teach_pitching, contract salary, contract years, retired";
#undef DUVA_PLAYERS_COLUMNS_HEAD

namespace {

// One league level and its six factors, which are used by position. For batters they are 0
// average, BABIP and hits, 1 home runs, 2 doubles and triples, 3 walks, 4 strikeouts, 5 hit by
// pitch. For pitchers they are 0 home runs, 2 walks, 3 strikeouts, 4 hit batsmen; 1 and 5 are not
// used.
struct LEVEL_FACTORS {
    int32_t level;
    double f[6];
};

// A level without a row here, such as 1, leaves the rates unscaled. All factors are below 1, so
// dividing by one raises a rate and multiplying lowers it.
constexpr LEVEL_FACTORS LEVEL_FACTOR_TABLE[] = {
    {2, {0.75, 0.65, 0.70, 0.75, 0.80, 0.85}}, {3, {0.70, 0.55, 0.60, 0.70, 0.70, 0.80}},
    {4, {0.60, 0.45, 0.55, 0.60, 0.60, 0.70}}, {5, {0.55, 0.30, 0.40, 0.50, 0.55, 0.70}},
    {6, {0.50, 0.25, 0.30, 0.30, 0.40, 0.70}}, {9, {0.45, 0.25, 0.30, 0.30, 0.35, 0.60}},
    {10, {0.35, 0.20, 0.30, 0.25, 0.30, 0.60}},
};

WORLD* world_of(const DATABASE* database) { return database ? database->world : nullptr; }

// The text belongs to the nation and is not a copy; an unknown nation or a missing world gives an
// empty text.
const char* nation_name(const WORLD* world, int32_t nation_id)
{
    const NATION* nation = world ? world->get_nation(nation_id) : nullptr;
    return nation ? nation->name.c_str() : "";
}

// An unknown or unnamed city gives a single space, not an empty text as for nations.
const char* city_name(const WORLD* world, int32_t nation_id, int32_t city_id)
{
    const CITY* city = world ? world->get_city(nation_id, city_id) : nullptr;
    return city && !city->name.is_empty() ? city->name.c_str() : " ";
}

// Columns 0 to 17 of players.csv and 0 to 16 of coaches.csv: identity,
// team, names, birth, nation, city, looks.
void add_person_columns(CSV_LINE* out, DATABASE* database, const PERSON& person, bool uniform)
{
    const WORLD* world = world_of(database);
    out->add(person.id);
    // The deleted column is a fixed 0, because the lists and picks behind these lines leave
    // deleted people out.
    out->add("0");
    out->add(person.team_id);
    // The name is copied so that it can be trimmed, and trimmed only after csv_safe_text, so that
    // a space left at an end by a removed comma goes too.
    KELM_STRING team_name(csv_safe_text(DATABASE::get_team_name(person.team_id, database, true)));
    team_name.trim();
    out->add(team_name.c_str());
    out->add_safe(person.get_last_name().c_str());
    out->add_safe(person.get_first_name().c_str());
    out->add_safe(person.get_nick_name().c_str());
    // Only players.csv has a uniform number column; this is the one column by which the two
    // layouts differ here.
    if (uniform)
        out->add(person.uniform_number);
    out->add(person.date_of_birth.day);
    out->add(person.date_of_birth.month);
    out->add(person.date_of_birth.year);
    out->add(person.nation_id);
    out->add_safe(nation_name(world, person.nation_id));
    out->add(person.city_of_birth_id);
    out->add_safe(city_name(world, person.nation_id, person.city_of_birth_id));
    out->add(person.ethnicity);
    out->add(person.height);
    out->add(person.weight);
}

int32_t league_level_of(DATABASE* database, const PLAYER& player)
{
    // A player without a league counts as level 1, which has no row in LEVEL_FACTOR_TABLE, so his
    // expected line is not scaled.
    return player.league_id != 0 ? DATABASE::get_league_level(database, player.league_id) : 1;
}

// The option of the contract's last year as players.csv writes it.
int32_t last_year_option_code(const PLAYER_CONTRACT& contract)
{
    switch (contract.option_type[1]) {
    case CONTRACT_OPTION_TEAM:
        return 1;
    case CONTRACT_OPTION_PLAYER:
        return 2;
    default:
        // Any other kind of option, or none, is written as 0.
        return 0;
    }
}

bool in_international_complex(const DATABASE* database, const PLAYER& player)
{
    // The player's own team is asked first and then his organization; an id of 0 or less is passed
    // over without a lookup.
    for (int32_t team_id : {player.team_id, player.organization_id})
        if (const TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr)
            if (team->is_in_international_complex(player.id))
                return true;
    return false;
}

// Writes the column line and then one line per call of next until it
// answers false; false when the file could not be created or written whole.
bool write_csv_file(const FOLDER& folder, const char* name, const char* columns,
                    const std::function<bool(KELM_STRING*)>& next)
{
    // The file object is handed over to this function, which has to close and delete it on every
    // path once it is open.
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_WRITE);
    if (!file)
        return false;
    bool ok = file->write_text(columns) && file->write_text("\n");
    KELM_STRING line;
    // One text is reused for all lines. After a failed write next is not called again, so a full
    // disk ends the walk early.
    while (ok && next(&line))
        ok = file->write_text(line.c_str()) && file->write_text("\n");
    // close stands before ok in the expression so that it runs even after a failed write; its own
    // failure also makes the result false.
    ok = file->close(true) && ok;
    delete file;
    return ok;
}

// A walk over the slots of a list for write_csv_file: the next item the
// test takes, null at the end.
template <typename ITEM>
class LIST_WALK {
public:
    // The list is held by reference and must outlive the walk. The test is a plain function
    // pointer, so a lambda passed here cannot capture anything.
    LIST_WALK(const PTRARRAY& list, bool (*take)(const ITEM&)) : list(list), take(take) {}
    ITEM* next()
    {
        while (index < list.count) {
            // The index moves on before the item is tested, so the next call resumes behind the
            // item just returned. Empty slots are skipped.
            auto* item = static_cast<ITEM*>(list.get(index++));
            if (item && take(*item))
                return item;
        }
        return nullptr;
    }

private:
    const PTRARRAY& list;
    bool (*take)(const ITEM&);
    int32_t index = 0;
};

bool write_teams(DATABASE* database, const FOLDER& folder)
{
    // The lambda below holds the walk by reference. That works because write_csv_file has finished
    // with it before this function returns.
    LIST_WALK<TEAM> walk(database->teams, [](const TEAM& t) { return !t.deleted && !t.allstar_team; });
    return write_csv_file(folder, "teams.csv", TEAMS_CSV_COLUMNS, [&](KELM_STRING* line) {
        const TEAM* team = walk.next();
        if (!team)
            return false;
        CSV_LINE out(line);
        out.add(team->team_id);
        out.add_safe(team->get_team_name(true));
        out.add_safe(team->abbr.c_str());
        out.add(team->league_id);
        out.add(team->level);
        out.add(team->parent_team_id);
        out.end();
        return true;
    });
}

bool write_leagues(DATABASE* database, const FOLDER& folder)
{
    WORLD* world = world_of(database);
    // Without a world the walk runs over this empty list, and the file gets its column line only.
    // It is static because the walk keeps a reference to it. The choice below yields a reference
    // too, so the world's list is not copied.
    static const PTRARRAY none;
    LIST_WALK<LEAGUE> walk(world ? world->leagues : none, [](const LEAGUE& l) { return !l.deleted; });
    return write_csv_file(folder, "leagues.csv", LEAGUES_CSV_COLUMNS, [&](KELM_STRING* line) {
        const LEAGUE* league = walk.next();
        if (!league)
            return false;
        CSV_LINE out(line);
        out.add(league->league_id);
        out.add_safe(league->name.c_str());
        out.add_safe(league->abbr.c_str());
        out.add(league->league_level);
        out.add(league->parent_league_id);
        out.end();
        return true;
    });
}

bool write_nations(DATABASE* database, const FOLDER& folder)
{
    WORLD* world = world_of(database);
    static const PTRARRAY none;
    // Nations are not filtered; each filled slot gives a line.
    LIST_WALK<NATION> walk(world ? world->nations : none, [](const NATION&) { return true; });
    return write_csv_file(folder, "nations.csv", NATIONS_CSV_COLUMNS, [&](KELM_STRING* line) {
        const NATION* nation = walk.next();
        if (!nation)
            return false;
        CSV_LINE out(line);
        out.add(nation->id);
        out.add_safe(nation->name.c_str());
        out.add_safe(nation->short_name.c_str());
        out.add_safe(nation->abbreviation.c_str());
        out.add_safe(nation->demonym.c_str());
        // A nation without a continent gets 0, and so does one whose main language is not above 0.
        out.add(nation->continent ? nation->continent->id : 0);
        const int32_t language = nation->get_main_language();
        out.add(language > 0 ? language : 0);
        out.add(nation->gender);
        out.add(nation->baseball_quality);
        out.add(nation->population);
        out.end();
        return true;
    });
}

bool write_cities(DATABASE* database, const FOLDER& folder)
{
    WORLD* world = world_of(database);
    static const PTRARRAY none;
    // Cities are not filtered either. A city without a nation gets 0 and one without a state an
    // empty region, so the columns after them stay in place.
    LIST_WALK<CITY> walk(world ? world->cities : none, [](const CITY&) { return true; });
    return write_csv_file(folder, "cities.csv", CITIES_CSV_COLUMNS, [&](KELM_STRING* line) {
        const CITY* city = walk.next();
        if (!city)
            return false;
        CSV_LINE out(line);
        out.add(city->id);
        out.add(city->nation ? city->nation->id : 0);
        out.add_safe(city->name.c_str());
        out.add_safe(city->state ? city->state->name.c_str() : "");
        // Three decimals: a latitude of 40.71278 is written as 40.713.
        out.add_decimal("%.3f", city->latitude);
        out.add_decimal("%.3f", city->longitude);
        out.add(city->population);
        out.end();
        return true;
    });
}

bool write_players(DATABASE* database, const FOLDER& folder)
{
    LIST_WALK<PLAYER> walk(database->players, [](const PLAYER& p) { return !p.deleted; });
    return write_csv_file(folder, "players.csv", PLAYERS_CSV_COLUMNS, [&](KELM_STRING* line) {
        // The player is not const here because write_players_csv_line takes a changeable pointer.
        PLAYER* player = walk.next();
        if (!player)
            return false;
        write_players_csv_line(player, false, line);
        return true;
    });
}

void write_coach_line(DATABASE* database, const COACH& coach, KELM_STRING* line)
{
    CSV_LINE out(line);
    // A coach has no uniform number, hence false; passing true would move every later value one
    // column to the right.
    add_person_columns(&out, database, coach, false);
    out.add(coach.position);
    const TEAM* team = coach.team_id > 0 ? database->get_team(coach.team_id) : nullptr;
    // The job is not read from the coach but asked of his team, so a coach without a team, or with
    // an id no team answers to, gets 0.
    out.add(team ? team->get_staff_role(coach.id) : 0);
    out.add(coach.experience);
    // Sixteen values in the order of COACHES_CSV_COLUMNS, from handle_players to teach_pitching.
    // The list order is the file order.
    for (int16_t value : {coach.handle_players, coach.handle_rookies, coach.handle_veterans, coach.heal_arms,
                          coach.heal_back, coach.heal_legs, coach.heal_other, coach.heal_rest,
                          coach.scout_amateur_preference, coach.scout_major, coach.scout_minor, coach.scout_amateur,
                          coach.scout_international, coach.teach_fielding, coach.teach_hitting, coach.teach_pitching})
        out.add(value);
    out.add(coach.contract_salary);
    out.add(coach.contract_years);
    out.add(coach.retired ? 1 : 0);
    out.end();
}

bool write_coaches(DATABASE* database, const FOLDER& folder)
{
    LIST_WALK<COACH> walk(database->coaches, [](const COACH& c) { return !c.deleted; });
    return write_csv_file(folder, "coaches.csv", COACHES_CSV_COLUMNS, [&](KELM_STRING* line) {
        const COACH* coach = walk.next();
        if (!coach)
            return false;
        write_coach_line(database, *coach, line);
        return true;
    });
}

// ---- The first league's players for export_db ------------------------------

class PLAYER_PICK {
public:
    // Returns true only when the player is new to the list, and callers count by that answer. The
    // search runs through the whole list, so one pick must serve all teams for a player to appear
    // once in the file.
    bool add(PLAYER* player)
    {
        if (!player || player->deleted)
            return false;
        for (int32_t i = 0; i < list.count; ++i)
            if (list.get(i) == player)
                return false;
        list.add(player);
        return true;
    }
    PTRARRAY list;
};

// Gathers a team's players in falling priority: the 40-man list, the 60-day DL, then the
// organization by talent up to 55 and by overall value up to 60. With 40 and 2 from the first two
// steps, the talent fill adds up to 13 and the last one up to 5. The limits bind the fills only,
// so the first two steps are never cut short.
void pick_team_players(TEAM* team, PLAYER_PICK* pick)
{
    // Counts what this team added, not the size of the pick, which already holds the players of
    // earlier teams.
    int32_t added = 0;
    // The build calls put their result into the team's one player_list, so each list must be read
    // before the next is built, and whatever it held before this call is lost.
    team->build_40_man_list();
    for (int32_t i = 0; i < team->player_list.count; ++i)
        added += pick->add(static_cast<PLAYER*>(team->player_list.get(i))) ? 1 : 0;
    team->build_60_day_dl_list();
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        // The list is filtered by the flag once more, so only players marked for the 60-day DL are
        // taken from it.
        if (player && player->is_on_dl60)
            added += pick->add(player) ? 1 : 0;
    }
    // up_to is the running total for the team, not the number a fill may add.
    const struct {
        PTRARRAY_COMPARE order;
        int32_t up_to;
    } fills[] = {{compare_players_by_talent_value, 55}, {compare_players_by_overall_value, 60}};
    for (const auto& fill : fills) {
        // Rebuilt for each fill, since the first one finds the DL list here. Players already
        // picked come up again, but add refuses them and they do not use up the limit.
        team->build_organization_list();
        team->player_list.sort(fill.order);
        for (int32_t i = 0; i < team->player_list.count && added < fill.up_to; ++i)
            added += pick->add(static_cast<PLAYER*>(team->player_list.get(i))) ? 1 : 0;
    }
}

}  // namespace

void get_level_stat_factors(int32_t level, double factors[6])
{
    // The neutral factors are set first, so a level missing from the table still leaves all six
    // filled. The caller must provide room for six.
    for (int i = 0; i < 6; ++i)
        factors[i] = 1.0;
    for (const LEVEL_FACTORS& row : LEVEL_FACTOR_TABLE)
        if (row.level == level)
            for (int i = 0; i < 6; ++i)
                factors[i] = row.f[i];
}

const char* rating_to_grade_text(int32_t rating)
{
    static const char* const GRADES[6] = {"0", "1", "2", "3", "4", "5"};
    // The grade is the index into the six texts, so pitch_potential_grade has to answer 0 to 5.
    return GRADES[pitch_potential_grade(rating)];
}

// Estimates the player's line at a level. His overall ratings become rates, the rates are scaled
// by the level's factors, and the result goes back to ratings and once more to rates, so the line
// is one that the rating conversion itself can produce. The caller gets the numbers, and the
// player's ratings stay as they were.
EXPECTED_LINE expected_line_at_level(const PLAYER& player, int32_t level)
{
    double f[6];
    get_level_stat_factors(level, f);
    if (player.position == 1) {
        // Copies, because the conversion back writes into group and pitches.
        PITCHING_RATINGS group = player.internal_pitching_ratings_overall;
        PITCH_RATINGS pitches = player.internal_pitching_ratings_pitches;
        PITCHING_RATES rates;
        pitching_ratings_to_rates(group, rates, player, EXPECTED_AT_BATS, false, false, EXPECTED_LEAGUE_BABIP);
        // Before the way through the ratings, at level 2, 20 home runs become 15 (times 0.75), 70
        // walks 49 (times 0.70) and 90 strikeouts 120 (divided by 0.75).
        rates.home_runs *= f[0];
        rates.walks *= f[2];
        rates.strikeouts /= f[3];
        rates.hit_batsmen *= f[4];
        // The conversion may set a knuckleballer's velocity: the player
        // stays as he is.
        PLAYER& same = const_cast<PLAYER&>(player);
        // Writing through the cast is defined only while the player object itself was not created
        // const. The value must be saved before the conversion and put back after it.
        const uint8_t velocity = same.internal_pitching_ratings_misc.velocity;
        pitching_rates_to_ratings(same, rates, group, pitches);
        same.internal_pitching_ratings_misc.velocity = velocity;
        // The second pass uses the ratings made from the scaled rates and replaces those rates.
        pitching_ratings_to_rates(group, rates, player, EXPECTED_AT_BATS, false, false, EXPECTED_LEAGUE_BABIP);
        return expected_line_from_rates(rates);
    }
    BATTING_RATINGS group = player.internal_batting_ratings_overall;
    BATTING_RATES rates;
    batting_ratings_to_rates(player, rates, group, EXPECTED_AT_BATS, false);
    // At level 2 an average of .240 becomes .320 (divided by 0.75), 13 home runs become 20
    // (divided by 0.65) and 100 strikeouts 80 (times 0.80), again before the way through the
    // ratings.
    rates.avg /= f[0];
    rates.babip /= f[0];
    // Average, BABIP and hits share one factor, so they move together.
    rates.hits /= f[0];
    rates.doubles /= f[2];
    rates.triples /= f[2];
    rates.home_runs /= f[1];
    rates.walks /= f[3];
    rates.strikeouts *= f[4];
    rates.hit_by_pitch /= f[5];
    batting_rates_to_ratings(rates, group);
    batting_ratings_to_rates(player, rates, group, EXPECTED_AT_BATS, false);
    return expected_line_from_rates(rates);
}

// Writes one line of players.csv for either layout. The order of the calls is the order of the
// columns, so a value that does not apply is still written, as 0 or as empty text; leaving it out
// would shift the rest of the line.
void write_players_csv_line(PLAYER* player, bool special_export, KELM_STRING* line)
{
    // Team, nation, city and level are looked up in current_database, so that has to be the
    // database the player belongs to.
    DATABASE* database = current_database;
    CSV_LINE out(line);
    add_person_columns(&out, database, *player, true);
    out.add(player->bats);
    out.add(player->throws);
    out.add(player->position);
    out.add(player->mlb_service_days);
    out.add(player->secondary_service_days);
    out.add(player->pro_service_years);
    out.add(player->options_used);
    // The rating columns come from a shared table; its order has to follow the column line from
    // the first contact rating to the last fielding experience.
    for (const PLAYER_RATING_COLUMN& column : PLAYER_RATING_COLUMNS)
        out.add(column.get(*player));

    // Fills the "use expected" column, which is 0 for everyone.
    out.add("0");
    const int32_t level = league_level_of(database, *player);
    out.add(level);
    // Worked out for the level written just before it, so the two columns belong together.
    const EXPECTED_LINE expected = expected_line_at_level(*player, level);
    out.add(static_cast<int64_t>(EXPECTED_AT_BATS));
    out.add_decimal("%.3f", expected.avg);
    // Pitchers get 0 for doubles and triples, which keeps home runs and the following columns in
    // their places.
    if (player->position == 1) {
        out.add("0");
        out.add("0");
    } else {
        // The cast cuts the fraction off and does not round: 29.9 doubles are written as 29.
        out.add(static_cast<int64_t>(expected.doubles));
        out.add(static_cast<int64_t>(expected.triples));
    }
    for (double count : {expected.home_runs, expected.walks, expected.strikeouts, expected.hit_by_pitch})
        out.add(static_cast<int64_t>(count));

    // The column line names ten contract years and ten extension years, so both salary arrays must
    // have ten entries for the later columns to line up.
    for (int32_t salary : player->contract.salary)
        out.add(salary);
    for (int32_t salary : player->contract_extension.salary)
        out.add(salary);
    out.add(player->contract.current_year);
    out.add(player->personality_greed);
    // A draft-eligible player gets 500 in the loyalty column instead of his own value.
    out.add(player->draft_eligible ? 500 : int32_t(player->personality_loyalty));
    for (uint8_t value : {player->personality_play_for_winner, player->personality_work_ethic,
                          player->personality_intelligence, player->personality_leader})
        out.add(value);
    out.add(player->internal_pitching_ratings_overall.stuff);
    out.add_decimal("%.4f", player->split_stuff);
    out.add(player->internal_pitching_ratings_talent.stuff);
    // Both pitch loops use the same order, so the current grades and the potential grades name
    // their pitches in the same sequence, from Fastball to Knuckleball.
    for (PLAYER_PITCH_FIELD pitch : CSV_PITCH_ORDER)
        out.add(rating_to_grade_text(player->internal_pitching_ratings_pitches.*pitch));
    for (PLAYER_PITCH_FIELD pitch : CSV_PITCH_ORDER)
        out.add(rating_to_grade_text(player->internal_pitching_ratings_pitches_talent.*pitch));
    // The Status column is 1 for a retired player and 0 otherwise.
    out.add(player->retired ? 1 : 0);
    out.add(player->is_on_secondary ? 1 : 0);
    out.add(player->is_on_dl ? 1 : 0);
    // The short layout ends here. The flag must agree with the column line the caller gave to
    // write_csv_file.
    if (special_export) {
        out.add_safe(player->historical_id.c_str());
        out.end();
        return;
    }
    out.add(player->injury_left);
    out.add_safe(player->historical_id.c_str());
    out.add_safe(player->text_field_c.c_str());
    // The HoltzID column stays empty but still needs its comma, or the two ids after it would slip
    // one column to the left.
    out.add("");
    out.add_safe(player->text_field_d.c_str());
    out.add_safe(player->text_field_e.c_str());
    out.add(player->suspension_games);
    out.add(last_year_option_code(player->contract));
    out.add(player->dtd_injury_effect);
    out.add_safe(player->get_injury_name());
    out.add(in_international_complex(database, *player) ? 1 : 0);
    out.end();
}

// Writes the six CSV files and then the stats files, and returns true only when all of that
// worked. The first failure ends the export; files already written stay in the folder.
bool DATABASE::export_teams_and_leagues()
{
    FOLDER folder;
    if (!enter_import_export_folder(this, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return false;
    }
    const struct {
        const char* text;
        bool (*write)(DATABASE*, const FOLDER&);
    } steps[] = {
        {"Writing teams.csv...", write_teams},     {"Writing leagues.csv...", write_leagues},
        {"Writing nations.csv...", write_nations}, {"Writing cities.csv...", write_cities},
        {"Writing players.csv...", write_players}, {"Writing coaches.csv...", write_coaches},
    };
    // Seven steps: the six files of the table and the stats files.
    open_progress_bar_dialog("Please wait...", steps[0].text, 7, false);
    bool ok = true;
    for (const auto& step : steps) {
        set_progress_bar_text(step.text, true);
        ok = step.write(this, folder);
        if (!ok)
            break;
    }
    if (ok) {
        set_progress_bar_text("Writing stats files...", true);
        KELM_STRING result;
        // Success is read from the word COMPLETED in the returned text, so changing that wording
        // in export_stats_text_files would make this export report failure.
        ok = std::string(export_stats_text_files(this, &result, STATS_FILES_BY_IDS, nullptr)).find("COMPLETED") !=
             std::string::npos;
    }
    // Reached after a failure too, because the loop is left with break and not with return; the
    // dialog would stay open otherwise.
    close_progress_bar_dialog();
    return ok;
}

// Writes the players of the first league only, in the short layout, together with the parks of its
// teams and the stats files of the picked players. The picks are complete before the file is
// opened, so each player has one line even if several steps name him.
void DATABASE::export_db()
{
    FOLDER folder;
    if (!enter_import_export_folder(this, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return;
    }
    open_progress_bar_dialog("Please wait...", "Writing players.csv...", 1, false);
    // The first slot of the list is taken as it is. Without a world or a league, no team and no
    // free agent is picked, and players.csv holds just its column line.
    const LEAGUE* league = world && world->leagues.count > 0 ? static_cast<LEAGUE*>(world->leagues.get(0)) : nullptr;
    PLAYER_PICK pick;
    PTRARRAY teams_of_league;
    if (league)
        league->get_teams(&teams_of_league, true);
    for (int32_t i = 0; i < teams_of_league.count; ++i)
        pick_team_players(static_cast<TEAM*>(teams_of_league.get(i)), &pick);
    // Free agents who played in the league last season.
    const int32_t season = league ? league->season_year - 1 : 0;
    // The test of league in the condition keeps the loop from running without one, since its id is
    // needed for each player.
    for (int32_t i = 0; league && i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (player && player->free_agent && !player->deleted && !player->retired &&
            player->has_batting_line(season, -1, league->league_id))
            pick.add(player);
    }
    int32_t index = 0;
    bool ok = write_csv_file(folder, "players.csv", SPECIAL_PLAYERS_CSV_COLUMNS, [&](KELM_STRING* line) {
        if (index >= pick.list.count)
            return false;
        // The index moves on with each line, so the lines follow the order of the picks: team by
        // team, then the free agents.
        write_players_csv_line(static_cast<PLAYER*>(pick.list.get(index++)), true, line);
        return true;
    });
    for (int32_t i = 0; i < teams_of_league.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams_of_league.get(i));
        // A team without a park, or with an id that leads to none, is passed over and does not
        // count as a failure.
        PARK* park = team->park_id > 0 ? get_park(team->park_id) : nullptr;
        if (!park)
            continue;
        KELM_STRING file_name;
        // The file is named after the team's abbreviation, not after the park: a team with the
        // abbreviation ABC gets ABC.prk.
        park_file_name(team->abbr.c_str(), &file_name);
        // The write stands before ok so that one failed file does not keep the remaining parks
        // from being written.
        ok = write_park_file(park, &folder, file_name.c_str()) && ok;
    }
    KELM_STRING result;
    // The stats export gets the same picks as players.csv, matched by historical id, the id that
    // ends each line of the short layout.
    export_stats_text_files(this, &result, STATS_FILES_BY_HISTORICAL_IDS, &pick.list);
    if (!ok)
        error_msgbox("DATABASE::export_db - Could not write every file of the import_export folder");
    close_progress_bar_dialog();
}
