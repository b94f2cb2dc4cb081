// A league grows by two clubs: where they are placed, the free agents the
// bigger league needs, its new schedule, and the expansion draft that
// stocks the new clubs.

#include "model/league/league_expansion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_functions.h"
#include "model/newgame/team_identity.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t AI_KIND_TRANSACTIONS = 3;
constexpr int16_t EXPANSION_DRAFT_ROUNDS = 35;
constexpr int32_t FREE_AGENTS_PER_TEAM_SLOT = 30;

void log_expansion(const LEAGUE& league, const char* message)
{
    std::string line = std::string("League = ") + league.name.c_str() + ": " + message;
    add_to_log_file("Expansion", line.c_str());
}

// A missing division counts as empty, so it sorts as one of the smallest instead of failing.
int32_t division_team_count(const SUB_LEAGUE& sub_league, int32_t index)
{
    const auto* division = static_cast<const DIVISION*>(sub_league.divisions.get(index));
    return division ? division->team_ids.count : 0;
}

// Enough free agents for the new clubs and their farm teams: thirty for
// each club at each level.
void add_expansion_free_agents(LEAGUE* league, int32_t new_clubs)
{
    // Without a world there are no leagues to count and nowhere to put players, so nothing is
    // made.
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    // Counts the leagues whose direct parent is this one; a farm league of another league adds
    // nothing.
    int32_t farm_leagues = 0;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (other && other->parent_league_id == league->league_id)
            ++farm_leagues;
    }
    // Two clubs with two farm leagues need 30 * 2 * 3 = 180. With 150 already in the pool, 30 are
    // made; with 180 or more the loop below never starts.
    const int32_t needed = FREE_AGENTS_PER_TEAM_SLOT * new_clubs * (1 + farm_leagues);
    PTRARRAY pool;
    league->get_free_agents(&pool);
    for (int32_t missing = needed - pool.count; missing > 0; --missing) {
        // The cast to double comes before the division, since whole numbers would give 0 for any
        // roll below the maximum. About half of the rolls reach 50 and take the first set of
        // arguments.
        const int32_t percent = static_cast<int32_t>(static_cast<double>(duva_rand()) / DUVA_RAND_MAX * 100.0);
        PLAYER* player = percent >= 50 ? create_random_player(0, database, league, 0, 4, 3, 1, false, false)
                                       : create_random_player(0, database, league, 0, 3, 2, 1, false, false);
        // Stops at the first player that can't be made, so the pool may end up smaller than
        // wanted.
        if (!player)
            break;
        player->free_agent = 1;
        player->draft_eligible = 0;
        player->clear_roster_status();
        database->add_player(player);
        // The report is made from the id, so it comes after the player has joined the database.
        SCOUTING_REPORT::make_general_report(player->id);
    }
}

}  // namespace

// Picks the smaller of the first two sub-leagues, decides whether the clubs stay together or
// split, then picks divisions by size. Where it returns 0 neither output has been written, so the
// caller keeps its own starting values.
int32_t expansion_placements(const LEAGUE& league, int32_t* first, int32_t* second)
{
    const int32_t sub_leagues = league.sub_leagues.count;
    if (sub_leagues <= 0)
        return 0;
    // A tie goes to sub-league 0. With 14 and 15 clubs the target is 0, which is even and takes
    // both; with 15 and 14 it is 1.
    int32_t s = sub_leagues > 1 && league.count_teams(0) > league.count_teams(1) ? 1 : 0;
    int32_t k = 0;
    // An odd sub-league sends one club to each side; with one sub-league
    // there is no other side and both stay.
    if (league.count_teams(s) % 2 != 0 && sub_leagues > 1) {
        // Split clubs start from sub-league 0 whichever was smaller, so that s + k names the other
        // side, 1. With 15 and 15 clubs in single divisions the placements are 0 and 100.
        s = 0;
        k = 1;
    }
    // The divisions of sub-league s decide for both clubs. On the other side the index is not
    // checked here; add_expansion_teams logs a placement without a division and goes on.
    const auto* sub_league = static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(s));
    const int32_t divisions = sub_league ? sub_league->divisions.count : 0;
    if (divisions <= 0)
        return 0;
    if (divisions == 1) {
        *first = s * 100;
        *second = (s + k) * 100;
    } else if (divisions == 2) {
        *first = s * 100;
        *second = (s + k) * 100 + 1;
    } else {
        // Smallest divisions first; among equals the lower index.
        std::vector<int32_t> order(static_cast<size_t>(divisions));
        for (int32_t d = 0; d < divisions; ++d)
            order[static_cast<size_t>(d)] = d;
        // Stability is what keeps the lower index first among equals. Sizes 5, 4, 5 give the order
        // 1, 0, 2, so two clubs staying together go to divisions 1 and 0, while split clubs both
        // take index 1, as 1 and 101.
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            return division_team_count(*sub_league, a) < division_team_count(*sub_league, b);
        });
        *first = s * 100 + order[0];
        *second = k == 1 ? (s + 1) * 100 + order[0] : s * 100 + order[1];
    }
    return 2;
}

// The order matters: the clubs must be in their divisions before affiliates, free agents and the
// schedule are made for the larger league, and the draft comes last. False means that no club was
// added, and then the schedule and the draft are left as they were.
bool LEAGUE::add_expansion_teams()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return false;
    int32_t placements[2] = {-1, -1};
    if (expansion_placements(*this, &placements[0], &placements[1]) != 2) {
        log_expansion(*this, "no division to place new teams in; the league was not expanded");
        return false;
    }

    std::vector<TEAM*> clubs;
    std::vector<EXPANSION_TEAM> records;
    for (int32_t placement : placements) {
        EXPANSION_TEAM record;
        generate_new_team_identity(league_id, &record.name, &record.abbr, &record.nickname);
        record.placement = placement;
        TEAM* club = add_expansion_team(record);
        if (!club) {
            log_expansion(*this, ("no division " + std::to_string(placement % 100) + " in sub-league "
                                  + std::to_string(placement / 100) + "; one new team fewer")
                                     .c_str());
            // Skips both lists, so clubs and records keep matching index for index when they are
            // handed to add_expansion_affiliates.
            continue;
        }
        clubs.push_back(club);
        records.push_back(record);
    }
    if (clubs.empty())
        return false;
    add_expansion_affiliates(clubs, records, true);
    // Room for the two clubs planned, even when one could not be placed.
    add_expansion_free_agents(this, 2);
    world->generate_league_schedule(league_id, rules_schedule_games_per_team, start_date,
                                    rules_schedule_typical_series, rules_schedule_balanced != 0,
                                    rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false);
    run_expansion_draft();
    return true;
}

// Can be run again at any time: the earlier events are closed, new dates are worked out from
// today, and the draft object is set back to its start. It does nothing without a world.
void LEAGUE::run_expansion_draft()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    world->mark_events_done(league_id, LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE);
    world->mark_events_done(league_id, LEAGUE_EVENT_EXPANSION_DRAFT);

    // The lists are due once the free agents have filed.
    CALENDAR_DATE date = world->current_date;
    const LEAGUE_EVENT* filing = world->find_event(league_id, LEAGUE_EVENT_FREE_AGENCY_FILING);
    // A filing that is missing, today or already past leaves the deadline on today's date. With
    // the filing on 30 October the deadline is the 31st.
    if (filing && filing->start_date.is_later_than(date)) {
        date = filing->start_date;
        date.add_days(1);
    }
    world->add_event(date, LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE, league_id,
                     "Expansion Draft Protection Lists Deadline");

    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Lists are made just for clubs the computer may manage; the others are left without one
        // here.
        if (team && team->ai_may_manage(AI_KIND_TRANSACTIONS))
            team->ai_make_protection_list();
    }

    date.add_days(1);
    // One day is added at most, as the new date is not tested again. A deadline on 31 October
    // gives a draft on 1 November, or on the 2nd if another draft holds the 1st.
    if (world->is_draft_on_date(league_id, date))
        date.add_days(1);
    world->add_event(date, LEAGUE_EVENT_EXPANSION_DRAFT, league_id, "Expansion Draft");

    next_draft_type = DRAFT_TYPE_EXPANSION;
    // The inaugural draft's object is used again for this draft, so its round, pick and progress
    // marks are cleared before the new order is drawn. A league may have none.
    if (inaugural_draft) {
        inaugural_draft->draft_type = DRAFT_TYPE_EXPANSION;
        inaugural_draft->rounds = EXPANSION_DRAFT_ROUNDS;
        inaugural_draft->current_round = 1;
        inaugural_draft->current_pick = 1;
        inaugural_draft->started = 0;
        inaugural_draft->finished = 0;
        inaugural_draft->create_random_draft_order();
    }

    // Lines of an earlier draft still queued would come back into the new
    // log after the file is gone.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    delete_txt_file(TXT_LEAGUE_DRAFT_LOG, league_id, 0);
}

EXPANSION_ALIGNMENT check_expansion_alignment(const LEAGUE& league, const std::vector<EXPANSION_TEAM>& teams)
{
    int32_t counts[2] = {league.count_teams(0), league.count_teams(1)};
    for (const EXPANSION_TEAM& team : teams) {
        // Must come before the division by 100: -1 / 100 is 0 in C++, which would count a club
        // without a target for sub-league 0.
        if (team.placement == -1)
            return EXPANSION_NO_TARGET;
        const int32_t side = team.placement / 100;
        if (side == 0 || side == 1)
            ++counts[side];
    }
    // Parity is tested after all clubs are added, so 8 and 8 split one each is refused as 9 and 9,
    // while 10 and 8 passes. Sides other than 0 and 1 are not counted here; expand_league checks
    // that their division exists.
    return counts[0] % 2 != 0 || counts[1] % 2 != 0 ? EXPANSION_ODD_SUB_LEAGUE : EXPANSION_ALIGNED;
}

// All refusals come before the first club is made, so a refused call leaves the league as it was.
// The order of the tests decides the answer when several apply: a wrong count is reported before a
// missing target, and an odd sub-league before an unknown division.
EXPANSION_RESULT expand_league(LEAGUE* league, const std::vector<EXPANSION_TEAM>& teams, bool hold_draft)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !world || league->deleted)
        return EXPANSION_RESULT::NO_LEAGUE;
    const int32_t count = int32_t(teams.size());
    if (count < EXPANSION_FEWEST_TEAMS || count > EXPANSION_MOST_TEAMS || count % 2 != 0)
        return EXPANSION_RESULT::BAD_COUNT;
    if (league_draft_pending(world, league->league_id))
        return EXPANSION_RESULT::DRAFT_PENDING;
    switch (check_expansion_alignment(*league, teams)) {
    case EXPANSION_NO_TARGET: return EXPANSION_RESULT::NO_TARGET;
    case EXPANSION_ODD_SUB_LEAGUE: return EXPANSION_RESULT::ODD_SUB_LEAGUE;
    case EXPANSION_ALIGNED: break;
    }
    // Every target must name a division before any club is made.
    for (const EXPANSION_TEAM& team : teams)
        if (team.placement < 0 || !league->get_division(team.placement / 100, team.placement % 100))
            return EXPANSION_RESULT::BAD_TARGET;

    std::vector<TEAM*> clubs;
    for (const EXPANSION_TEAM& team : teams)
        if (TEAM* club = league->add_expansion_team(team))
            clubs.push_back(club);
    // From here the steps match add_expansion_teams, with the caller's records in place of
    // generated identities and free agents for the number of clubs asked for.
    league->add_expansion_affiliates(clubs, teams, true);
    add_expansion_free_agents(league, count);
    world->generate_league_schedule(league->league_id, league->rules_schedule_games_per_team, league->start_date,
                                    league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                    league->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false);
    if (hold_draft) {
        league->run_expansion_draft();
    } else {
        // The flag marks a club as waiting for the expansion draft. With no draft to come it is
        // cleared, or the clubs would wait on.
        for (TEAM* club : clubs)
            club->expansion_flag = 0;
    }
    log_expansion(*league, ("expanded by " + std::to_string(clubs.size()) + " teams").c_str());
    return EXPANSION_RESULT::EXPANDED;
}
