// Every change of personnel during a game goes through these operations, so
// the game screen can rely on their effects: the old player is out for
// good, positions stay unique, the pitcher's batting spot is kept, runners
// and the batter are replaced, the newcomer's game lines are open, and a
// human side's plate appearance is decided again.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/game_sides.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

// An inclusive upper bound: positions 1 to 10 may each be held by one spot, while 0 marks a man in
// the lineup without a position.
constexpr int LAST_FIELD_POSITION = 10;
// Index of the depth chart's backup who comes in for his glove.
constexpr int DEFENSE_SUB_BACKUP = 2;
constexpr int MAX_DEFENCE_PLACEMENTS = 4;
// A better fielding pair must be worth more than this to swap two fielders.
constexpr double SWAP_MARGIN = 10.0;

// How much each position's defence matters when two fielders swap.
constexpr double POSITION_WEIGHTS[LAST_FIELD_POSITION] = {
    0.0,   // none
    0.0,   // pitcher
    1.4,   // catcher
    0.3,   // first base
    1.0,   // second base
    0.9,   // third base
    1.3,   // shortstop
    0.65,  // left field
    1.3,   // centre field
    0.8,   // right field
};

// Sides index two-element arrays, and 1 - side is the other club, so any other number must be
// turned away before use.
bool valid_side(int side)
{
    return side == 0 || side == 1;
}

// The rating used for choosing. A null player or a position outside the nine fielding ones gives
// 0, which the callers read as unable to play there.
int rating_at(const PLAYER* player, int position)
{
    if (!player || position < 1 || position > POSITION_RIGHT_FIELD)
        return 0;
    return player->game_block.game_position_ratings[position];
}

// A second rating from the same game block, used only to choose between two men whose rating_at is
// 0.
int raw_rating_at(const PLAYER* player, int position)
{
    if (!player || position < 1 || position > POSITION_RIGHT_FIELD)
        return 0;
    return player->game_block.game_defence_ratings[position];
}

// A candidate for a position: the designated hitter needs no glove.
bool can_play(const PLAYER* player, int position)
{
    return position == POSITION_DH || rating_at(player, position) > 0;
}

// Counts how often the defence ordering gave him a position, up to the limit.
// swap_misplaced_fielders only asks whether it is above zero.
void add_placement(PLAYER* player)
{
    if (player && player->game_block.defence_placements < MAX_DEFENCE_PLACEMENTS)
        player->game_block.defence_placements++;
}

// Drops the newest entry of the positions he played.
void drop_last_position_played(PLAYER* player)
{
    uint8_t* played = player->game_block.game_positions_played;
    // Zero marks an empty entry, so the last one that isn't zero is the newest.
    for (int i = PLAYER_GAME_POSITIONS - 1; i >= 0; i--) {
        if (played[i] != 0) {
            played[i] = 0;
            return;
        }
    }
}

// Takes the pitcher's position out and closes the gap: pitcher, 7, 3 becomes 7, 3, 0. The list can
// be packed in place because kept never runs ahead of i.
void forget_pitching_position(PLAYER* player)
{
    uint8_t* played = player->game_block.game_positions_played;
    int kept = 0;
    for (int i = 0; i < PLAYER_GAME_POSITIONS; i++) {
        if (played[i] != 0 && played[i] != POSITION_PITCHER)
            played[kept++] = played[i];
    }
    for (int i = kept; i < PLAYER_GAME_POSITIONS; i++)
        played[i] = 0;
}

}  // namespace

// Puts a player into a batting spot and a position, whether he is new or already stands there. The
// lineup changes first; the game's own state (runners, batter, stat lines) follows in
// enter_lineup_player, which needs the former man as well.
void GAME::insert_player_lineup(int side, int spot, PLAYER* player, int position)
{
    if (!player || !valid_side(side) || !teams[side])
        return;
    // Callers pass the pitcher's spot, which is -1 while nobody has it.
    if (spot < 0 || spot >= TEAM_LINEUP_SPOTS) {
        report_game_error(this, "Invalid spot in insert_player_lineup!");
        return;
    }
    TEAM* team = teams[side];
    // Read before the spot is overwritten, as the later steps need to know whom he replaces.
    PLAYER* old = lineup_player(side, spot);
    // Without the designated hitter, anyone but a pitcher in the pitcher's spot, such as a pinch
    // hitter, leaves the side without one. The flag stands until a reliever comes in.
    if (!use_dh[side] && position != POSITION_PITCHER && spot == pitcher_spot[side])
        needs_new_pitcher[side] = 1;

    if (old) {
        old->game_block.batting_inning = 0;
        // A man put in again at his own spot only changes position and must not count as out of
        // the game.
        if (old != player)
            old->game_block.left_game = 1;
    }
    // Keeps positions unique: whoever held this one drops to 0 and waits for order_defense or a
    // later change. Position 0 takes nothing from anybody.
    if (position >= 1 && position <= LAST_FIELD_POSITION) {
        for (LINEUP_SPOT& entry : team->game_lineup)
            if (entry.position == position)
                entry.position = 0;
        team->position_players[position] = player->id;
    }
    // Written after the loop above, which would otherwise wipe the newcomer's own position as
    // well.
    team->game_lineup[spot] = LINEUP_SPOT{player->id, static_cast<uint8_t>(position)};

    // Before the start there are no runners, stat lines or substitutions to bring up to date, so
    // only the lineup changes.
    if (!awaiting_start)
        enter_lineup_player(side, spot, player, old, position);

    if (position == POSITION_PITCHER && !use_dh[side])
        pitcher_spot[side] = static_cast<int16_t>(spot);
    decide_human_plate_appearance_again(side);
}

// Brings the running game in line with a lineup change: the spot's list of men, the newcomer's
// stat lines, the runner or batter he stands in for, and the record of the substitution. The spot
// itself has already been rewritten, so the man replaced is known only through old.
void GAME::enter_lineup_player(int side, int spot, PLAYER* player, PLAYER* old, int position)
{
    PLAYER_GAME_BLOCK& block = player->game_block;
    // Pitchers are left out because bring_in_reliever sets their position itself; a man with
    // position 0 has none to set yet.
    if (position > POSITION_PITCHER)
        player->set_game_position(position);
    // When the list of the spot is full he still plays but is not listed.
    if (spot_player_count[side][spot] < GAME_SPOT_PLAYERS)
        spot_players[side][spot][spot_player_count[side][spot]++] = player;
    block.game_has_played = 1;
    block.game_started = 0;
    // A pinch hitter or runner gets no fielding line until he takes a position. A reliever's is
    // opened by bring_in_reliever.
    if (position >= POSITION_CATCHER && position <= LAST_FIELD_POSITION)
        player->open_game_fielding_line(scheduled_game, false);
    player->open_game_batting_lines(scheduled_game, false);

    // Only the side at bat has runners and a batter to replace.
    if (side == batting_side) {
        PLAYER* replaced_batter = old;
        bool on_base = false;
        // The loop variable refers to the base itself, so the assignment below changes who stands
        // on it.
        for (PLAYER*& on : runner) {
            if (old && on == old) {
                on = player;
                on_base = true;
                // The run he may score still belongs to the pitcher who put the former runner on
                // base, not to the present one.
                block.responsible_pitcher = old->game_block.responsible_pitcher;
                block.error_free_bases = old->game_block.error_free_bases;
                // A run is unearned for whoever runs for a man who reached
                // on an error.
                block.reached_on_error = old->game_block.reached_on_error;
            }
        }
        // With nobody found in the spot, the injury marker tells which runner he stands in for. If
        // no runner is hurt, the present pitcher answers for him.
        if (!old) {
            PLAYER* last_hurt = nullptr;
            for (PLAYER*& on : runner) {
                if (on && on->game_block.injury_marker) {
                    last_hurt = on;
                    on = player;
                }
            }
            block.responsible_pitcher = last_hurt ? last_hurt->game_block.responsible_pitcher : pitcher;
            if (last_hurt) {
                block.error_free_bases = last_hurt->game_block.error_free_bases;
                block.reached_on_error = last_hurt->game_block.reached_on_error;
                replaced_batter = last_hurt;
            }
        }
        // The on_base check keeps a man who has just taken over a base from becoming the batter
        // too. A new batter is the present pitcher's, and his batting side is worked out afresh.
        if (replaced_batter && batter == replaced_batter && !on_base) {
            batter = player;
            block.responsible_pitcher = pitcher;
            batter_bats_left = batter_hits_left() ? 1 : 0;
        }
    }

    // Position 0 is a man without a place in the field yet, such as a pinch hitter. Pitchers are
    // left out, so their changes do not use up a substitution number.
    if (position == 0 || position > POSITION_PITCHER) {
        block.substitution_number = ++lineup_entries[side];
        block.substitution_inning = scheduled_game ? scheduled_game->innings : 0;
        block.substitution_position = static_cast<uint8_t>(position);
        // The newcomer has just been listed last, so the man before him is at count - 2: with
        // three men in the spot that is index 1. With fewer than two he is recorded as replacing
        // himself.
        const int count = spot_player_count[side][spot];
        const PLAYER* previous = count >= 2 ? spot_players[side][spot][count - 2] : player;
        block.substitution_replaced_id = previous ? previous->id : player->id;
    }
}

// Sets new_at_bat only for a side with a human hand in it and outside auto play; other sides go on
// with the plate appearance as it is.
void GAME::decide_human_plate_appearance_again(int side)
{
    if (!auto_play && (human_substitutions[side] || human_managed[side]))
        new_at_bat = 1;
}

// Gives a man already in the lineup another position. Unlike insert_player_lineup it takes nobody
// out of the spot; it only moves him, and may bring him to the mound or end the designated
// hitter's role.
void GAME::change_lineup_defense(int side, int spot, int position, bool clean_up)
{
    if (!valid_side(side) || !teams[side])
        return;
    if (spot < 0 || spot >= TEAM_LINEUP_SPOTS) {
        report_game_error(this, "Invalid spot in change_lineup_defense!");
        return;
    }
    TEAM* team = teams[side];
    PLAYER* player = lineup_player(side, spot);
    if (!player) {
        report_game_error(this, "No Player in change_lineup_defense!");
        return;
    }
    LINEUP_SPOT& entry = team->game_lineup[spot];
    // Without the designated hitter a fielder goes to the mound and keeps his batting spot. The
    // reliever call gets batting false because he already bats and must not be inserted a second
    // time.
    if (position == POSITION_PITCHER && !use_dh[side]) {
        bring_in_reliever(side, player, false);
        // Clears the former pitcher's entry before the new one is written, so that one spot alone
        // holds the position and pitcher_spot agrees with it.
        for (LINEUP_SPOT& other : team->game_lineup)
            if (other.position == POSITION_PITCHER)
                other.position = 0;
        entry.position = POSITION_PITCHER;
        pitcher_spot[side] = static_cast<int16_t>(spot);
        return;
    }
    PLAYER_GAME_BLOCK& block = player->game_block;
    // A man named pitcher who has faced no batter is treated as if he had not pitched: he leaves
    // the side's list of pitchers and loses the position played. Once bf is above zero he stays on
    // the list.
    if (block.game_position == POSITION_PITCHER
        && (!block.game_pitching_line || block.game_pitching_line->bf == 0)) {
        remove_side_pitcher(side, player);
        forget_pitching_position(player);
    }
    // Must follow the check above, which reads his former position.
    if (position > 0)
        player->set_game_position(position);
    if (position != 0 && position != POSITION_DH && position <= LAST_FIELD_POSITION)
        player->open_game_fielding_line(scheduled_game, false);

    // Handed over completely: the helper writes the positions of both men, so nothing below may
    // run for this case.
    if (entry.position == POSITION_DH && position >= 1 && position <= LAST_FIELD_POSITION) {
        move_dh_into_field(side, spot, position);
        return;
    }
    const int old_position = entry.position;
    entry.position = static_cast<uint8_t>(position);
    if (position >= 0 && position <= LAST_FIELD_POSITION)
        team->position_players[position] = player->id;
    // With clean_up the position he leaves is vacated and any other man listed at the new one
    // drops to 0. The calls in the defence ordering pass false, since they fill or trade the
    // positions themselves.
    if (clean_up && !auto_play) {
        // The id check keeps a man who has meanwhile taken over the old position from being
        // removed with him.
        if (old_position >= POSITION_CATCHER && old_position <= LAST_FIELD_POSITION && old_position != position
            && team->position_players[old_position] == player->id)
            team->position_players[old_position] = 0;
        for (int other = 0; other < TEAM_LINEUP_SPOTS; other++)
            if (other != spot && team->game_lineup[other].position == position)
                team->game_lineup[other].position = 0;
    }
    if (position == POSITION_PITCHER && !use_dh[side])
        bring_in_reliever(side, player, false);
}

// The designated hitter takes a fielding position: the pitcher bats in the
// spot of the fielder whose position he took, and the side plays without
// the designated hitter from here on.
void GAME::move_dh_into_field(int side, int spot, int position)
{
    TEAM* team = teams[side];
    PLAYER* player = lineup_player(side, spot);
    // While the designated hitter bats the pitcher has no batting spot, so he is found through the
    // position table.
    PLAYER* side_pitcher_player = current_database ? current_database->get_player(team->position_players[1]) : nullptr;
    // If the designated hitter in spot 4 takes position 7 from the man in spot 8, the pitcher now
    // bats in spot 8 and spot 4 holds position 7.
    for (int other = 0; other < TEAM_LINEUP_SPOTS; other++) {
        if (other == spot || team->game_lineup[other].position != position)
            continue;
        team->game_lineup[other].position = POSITION_PITCHER;
        pitcher_spot[side] = static_cast<int16_t>(other);
        if (side_pitcher_player) {
            team->game_lineup[other].player_id = side_pitcher_player->id;
            side_pitcher_player->open_game_batting_lines(scheduled_game, false);
            if (spot_player_count[side][other] < GAME_SPOT_PLAYERS)
                spot_players[side][other][spot_player_count[side][other]++] = side_pitcher_player;
        }
        break;
    }
    // Set for the rest of the game by this change; from here on pitcher_spot counts, and later
    // relievers need a batting spot.
    use_dh[side] = 0;
    team->position_players[POSITION_DH] = 0;
    team->game_lineup[spot].position = static_cast<uint8_t>(position);
    team->position_players[position] = player ? player->id : 0;
}

// Removes him and closes the gap in order: A, B, C without B becomes A, C and a null, with a count
// of 2. A man who is not listed changes nothing.
void GAME::remove_side_pitcher(int side, const PLAYER* player)
{
    int kept = 0;
    for (int i = 0; i < pitchers_used[side]; i++)
        if (side_pitchers[side][i] != player)
            side_pitchers[side][kept++] = side_pitchers[side][i];
    for (int i = kept; i < pitchers_used[side]; i++)
        side_pitchers[side][i] = nullptr;
    pitchers_used[side] = static_cast<int16_t>(kept);
}

// A pitcher beyond the limit still comes in to pitch; only this list leaves him out.
void GAME::add_side_pitcher(int side, PLAYER* player)
{
    // The starter heads the list from the start of the game, so a pitcher
    // taken off it for facing nobody is never put back.
    if (pitchers_used[side] < GAME_SIDE_PITCHERS)
        side_pitchers[side][pitchers_used[side]++] = player;
}

// Makes a player the side's pitcher in every place that names one, then opens his lines, judges
// the save situation and finds him a batting spot if he needs one. It may run for the side at bat
// too, in which case the pitcher now on the mound and the present batter stay as they are.
void GAME::bring_in_reliever(int side, PLAYER* new_pitcher, bool batting)
{
    if (!new_pitcher || !valid_side(side) || !teams[side])
        return;
    TEAM* team = teams[side];
    // He leaves his bullpen slot, where 0 means empty.
    for (int32_t& slot : bullpen_slots[side])
        if (slot == new_pitcher->id)
            slot = 0;
    PLAYER_GAME_BLOCK& block = new_pitcher->game_block;
    if (reliever_role_for_situation(side) == STAFF_ROLE_CLOSER)
        block.entered_as_closer = 1;

    // Taken before side_pitcher is overwritten below, because his injury decides whether the new
    // man counts as warmed up.
    const PLAYER* before = side_pitcher[side];
    new_pitcher->set_game_position(POSITION_PITCHER);
    add_side_pitcher(side, new_pitcher);
    // Counted as warmed up when no human makes the side's substitutions, or when the man before
    // him was hurt. Otherwise the flag stays as the bullpen left it.
    if (!human_substitutions[side] || (before && before->game_block.injury_marker))
        block.game_warmed_up = 1;

    team->position_players[POSITION_PITCHER] = new_pitcher->id;
    side_pitcher[side] = new_pitcher;
    block.game_has_played = 1;
    block.game_started = 0;
    block.warming_up = 0;
    // A side changing its pitcher while it bats must not replace the opponent's man on the mound.
    const bool fielding = side != batting_side;
    if (fielding) {
        pitcher = new_pitcher;
        // The man at bat is charged to the new pitcher; runners already on base keep the pitcher
        // who let them on.
        if (batter)
            batter->game_block.responsible_pitcher = new_pitcher;
    }
    new_pitcher->open_game_fielding_line(scheduled_game, false);
    block.fielder_introduced = 1;
    block.fielder_logged = 1;
    // Opened before the save chance below is recorded for him.
    new_pitcher->open_game_pitching_lines(scheduled_game, false);
    set_reliever_stamina(new_pitcher);

    const int runners = count_runners_on_base();
    if (fielding) {
        block.inherited_runners = static_cast<int16_t>(runners);
        // The inning would be over but for errors: the runners he finds on
        // base count as having reached on errors.
        if (runners > 0 && outs + error_outs >= 3) {
            for (PLAYER* on : runner)
                if (on)
                    on->game_block.reached_on_error = 1;
            // Counted into the runners' marks now, so the count starts again for the new pitcher.
            // Two outs and one error out reach the three that lead here.
            error_outs = 0;
        }
    }
    const bool spring = scheduled_game && scheduled_game->game_type == GAME_TYPE_SPRING_TRAINING;
    // A save chance counts only after the fourth inning, except in spring training, where the
    // inning does not matter.
    if (is_save_situation(side, 3) && ((scheduled_game && scheduled_game->innings > 4) || spring)) {
        block.save_situation = 1;
        block.hold_situation = 1;
        BASIC_PITCHING_STATS increments;
        // Cleared first so that the event carries the one save opportunity and nothing else.
        clear_play_counters(increments);
        increments.svo = 1;
        new_pitcher->record_pitching_event(scheduled_game, increments, batter_bats_left != 0);
    }
    // Only a pitcher who has to bat needs a spot. A double switch that succeeds has already placed
    // him, so the plain insertion into the old pitcher's spot is for when it declines.
    if (!use_dh[side] && batting && !try_double_switch(side, new_pitcher))
        insert_player_lineup(side, pitcher_spot[side], new_pitcher, POSITION_PITCHER);

    const TEAM* other = teams[1 - side];
    // The other side's hitters start their count afresh against the new pitcher.
    if (other) {
        for (int32_t i = 0; i < other->game_roster_list.count; i++)
            if (PLAYER* player = static_cast<PLAYER*>(other->game_roster_list.get(i)))
                player->game_block.plate_appearances_done = 0;
    }
    needs_new_pitcher[side] = 0;
    mound_visited[side] = 0;
    // Only the batter facing him turns around; a change by the batting side
    // leaves its own batter as he stood.
    if (fielding && batter && batter->bats == BATS_SWITCH)
        batter_bats_left = new_pitcher->throws != THROWS_LEFT ? 1 : 0;
    // A change in mid-inning takes game time, 140 seconds plus a random part of up to 20. With no
    // outs and nobody on base it adds none.
    if (outs > 0 || runners > 0)
        game_seconds += 140 + random_1_to_n(20);
    decide_human_plate_appearance_again(side);
}

void GAME::set_reliever_stamina(PLAYER* player)
{
    FATIGUE_STATE fatigue;
    player->calc_fatigue_state(&fatigue, false);
    // Without a league the stamina factor is 1.0, which leaves the value unscaled.
    player->game_block.game_stamina =
        game_stamina(league ? league->mod_rp_stamina : 1.0, fatigue.pitches_left, temperature);
}

// Puts the new pitcher into the spot of a fielder who bats much later and a substitute for that
// fielder into the pitcher's spot, which is due soon. It returns false with the lineup unchanged
// when the situation or the bench does not allow it.
bool GAME::try_double_switch(int side, PLAYER* new_pitcher)
{
    if (!valid_side(side) || !teams[side] || !new_pitcher || human_substitutions[side] || !scheduled_game
        || scheduled_game->innings < 6)
        return false;
    // The game must be within three runs either way. The range is the same on both sides of zero,
    // so it does not matter that side 0 is asked about.
    const int margin = get_run_deficit(0);
    if (margin < -3 || margin > 3)
        return false;
    const int spot_now = order_index[side];
    const int own = pitcher_spot[side];
    if (own < 0 || own >= TEAM_LINEUP_SPOTS)
        return false;
    // Batters until the pitcher's spot comes up. Adding the number of spots keeps it from going
    // below zero: with nine spots, the pitcher in 1 and spot 8 due gives (1 - 8 + 9) % 9 = 2,
    // which still counts as soon.
    const int due_in = (own - spot_now + TEAM_LINEUP_SPOTS) % TEAM_LINEUP_SPOTS;
    if (due_in > 2)
        return false;
    TEAM* team = teams[side];
    // Looks at the spots four to eight batters away, so that the new pitcher does not bat for a
    // while.
    for (int ahead = 4; ahead <= 8; ahead++) {
        const int spot = (spot_now + ahead) % TEAM_LINEUP_SPOTS;
        // Spots count from zero, so this keeps the third to fifth batters in the game.
        if (spot >= 2 && spot <= 4)
            continue;
        const int position = team->game_lineup[spot].position;
        if (spot == own || position < POSITION_CATCHER || position > POSITION_RIGHT_FIELD)
            continue;
        // Chosen before anything is changed; when the bench has nobody for this position the next
        // spot is tried.
        PLAYER* substitute = choose_substitute(side, position);
        if (!substitute)
            continue;
        // The substitute takes the fielder's position, which drops the fielder to 0. A fielder in
        // the pitcher's spot also raises needs_new_pitcher, hence the reset before the pitcher
        // goes in and moves pitcher_spot to his own.
        insert_player_lineup(side, own, substitute, position);
        needs_new_pitcher[side] = 0;
        insert_player_lineup(side, spot, new_pitcher, POSITION_PITCHER);
        return true;
    }
    return false;
}

// Sets bad lineup entries to position 0 and tells whether the defence needs work. It places nobody
// itself; order_defense fills the gaps.
bool GAME::clear_invalid_positions(int side, bool only_missing_players)
{
    if (!valid_side(side) || !teams[side])
        return false;
    TEAM* team = teams[side];
    const DATABASE* database = current_database;
    bool repair = false;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        LINEUP_SPOT& entry = team->game_lineup[spot];
        const bool missing = !database || !database->get_player(entry.player_id);
        const bool unplaced = entry.position == 0 || entry.position > LAST_FIELD_POSITION;
        // With only_missing_players set, a man who merely lacks a position is no reason for
        // repair, but an id that finds no player still is.
        if (missing || (!only_missing_players && unplaced)) {
            entry.position = 0;
            repair = true;
        }
    }
    // A side without a pitcher in the position table needs repair even when all its spots are in
    // order.
    return repair || team->position_players[POSITION_PITCHER] == 0;
}

// First spot holding the position, or -1. Asked for position 0 it finds the first man without a
// place. It does not check the side or the team, so callers must have done so.
int GAME::lineup_spot_at(int side, int position) const
{
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++)
        if (teams[side]->game_lineup[spot].position == position)
            return spot;
    return -1;
}

// Fills the vacant positions in steps, each working on what the ones before left open: the
// late-inning glove, the best unplaced man, an exchange with a fielder, a fielder moved over with
// help from the bench, and finally whoever is left. Swapping comes last because it compares men
// who already have positions.
void GAME::order_defense(int side)
{
    if (!valid_side(side) || !teams[side] || !current_database)
        return;
    TEAM* team = teams[side];
    // The designated hitter's position is filled only while the side uses one.
    const int last = use_dh[side] ? POSITION_DH : POSITION_RIGHT_FIELD;
    // Cleared for each ordering, as place_by_exchange uses it to leave a man it has just placed
    // where he is.
    for (int32_t i = 0; i < team->game_roster_list.count; i++)
        if (PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i)))
            player->game_block.defence_moved = 0;

    place_defensive_substitutes(side, last);
    place_best_candidates(side, last);
    place_by_exchange(side, last);
    place_by_substitution(side, last);
    fill_remaining_positions(side, last);
    swap_misplaced_fielders(side);
}

// Late with the lead or a tie, the depth chart's defensive substitute takes
// a vacant position.
void GAME::place_defensive_substitutes(int side, int last)
{
    if (!scheduled_game || scheduled_game->innings < 9 || get_run_deficit(side) > 0)
        return;
    TEAM* team = teams[side];
    const int kind = lineup_kind(side);
    for (int position = POSITION_CATCHER; position <= last; position++) {
        if (lineup_spot_at(side, position) >= 0)
            continue;
        // The substitute needs a batting spot, and only a man without a position gives his up.
        // When there is none left, no further position can be filled this way.
        const int spot = lineup_spot_at(side, 0);
        if (spot < 0)
            return;
        // Who comes in depends on the depth chart of the present kind of lineup.
        PLAYER* sub = side_player(team, team->depth_charts[kind][position].backups[DEFENSE_SUB_BACKUP].player_id);
        if (!sub || sub->position == POSITION_PITCHER || !player_is_available(sub, true))
            continue;
        insert_player_lineup(side, spot, sub, position);
        add_placement(sub);
    }
}

// Gives each vacant position, in ascending order, to the unplaced man who rates highest there.
// Once placed his position is no longer 0, so he cannot be chosen again for a later one.
void GAME::place_best_candidates(int side, int last)
{
    TEAM* team = teams[side];
    for (int position = POSITION_CATCHER; position <= last; position++) {
        if (lineup_spot_at(side, position) >= 0)
            continue;
        int best_spot = -1;
        int best_value = 0;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            if (team->game_lineup[spot].position != 0)
                continue;
            const PLAYER* player = lineup_player(side, spot);
            if (!player) {
                report_game_error(this, "Error in order defense, part 1");
                continue;
            }
            if (!can_play(player, position))
                continue;
            // The designated hitter is chosen by his bat, the others by their rating at the
            // position.
            const int value = position == POSITION_DH ? player->values.offensive_value : rating_at(player, position);
            // The first candidate is taken whatever his value; after that only a higher one wins,
            // so the earlier spot keeps a tie.
            if (best_spot < 0 || value > best_value) {
                best_spot = spot;
                best_value = value;
            }
        }
        if (best_spot < 0)
            continue;
        change_lineup_defense(side, best_spot, position, false);
        add_placement(lineup_player(side, best_spot));
    }
}

// Places a man who cannot play the vacancy by trading with a fielder who can. With position 6 open
// and a loose man who can play only 4, the holder of 4 moves to 6 if he has a rating there, and
// the loose man takes 4.
void GAME::place_by_exchange(int side, int last)
{
    TEAM* team = teams[side];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (team->game_lineup[spot].position != 0)
            continue;
        PLAYER* player = lineup_player(side, spot);
        if (!player) {
            report_game_error(this, "Error in order defense, part 2");
            continue;
        }
        bool placed = false;
        for (int position = POSITION_CATCHER; position <= last && !placed; position++) {
            if (lineup_spot_at(side, position) >= 0)
                continue;
            if (can_play(player, position)) {
                change_lineup_defense(side, spot, position, false);
                // Keeps the exchanges for later men in this ordering from moving him again.
                player->game_block.defence_moved = 1;
                add_placement(player);
                placed = true;
                break;
            }
            for (int other = 0; other < TEAM_LINEUP_SPOTS; other++) {
                const int held = team->game_lineup[other].position;
                PLAYER* holder = lineup_player(side, other);
                // The pitcher's spot is left alone, and both men must have a rating above zero at
                // their new positions. If either fails, the next fielder is tried.
                if (other == spot || other == pitcher_spot[side] || held < 1 || held > POSITION_RIGHT_FIELD || !holder
                    || holder->game_block.defence_moved || rating_at(holder, position) <= 0
                    || rating_at(player, held) <= 0)
                    continue;
                change_lineup_defense(side, other, position, false);
                change_lineup_defense(side, spot, held, false);
                add_placement(player);
                add_placement(holder);
                // Ends the search over positions too, so one man gets one place.
                placed = true;
                break;
            }
        }
    }
}

// Closes a gap with two moves: a fielder with a rating there shifts over, and a man from the bench
// takes the position he leaves, batting in the spot of an unplaced man.
void GAME::place_by_substitution(int side, int last)
{
    TEAM* team = teams[side];
    for (int position = POSITION_CATCHER; position <= last; position++) {
        if (lineup_spot_at(side, position) >= 0)
            continue;
        for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
            const int held = team->game_lineup[spot].position;
            PLAYER* holder = lineup_player(side, spot);
            if (spot == pitcher_spot[side] || held < POSITION_CATCHER || held > POSITION_RIGHT_FIELD || !holder
                || rating_at(holder, position) <= 0)
                continue;
            int open = -1;
            for (int other = 0; other < TEAM_LINEUP_SPOTS; other++)
                if (team->game_lineup[other].position == 0 && other != pitcher_spot[side]) {
                    open = other;
                    break;
                }
            // Without an unplaced man there is no spot to give a substitute, for this position or
            // any later one.
            if (open < 0)
                return;
            // Asked before the fielder is moved, so that a bench without a replacement leaves him
            // where he is and the next fielder is tried.
            PLAYER* sub = choose_substitute(side, held);
            if (!sub)
                continue;
            change_lineup_defense(side, spot, position, false);
            add_placement(holder);
            insert_player_lineup(side, open, sub, held);
            add_placement(sub);
            break;
        }
    }
}

// The last resort: each remaining vacancy goes to the first unplaced man or to a substitute in his
// spot, even when neither has a rating there.
void GAME::fill_remaining_positions(int side, int last)
{
    for (int position = POSITION_CATCHER; position <= last; position++) {
        if (lineup_spot_at(side, position) >= 0)
            continue;
        const int spot = lineup_spot_at(side, 0);
        if (spot < 0)
            return;
        PLAYER* holder = lineup_player(side, spot);
        PLAYER* sub = choose_substitute(side, position);
        if (!holder && !sub) {
            report_game_error(this, "No Player in change_lineup_defense!");
            continue;
        }
        bool keep = holder != nullptr;
        // The man in the game stays if he rates higher, if the substitute is a pitcher by trade
        // with no rating here and he is not, or if both rate 0 and his raw rating is at least as
        // high. Equal ratings above zero, say 30 and 30, bring in the substitute.
        if (holder && sub) {
            const int own = rating_at(holder, position);
            const int other = rating_at(sub, position);
            keep = other < own
                   || (holder->position != POSITION_PITCHER && sub->position == POSITION_PITCHER && other == 0)
                   || (own == 0 && other == 0 && raw_rating_at(holder, position) >= raw_rating_at(sub, position));
        }
        if (keep) {
            change_lineup_defense(side, spot, position, false);
            add_placement(holder);
        } else {
            // The substitute exists here: with no substitute the holder is kept, and the case with
            // neither has been skipped above.
            insert_player_lineup(side, spot, sub, position);
            add_placement(sub);
        }
    }
}

// Two fielders clearly better at each other's positions swap, when the
// defence ordering placed at least one of them.
void GAME::swap_misplaced_fielders(int side)
{
    TEAM* team = teams[side];
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        const int e = team->game_lineup[spot].position;
        PLAYER* f = lineup_player(side, spot);
        // Starting at 3 leaves pitchers and catchers out of it, and a man who rates 50 or more at
        // his position is not looked at for a move.
        if (e < 3 || e > POSITION_RIGHT_FIELD || !f || rating_at(f, e) >= 50)
            continue;
        for (int other = 0; other < TEAM_LINEUP_SPOTS; other++) {
            const int r = team->game_lineup[other].position;
            PLAYER* j = lineup_player(side, other);
            // Both need some ability at the new position, and at least one must have been placed
            // by the ordering, so two men it left alone are not disturbed.
            if (other == spot || r < 3 || r > POSITION_RIGHT_FIELD || !j || rating_at(j, e) <= 10
                || rating_at(f, r) < 10
                || (f->game_block.defence_placements == 0 && j->game_block.defence_placements == 0))
                continue;
            // Weighs both arrangements by how much each position matters. Take f at 6 with 20
            // there and 50 at 4, and j at 4 with 40 there and 45 at 6: swapped gives 50 + 58.5 =
            // 108.5, present 40 + 26 = 66, so the margin of 10 is passed and they swap.
            const double swapped = rating_at(f, r) * POSITION_WEIGHTS[r] + rating_at(j, e) * POSITION_WEIGHTS[e];
            const double present = rating_at(j, r) * POSITION_WEIGHTS[r] + rating_at(f, e) * POSITION_WEIGHTS[e];
            if (swapped <= present + SWAP_MARGIN)
                continue;
            // The place the ordering gave him is taken away again at once, so it must not count as
            // played. This comes before the moves below, while that place is still his newest
            // entry. A man with no placement keeps his list.
            if (f->game_block.defence_placements > 0)
                drop_last_position_played(f);
            if (j->game_block.defence_placements > 0)
                drop_last_position_played(j);
            change_lineup_defense(side, spot, r, false);
            change_lineup_defense(side, other, e, false);
            // e and f describe the spot as it was before the swap, so the search for this spot has
            // to end here.
            break;
        }
    }
}
