/*
 * Carries out the operations that act on a whole league or game: deleting a league, scheduling its
 * special drafts, wiping history, recalculating values, resetting players and handing clubs to a
 * human or the computer. They work directly on the database and its world, mostly by walking the
 * lists and skipping empty slots. Both draft schedulers first find the leagues that draft
 * together, then prepare each league's draft and post an event. league_draft_pending later looks
 * for these events by the same type numbers. Refusals come back as result codes, a count of zero
 * or a silent return.
 */
#include "model/league/league_functions.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_actions.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "platform/txt_file_cache.h"

namespace {

// Stands in when the league's active roster limit is 0, so that the round count is not multiplied
// down to nothing.
constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
// Added when the rounds would merely equal the active roster limit, as for clubs without
// affiliates.
constexpr int32_t EXTRA_ROUNDS = 20;

// Takes a position in the world's list, not a league id. Empty slots and leagues marked deleted
// both come back as null, so callers need one test.
LEAGUE* live_league(const WORLD* world, int32_t index)
{
    auto* league = static_cast<LEAGUE*>(world->leagues.get(index));
    return league && !league->deleted ? league : nullptr;
}

int32_t live_league_count(const WORLD* world)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        count += live_league(world, i) ? 1 : 0;
    return count;
}

constexpr int16_t RESET_MORALE = 100;  // the morale of level 60

// Clears the current injury together with the pending one. Resetting just the first group would
// leave a recorded injury waiting in the player.
void heal(PLAYER* player)
{
    player->injury_text.set("");
    player->injury_is_injured = 0;
    player->injury_dtd_injury = 0;
    player->injury_career_ending = 0;
    player->injury_dl_left = 0;
    player->injury_left = 0;
    player->injury_id = 0;
    player->dtd_injury_effect = 0;
    player->injury_pending_days = 0;
    player->injury_pending_id = 0;
    player->injury_pending_career_ending = 0;
    player->injury_pending_dtd = 0;
    player->injury_pending_dtd_effect = 0;
    player->injury_length = 0;
    player->injury_setbacks = 0;
}

// The fill covers the array by its own bounds, so it stays right if the number of stored days
// changes.
void rest(PLAYER* player)
{
    std::fill(std::begin(player->fatigue_pitches), std::end(player->fatigue_pitches), uint16_t(0));
    player->fatigue_spare = 0;
    player->fatigue_points = 0;
    player->fatigue_played_today = 0;
}

// Career totals and this year's counters go together, along with the options and the experience.
// Leaving the yearly counters would let days from before the reset survive it.
void erase_service_time(PLAYER* player)
{
    player->mlb_service_years = 0;
    player->secondary_service_years = 0;
    player->pro_service_years = 0;
    player->mlb_service_days = 0;
    player->secondary_service_days = 0;
    player->pro_service_days = 0;
    player->mlb_service_days_this_year = 0;
    player->secondary_service_days_this_year = 0;
    player->pro_service_days_this_year = 0;
    player->options_used = 0;
    player->option_used_this_year = 0;
    player->experience = 0;
}

constexpr int32_t FREE_AGENT_DRAFT_ROUNDS = 20;
// These numbers identify the draft events in the world's list. The schedulers write them and
// league_draft_pending searches for them, so both sides must use the same constants.
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t EVENT_FREE_AGENT_DRAFT = 28;

// Association ids count from 1 and the list from 0, so id 3 is read at index 2. An id of 0 or
// less, or one beyond the list, means that the league has no association and drafts alone.
const ASSOCIATION* association_of(const WORLD* world, const LEAGUE& league)
{
    if (league.association_id <= 0 || league.association_id > world->associations.count)
        return nullptr;
    return static_cast<const ASSOCIATION*>(world->associations.get(league.association_id - 1));
}

// A shared draft runs in every league of the association; the event is
// named after the association then, else after the league.
struct DRAFTING_LEAGUES {
    PTRARRAY leagues;
    std::string prefix;
};
// Expects an empty out, because the league is added to whatever the list holds. The prefix is
// copied into a string of its own and goes in front of the event name, so an abbreviation of "ABC"
// leads to "ABC Inaugural Draft".
void list_drafting_leagues(const WORLD* world, LEAGUE* league, DRAFTING_LEAGUES* out)
{
    const ASSOCIATION* association = association_of(world, *league);
    if (association)
        association->get_leagues(&out->leagues);
    else
        out->leagues.add(league);
    out->prefix = association ? association->abbreviation.c_str() : league->abbr.c_str();
}

// The free agents who last played in the league, in none, or in one of
// its minor leagues join its pool; a pitcher enters in the role his
// starter grade gives. A retired player stays out of every pool.
void mark_free_agents_for_draft(DATABASE* database, WORLD* world, int32_t league_id)
{
    // Runs over the players of the whole database, since a free agent is not found through a club
    // of the league.
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted || player->retired || !player->free_agent)
            continue;
        // For a draft in league 5, a player passes with a last league of 5, of 0, or of one whose
        // parent is 5. A last league further down the chain, or an id that finds no league, keeps
        // him out.
        const int32_t last = player->last_league_id;
        const LEAGUE* last_league = last != 0 ? world->get_league(last) : nullptr;
        if (last != 0 && last != league_id && !(last_league && last_league->parent_league_id == league_id))
            continue;
        player->draft_eligible = 1;
        player->draft_league_id = league_id;
        // The grade is worked out for the drafting league, and the role is rewritten for pitchers
        // alone.
        if (player->position == POSITION_PITCHER)
            player->role = draft_pool_pitcher_role(player->role, player->rate_as_starting_pitcher(league_id, false));
    }
}

// Turns the league's existing draft object into a fresh inaugural draft and clears the marks of an
// earlier run. The player and budget figures are worked out once the draft type and order are in
// place.
void set_up_inaugural_draft(LEAGUE* league)
{
    DRAFT* draft = league->inaugural_draft;
    draft->draft_type = DRAFT_TYPE_INAUGURAL;
    draft->rounds = int16_t(inaugural_draft_rounds(*league));
    draft->league_id = league->league_id;
    draft->started = 0;
    draft->finished = 0;
    league->next_draft_type = DRAFT_TYPE_INAUGURAL;
    draft->create_random_draft_order();
    league->show_draft_pool = 1;
    league->recalculate_draft_demands();
    league->recalculate_draft_budgets();
    // Without a fixed budget the drafted players sign for nothing.
    if (!league->fixed_budget_draft) {
        // The eligible list has to be built before it can be walked. The demands are set to zero
        // after recalculate_draft_demands, which would otherwise overwrite the zeros.
        draft->build_eligible_player_list();
        for (int32_t i = 0; i < draft->eligible_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(draft->eligible_players.get(i)))
                player->draft_demand = 0;
    }
}

}  // namespace

// Deletes a league unless it is the last live one, then moves the current selection to a league
// that remains. On a refusal neither the current league nor *selected is touched, and selected may
// be null.
LEAGUE_DELETE_RESULT delete_league_of_game(DATABASE* database, int32_t league_id, int32_t* selected)
{
    WORLD* world = database ? database->world : nullptr;
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league || league->deleted)
        return LEAGUE_DELETE_RESULT::NO_LEAGUE;
    // At least two live leagues are required, so one is left to select after the deletion.
    if (live_league_count(world) < 2)
        return LEAGUE_DELETE_RESULT::ONLY_LEAGUE;
    database->delete_league(league_id, false);
    int32_t last = 0;
    // The loop does not stop at the first hit, so the live league furthest down the list wins.
    // With leagues 1, 2 and 3 in that order, deleting 3 selects 2, and deleting 1 selects 3.
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const LEAGUE* remaining = live_league(world, i))
            last = remaining->league_id;
    current_league_id = last;
    if (selected)
        *selected = last;
    return LEAGUE_DELETE_RESULT::DELETED;
}

// Gives enough rounds to fill the largest organisation, counting the club itself and its
// affiliates. With a limit of 26 and at most four affiliates that is 5 * 26 = 130 rounds. Without
// affiliates the product equals the limit, and the extra rounds make it 26 + 20 = 46.
int32_t inaugural_draft_rounds(const LEAGUE& league)
{
    const int32_t limit = league.rules_active_roster_limit ? league.rules_active_roster_limit : DEFAULT_ROSTER_LIMIT;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int32_t largest = 0;
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.get(i)))
            largest = std::max(largest, 1 + team->count_affiliates());
    const int32_t rounds = largest * limit;
    return rounds == league.rules_active_roster_limit ? rounds + EXTRA_ROUNDS : rounds;
}

// A starter keeps his role whatever his grade. A closer keeps his below the starter grade but
// becomes a starter once he reaches it. Any other role is decided by the grade alone, with the
// limit itself counting as a starter.
uint8_t draft_pool_pitcher_role(uint8_t role, int32_t grade)
{
    if (role == ROLE_STARTER || (role == ROLE_CLOSER && grade < STARTER_GRADE))
        return role;
    return grade >= STARTER_GRADE ? ROLE_STARTER : ROLE_RELIEVER;
}

// Sets the block on the clubs that get_teams lists. allow_ai_roster_moves takes it off again and
// also reaches the affiliates.
void forbid_ai_roster_moves(const LEAGUE& league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.get(i)))
            team->prevent_any_moves = 1;
}

void allow_ai_roster_moves(DATABASE* database, const LEAGUE& league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        team->prevent_any_moves = 0;
        // Slots with an id of 0 or less are passed over. Without a database the affiliates cannot
        // be looked up, and the block is lifted for the league's own clubs only.
        for (const int32_t affiliate_id : team->affiliates)
            if (TEAM* affiliate = affiliate_id > 0 && database ? database->get_team(affiliate_id) : nullptr)
                affiliate->prevent_any_moves = 0;
    }
}

// Prepares a free agent draft dated today in the league, or in all leagues of its association that
// have a draft object, and returns how many were set up. The result is 0 when the database, its
// world or the league is missing.
int32_t schedule_free_agent_draft(DATABASE* database, LEAGUE* league)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world || !league)
        return 0;
    DRAFTING_LEAGUES concerned;
    list_drafting_leagues(world, league, &concerned);
    const std::string event = concerned.prefix + " Free Agent Draft";
    int32_t scheduled = 0;
    for (int32_t i = 0; i < concerned.leagues.count; ++i) {
        auto* drafting = static_cast<LEAGUE*>(concerned.leagues.get(i));
        DRAFT* draft = drafting ? drafting->free_agent_draft : nullptr;
        if (!draft)
            continue;
        // The draft object is reused, so the marks of an earlier run are cleared before a new
        // order is drawn.
        draft->draft_type = DRAFT_TYPE_FREE_AGENT;
        draft->rounds = FREE_AGENT_DRAFT_ROUNDS;
        draft->league_id = drafting->league_id;
        draft->started = 0;
        draft->finished = 0;
        drafting->next_draft_type = DRAFT_TYPE_FREE_AGENT;
        draft->create_random_draft_order();
        drafting->show_draft_pool = 1;
        // Older events of this type are closed before the new one is added. In the reverse order
        // the new event could be marked done along with them.
        world->mark_events_done(drafting->league_id, EVENT_FREE_AGENT_DRAFT);
        world->add_event(world->current_date, EVENT_FREE_AGENT_DRAFT, drafting->league_id, event.c_str());
        // The log belongs to the league and not to a single draft, so the old text is removed
        // before the new draft writes to it.
        delete_txt_file(TXT_LEAGUE_DRAFT_LOG, drafting->league_id, 0);
        ++scheduled;
    }
    return scheduled;
}

// Outside online mode nobody is held back, and neither is a call without a database or world,
// which the functions themselves have to handle. In online mode an active manager with
// commissioner rights is required, so having no active manager means no.
bool may_run_league_functions(const DATABASE* database)
{
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !world->settings.online_league_mode)
        return true;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    return manager && manager->has_commissioner_rights();
}

// The first reason that applies is reported, so a deleted minor league gives NO_LEAGUE rather than
// NOT_TOP_LEVEL. A null league is accepted as input and refused the same way.
LEAGUE_FUNCTION_RESULT check_inaugural_draft(const LEAGUE* league)
{
    if (!league || league->deleted)
        return LEAGUE_FUNCTION_RESULT::NO_LEAGUE;
    if (league->parent_league_id != 0)
        return LEAGUE_FUNCTION_RESULT::NOT_TOP_LEVEL;
    if (league->league_state != LEAGUE_STATE_PRESEASON)
        return LEAGUE_FUNCTION_RESULT::NOT_PRESEASON;
    return LEAGUE_FUNCTION_RESULT::OK;
}

LEAGUE_FUNCTION_RESULT schedule_inaugural_draft(DATABASE* database, LEAGUE* league)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return LEAGUE_FUNCTION_RESULT::NO_LEAGUE;
    // This also covers a null league, which the lines below would dereference. The test applies to
    // the league asked for; others in its association are skipped merely when deleted or without a
    // draft object.
    if (const LEAGUE_FUNCTION_RESULT refused = check_inaugural_draft(league); refused != LEAGUE_FUNCTION_RESULT::OK)
        return refused;
    DRAFTING_LEAGUES concerned;
    list_drafting_leagues(world, league, &concerned);
    const std::string event = concerned.prefix + " Inaugural Draft";
    for (int32_t i = 0; i < concerned.leagues.count; ++i) {
        auto* drafting = static_cast<LEAGUE*>(concerned.leagues.get(i));
        if (!drafting || drafting->deleted || !drafting->inaugural_draft)
            continue;
        // The order matters. The players who are already free are marked before the league's own
        // players are released, and the draft is set up last because it works out demands and the
        // eligible list from the players then available.
        mark_free_agents_for_draft(database, world, drafting->league_id);
        drafting->release_all_players(true);
        set_up_inaugural_draft(drafting);
        world->mark_events_done(drafting->league_id, EVENT_INAUGURAL_DRAFT);
        world->add_event(world->current_date, EVENT_INAUGURAL_DRAFT, drafting->league_id, event.c_str());
        delete_txt_file(TXT_LEAGUE_DRAFT_LOG, drafting->league_id, 0);
    }
    return LEAGUE_FUNCTION_RESULT::OK;
}

// Wipes the recorded past of players, coaches, managers, clubs and leagues, and finally the
// trades. Players marked deleted or retired are included, since nothing but empty slots is
// skipped.
void erase_game_history(DATABASE* database)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    // Text still waiting in the cache is written out before any history is removed. Flushed
    // afterwards, old lines could reappear in histories that had just been erased.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        player->reset_stats_for_league(0);
        // The whole draft line goes, not a pick number without its year.
        player->draft_year = 0;
        player->draft_round = 0;
        player->draft_pick = 0;
        player->draft_overall_pick = 0;
        player->draft_supplemental = 0;
        DATABASE::remove_player_history(player->id);
    }
    for (int32_t i = 0; i < database->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(database->coaches.get(i)))
            coach->clear_team_histories();
    for (int32_t i = 0; i < database->human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i)))
            manager->clear_job_history();
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i)))
            team->delete_history();
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)))
            league->clear_history();
    clear_trades(database);
}

// The developer switch is tested before the database, so without it the answer is NOT_DEVELOPER
// even when no game is loaded.
LEAGUE_FUNCTION_RESULT recalculate_all_player_values(DATABASE* database)
{
    if (!gs_developer_tools)
        return LEAGUE_FUNCTION_RESULT::NOT_DEVELOPER;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return LEAGUE_FUNCTION_RESULT::NO_LEAGUE;
    // The markers are the two stats parts of the values: with them and the
    // weight of the stats part cleared, the values come from the ratings.
    clear_evaluation_markers(database);
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->deleted)
            continue;
        // Has to be zero before calc_values runs, or the old statistics would still weigh in the
        // new values.
        player->values.stats_mod = 0;
        player->calc_values();
    }
    // Leagues follow once the players are finished, so whatever they take from player values is
    // already renewed.
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)); league && !league->deleted)
            league->calculate_league_values();
    return LEAGUE_FUNCTION_RESULT::OK;
}

// True when an inaugural or free agent draft is due today or still to come in the league.
bool league_draft_pending(WORLD* world, int32_t league_id)
{
    if (!world)
        return false;
    // The two queries take the event type and the league id in opposite order. Both are plain
    // integers, so swapped arguments would compile and quietly find nothing or the wrong event.
    for (const int32_t type : {EVENT_INAUGURAL_DRAFT, EVENT_FREE_AGENT_DRAFT})
        if (world->is_event_today(false, league_id, type) || world->is_event_upcoming(type, league_id, 0))
            return true;
    return false;
}

// Applies one kind of reset to the players in the database, deleted and retired ones included. The
// null test sits in the loop condition, so a missing database does nothing.
void reset_all_players(DATABASE* database, PLAYER_RESET reset)
{
    for (int32_t i = 0; database && i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        switch (reset) {
        case PLAYER_RESET::INJURIES:
            heal(player);
            break;
        case PLAYER_RESET::FATIGUE:
            rest(player);
            break;
        case PLAYER_RESET::MORALE:
            player->morale = RESET_MORALE;
            player->morale_player_performance = 0;
            player->morale_team_performance = 0;
            player->morale_team_transactions = 0;
            player->morale_player_role = 0;
            break;
        case PLAYER_RESET::COMPENSATION:
            // The type is cleared for current free agents only; a player under contract keeps his.
            if (player->free_agent)
                player->free_agent_type = 0;
            break;
        case PLAYER_RESET::SERVICE_TIME:
            erase_service_time(player);
            break;
        }
    }
}

// Puts a manager in charge of the league's live clubs and returns how many, counting those he
// already had. A deleted or retired manager gets none. The manager's own team_id is not written
// here; the link is made on the team's side.
int32_t take_control_of_league_teams(DATABASE* database, const LEAGUE& league, HUMAN_MANAGER* manager)
{
    if (!database || !manager || manager->deleted || manager->retired)
        return 0;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int32_t taken = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team || team->deleted)
            continue;
        // Applies to clubs held by another human. That club's general manager is dismissed, and
        // managers whose team_id still points at the club are set free, so two humans do not end
        // up claiming it. The new manager is left out of that search.
        if (team->human_id != 0 && team->human_id != manager->id) {
            team->fire_general_manager();
            for (int32_t m = 0; m < database->human_managers.count; ++m) {
                auto* other = static_cast<HUMAN_MANAGER*>(database->human_managers.get(m));
                if (other && other != manager && other->team_id == team->team_id)
                    other->make_free_agent();
            }
        }
        team->human_team = 1;
        team->human_id = manager->id;
        ++taken;
    }
    return taken;
}

// Undoes human control across the database: first the clubs, then the managers. The block on moves
// is lifted for clubs the computer already ran as well, since it may have been set on them too.
void release_all_teams_to_computer(DATABASE* database)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team)
            continue;
        team->prevent_any_moves = 0;
        // A club the computer ran keeps its own general manager.
        if (team->human_team || team->human_id != 0)
            release_team_to_computer(*team);
    }
    // This covers the managers' side of the link, which the team loop does not go through.
    // Managers without a club pass through the same call.
    for (int32_t m = 0; m < database->human_managers.count; ++m)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(m)))
            manager->make_free_agent();
}
