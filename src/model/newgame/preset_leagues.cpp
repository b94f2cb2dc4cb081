// The one builder every preset league runs through: the league and its
// clubs, then its defaults, opening day, own settings and playoff format, in
// the order each step needs the one before.

#include "model/newgame/preset_leagues.h"

#include <algorithm>
#include <array>

#include "model/database/database.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/newgame/preset_league_tables.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/startup_settings.h"

namespace {

constexpr int32_t NORMAL_STATS_DETAIL = 1;
// Shared by the builder and set_preset_minor_league_values, so both write the same series length.
constexpr uint16_t PRESET_SERIES_LENGTH = 3;

// Step 1: the world a preset needs holds the nations its clubs play in.
WORLD* world_with_nations(DATABASE* database)
{
    // A world that exists but holds no nations is constructed as well, since clubs could not be
    // given a nation or a city in it.
    if (!database->world || database->world->nations.count == 0)
        construct_database(database);
    // Read again from the database, because the construction may have put a world there. It can
    // still be null, and the callers check for that.
    return database->world;
}

// The nation of that name, or else of that short name: the world file gives
// most nations a long name and the common one as their short name.
int32_t preset_nation_id(WORLD* world, const char* name)
{
    // An id of 0 means no nation throughout this lookup. A preset without a nation name belongs to
    // the United States.
    if (!world)
        return 0;
    if (!name)
        return world->get_usa_nation_id();
    // Long names are tried over the whole list first, so a nation's full name wins over another
    // nation's equal short name.
    if (const int32_t id = world->get_nation_id_by_name(name))
        return id;
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world->nations.get(i)))
            if (nation->short_name.equals(name))
                return nation->id;
    return 0;
}

// Steps 2 and 3.
LEAGUE* new_preset_league(const PRESET_LEAGUE& preset, WORLD* world)
{
    // The caller owns the league until the world's list accepts it.
    auto* league = new LEAGUE();
    league->name.set(preset.name);
    league->abbr.set(preset.abbr);
    league->league_level = preset.level;
    // A parent id above 0 marks a farm league. Its rules start from zero, and later steps write
    // the few it needs; an independent league keeps the values its constructor gave it.
    if (preset.parent_league_id > 0) {
        league->stats_detail = NORMAL_STATS_DETAIL;
        league->parent_league_id = preset.parent_league_id;
        // Must come before the steps that set the schedule, the opening day and the league's own
        // values, because it would wipe what they write.
        clear_preset_rules_block(league);
    } else {
        league->logo_file.set("");
    }
    // The league id and the nation id below must be set before any club is added, since
    // add_preset_club copies both into the teams. The career record book keeps its own copy of the
    // league id.
    league->league_id = preset.league_id;
    if (league->career_records)
        league->career_records->league_id = preset.league_id;
    league->nation_id = preset_nation_id(world, preset.nation);
    return league;
}

// The city of that name in the nation, without regard to case; 0 for an
// empty name, an unknown nation or a name none of its cities bears.
int32_t preset_city_id(WORLD* world, int32_t nation_id, const char* city)
{
    if (!world || !city || !city[0])
        return 0;
    // The search stays within one nation, so a city of the same name abroad is not picked up.
    NATION* nation = world->get_nation(nation_id);
    return nation ? nation->get_city_id_by_name(city) : 0;
}

// Step 6, one club.
void add_preset_club(DATABASE* database, WORLD* world, LEAGUE* league, const SUB_LEAGUE& sub_league,
                     DIVISION* division, const PRESET_CLUB& club)
{
    auto* team = new TEAM(club.name, club.abbr, club.nickname);
    // Looked up before this club joins the database. The farm club Chiba Marines bears the same
    // name and nickname as its parent, so a later search could find the club itself. The parent's
    // league must already be built.
    team->parent_team_id = database->get_team_id(club.parent_name, club.parent_nickname);
    team->league_id = league->league_id;
    team->sub_league_id = sub_league.id;
    database->add_team(team);
    // Success is judged by the result: the team must have an id of at least 1, and that id must
    // lead back to this very object. Nothing else in this function refers to the team yet, so it
    // can be deleted here.
    if (team->team_id < 1 || database->get_team(team->team_id) != team) {
        delete team;  // the team list could not take it
        return;
    }
    // A division stores team ids and not teams, so this has to wait until the database has
    // accepted the club.
    division->add_team_id(team->team_id);
    // The link is kept on both sides: the club knows its parent's id, and the parent lists the
    // club as an affiliate.
    if (team->parent_team_id > 0)
        if (TEAM* parent = database->get_team(team->parent_team_id))
            parent->add_affiliate(team->team_id, false);
    // A Canadian club in a league of another nation gets its own nation, or 0 when the world has
    // none of that name.
    if (club.canadian)
        team->nation_id = world ? world->get_nation_id_by_name("Canada") : 0;
    else
        team->nation_id = league->nation_id;
    // Needs the nation set just above, because the city is searched for only there. A city given
    // in the row takes the place of the club's name, as Santa Clara does for Villa Clara.
    team->city_id = preset_city_id(world, team->nation_id, club.city ? club.city : club.name);
    team->apply_known_team_colors();
}

// Steps 4 to 6.
void add_preset_structure(DATABASE* database, WORLD* world, LEAGUE* league, const PRESET_LEAGUE& preset)
{
    // Works from the inside out: clubs go into a division, the division into its sub-league, and
    // the sub-league into the league last.
    for (size_t s = 0; s < preset.sub_leagues.size(); ++s) {
        const PRESET_SUB_LEAGUE& wanted = preset.sub_leagues[s];
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name.set(wanted.name);
        sub_league->abbr.set(wanted.abbr);
        sub_league->designated_hitter = wanted.designated_hitter ? 1 : 0;
        // Set before the clubs are made, since each team copies the id of its sub-league. The
        // first sub-league keeps the id it was constructed with.
        if (s == 1)
            sub_league->id = 1;
        for (size_t d = 0; d < wanted.divisions.size(); ++d) {
            auto* division = new DIVISION();
            division->id = static_cast<int32_t>(d) + 1;
            division->name.set(wanted.divisions[d].name);
            for (const PRESET_CLUB& club : wanted.divisions[d].clubs)
                add_preset_club(database, world, league, *sub_league, division, club);
            // The list takes over the division when it accepts it; when it refuses, the division
            // is still ours to delete. The same holds for the sub-league below.
            if (!sub_league->divisions.add(division))
                delete division;
        }
        if (!league->sub_leagues.add(sub_league))
            delete sub_league;
    }
}

// Step 8: the preferred opening day in the start year, moved on to the
// league's weekday.
void set_preset_start_date(LEAGUE* league, const PRESET_LEAGUE& preset, int32_t start_year)
{
    // A negative start year counts as 0. A day the month does not have becomes 0 and is not moved
    // to a neighbouring day: 31 April gives day 0, and so does 29 February in 2013.
    const int32_t year = std::max(start_year, 0);
    const int32_t day = preset.start_day <= get_days_in_month(year, preset.start_month) ? preset.start_day : 0;
    league->preferred_start_date.set_date(preset.start_month, year, day);
    // For a farm league this switch and the forced start day were cleared with the rules block, so
    // they are turned on again here. All of them are set before set_start_date is called.
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = preset.start_weekday;
    league->rules_schedule_force_start_day = 1;
    league->set_start_date();
}

// Step 7: a league that plays stronger than its level says.
void raise_equivalencies(LEAGUE* league, double raise)
{
    // A raise of zero is the usual case and leaves the factors untouched.
    if (raise == 0.0)
        return;
    // The same amount is added to each of the six factors, so 0.05 takes 0.60 to 0.65. Because it
    // adds instead of assigning, running it twice on a league would raise the factors twice.
    for (double* factor : {&league->ml_equivalencies_avg, &league->ml_equivalencies_hr, &league->ml_equivalencies_eb,
                           &league->ml_equivalencies_bb, &league->ml_equivalencies_k, &league->ml_equivalencies_hp})
        *factor += raise;
}

// Wraps the database's method in a plain function, so that it can stand in for a nickname pass the
// caller did not supply.
void assign_nicknames(DATABASE* database, int32_t league_id)
{
    database->assign_team_nick_names(league_id);
}

}  // namespace

// Only the first sub-league's divisions are counted. Three or five divisions give 1, and so does a
// single sub-league with a single division. Two sub-leagues of one division each, as in the
// Japanese top league, give 0, as do the Mexican league's two divisions. A league without
// sub-leagues counts as having none and gives 0.
uint16_t preset_playoff_mode(const LEAGUE& league)
{
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const int32_t divisions = first ? first->divisions.count : 0;
    const bool odd_from_three = divisions >= 3 && divisions % 2 == 1;
    const bool one_of_one = league.sub_leagues.count == 1 && divisions == 1;
    return odd_from_three || one_of_one ? 1 : 0;
}

// Gives a farm league a blank rule set, so that no default of an independent league remains in
// these fields. The average attendance is not among them and keeps its value until another step
// writes it.
void clear_preset_rules_block(LEAGUE* league)
{
    if (!league)
        return;
    LEAGUE& l = *league;
    // A chained assignment passes the value from right to left through the type of each field.
    // Zero survives any of these types, but a larger value could be cut short on the way.
    l.rules_rule_5 = l.rules_minor_league_options = l.rules_trading = l.rules_draft_pick_trading = 0;
    l.rules_financials = l.rules_amateur_draft = l.rules_fa_compensation = 0;
    l.rules_schedule_balanced = l.rules_schedule_inter_league = l.rules_schedule_force_start_day = 0;
    l.rules_trades_other_leagues = l.rules_free_agents_from_other_leagues = 0;
    l.rules_free_agents_leave_other_leagues = 0;
    l.allstar_rule_old = l.rules_spring_training = 0;
    l.rules_active_roster_limit = l.rules_secondary_roster_limit = l.rules_expanded_roster_limit = 0;
    l.rules_min_service_days = l.rules_waiver_period_length = l.rules_dfa_period_length = 0;
    l.rules_fa_minimum_years = l.rules_salary_arbitration_minimum_years = 0;
    l.rules_minor_league_fa_minimum_years = 0;
    l.rules_foreigner_pitcher_limit = l.rules_foreigner_hitter_limit = 0;
    l.rules_schedule_games_per_team = l.rules_schedule_typical_series = 0;
    l.rules_amateur_draft_rounds = 0;
    l.draft_generate_rounds = 0;
    l.dl_minimum_days = 0;
    l.rules_foreigner_limit = 0;
    l.rules_minimum_salary = l.rules_salary_cap = 0;
    std::fill(std::begin(l.rules_player_salary), std::end(l.rules_player_salary), 0u);
    l.rules_average_coach_salary = l.average_scouting_budget = l.average_development_budget = 0;
    l.average_merchandising_revenue = 0;
    l.average_local_media_contract = l.rules_average_national_media_contract = l.rules_cash_maximum = 0;
    l.rules_average_ticket_price = 0.0;
    l.rules_national_media_contract_fixed = l.rules_owner_decides_budget = 0;
    l.rules_schedule_auto_adjust_dates = l.rules_historical_import_rookies = l.rules_revenue_sharing = 0;
    l.slot_bonus_baseline = 0;
    l.postseason_roster_rules = l.cba_2012_rules = 0;
}

// Returns the finished league, which the world then owns, or null when there is no database or the
// world could not take the league. Clubs are added before the league joins the world; its opening
// day, playoffs and rules follow after.
LEAGUE* build_preset_league(DATABASE* database, const PRESET_LEAGUE& preset)
{
    if (!database)
        return nullptr;
    WORLD* world = world_with_nations(database);
    LEAGUE* league = new_preset_league(preset, world);
    add_preset_structure(database, world, league, preset);

    // The world may be null here. The steps up to the add below cope with that, and the add then
    // ends the build.
    const int32_t start_year = world ? world->settings.starting_year : 0;
    league->set_default_league_totals();
    // The year is limited to what 16 bits hold: -5 becomes 0 and 40000 becomes 32767. Later steps
    // get the unlimited value and deal with negative years themselves.
    league->set_default_season_dates(static_cast<int16_t>(std::clamp<int32_t>(start_year, 0, INT16_MAX)));
    league->set_level_talent_modifiers(database);
    // Has to follow the level modifiers and the default totals, because it raises the factors the
    // league holds at that point.
    raise_equivalencies(league, preset.equivalency_raise);
    league->draw_random_values();
    // A null world is caught before its list is touched. On failure the league is still owned
    // here, so it is deleted before null is returned.
    if (!world || !world->leagues.add(league)) {
        delete league;
        return nullptr;
    }

    // Comes after the default season dates, so the preset's own opening day is the one that
    // counts.
    set_preset_start_date(league, preset, start_year);
    // A preset without a number of games keeps the schedule values the league already has, and its
    // inter-league and balanced flags are then ignored.
    if (preset.games_per_team > 0) {
        league->rules_schedule_games_per_team = preset.games_per_team;
        league->rules_schedule_typical_series = PRESET_SERIES_LENGTH;
        league->rules_schedule_inter_league = preset.inter_league ? 1 : 0;
        league->rules_schedule_balanced = preset.balanced ? 1 : 0;
    }
    // Runs after the general schedule and dates, so a preset can replace either, and before the
    // playoff format and the rule set.
    if (preset.set_values)
        preset.set_values(league, preset, start_year);
    // Depends on the sub-leagues and divisions built earlier, and must be set before the default
    // format is asked for. The Cuban league takes the first branch: its shape alone would give 0.
    league->playoff_mode = preset.wild_cards_always ? 1 : preset_playoff_mode(*league);
    league->set_default_playoff_format();
    // Overrides the default format, so it must follow it. A preset's list may not be longer than
    // round_best_of.
    for (size_t r = 0; r < preset.best_of.size(); ++r)
        league->round_best_of[r] = preset.best_of[r];
    if (preset.finish)
        preset.finish(league);
    // Comes after set_values, so where both write a field, such as the average attendance, the
    // rule set wins.
    if (preset.rules)
        write_preset_rules(league, *preset.rules);
    league->set_roster_composition_targets();
    if (preset.split_season)
        league->split_season = 1;
    // Its clubs are real, its players are not: the draft pool is drawn.
    if (!league->historical_league)
        league->rules_historical_import_rookies = 0;
    return league;
}

// Searches the tables in order and returns the first row with that id, so an id must be unique
// across all areas. Null means that no table has it.
const PRESET_LEAGUE* get_preset_league(int32_t league_id)
{
    // The size is fixed at seven: one more table without raising it does not compile, while a size
    // too large just leaves an empty span at the end.
    const std::array<std::span<const PRESET_LEAGUE>, 7> areas = {
        preset_major_league_table(),          preset_upper_minor_league_tables(),
        preset_single_a_league_tables(),      preset_short_season_league_tables(),
        preset_rookie_and_fall_league_tables(), preset_foreign_league_tables(),
        preset_winter_league_tables(),
    };
    // The spans are copies but the rows are taken by reference, so the returned pointer leads into
    // the static table and outlives this function.
    for (std::span<const PRESET_LEAGUE> area : areas)
        for (const PRESET_LEAGUE& preset : area)
            if (preset.league_id == league_id)
                return &preset;
    return nullptr;
}

// Has the signature of the set_values step, so a table can name it directly. The start year is
// part of that signature but is not needed here.
void set_preset_minor_league_values(LEAGUE* league, const PRESET_LEAGUE& preset, int32_t)
{
    constexpr uint32_t ATTENDANCE_PER_LEVEL = 1500;
    constexpr uint8_t DISABLED_LIST_DAYS = 7;
    // Level 2 gives (10 - 2) x 1500 = 12000 and level 5 gives 7500. The subtraction is unsigned,
    // so a level above 10 would wrap round to a huge number.
    league->rules_average_attendance = (10u - preset.level) * ATTENDANCE_PER_LEVEL;
    league->rules_schedule_typical_series = PRESET_SERIES_LENGTH;
    league->dl_minimum_days = DISABLED_LIST_DAYS;
    league->postseason_roster_rules = 0;
    league->control_engine = 1;
}

void set_preset_date(CALENDAR_DATE* date, int32_t year, int32_t month, int32_t day)
{
    // The year is made non-negative first, because the length of February depends on it: 29
    // February is kept for 2012 but becomes day 0 for 2013.
    const int32_t y = std::max(year, 0);
    date->set_date_time(month, y, day <= get_days_in_month(y, month) ? day : 0, 0, 0, 0);
}

// Writes over the league's values without a null check, so the caller must pass a real league. It
// also sets several rules that no field of the rule set controls, such as the amateur draft and
// spring training, which are turned on for every league written here.
void write_preset_rules(LEAGUE* league, const PRESET_RULES& r)
{
    LEAGUE& l = *league;
    l.rules_active_roster_limit = r.active_roster_limit;
    l.rules_secondary_roster_limit = r.secondary_roster_limit;
    l.rules_expanded_roster_limit = r.expanded_roster_limit;
    l.rules_waiver_period_length = r.waiver_period_length;
    l.rules_dfa_period_length = r.dfa_period_length;
    l.rules_min_service_days = r.min_service_days;
    l.rules_fa_minimum_years = r.fa_minimum_years;
    l.rules_salary_arbitration_minimum_years = r.salary_arbitration_minimum_years;
    l.rules_minor_league_fa_minimum_years = 0;
    l.rules_rule_5 = l.rules_minor_league_options = 0;
    l.rules_fa_compensation = r.fa_compensation ? 1 : 0;
    l.rules_amateur_draft = 1;
    // One field switches finances and trading together, so a rule set cannot have one without the
    // other.
    l.rules_financials = l.rules_trading = r.financials_and_trading ? 1 : 0;
    l.rules_spring_training = 1;
    l.start_fantasy_draft = 0;
    // The field is signed so that -1 can mean "leave alone". Any other value goes to both
    // directions, signing free agents from other leagues and losing them to those leagues.
    if (r.free_agents_between_leagues >= 0)
        l.rules_free_agents_from_other_leagues = l.rules_free_agents_leave_other_leagues =
            uint8_t(r.free_agents_between_leagues);
    l.rules_foreigner_limit = r.foreigner_limit;
    l.rules_foreigner_pitcher_limit = r.foreigner_pitcher_limit;
    l.rules_foreigner_hitter_limit = r.foreigner_hitter_limit;
    // The first of the eight salary steps doubles as the minimum: 50000 in the Japanese rules.
    l.rules_minimum_salary = r.player_salary[0];
    std::copy(std::begin(r.player_salary), std::end(r.player_salary), std::begin(l.rules_player_salary));
    l.rules_average_coach_salary = r.average_coach_salary;
    // The third salary step also serves as the baseline for slot bonuses: 42000 in the Taiwanese
    // rules and 100000 in the Japanese ones.
    l.slot_bonus_baseline = int32_t(r.player_salary[2]);
    l.average_scouting_budget = r.average_scouting_budget;
    l.average_development_budget = r.average_development_budget;
    l.rules_average_attendance = r.average_attendance;
    l.rules_average_ticket_price = r.average_ticket_price;
    l.rules_average_national_media_contract = r.average_national_media_contract;
    l.average_local_media_contract = r.average_local_media_contract;
    l.average_merchandising_revenue = r.average_merchandising_revenue;
    l.rules_national_media_contract_fixed = 0;
    l.rules_owner_decides_budget = 1;
    l.rules_revenue_sharing = r.revenue_sharing;
    l.rules_cash_maximum = r.cash_maximum;
    if (r.postseason_roster_rules >= 0)
        l.postseason_roster_rules = uint8_t(r.postseason_roster_rules);
    if (r.established_free_agents >= 0)
        l.intl_established_fa_amount = uint8_t(r.established_free_agents);
    l.enable_league_evolution();
    l.origin_default_random = r.random_origin_percentage;
    l.rules_amateur_draft_rounds = r.amateur_draft_rounds;
    // The draft object keeps its own number of rounds, which has to agree with the league's. A
    // league without a draft object only gets the rule.
    if (l.amateur_draft)
        l.amateur_draft->rounds = r.amateur_draft_rounds;
    // One round more is generated than is drafted: 10 rounds give 11. The result must fit in 8
    // bits, so 255 rounds would wrap to 0.
    l.draft_generate_rounds = uint8_t(r.amateur_draft_rounds + 1);
    // Comes last, after the random share is set and long after the clubs and their nations exist,
    // since the mix follows the nations of the clubs.
    l.set_default_player_origins(false, false);
}

void create_preset_united_states_leagues(DATABASE* database)
{
    // The null pass selects the built-in nickname assignment, and the startup setting decides
    // whether it runs at all.
    create_preset_united_states_leagues(database, gs_startup_settings.keep_it_real, nullptr);
}

namespace {

// The United States set, in the order the parents need.
constexpr int32_t UNITED_STATES_LEAGUE_IDS[] = {PRESET_MAJOR_LEAGUES_ID, 10, 11, 20, 21, 22, 30, 31, 32,
                                                33, 34, 40, 41, 50, 51, 52, 53};

void build_preset_league_of_id(DATABASE* database, int32_t league_id)
{
    // An id that no table has builds nothing and reports nothing. The built league's pointer can
    // be dropped because the world holds the league.
    if (const PRESET_LEAGUE* preset = get_preset_league(league_id))
        build_preset_league(database, *preset);
}

}  // namespace

void create_preset_united_states_leagues(DATABASE* database, bool keep_it_real, PRESET_NICKNAME_PASS pass)
{
    if (!database)
        return;
    // The list starts with the major leagues, so their clubs are in the database when the
    // minor-league clubs look for their parents.
    for (int32_t league_id : UNITED_STATES_LEAGUE_IDS)
        build_preset_league_of_id(database, league_id);
    // Keeping it real means that the clubs stay as the tables name them.
    if (keep_it_real)
        return;
    // A second loop, because farm clubs find their parents by name and nickname. Giving the
    // major-league clubs new nicknames before the other leagues were built would break those
    // lookups.
    for (int32_t league_id : UNITED_STATES_LEAGUE_IDS)
        (pass ? pass : assign_nicknames)(database, league_id);
}

void remove_preset_united_states_leagues(DATABASE* database)
{
    if (!database)
        return;
    // Uses the same list as the building, so an id added there is built, given nicknames and
    // removed without further changes.
    for (int32_t league_id : UNITED_STATES_LEAGUE_IDS)
        database->delete_league(league_id, true);
}

// Each of these functions ties a name to a fixed league id, which must match the id in the
// league's table row. Nothing stops a second call from building the same league again, so callers
// should call each one once for a database.
void create_preset_major_leagues(DATABASE* database) { build_preset_league_of_id(database, PRESET_MAJOR_LEAGUES_ID); }
void create_preset_international_league(DATABASE* database) { build_preset_league_of_id(database, 10); }
void create_preset_pacific_coast_league(DATABASE* database) { build_preset_league_of_id(database, 11); }
void create_preset_eastern_league(DATABASE* database) { build_preset_league_of_id(database, 20); }
void create_preset_southern_league(DATABASE* database) { build_preset_league_of_id(database, 21); }
void create_preset_texas_league(DATABASE* database) { build_preset_league_of_id(database, 22); }
void create_preset_california_league(DATABASE* database) { build_preset_league_of_id(database, 30); }
void create_preset_carolina_league(DATABASE* database) { build_preset_league_of_id(database, 31); }
void create_preset_florida_state_league(DATABASE* database) { build_preset_league_of_id(database, 32); }
void create_preset_midwest_league(DATABASE* database) { build_preset_league_of_id(database, 33); }
void create_preset_south_atlantic_league(DATABASE* database) { build_preset_league_of_id(database, 34); }
void create_preset_new_york_penn_league(DATABASE* database) { build_preset_league_of_id(database, 40); }
void create_preset_northwest_league(DATABASE* database) { build_preset_league_of_id(database, 41); }
void create_preset_appalachian_league(DATABASE* database) { build_preset_league_of_id(database, 50); }
void create_preset_arizona_league(DATABASE* database) { build_preset_league_of_id(database, 51); }
void create_preset_gulf_coast_league(DATABASE* database) { build_preset_league_of_id(database, 52); }
void create_preset_pioneer_league(DATABASE* database) { build_preset_league_of_id(database, 53); }
// Takes no database and always builds into creation_database; when that is null, nothing is built.
void create_preset_arizona_fall_league() { build_preset_league_of_id(creation_database, 60); }
void create_preset_mexican_league(DATABASE* database) { build_preset_league_of_id(database, 6); }
void create_preset_nippon_professional_league(DATABASE* database) { build_preset_league_of_id(database, 2); }
// Call this after the Japanese top league has been built in the same database, since the farm
// clubs look up their parents there while they are being added.
void create_preset_nippon_ni_gun_league(DATABASE* database) { build_preset_league_of_id(database, 12); }
void create_preset_taiwan_league(DATABASE* database) { build_preset_league_of_id(database, 5); }
void create_preset_cuban_league(DATABASE* database) { build_preset_league_of_id(database, 7); }
void create_preset_korean_league(DATABASE* database) { build_preset_league_of_id(database, 4); }
void create_preset_dominican_winter_league(DATABASE* database) { build_preset_league_of_id(database, 61); }
void create_preset_puerto_rican_winter_league(DATABASE* database) { build_preset_league_of_id(database, 62); }
void create_preset_venezuelan_winter_league(DATABASE* database) { build_preset_league_of_id(database, 63); }
void create_preset_mexican_winter_league(DATABASE* database) { build_preset_league_of_id(database, 64); }
