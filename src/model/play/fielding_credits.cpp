// Incomplete: the fielding credits of a play. These keep the out, the
// team's error count and the fielders' putouts, assists and errors in their
// game and season fielding lines; the league's per-position totals, the
// pitcher's and the nine fielders' innings and the zone counters come with
// the fielding model.

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"

namespace {

constexpr int POSITION_PITCHER = 1;
constexpr int LAST_FIELDING_POSITION = 9;

void add_capped(int16_t& counter)
{
    if (counter < INT16_MAX)
        counter++;
}

template <typename ADD>
void credit_lines(PLAYER* player, ADD add)
{
    if (!player)
        return;
    if (BASIC_FIELDING_STATS* line = player->game_block.game_fielding_record)
        add(*line);
    if (BASIC_FIELDING_STATS* line = player->game_block.game_season_fielding_line)
        add(*line);
}

}  // namespace

PLAYER* GAME::get_player_at_position(int position) const
{
    if (position < POSITION_PITCHER || position > LAST_FIELDING_POSITION)
        return nullptr;
    const int side = fielding_side & 1;
    if (position == POSITION_PITCHER && side_pitcher[side])
        return side_pitcher[side];
    const TEAM* team = teams[side];
    if (!team || !current_database)
        return nullptr;
    for (const LINEUP_SPOT& spot : team->game_lineup)
        if (spot.player_id > 0 && spot.position == position)
            return current_database->get_player(spot.player_id);
    return nullptr;
}

void GAME::record_out()
{
    outs++;
}

void GAME::credit_putout(int position)
{
    credit_lines(get_player_at_position(position), [](BASIC_FIELDING_STATS& line) {
        add_capped(line.po);
        add_capped(line.tc);
    });
}

void GAME::credit_assist(int position)
{
    credit_lines(get_player_at_position(position), [](BASIC_FIELDING_STATS& line) {
        add_capped(line.a);
        add_capped(line.tc);
    });
}

void GAME::charge_error(int position, bool batter_reached)
{
    if (scheduled_game && scheduled_game->errors[fielding_side & 1] < 255)
        scheduled_game->errors[fielding_side & 1]++;
    error_on_play = 1;
    if (batter_reached && batter)
        batter->game_block.reached_on_error = 1;
    credit_lines(get_player_at_position(position), [batter_reached](BASIC_FIELDING_STATS& line) {
        add_capped(line.e);
        add_capped(line.tc);
        if (batter_reached)
            add_capped(line.roe);
    });
}
