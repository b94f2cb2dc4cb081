// The one builder every preset league runs through: the league and its
// clubs, then its defaults, opening day, own settings and playoff format, in
// the order each step needs the one before.

#include "model/newgame/preset_leagues.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/startup_settings.h"

namespace {

constexpr int32_t NORMAL_STATS_DETAIL = 1;

// Step 1: the world a preset needs holds the nations its clubs play in.
WORLD* world_with_nations(DATABASE* database)
{
    if (!database->world || database->world->nations.count == 0)
        construct_database(database);
    return database->world;
}

// Steps 2 and 3.
LEAGUE* new_preset_league(const PRESET_LEAGUE& preset, WORLD* world)
{
    auto* league = new LEAGUE();
    league->name.set(preset.name);
    league->abbr.set(preset.abbr);
    league->league_level = preset.level;
    if (preset.minor) {
        league->stats_detail = NORMAL_STATS_DETAIL;
        league->parent_league_id = PRESET_MAJOR_LEAGUES_ID;
        clear_preset_rules_block(league);
    } else {
        league->logo_file.set("");
    }
    league->league_id = preset.league_id;
    if (league->career_records)
        league->career_records->league_id = preset.league_id;
    league->nation_id = world ? world->get_usa_nation_id() : 0;
    return league;
}

// The city of that name in the nation, without regard to case; 0 for an
// empty name, an unknown nation or a name none of its cities bears.
int32_t preset_city_id(WORLD* world, int32_t nation_id, const char* city)
{
    if (!world || !city || !city[0])
        return 0;
    NATION* nation = world->get_nation(nation_id);
    return nation ? nation->get_city_id_by_name(city) : 0;
}

// Step 6, one club.
void add_preset_club(DATABASE* database, WORLD* world, LEAGUE* league, const SUB_LEAGUE& sub_league,
                     DIVISION* division, const PRESET_CLUB& club)
{
    auto* team = new TEAM(club.name, club.abbr, club.nickname);
    team->parent_team_id = database->get_team_id(club.parent_name, club.parent_nickname);
    team->league_id = league->league_id;
    team->sub_league_id = sub_league.id;
    database->add_team(team);
    if (team->team_id < 1 || database->get_team(team->team_id) != team) {
        delete team;  // the team list could not take it
        return;
    }
    division->add_team_id(team->team_id);
    if (team->parent_team_id > 0)
        if (TEAM* parent = database->get_team(team->parent_team_id))
            parent->add_affiliate(team->team_id, false);
    if (club.canadian)
        team->nation_id = world ? world->get_nation_id_by_name("Canada") : 0;
    else
        team->nation_id = league->nation_id;
    team->city_id = preset_city_id(world, team->nation_id, club.city ? club.city : club.name);
    team->apply_known_team_colors();
}

// Steps 4 to 6.
void add_preset_structure(DATABASE* database, WORLD* world, LEAGUE* league, const PRESET_LEAGUE& preset)
{
    for (size_t s = 0; s < preset.sub_leagues.size(); ++s) {
        const PRESET_SUB_LEAGUE& wanted = preset.sub_leagues[s];
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name.set(wanted.name);
        sub_league->abbr.set(wanted.abbr);
        sub_league->designated_hitter = wanted.designated_hitter ? 1 : 0;
        if (s == 1)
            sub_league->id = 1;
        for (size_t d = 0; d < wanted.divisions.size(); ++d) {
            auto* division = new DIVISION();
            division->id = static_cast<int32_t>(d) + 1;
            division->name.set(wanted.divisions[d].name);
            for (const PRESET_CLUB& club : wanted.divisions[d].clubs)
                add_preset_club(database, world, league, *sub_league, division, club);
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
    const int32_t year = std::max(start_year, 0);
    const int32_t day = preset.start_day <= get_days_in_month(year, preset.start_month) ? preset.start_day : 0;
    league->preferred_start_date.set_date(preset.start_month, year, day);
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = preset.start_weekday;
    league->rules_schedule_force_start_day = 1;
    league->set_start_date();
}

void assign_nicknames(DATABASE* database, int32_t league_id)
{
    database->assign_team_nick_names(league_id);
}

}  // namespace

uint16_t preset_playoff_mode(const LEAGUE& league)
{
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const int32_t divisions = first ? first->divisions.count : 0;
    const bool odd_from_three = divisions >= 3 && divisions % 2 == 1;
    const bool one_of_one = league.sub_leagues.count == 1 && divisions == 1;
    return odd_from_three || one_of_one ? 1 : 0;
}

void clear_preset_rules_block(LEAGUE* league)
{
    if (!league)
        return;
    LEAGUE& l = *league;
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

LEAGUE* build_preset_league(DATABASE* database, const PRESET_LEAGUE& preset)
{
    if (!database)
        return nullptr;
    WORLD* world = world_with_nations(database);
    LEAGUE* league = new_preset_league(preset, world);
    add_preset_structure(database, world, league, preset);

    const int32_t start_year = world ? world->settings.starting_year : 0;
    league->set_default_league_totals();
    league->set_default_season_dates(static_cast<int16_t>(std::clamp<int32_t>(start_year, 0, INT16_MAX)));
    league->set_level_talent_modifiers(database);
    if (!world || !world->leagues.add(league)) {
        delete league;
        return nullptr;
    }

    set_preset_start_date(league, preset, start_year);
    if (preset.set_values)
        preset.set_values(league, start_year);
    league->playoff_mode = preset_playoff_mode(*league);
    league->set_default_playoff_format();
    if (preset.finish)
        preset.finish(league);
    league->set_roster_composition_targets();
    return league;
}

void create_preset_united_states_leagues(DATABASE* database)
{
    create_preset_united_states_leagues(database, gs_startup_settings.keep_it_real, nullptr);
}

void create_preset_united_states_leagues(DATABASE* database, bool keep_it_real, PRESET_NICKNAME_PASS pass)
{
    if (!database)
        return;
    // The minor leagues follow the major leagues as their builders come.
    create_preset_major_leagues(database);
    if (keep_it_real)
        return;
    constexpr int32_t built[] = {PRESET_MAJOR_LEAGUES_ID};
    for (int32_t league_id : built)
        (pass ? pass : assign_nicknames)(database, league_id);
}
