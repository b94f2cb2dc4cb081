// Thinning a player's statistics (retirements, league setup, imports) and
// small contract and roster helpers.

#include <initializer_list>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

WORLD* world_of_database() { return current_database ? current_database->world : nullptr; }

// A line the current game still writes into must not be left dangling.
void forget_game_link(PLAYER_GAME_BLOCK& block, const void* line)
{
    for (BASIC_BATTING_STATS** link : {&block.game_season_batting_line, &block.game_vs_left_batting_line,
                                       &block.game_vs_right_batting_line, &block.game_batting_line})
        if (*link == line)
            *link = nullptr;
    for (BASIC_PITCHING_STATS** link : {&block.game_season_pitching_line, &block.game_vs_left_pitching_line,
                                        &block.game_vs_right_pitching_line, &block.game_pitching_line})
        if (*link == line)
            *link = nullptr;
    if (block.game_season_fielding_line == line)
        block.game_season_fielding_line = nullptr;
}

// Deletes (and frees) every item the test picks. After a deletion the item
// that moved into the freed place is tested next.
template <typename ITEM, typename PICK>
void delete_where(PLAYER& player, PTRARRAY& list, PICK pick)
{
    // The index stands still after a removal, and list.count is read again on each pass. Null
    // entries are skipped and stay in the list.
    for (int32_t i = 0; i < list.count;) {
        const ITEM* item = static_cast<const ITEM*>(list.get(i));
        if (item && pick(*item)) {
            forget_game_link(player.game_block, item);
            // A kept plate appearance of the game in progress leaves the
            // game's list too, which would otherwise hold it freed.
            PTRARRAY& records = player.game_plate_appearances;
            for (int32_t k = records.count - 1; k >= 0; --k)
                if (records.get(k) == item)
                    records.remove_at(k);
            // A list with a delete_callback frees the item itself in remove_at, so deleting it
            // here as well would free it twice.
            if (!list.delete_callback)
                delete item;
            list.remove_at(i);
        } else {
            ++i;
        }
    }
}

int32_t game_league(const WORLD* world, int32_t game_id)
{
    // Game ids start at 1 and sit one place lower in the list: with 10 games, id 10 is read at
    // index 9 and id 11 gives -1.
    if (!world || game_id < 1 || game_id > world->scheduled_games.count)
        return -1;
    const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(game_id - 1));
    return game ? game->league_id : -1;
}

}  // namespace

// Id 0 stands for every league and year. With another id, game logs and plate appearances go by
// league alone, while career lines must also be of that league's season_year. The keep options
// protect career lines only.
void PLAYER::delete_stats_for_league(int32_t for_league_id)
{
    WORLD* world = world_of_database();
    const LEAGUE* league = for_league_id != 0 && world ? world->get_league(for_league_id) : nullptr;
    const bool any_league = for_league_id == 0;
    // An id that finds no league still filters by that id, but lines of all years then qualify.
    const bool any_year = league == nullptr;
    const int32_t year = league ? league->season_year : 0;

    delete_where<BASIC_BATTING_STATS>(*this, batting_game_logs, [&](const BASIC_BATTING_STATS& l) {
        return any_league || l.league_id == for_league_id;
    });
    delete_where<SHORT_BATTING_STATS>(*this, plate_appearances, [&](const SHORT_BATTING_STATS& r) {
        // The league is looked up through the game; a plate appearance whose game can't be found
        // yields -1 and stays when a single league is cleared.
        return any_league || game_league(world, r.game_id) == for_league_id;
    });
    delete_where<BASIC_PITCHING_STATS>(*this, pitching_game_logs, [&](const BASIC_PITCHING_STATS& l) {
        return any_league || l.league_id == for_league_id;
    });
    if (any_league) {
        // Emptied by the deletions above; the blocks are given back too.
        batting_game_logs.clear();
        plate_appearances.clear();
        pitching_game_logs.clear();
        batting_vs_pitchers.remove_all();
        vs_pitcher_index_count = -1;
    }
    if (!world)
        return;
    const WORLD_SETTINGS& options = world->settings;
    // Option 2 keeps the chosen splits whole, 1 keeps only their level 1 lines and 0 keeps none.
    // With splits 2 and 3 each at levels 1 and 2, option 1 drops two lines and option 0 all four.
    auto thin = [&](uint8_t option, auto split_taken) {
        if (option == 2)
            return;
        auto pick = [&](const auto& l) {
            return (any_league || l.league_id == for_league_id) && (any_year || l.year == year) &&
                   split_taken(l.split_id) && (l.level_id != 1 || option == 0);
        };
        delete_where<BASIC_BATTING_STATS>(*this, batting_lines, pick);
        delete_where<BASIC_PITCHING_STATS>(*this, pitching_lines, pick);
    };
    thin(options.keep_career_splits, [](int32_t split) { return split == 2 || split == 3; });
    thin(options.keep_career_postseason, [](int32_t split) { return split == 21; });
    if (options.keep_career_fielding != 2) {
        const uint8_t option = options.keep_career_fielding;
        // Fielding goes by level instead of split: option 1 spares levels 1 and 7, so of lines at
        // levels 1, 2 and 7 only the level 2 one goes.
        delete_where<BASIC_FIELDING_STATS>(*this, fielding_lines, [&](const BASIC_FIELDING_STATS& l) {
            return (any_league || l.league_id == for_league_id) && (any_year || l.year == year) &&
                   ((l.level_id != 1 && l.level_id != 7) || option == 0);
        });
    }
}

void PLAYER::reset_stats_for_league(int32_t for_league_id)
{
    // Needed for the game logs and plate appearances, which the deletions below don't touch. The
    // career lines then go whatever their year and the keep options.
    if (world_of_database())
        delete_stats_for_league(for_league_id);
    auto of_league = [&](const auto& item) { return for_league_id == 0 || item.league_id == for_league_id; };
    delete_where<BASIC_BATTING_STATS>(*this, batting_lines, of_league);
    delete_where<BASIC_PITCHING_STATS>(*this, pitching_lines, of_league);
    delete_where<BASIC_FIELDING_STATS>(*this, fielding_lines, of_league);
    delete_where<PLAYER_AWARD>(*this, awards, of_league);
    delete_where<PLAYER_STREAK>(*this, streaks, of_league);
    // Leader entries are dropped for all leagues, even when one id is given.
    league_leader_entries.remove_all();
}

void PLAYER::delete_all_stats()
{
    // Goes league by league rather than with id 0, so each league's own season year limits which
    // career lines go, and the keep options still apply.
    if (WORLD* world = world_of_database())
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)))
                delete_stats_for_league(league->league_id);
    real_batting_lines.remove_all();
    real_pitching_lines.remove_all();
    real_fielding_lines.remove_all();
}

void PLAYER::delete_stored_lines(int32_t kind, bool minor_only)
{
    auto pick = [&](const auto& line) { return !minor_only || line.level_id > 1; };
    if (kind == 0)
        delete_where<BASIC_BATTING_STATS>(*this, batting_lines, pick);
    else if (kind == 1)
        delete_where<BASIC_PITCHING_STATS>(*this, pitching_lines, pick);
    else if (kind == 2)
        delete_where<BASIC_FIELDING_STATS>(*this, fielding_lines, pick);
}

void PLAYER::set_triples_share(const BATTING_RATES& rates)
{
    const double extra = rates.doubles + rates.triples;
    if (extra == 0.0) {
        triples_share = 0.1;
        return;
    }
    const double share = rates.triples / extra;
    // 6 doubles and 4 triples give 4 / 10 = 0.4; 2 and 8 give 0.8, held to 0.7; 20 and 0 give
    // 0.025.
    triples_share = share == 0.0 ? 0.025 : (share > 0.7 ? 0.7 : share);
}

int32_t PLAYER::get_contract_years_left() const
{
    return int32_t(contract.years) - int32_t(contract.current_year);
}

bool PLAYER::is_rule5_eligible() const
{
    // Designation alone doesn't block: with 3 years in mlb_service_years the player goes on to the
    // test below, with 4 he is refused.
    if (is_on_secondary || is_on_dl60 || (designated_for_assignment && mlb_service_years > 3))
        return false;
    // With 5 protected years, 3 pro years give 4 and fail, while 4 give 5 and pass.
    return pro_service_years + 1 >= years_protected_from_rule_5;
}
