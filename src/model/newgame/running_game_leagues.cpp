// Leagues added to a running game through the wizard and the setup page.

#include "model/newgame/running_game_leagues.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_schedules.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

constexpr int32_t LOWEST_MINOR_LEVEL = 2;
constexpr int32_t HIGHEST_MINOR_LEVEL = 6;
constexpr int32_t ROUNDS_PER_MINOR_LEAGUE = 5;

const char* const MINOR_LEAGUES_CREATED =
    "The minor leagues have been created! Suggestion: Fill the leagues with fictional players. You can find the "
    "function in the 'League Functions' menu at the bottom after selecting a league.";
const char* const MINOR_LEAGUE_CREATED =
    "The minor league has been created and selected! Suggestion: Fill the league with fictional players. You can "
    "find the function in the 'League Functions' menu at the bottom.";

template <typename ROUNDS>
ROUNDS grown_by_rounds(ROUNDS rounds, int32_t highest)
{
    return ROUNDS(std::min<int32_t>(rounds + ROUNDS_PER_MINOR_LEAGUE, highest));
}

// One fictional league of the level below the selected league, with what
// the setup page gives each new league; its id, 0 when none was built.
int32_t create_minor_league(DATABASE* database, LEAGUE* selected, int32_t level, bool set_team_levels)
{
    // The new league copies the selected league's sub-leagues, divisions
    // and team counts, as on the new-game page; a league without a
    // structure yet gives the usual one.
    NEW_GAME_COUNTS counts;
    if (selected->sub_leagues.count > 0)
        read_structure_plan(*selected, &counts);
    const int32_t league_id = create_fictional_league(database, &counts, selected->league_id, level, 0, nullptr);
    LEAGUE* created = league_id > 0 ? database->get_league(league_id) : nullptr;
    if (!created)
        return 0;
    if (level <= HIGHEST_MINOR_LEVEL) {
        selected->rules_amateur_draft_rounds = grown_by_rounds(selected->rules_amateur_draft_rounds, 0xFFFF);
        selected->draft_generate_rounds = grown_by_rounds(selected->draft_generate_rounds, 0xFF);
    }
    PTRARRAY teams;
    created->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        if (set_team_levels)
            team->level = created->league_level;
        team->choose_colors_from_name();
        team->hire_generated_coach(false);
    }
    return league_id;
}

// The box tells the user a league was created: without one it stays shut,
// for nothing was.
void finish_added_leagues(DATABASE* database, bool any_created, const char* information)
{
    database->create_parks_for_teams();
    create_new_game_schedules(database);
    announce_inaugural_draft(database);
    if (any_created)
        msgbox("Information", information);
}

}  // namespace

void set_wizard_minor_league_rules(LEAGUE* major, bool minor_league_created)
{
    if (!major)
        return;
    const bool on = minor_league_created;
    major->rules_secondary_roster_limit = on ? 40 : 0;
    // Without minor leagues the expanded roster still applies in September:
    // it is kept, not zeroed.
    if (on)
        major->rules_expanded_roster_limit = 40;
    major->rules_waiver_period_length = on ? 3 : 0;
    major->rules_minor_league_options = on ? 1 : 0;
    major->rules_rule_5 = on ? 1 : 0;
    major->rules_dfa_period_length = on ? 10 : 0;
    major->rules_minor_league_fa_minimum_years = on ? 6 : 0;
}

int32_t add_minor_leagues_to_running_game(LEAGUE* selected)
{
    DATABASE* database = current_database;
    // A minor league has no minor leagues of its own.
    if (!selected || selected->parent_league_id != 0 || !database || !database->world)
        return 0;
    int32_t created = 0;
    for (int32_t level = LOWEST_MINOR_LEVEL; level <= HIGHEST_MINOR_LEVEL; ++level)
        created += create_minor_league(database, selected, level, false) > 0 ? 1 : 0;
    finish_added_leagues(database, created > 0, MINOR_LEAGUES_CREATED);
    return created;
}

bool add_minor_league_to_running_game(LEAGUE* selected, int32_t level, int32_t* created_id)
{
    DATABASE* database = current_database;
    if (created_id)
        *created_id = 0;
    if (!selected || selected->parent_league_id != 0 || !database || !database->world)
        return false;
    const int32_t league_id = create_minor_league(database, selected, level, true);
    if (created_id)
        *created_id = league_id;
    finish_added_leagues(database, league_id > 0, MINOR_LEAGUE_CREATED);
    return league_id > 0;
}

void fill_league_added_to_running_game(LEAGUE* league)
{
    DATABASE* database = current_database;
    if (!league || !database || !database->world)
        return;
    WORLD* world = database->world;
    world->settings.starting_year = world->current_date.year;
    open_progress_bar_dialog("Please wait...", "Generating Fictional Players", 0, false);
    database->create_parks_for_teams();
    database->fill_fictional_league(league->league_id);
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* child = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (child && !child->deleted && child != league && child->parent_league_id == league->league_id)
            database->fill_fictional_league(child->league_id);
    }
    close_progress_bar_dialog();
    create_new_game_schedules(database);
    announce_inaugural_draft(database);
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            team->create_new_owner();
    database->create_team_logos(1);
}
