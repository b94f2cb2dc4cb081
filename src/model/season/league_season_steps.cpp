// The league's own steps on the dates of its season calendar: the daily
// regular-season step, the season's start and end, rosters, all-stars,
// awards, prospects and reports.

#include "model/season/league_season_steps.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/historical/draft_bonus_demands.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_compare.h"
#include "platform/list_order.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/saved_schedule.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t SPRING_TRAINING_GAMES_PER_TEAM = 24;

// The league's regular season made anew from its schedule rules; false
// when no schedule was made (the old one stays).
bool generate_regular_season(WORLD* world, const LEAGUE& league)
{
    return world->generate_league_schedule(league.league_id, league.rules_schedule_games_per_team,
                                           league.start_date, league.rules_schedule_typical_series,
                                           league.rules_schedule_balanced != 0,
                                           league.rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false);
}

}  // namespace

void LEAGUE::daily_regular_season_step()
{
    calculate_standings(this);
    calculate_wildcard_standings(this);
    // Least version: the rest, the teams' focus announcements, come with the
    // general managers' AI.
}

// The season events call the owners' expectations, the year end and the
// budget adjustments by name; these older entry points do the same work.
void LEAGUE::opening_day_step()
{
    set_owner_expectations();
}

void LEAGUE::reset_team_budgets()
{
    adjust_scouting_budgets();
}

void LEAGUE::update_team_free_budgets()
{
    adjust_development_budgets();
}


void LEAGUE::create_spring_training_schedule()
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    // Spring training has rules of its own: a short balanced schedule of
    // single games from today, against any team.
    SAVED_SCHEDULE saved(*world, league_id);
    world->delete_spring_training_games(league_id);
    if (!world->generate_league_schedule(league_id, SPRING_TRAINING_GAMES_PER_TEAM, world->current_date, 1, true,
                                         true, GAME_TYPE_SPRING_TRAINING, false))
        saved.restore(*world);
}



// The evolution step's name for the league's expansion by two clubs.
bool LEAGUE::expand_league_by_two_teams()
{
    return add_expansion_teams();
}

// Every prospect asks the slot of the pick he would go at if the clubs took
// the best first, plus his greed; the demand is kept in amateur_value and
// the bonus class in draft_class_flag, where the signing talks read them.
void LEAGUE::assign_draft_bonus_demands()
{
    if (!current_database)
        return;
    PTRARRAY prospects;
    if (amateur_draft) {
        amateur_draft->build_eligible_player_list();
        for (int32_t i = 0; i < amateur_draft->eligible_players.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(amateur_draft->eligible_players.get(i)))
                prospects.add(player);
    }
    const int32_t pool_size = prospects.count;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted || player->draft_league_id != league_id || player->draft_year < season_year)
            continue;
        // One demand per player, even one the pool holds as well.
        bool listed = false;
        for (int32_t k = 0; k < pool_size && !listed; ++k)
            listed = prospects.get(k) == player;
        if (!listed)
            prospects.add(player);
    }
    sort_list(&prospects, compare_players_by_talent_value, 0);
    for (int32_t i = 0; i < prospects.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(prospects.get(i));
        player->amateur_value = 0;
        player->draft_class_flag = 0;
        player->signing_bonus_counter = 0;
        for (SIGNING_RECORD* record : {&player->signing_record_a, &player->signing_record_b}) {
            const CALENDAR_DATE date = record->date;
            *record = SIGNING_RECORD{};
            record->date = date;
        }
    }
    if (!rules_financials || !advanced_draftee_signing)
        return;
    int32_t bonus_class = 1;
    int32_t pick = 1;
    int32_t picks = amateur_draft ? amateur_draft->count_class_picks(1, true) : 0;
    for (int32_t i = 0; i < prospects.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(prospects.get(i));
        const int32_t slot = get_draft_bonus_demand(bonus_class, pick);
        player->amateur_value = compute_draft_demand(slot, slot_bonus_baseline, money_rounding_unit, bonus_class,
                                                     pick, player->personality_greed, player->college != 0,
                                                     player->seed2);
        player->draft_class_flag = static_cast<uint8_t>(bonus_class);
        if (++pick > picks) {
            pick = 1;
            if (bonus_class < 5)
                ++bonus_class;
            picks = amateur_draft ? amateur_draft->count_class_picks(bonus_class, true) : 0;
        }
    }
}

namespace {

constexpr int16_t FIRST_SCHEDULE_FILE_SEASON = 1901;

void log_alter_schedule(const LEAGUE& league, const std::string& message)
{
    std::string line = std::string("League = ") + league.name.c_str() + message;
    add_to_log_file("Schedule", line.c_str());
}

// Hands each team of a division the schedule of a team of the same
// division drawn at random, and moves last season's games to the new
// opening day with their day offsets kept.
void mix_division_teams(WORLD* world, LEAGUE* league)
{
    std::vector<std::pair<int32_t, int32_t>> pairs;
    std::vector<int32_t> pool;
    DATABASE* database = world->database;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        auto* sub_league = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(s));
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division)
                continue;
            pool.clear();
            for (int32_t i = 0; i < division->team_ids.count; ++i) {
                int32_t id = division->get_team_id(i);
                if (database && id >= 1 && id <= database->teams.count && database->get_team(id))
                    pool.push_back(id);
            }
            // Entries naming no team make the list longer than the pool: the
            // last of them find the pool empty and get no pair, so their
            // games are dropped below.
            for (int32_t i = 0; i < division->team_ids.count && !pool.empty(); ++i) {
                const int32_t size = static_cast<int32_t>(pool.size());
                int32_t p = 1 + static_cast<int32_t>(duva_rand() / 32767.0 * size);
                if (p > size)
                    p = size;
                pairs.emplace_back(division->get_team_id(i), pool[static_cast<size_t>(p - 1)]);
                pool.erase(pool.begin() + (p - 1));
            }
        }
    }

    auto is_regular_game = [&](const SCHEDULED_GAME* game) {
        return game && !game->deleted && game->league_id == league->league_id
               && game->game_type == GAME_TYPE_REGULAR_SEASON;
    };
    CALENDAR_DATE first;
    first.set_date(1, 1900, 1);
    bool found = false;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_regular_game(game))
            continue;
        CALENDAR_DATE date = game->get_date();
        if (!found || date.is_earlier_than(first)) {
            first = date;
            found = true;
        }
    }
    auto paired = [&](int32_t id) {
        for (const auto& pair : pairs)
            if (pair.first == id)
                return pair.second;
        return 0;
    };
    CALENDAR_DATE start = league->start_date;
    start.hour = 0;
    start.minute = 0;
    start.second = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!is_regular_game(game))
            continue;
        const int32_t offset = game->get_date().days_since(first);
        game->home_team = paired(game->home_team);
        game->away_team = paired(game->away_team);
        game->recap_text.set("");
        if (game->home_team == 0 || game->away_team == 0)
            game->deleted = 1;
        CALENDAR_DATE date = start;
        date.add_days(offset);
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
    }
}

}  // namespace

void alter_schedule(LEAGUE* league, bool allow_file, bool skip_early_rule)
{
    WORLD* world = get_game_world();
    if (!league || !world)
        return;
    if (!skip_early_rule) {
        const LEAGUE* parent = league->parent_league_id ? world->get_league(league->parent_league_id) : nullptr;
        bool historical = league->historical_league || (parent && parent->historical_league);
        // No schedule files exist for the seasons before 1901.
        if (historical && league->season_year < FIRST_SCHEDULE_FILE_SEASON) {
            generate_regular_season(world, *league);
            return;
        }
    }
    log_alter_schedule(*league, std::string(allow_file ? " - alter_schedule() has been called, loading schedule from "
                                                         "file is ALLOWED, start_date = "
                                                       : " - alter_schedule() has been called, loading schedule from "
                                                         "file is NOT allowed, start_date = ")
                                    + get_date_text(league->start_date, 8));
    if (allow_file) {
        bool renew = !(league->historical_league && league->season_year == FIRST_SCHEDULE_FILE_SEASON);
        if (load_default_schedule(league, renew)) {
            log_alter_schedule(*league, " - alter_schedule() called load_default_schedule() which loaded an alternative "
                                        "schedule file. Teams of each division will NOT be mixed randomly.");
            return;
        }
    }
    if (league->schedule_length_changed) {
        // Cleared first: the generation looks for a schedule file again, and
        // last season's file found again comes back here to be mixed. The
        // request stands when no schedule could be made.
        league->schedule_length_changed = 0;
        if (!generate_regular_season(world, *league))
            league->schedule_length_changed = 1;
        return;
    }
    log_alter_schedule(*league, " - alter_schedule() could not load default schedule (load_default_schedule() "
                                "returned FALSE). Teams of each division have been mixed randomly now.");
    mix_division_teams(world, league);
}
