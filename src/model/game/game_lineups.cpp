// Each side's batting order at the start of a game: from the historical
// record of the day, the 7-day plan or the stored lineup, repaired and
// filled, with depth-chart backups starting by their usage.

#include <cstring>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/game_sides.h"
#include "model/league/league_historical_lineup.h"
#include "model/player/batting_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int BACKUPS_TRIED = 2;  // "Utility 1" and "Utility 2"
// A lineup without the DH needs one gap for the pitcher, so the limit leaves up to two more for
// the filler. Three gaps are accepted, a fourth sets the whole day plan aside.
constexpr int MAX_DAY_LINEUP_GAPS = 3;
// Longer than any season: a damaged date never makes the count run on.
constexpr int MAX_DAYS_COUNTED = 800;

// With no scheduled game the game counts as a regular season one, so the callers never have to
// test for null.
int16_t game_type_of(const SCHEDULED_GAME* game)
{
    return game ? game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);
}

// Id 0 means nobody and position 0 means not yet placed. Both are cleared together, because
// first_missing_position looks at the position alone and would take a leftover one as covered.
void empty_spot(LINEUP_SPOT& spot)
{
    spot.player_id = 0;
    spot.position = 0;
}

// Positions come from stored records and may be out of range. Anything outside 0 to POSITION_DH
// becomes 0, so a damaged value turns into an unplaced entry instead of a bad index later.
uint8_t valid_position(int position)
{
    return position >= 0 && position <= POSITION_DH ? static_cast<uint8_t>(position) : uint8_t(0);
}

// Usable for a lineup: on the game roster, not injured beyond day-to-day,
// not suspended outside exhibition and spring training, not benched.
bool usable(const TEAM* team, int32_t player_id, int16_t game_type)
{
    const PLAYER* player = side_player(team, player_id);
    if (!player)
        return false;
    // A day-to-day injury does not bar a player; only an injury without that flag does.
    if (player->injury_is_injured && !player->injury_dtd_injury)
        return false;
    if (player->suspended && game_type != GAME_TYPE_EXHIBITION && game_type != GAME_TYPE_SPRING_TRAINING)
        return false;
    return player->unavailable_days <= 0;
}

// The date of his newest start at the position. His kept game lines, newest
// last, each name the position he took at the game's start and whether he
// started; a line whose scheduled game is gone says nothing of the date, so
// the walk goes on to older ones. Lineups are built once per side and game:
// the walk costs nothing per pitch, and it stops at his newest start.
bool newest_start_at_position(const PLAYER* player, int position, CALENDAR_DATE* date)
{
    // Without a loaded world no start can be dated. The false result reads the same as no start
    // found, and backup_starts_today then judges by the number of team games.
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!player || !world || !date)
        return false;
    const PTRARRAY& lines = player->batting_game_logs;
    for (int32_t i = lines.count - 1; i >= 0; i--) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.data[i]);
        // A line at another position, or one where he came off the bench (gs is 0), does not count
        // as a start here, so the walk continues past it.
        if (!line || line->position != position || line->gs <= 0)
            continue;
        if (const SCHEDULED_GAME* game = world->get_scheduled_game(line->game_id)) {
            *date = game->get_date();
            return true;
        }
    }
    return false;
}

void swap_spots(TEAM* team, int a, int b)
{
    const LINEUP_SPOT held = team->game_lineup[a];
    team->game_lineup[a] = team->game_lineup[b];
    team->game_lineup[b] = held;
}

// A player new in the order bats sixth: from the top two spots he trades
// places with the sixth hitter; from the middle he moves down past the
// hitters below him. The computer keeps the pitcher's spot where it is.
void reorder_new_player(TEAM* team, int spot, int pitcher_spot, bool keep_pitcher_spot)
{
    constexpr int SIXTH = 6;
    if (spot == 0 || spot == 1) {
        // If the pitcher holds that spot and must keep it, no trade is made and the new player
        // stays at the top of the order.
        if (!keep_pitcher_spot || pitcher_spot != SIXTH)
            swap_spots(team, spot, SIXTH);
        return;
    }
    if (spot < 2 || spot > 5)
        return;
    // Each swap moves the new player one step down and the hitter he passes one step up. From spot
    // 2 with the pitcher kept in spot 4, he trades with 3, 5 and 6, so the hitters from 3, 5 and 6
    // end in 2, 3 and 5 while spot 4 is untouched.
    int at = spot;
    for (int next = spot + 1; next <= SIXTH; next++) {
        if (keep_pitcher_spot && next == pitcher_spot)
            continue;
        swap_spots(team, at, next);
        at = next;
    }
}

// Id 0 is never found, so a list of ids that includes empty spots can be passed through and simply
// yields -1 for them.
int spot_of(const TEAM* team, int32_t player_id)
{
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (player_id != 0 && team->game_lineup[spot].player_id == player_id)
            return spot;
    return -1;
}

}  // namespace

// Tries the sources in order of rank: the historical order, the day plan, the stored lineup. The
// starting pitchers must already be chosen, because slot 1 of position_players is read here and
// the day plan looks at the opponent's. Gaps are left for complete_computer_lineup or
// check_lineup_spots to deal with.
void GAME::build_game_lineup(int side)
{
    TEAM* team = teams[side];
    if (!team)
        return;
    // The loop begins at slot 2 so that the starting pitcher already held in slot 1 survives.
    for (int slot = 2; slot < TEAM_POSITION_SLOTS; slot++)
        team->position_players[slot] = 0;
    for (LINEUP_SPOT& spot : team->game_lineup)
        empty_spot(spot);
    used_day_lineup[side] = 0;
    if (take_historical_lineup(side))
        return;
    if (!take_day_lineup(side)) {
        const int kind = lineup_kind(side);
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            const LINEUP_SPOT& stored = team->lineups[kind][spot];
            const int position = stored.position;
            // Skipped entries leave their spot empty. Without the DH, a stored DH therefore
            // becomes a gap, as does the pitcher's own entry.
            if (position == POSITION_PITCHER || position == 0 || position > POSITION_DH
                || (position == POSITION_DH && !use_dh[side]))
                continue;
            team->game_lineup[spot] = stored;
        }
        // The last empty spot wins. If a dropped DH leaves spot 2 empty and the pitcher's entry
        // leaves spot 8 empty, the pitcher gets 8 and spot 2 is open for a hitter.
        if (!use_dh[side]) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
                if (team->game_lineup[spot].player_id == 0)
                    pitcher_spot[side] = static_cast<int16_t>(spot);
        }
    }
    const int32_t starter = team->position_players[POSITION_PITCHER];
    // The starting pitcher may also be listed as a fielder. He is taken out there so that he does
    // not appear twice in the order.
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (spot != pitcher_spot[side] && starter != 0 && team->game_lineup[spot].player_id == starter)
            team->game_lineup[spot].player_id = 0;
    // Reached with no gap found for the pitcher: the lowest spot whose entry has no position is
    // given up for him. If every entry has a position, pitcher_spot stays at -1.
    if (!use_dh[side] && pitcher_spot[side] == -1) {
        for (int spot = TEAM_LINEUP_SPOTS - 1; spot >= 0; spot--) {
            if (team->game_lineup[spot].position == 0) {
                empty_spot(team->game_lineup[spot]);
                pitcher_spot[side] = static_cast<int16_t>(spot);
                break;
            }
        }
    }
}

bool GAME::take_historical_lineup(int side)
{
    TEAM* team = teams[side];
    if (!team || !historical_lineup)
        return false;
    // Side 0 is matched with the order that batted first, side 1 with the second.
    const KELM_STRING* keys = side == 0 ? historical_lineup->first_order_players : historical_lineup->second_order_players;
    const uint8_t* positions =
        side == 0 ? historical_lineup->first_order_positions : historical_lineup->second_order_positions;
    PLAYER* found[TEAM_LINEUP_SPOTS] = {};
    bool any = false;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        found[spot] = side_player_by_historical_id(team, keys[spot]);
        any = any || found[spot];
    }
    // One recognized player is enough to use the historical order; spots whose player is not on
    // the team stay empty. With none recognized nothing has been changed yet, and
    // build_game_lineup can go on to the other sources.
    if (!any)
        return false;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        const uint8_t position = valid_position(positions[spot]);
        if (found[spot])
            team->game_lineup[spot] = LINEUP_SPOT{found[spot]->id, position};
        // The record overrides the DH setting made before, even where the listed player was not
        // found, because the position is read apart from the player.
        if (position == POSITION_DH)
            use_dh[side] = 1;
        if (position == POSITION_PITCHER) {
            pitcher_spot[side] = static_cast<int16_t>(spot);
            use_dh[side] = 0;
        }
    }
    // The day's real order becomes the club's own for this kind of game.
    const int kind = lineup_kind(side);
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        const LINEUP_SPOT& entry = team->game_lineup[spot];
        // The pitcher changes from game to game, so his place is stored as an empty spot and not
        // under his id.
        if (entry.position != POSITION_PITCHER)
            team->lineups[kind][spot] = entry;
        else
            empty_spot(team->lineups[kind][spot]);
    }
    team->build_active_list(true);
    team->auto_set_lineups(kind, true);
    return true;
}

bool GAME::take_day_lineup(int side)
{
    TEAM* team = teams[side];
    if (!team || !team->use_seven_day_lineups)
        return false;
    const int day = day_index(today());
    // The plan is meant for one throwing hand. It is used only if the opposing starter's hand
    // agrees with seven_day_vs_rhp for that day; with no opposing starter known it is declined.
    if (team->allow_alternative_lineup) {
        const TEAM* opponent = teams[1 - side];
        const PLAYER* other = opponent ? side_player(opponent, opponent->position_players[POSITION_PITCHER]) : nullptr;
        if (!other || (other->throws == 1) != (team->seven_day_vs_rhp[day] != 0))
            return false;
    }
    // The plan is checked in full before anything is copied. A refusal must leave game_lineup
    // empty, since build_game_lineup then writes only some of the stored spots over it.
    const LINEUP_SPOT* plan = team->seven_day_lineups[day];
    int gaps = 0;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (!use_dh[side] && plan[spot].position == POSITION_DH)
            return false;
        if (plan[spot].player_id == 0)
            gaps++;
    }
    if (gaps > MAX_DAY_LINEUP_GAPS)
        return false;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        team->game_lineup[spot] = LINEUP_SPOT{plan[spot].player_id, valid_position(plan[spot].position)};
        // The last gap becomes the pitcher's: with gaps in spots 1, 4 and 6 he bats in 6, and 1
        // and 4 are filled with hitters. With the DH every gap is left for a hitter.
        if (!use_dh[side] && plan[spot].player_id == 0)
            pitcher_spot[side] = static_cast<int16_t>(spot);
    }
    used_day_lineup[side] = 1;
    return true;
}

// Searches upward from position 2, so the pitcher is never reported missing, and returns 0 when
// all are covered. An entry counts by its position even if it has no player, so a spot must be
// emptied entirely before its position is seen as missing.
int GAME::first_missing_position(int side) const
{
    const TEAM* team = teams[side];
    if (!team)
        return 0;
    const int last = use_dh[side] ? POSITION_DH : 9;
    for (int position = 2; position <= last; position++) {
        bool held = false;
        for (const LINEUP_SPOT& spot : team->game_lineup)
            held = held || spot.position == position;
        if (!held)
            return position;
    }
    return 0;
}

namespace {

// The team's season games by day and month, built once per side and game.
void mark_game_days(GAME* game, int side, const TEAM* team)
{
    // Both the computer and the human path may ask for the table; after the first build for a side
    // the call returns at once.
    if (game->game_days_marked[side])
        return;
    game->game_days_marked[side] = 1;
    std::memset(game->game_days[side], 0, sizeof game->game_days[side]);
    game->team_games[side] = 0;
    for (int i = 0; i < team->game_results.count; i++) {
        const GAME_RESULT* result = static_cast<const GAME_RESULT*>(team->game_results.data[i]);
        // A damaged entry is left out rather than written past the table.
        if (!result || result->day > 31 || result->month > 12)
            continue;
        // Two games on one date set a single mark but raise team_games twice, so the count can be
        // larger than the number of marked days.
        game->game_days[side][result->day][result->month] = 1;
        game->team_games[side]++;
    }
}

// Tries the two utility backups of the entry's position; true when one of
// them takes the spot.
bool try_backups(GAME* game, int side, int spot, bool computer)
{
    TEAM* team = game->teams[side];
    LINEUP_SPOT& entry = team->game_lineup[spot];
    const PLAYER* regular = side_player(team, entry.player_id);
    // The position is used as an index into the depth charts, so it is tested against their size
    // first.
    if (!regular || entry.position >= TEAM_DEPTH_CHART_POSITIONS)
        return false;
    const DEPTH_CHART_ENTRY& chart = team->depth_charts[game->lineup_kind(side)][entry.position];
    for (int i = 0; i < BACKUPS_TRIED; i++) {
        const DEPTH_CHART_BACKUP& choice = chart.backups[i];
        PLAYER* backup = side_player(team, choice.player_id);
        // The backup may not already bat in the order, nor be today's starting pitcher, who would
        // otherwise hold two spots.
        if (!backup || team->is_in_game_lineup(backup->id) || backup->id == team->position_players[POSITION_PITCHER]
            || !player_is_available(backup, true))
            continue;
        // A tired regular gives way to the first available backup with any usage at all, even 1,
        // which backup_starts_today would normally refuse. Otherwise the backup must have his turn
        // today.
        if ((regular->game_block.game_tired && choice.starts != 0)
            || game->backup_starts_today(side, entry.position, choice.starts, backup)) {
            // Only the id changes, so the backup inherits the position. This has to come before
            // the reordering, after which the reference names whoever was swapped into the spot.
            entry.player_id = backup->id;
            reorder_new_player(team, spot, game->pitcher_spot[side], computer);
            return true;
        }
    }
    return false;
}

}  // namespace

// Works in three stages: drop entries that cannot play, fill the uncovered positions, then replace
// worn-out regulars and let backups take their turns. Each stage relies on the one before, and
// pitcher_spot is skipped throughout unless the DH is put there.
void GAME::complete_computer_lineup(int side)
{
    TEAM* team = teams[side];
    if (!team)
        return;
    const int16_t type = game_type_of(scheduled_game);
    if (type != GAME_TYPE_PLAYOFF)
        mark_game_days(this, side, team);

    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        LINEUP_SPOT& entry = team->game_lineup[spot];
        if (spot == pitcher_spot[side])
            continue;
        if (!usable(team, entry.player_id, type) || entry.position == 0
            || (entry.position == POSITION_DH && !use_dh[side]))
            empty_spot(entry);
    }

    // Each pass places one player or stops: a lineup that has nowhere left
    // to put the missing position is played as it is.
    for (int pass = 0; pass < TEAM_LINEUP_SPOTS + 1; pass++) {
        const int missing = first_missing_position(side);
        if (missing == 0)
            break;
        bool placed = false;
        if (missing != POSITION_DH) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS && !placed; spot++) {
                LINEUP_SPOT& entry = team->game_lineup[spot];
                const PLAYER* player = side_player(team, entry.player_id);
                if (spot != pitcher_spot[side] && player && entry.position == 0
                    && player->calc_position_rating(false, true, missing) > 10) {
                    entry.position = static_cast<uint8_t>(missing);
                    placed = true;
                }
            }
        }
        if (placed)
            continue;
        const int32_t found = find_player_for_position(side, missing);
        if (found <= 0)
            break;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS && !placed; spot++) {
            LINEUP_SPOT& entry = team->game_lineup[spot];
            // The pitcher's empty spot is open only to a DH. Taking it means the pitcher no longer
            // bats, so the DH is switched on and pitcher_spot goes to -1.
            if (entry.player_id != 0 || (spot == pitcher_spot[side] && missing != POSITION_DH))
                continue;
            if (spot == pitcher_spot[side]) {
                use_dh[side] = 1;
                pitcher_spot[side] = -1;
            }
            entry = LINEUP_SPOT{found, static_cast<uint8_t>(missing)};
            placed = true;
        }
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS && !placed; spot++) {
            LINEUP_SPOT& entry = team->game_lineup[spot];
            if (spot != pitcher_spot[side] && (entry.player_id == 0 || entry.position == 0)) {
                entry = LINEUP_SPOT{found, static_cast<uint8_t>(missing)};
                placed = true;
            }
        }
        // This happens when two entries share a position and no spot is empty: the uncovered
        // position has nowhere to go, and another pass would find the same state.
        if (!placed)
            break;
    }

    // A historical order only has its gaps filled; nobody in it is rested for a backup.
    if (historical_lineup)
        return;
    // The ids are copied before any change, so that a replacement made in this loop is not judged
    // in his turn as a regular.
    int32_t regulars[TEAM_LINEUP_SPOTS];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        regulars[spot] = team->game_lineup[spot].player_id;
    const bool backups_allowed = !used_day_lineup[side] || team->allow_depth_chart_subs;
    for (int32_t regular_id : regulars) {
        // Entries move as new players bat sixth: each regular is judged once
        // wherever he stands now.
        const int spot = spot_of(team, regular_id);
        if (spot < 0 || spot == pitcher_spot[side] || team->game_lineup[spot].position == 0)
            continue;
        LINEUP_SPOT& entry = team->game_lineup[spot];
        const PLAYER* regular = side_player(team, regular_id);
        // The test of usable comes first because it is false for a missing player, which keeps the
        // readiness check from reading a null pointer. Outside the playoffs a readiness below 10
        // also costs him the start; with no replacement found he plays anyway.
        if (!usable(team, regular_id, type)
            || (type != GAME_TYPE_PLAYOFF && regular->game_block.game_readiness < 10)) {
            const int32_t replacement = find_player_for_position(side, entry.position);
            if (replacement > 0) {
                entry.player_id = replacement;
                reorder_new_player(team, spot, pitcher_spot[side], true);
            }
            continue;
        }
        // In a playoff game a computer team gets here only for a regular with readiness 0, and
        // since backup_starts_today refuses such teams in the playoffs, a backup enters only if
        // that regular is also tired. A team's first exhibition game is held back in a similar
        // way.
        if (backups_allowed
            && ((type != GAME_TYPE_PLAYOFF && (team->exhibition_games_played > 0 || type != GAME_TYPE_EXHIBITION))
                || team->human_team || regular->game_block.game_readiness == 0))
            try_backups(this, side, spot, true);
    }
}

// Unlike the computer's version this fills nothing and replaces nobody for low readiness: it
// removes entries that cannot play and lets depth-chart backups take their turns. Gaps that remain
// reach check_lineup_spots, which seats the pitcher or reports them.
void GAME::check_human_lineup(int side)
{
    TEAM* team = teams[side];
    if (!team)
        return;
    const int16_t type = game_type_of(scheduled_game);
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        LINEUP_SPOT& entry = team->game_lineup[spot];
        if (spot == pitcher_spot[side])
            continue;
        if ((entry.player_id != 0 && !usable(team, entry.player_id, type))
            || (entry.position == POSITION_DH && !use_dh[side]))
            empty_spot(entry);
    }
    if ((used_day_lineup[side] && !team->allow_depth_chart_subs) || historical_lineup)
        return;
    // Exhibition turns are decided by exhibition_games_played, so they do not need the table of
    // game days.
    if (type != GAME_TYPE_PLAYOFF && type != GAME_TYPE_EXHIBITION)
        mark_game_days(this, side, team);
    int32_t regulars[TEAM_LINEUP_SPOTS];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        regulars[spot] = team->game_lineup[spot].player_id;
    for (int32_t regular_id : regulars) {
        const int spot = spot_of(team, regular_id);
        if (spot < 0 || spot == pitcher_spot[side] || team->game_lineup[spot].position == 0)
            continue;
        const PLAYER* regular = side_player(team, regular_id);
        if (regular
            && (type != GAME_TYPE_PLAYOFF || team->human_team || regular->game_block.game_readiness == 0))
            try_backups(this, side, spot, false);
    }
}

// Usage n means he starts every nth game. Depending on the game, that is decided by a roll, by the
// count of exhibitions or by the game days since his last start.
bool GAME::backup_starts_today(int side, int position, int usage, PLAYER* backup)
{
    const TEAM* team = teams[side];
    if (!team || !backup)
        return false;
    const int16_t type = game_type_of(scheduled_game);
    if (!team->human_team && type == GAME_TYPE_PLAYOFF)
        return false;
    // Before the team has a game in its standing, the regulars start.
    if (type == GAME_TYPE_REGULAR_SEASON && team->standing.g == 0)
        return false;
    int n = usage;
    // A computer team in spring training ignores the chart's usage, so even a backup with usage 0
    // gets every third game. For the others a usage below 2 never gives a turn.
    if (!team->human_team && type == GAME_TYPE_SPRING_TRAINING)
        n = 3;
    else if (n < 2)
        return false;
    // Each call draws its own roll, so two backups at a position get separate chances. Usage 3
    // gives 33 in 100: a roll of 33 starts him, 34 does not.
    if (stats_detail == 0)
        return random_1_to_n(100) <= round_to_int(100.0 / n);
    // With usage 5 he starts when 4, 9 or 14 exhibitions have been played, that is, in every fifth
    // one.
    if (type == GAME_TYPE_EXHIBITION)
        return team->exhibition_games_played % n == n - 1;
    CALENDAR_DATE last_start;
    const bool started = newest_start_at_position(backup, position, &last_start);
    return backup_rested_enough(side, started ? &last_start : nullptr, n);
}

bool GAME::backup_rested_enough(int side, const CALENDAR_DATE* last_start, int usage) const
{
    // With no start known, the team's games stand in for the wait. Usage 5 needs four games
    // played; a team without any game never qualifies.
    if (!last_start)
        return team_games[side] > 0 && team_games[side] >= usage - 1;
    const CALENDAR_DATE now = today();
    CALENDAR_DATE day = *last_start;
    // The time is cleared and the count begins on the day after the start, so the start itself is
    // not counted. A start yesterday leaves no day to count, and an unset date gives false.
    day.hour = day.minute = day.second = 0;
    day.add_days(1);
    if (!day.is_set() || !now.is_set() || !day.is_earlier_than(now))
        return false;
    int32_t game_days_since = 0;
    for (int i = 0; i < MAX_DAYS_COUNTED && day.is_earlier_than(now) && !day.equals(now); i++) {
        // Off days do not raise the count. With usage 5, today June 10 and games on June 5, 7, 8
        // and 9, a start on June 4 gives four game days and he plays; a start on June 7 gives two
        // and he sits.
        if (game_days[side][day.day][day.month] && ++game_days_since >= usage - 1)
            return true;
        day.add_days(1);
    }
    return false;
}

// Turns the lineup into players on the field, once the starting pitcher is settled: seats the
// pitcher, gives unplaced hitters a position, fills position_players and opens each starter's game
// lines.
void GAME::check_lineup_spots()
{
    for (int side = 0; side < 2; side++) {
        TEAM* team = teams[side];
        if (!team)
            continue;
        PLAYER* pitcher_of_side = side_player(team, team->position_players[POSITION_PITCHER]);
        // Goes from the bottom up, so without the DH the lowest gap takes the pitcher. With spots
        // 3 and 8 empty he bats in 8, and spot 3 is reported.
        for (int spot = TEAM_LINEUP_SPOTS - 1; spot >= 0; spot--) {
            LINEUP_SPOT& entry = team->game_lineup[spot];
            // The pitcher bats once: a second gap stays a gap.
            if (entry.player_id == 0 && !use_dh[side] && pitcher_of_side
                && spot_of(team, pitcher_of_side->id) < 0) {
                pitcher_spot[side] = static_cast<int16_t>(spot);
                entry = LINEUP_SPOT{pitcher_of_side->id, POSITION_PITCHER};
            }
            PLAYER* player = side_player(team, entry.player_id);
            if (!player) {
                report_game_error(this, "EMPTY LINEUP SPOT!");
                continue;
            }
            // If all positions are covered this stays 0. In the pitcher's spot the next test then
            // puts the pitcher in.
            if (entry.position == 0)
                entry.position = static_cast<uint8_t>(first_missing_position(side));
            // An entry listed as pitcher may name someone other than today's starter, and the
            // actual starter replaces him. The player pointer must follow, because the records
            // below are opened through it.
            if (pitcher_of_side
                && ((entry.position == POSITION_PITCHER && player != pitcher_of_side)
                    || (spot == pitcher_spot[side] && entry.position == 0))) {
                entry = LINEUP_SPOT{pitcher_of_side->id, POSITION_PITCHER};
                player = pitcher_of_side;
            }
            const int position = entry.position;
            PLAYER_GAME_BLOCK& block = player->game_block;
            if (position > 0 && position < TEAM_POSITION_SLOTS)
                team->position_players[position] = player->id;
            if (position > 0 && position != POSITION_PITCHER) {
                player->set_game_position(position);
                int last = 0;
                // The list of positions ends at the first 0. The position is added only if it
                // differs from the last one, and is dropped when the list is full.
                while (last < PLAYER_GAME_POSITIONS && block.game_positions_played[last] != 0)
                    last++;
                if (last < PLAYER_GAME_POSITIONS && (last == 0 || block.game_positions_played[last - 1] != position))
                    block.game_positions_played[last] = static_cast<uint8_t>(position);
            }
            if (spot_player_count[side][spot] < GAME_SPOT_PLAYERS)
                spot_players[side][spot][spot_player_count[side][spot]++] = player;
            block.game_started = 1;
            block.game_has_played = 1;
            // The pitcher is left out here and gets only his batting lines below; a DH does pass
            // this test.
            if (position > 0 && position != POSITION_PITCHER)
                player->open_game_fielding_line(scheduled_game, true);
            // A starter is in the lineup the broadcast opens with: nobody
            // announces him as a change.
            block.fielder_introduced = 1;
            block.fielder_logged = 1;
            player->open_game_batting_lines(scheduled_game, true);
        }
        // Done after the lineup is in use. The emptied plan has nine gaps, more than
        // take_day_lineup accepts, so until it is filled again that weekday falls back to the
        // stored lineup.
        if (used_day_lineup[side] && team->clear_lineup_after_use) {
            const int day = day_index(today());
            for (LINEUP_SPOT& spot : team->seven_day_lineups[day])
                empty_spot(spot);
            team->seven_day_starters[day] = 0;
        }
    }
}
