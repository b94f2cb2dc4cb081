// From one plate appearance to the next, from one half inning to the next,
// and the end of the game.

#include <cstdio>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

namespace {

constexpr int LATE_INNING = 9;
constexpr int BATTING_ORDER = 9;
constexpr int ACHIEVEMENT_BATTING_AROUND = 32;
constexpr int FEAT_INNINGS = 5;
constexpr int32_t PERFECT_BATTERS = 27;
constexpr int HALF_INNING_SECONDS = 150;

// A new batter starts with no runs owed and is charged to the pitcher he
// faces.
void meet_new_batter(PLAYER* batter, PLAYER* pitcher)
{
    // Both next_batter and switch_sides come through here once the pitcher is known. Clearing
    // introduced undoes the mark that mark_players_introduced may have set in an earlier plate
    // appearance.
    PLAYER_GAME_BLOCK& block = batter->game_block;
    block.responsible_pitcher = pitcher;
    block.reached_on_error = 0;
    block.error_free_bases = 0;
    block.introduced = 0;
    block.logged = 0;
}

}  // namespace

bool GAME::batter_hits_left() const
{
    if (!batter)
        return false;
    // Code 2 counts as left. Code 3 depends on the pitcher: it counts as left unless he throws 2,
    // and also when no pitcher is set.
    return batter->bats == 2 || (batter->bats == 3 && !(pitcher && pitcher->throws == 2));
}

PLAYER* GAME::repair_empty_lineup_spot(int side, int spot)
{
    // A game without its teams (built by hand) has no lineup to repair.
    if (side < 0 || side > 1 || !teams[side])
        return nullptr;
    PLAYER* substitute = choose_substitute(side, POSITION_PINCH_HITTER);
    if (substitute) {
        insert_player_lineup(side, spot, substitute, POSITION_PINCH_HITTER);
        // The lineup is read back because the insertion may not have taken; a substitute who is
        // not in the spot must not bat.
        if (lineup_player(side, spot) == substitute)
            return substitute;
    }
    // Nobody can bat: the game cannot go on, and a result made up from here
    // would count in the standings. It ends unplayed instead.
    char message[160];
    std::snprintf(message, sizeof(message), "NO BATTER: game %d, team %d, lineup spot %d; the game ends unplayed",
                  scheduled_game ? scheduled_game->game_id : 0, teams[side] ? teams[side]->team_id : 0, spot + 1);
    // A game played automatically writes to the log, as a message box would wait for somebody to
    // close it.
    if (auto_play)
        add_to_log_file("GAME::next_batter", message, true);
    else
        error_msgbox("NO BATTER", message);
    game_abandoned = 1;
    game_over = 1;
    post_game_done = 1;  // no standings, streaks or news for a game not played
    return nullptr;
}

void GAME::next_batter()
{
    balls = 0;
    strikes = 0;
    leadoff_at_bat = 0;
    keep_current_pitch();
    clear_at_bat_pitches();
    // This is still the man who just batted, so it has to run before batter is replaced below. The
    // count stops at INT16_MAX instead of wrapping round.
    if (batter && batter->game_block.plate_appearances_done < INT16_MAX)
        batter->game_block.plate_appearances_done++;
    inning_batters++;
    // A new plate appearance: the texts told in the last one may come again.
    if (!auto_play && text_engine)
        text_engine->clear_period1_marks();

    const int side = batting_side == 1 ? 1 : 0;
    // A spot outside the order (a damaged game) starts the order again.
    const int spot = order_index[side] >= 0 && order_index[side] < BATTING_ORDER ? order_index[side] : -1;
    // Spot 8 wraps to 0; a damaged 12 has become -1 and also gives 0. The step is taken even after
    // the third out, so switch_sides can read this side's next leadoff man from order_index
    // without advancing it.
    order_index[side] = static_cast<int16_t>((spot + 1) % BATTING_ORDER);
    if (outs < 3) {
        batter = lineup_player(side, order_index[side]);
        if (!batter)
            batter = repair_empty_lineup_spot(side, order_index[side]);
        if (batter) {
            meet_new_batter(batter, pitcher);
            batter->game_block.batting_inning = scheduled_game ? scheduled_game->innings : 0;
        }
    }

    ball_location = -1;
    ball_type = -1;
    play_result = RESULT_NONE;
    pitch_class = PITCH_NONE;
    new_at_bat = 1;
    at_bat_over = 0;
    bunt_attempted = 0;
    infield_positioning = 1;
    outfield_positioning = 1;
    defence_intent = DEFENCE_PITCH;
    offence_intent = OFFENCE_SWING_AWAY;
    sacrifice_fly = 0;
    down_the_line = 0;
    fielding_note = 0;
    reach_mark = 0;
    track_mark = 0;
    extra_base_mark = 0;
    // Worked out last, since the answer can depend on both the new batter and the pitcher; without
    // a batter it is 0.
    batter_bats_left = batter_hits_left() ? 1 : 0;
}

// Relies on switch_sides calling it before the sides, the batter count and the inning move on.
// Later, the text would name the wrong opponent, and the count would be back at 1, below the nine
// needed.
void GAME::award_batting_around()
{
    TEAM* team = teams[batting_side];
    TEAM* opponent = teams[fielding_side];
    if (inning_batters <= 8 || auto_play || !team || !opponent || !scheduled_game || !current_database
        || !team->human_team
        || (scheduled_game->game_type != GAME_TYPE_REGULAR_SEASON && scheduled_game->game_type != GAME_TYPE_PLAYOFF))
        return;
    HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id);
    if (!manager)
        return;
    KELM_STRING text(int_to_text(inning_batters));
    text.append(" men come to the plate vs. ");
    text.append(opponent->get_team_name_alt(true));
    text.append(" in ");
    text.append(ordinal_text(scheduled_game->innings));
    text.append(" inning.");
    manager->award_achievement(ACHIEVEMENT_BATTING_AROUND, text.c_str());
}

void GAME::announce_pitcher_feat()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->rts_running || !pitcher)
        return;
    const BASIC_PITCHING_STATS* line = pitcher->game_block.game_pitching_line;
    // A pitcher who did not start, or has fewer than five innings, gets no announcement.
    if (!line || line->gs == 0 || line->ip < FEAT_INNINGS)
        return;
    const char* pattern = nullptr;
    if (line->ha == 0) {
        const bool perfect = line->bb == 0 && line->bf == PERFECT_BATTERS && line->hp == 0 && scheduled_game
                             && scheduled_game->errors[fielding_side] == 0;
        pattern = perfect ? "%n has pitched %i perfect innings." : "%n has pitched %i no-hit innings.";
    } else if (line->k >= 2 * line->ip - 1) {
        // Reached only when a hit was allowed. The bar is one short of two an inning: 11
        // strikeouts through six innings qualify, 10 do not.
        pattern = "%n has struck out %k through %i innings.";
    }
    if (!pattern)
        return;
    const KELM_STRING innings(int_to_text(line->ip));
    const KELM_STRING strikeouts(int_to_text(line->k));
    // One token table serves all the patterns; those about hits have no %k and leave that entry
    // unused.
    const TEXT_TOKEN tokens[] = {
        {"n", pitcher->get_full_name(false).c_str()}, {"i", innings.c_str()}, {"k", strikeouts.c_str()}};
    KELM_STRING sentence;
    fill_text_tokens(&sentence, pattern, tokens, 3);
    add_ticker_event(fielding_side, sentence.c_str());
}

void GAME::switch_sides()
{
    balls = 0;
    strikes = 0;
    clear_pitch_text = 1;
    leadoff_at_bat = 1;
    keep_current_pitch();
    clear_at_bat_pitches();
    last_pitch_speed = 0;
    // Only the entries in use are cleared, so the count must not be reset until after the loop.
    for (int i = 0; i < inning_runner_count; i++)
        inning_runners[i] = nullptr;
    inning_runner_count = 0;

    award_batting_around();
    // The leadoff man is already counted here, as next_batter adds one only for those who follow
    // him.
    inning_batters = 1;
    if (!auto_play && text_engine)
        text_engine->clear_period1_marks();
    if (batter && batter->game_block.plate_appearances_done < INT16_MAX)
        batter->game_block.plate_appearances_done++;
    // The inning goes up only after the home half. The counter is a byte, so stopping at 255 keeps
    // it from wrapping to 0 and looking like an early inning to check_game_over.
    if (batting_side == 1 && scheduled_game && scheduled_game->innings < 255)
        scheduled_game->innings++;
    // pitcher and fielding_side still belong to the side coming off the field; after the swap the
    // feat would be looked up for the other pitcher.
    announce_pitcher_feat();

    // The side that batted takes the field: batting 0 and fielding 1 become batting 1 and fielding
    // 0. The next line reads the new value, so the two must stay in this order.
    fielding_side = batting_side == 1 ? 1 : 0;
    batting_side = static_cast<int16_t>(1 - fielding_side);
    // Pinch hitters and runners of the side taking the field hold no
    // position there until the manager places them.
    clear_invalid_positions(fielding_side, false);
    pitcher = side_pitcher[fielding_side];
    if (order_index[batting_side] < 0 || order_index[batting_side] >= BATTING_ORDER)
        order_index[batting_side] = 0;
    batter = lineup_player(batting_side, order_index[batting_side]);
    if (!batter)
        batter = repair_empty_lineup_spot(batting_side, order_index[batting_side]);
    if (batter)
        meet_new_batter(batter, pitcher);
    // Written with the new sides and batter in place, while outs, runs and bases still hold the
    // values of the half just ended.
    if (write_log)
        add_log_line(LOG_HALF_INNING_START);

    infield_positioning = 1;
    outfield_positioning = 1;
    defence_intent = DEFENCE_PITCH;
    offence_intent = OFFENCE_SWING_AWAY;
    runner[0] = runner[1] = runner[2] = nullptr;
    new_at_bat = 1;
    at_bat_over = 0;
    bunt_attempted = 0;
    ball_in_foul_territory = 0;
    sacrifice_fly = 0;
    error_outs = 0;
    inning_error_count = 0;
    ball_location = -1;
    ball_type = -1;
    play_result = RESULT_NONE;
    pitch_class = PITCH_NONE;
    outs = 0;
    inning_runs = 0;
    inning_hits = 0;
    inning_left_on_base = 0;
    for (auto& side_results : recent_results)
        for (int32_t& result : side_results)
            result = 0;
    batter_bats_left = batter_hits_left() ? 1 : 0;

    advance_warmups(1);
    game_seconds += HALF_INNING_SECONDS;
    half_inning_changed = 1;
}

void GAME::check_game_over()
{
    // This has to be asked before switch_sides, which clears outs and swaps the sides that the
    // tests below read.
    if (!scheduled_game || scheduled_game->innings < LATE_INNING)
        return;
    const int away = scheduled_game->runs[0];
    const int home = scheduled_game->runs[1];
    // A home side that trails loses on the last out of its own half. One that leads wins at once
    // in that half, with no third out needed, or after the visitors' third out, since it need not
    // bat again. A tie meets neither test and play goes on.
    if (outs >= 3 && batting_side == 1 && home < away)
        game_over = 1;
    else if (home > away && (batting_side == 1 || outs >= 3))
        game_over = 1;
    // The inning counter is a byte: a game still level when it runs out is
    // ended there rather than played forever.
    else if (scheduled_game->innings == 255 && outs >= 3 && batting_side == 1)
        game_over = 1;
}

void GAME::mark_players_introduced()
{
    half_inning_introduced = 1;
    // The pitcher's mark is a field of its own: meet_new_batter clears introduced but not this
    // one, so he is not introduced again for each batter.
    if (pitcher)
        pitcher->game_block.pitcher_introduced = 1;
    for (PLAYER* on_base : runner)
        if (on_base)
            on_base->game_block.introduced = 1;
    if (batter)
        batter->game_block.introduced = 1;
}
