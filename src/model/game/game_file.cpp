// The game file of an unfinished game: the whole game, both clubs' game
// rosters and every roster player's in-game block, field by field in a fixed
// order with no header. Reading and writing share one walk over the fields
// so the two can never drift apart.

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/record_version_scope.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/tools.h"

namespace {

// Bounds of what a game file may claim; anything beyond is a damaged file.
constexpr int32_t MAX_GAME_ROSTER = 200;
constexpr int32_t MAX_LOG_LINES = 100000;

// One pass over the record, reading or writing. Every transfer after the
// first failure is skipped, so a walk ends false without touching more.
struct GAME_FILE_WALK {
    DATA_DEVICE* device;
    bool reading;
    bool ok = true;
    // The players a read id may name: both rebuilt game rosters.
    TEAM* teams[2] = {};

    bool fail()
    {
        ok = false;
        device->error = 1;
        return false;
    }

    void byte(uint8_t& value)
    {
        if (ok && !(reading ? read_char(device, &value) : write_char(device, value)))
            fail();
    }
    void flag(uint8_t& value)
    {
        byte(value);
        if (ok && reading && value > 1)
            value = 1;
    }
    void reserved_byte()
    {
        uint8_t value = 0;
        byte(value);
    }
    void shrt(int16_t& value)
    {
        if (ok && !(reading ? read_short(device, &value) : write_short(device, value)))
            fail();
    }
    void reserved_short()
    {
        int16_t value = 0;
        shrt(value);
    }
    void integer(int32_t& value)
    {
        if (ok && !(reading ? read_long(device, &value) : write_long(device, value)))
            fail();
    }
    void reserved_int()
    {
        int32_t value = 0;
        integer(value);
    }
    void real(double& value)
    {
        if (ok && !(reading ? read_double(device, &value) : write_double(device, value)))
            fail();
    }
    void text(KELM_STRING& value)
    {
        if (ok && !(reading ? value.get_from_data_device(device) : value.put_to_data_device(device)))
            fail();
    }
    // A value kept wider in memory than in the file.
    void short_of(int32_t& value)
    {
        int16_t narrow = static_cast<int16_t>(value);
        shrt(narrow);
        if (reading)
            value = narrow;
    }
    void byte_of(int32_t& value)
    {
        uint8_t narrow = static_cast<uint8_t>(value);
        byte(narrow);
        if (reading)
            value = narrow;
    }
    void byte_of(int16_t& value)
    {
        uint8_t narrow = static_cast<uint8_t>(value);
        byte(narrow);
        if (reading)
            value = narrow;
    }
    // A code used as an index or compared against a table: out of range is
    // a damaged file.
    void check(int32_t value, int32_t low, int32_t high)
    {
        if (ok && reading && (value < low || value > high)) {
            fail();
        }
    }
    // A count of items still to come: bounded by its list and by the bytes
    // left, each item taking at least item_size bytes.
    void count(int32_t& value, int32_t limit, int32_t item_size)
    {
        integer(value);
        if (ok && reading && (value < 0 || value > limit || value > device->remaining() / item_size))
            fail();
    }

    static bool on_roster(const TEAM* team, const PLAYER* player)
    {
        if (!team)
            return false;
        for (int32_t i = 0; i < team->game_roster_list.count; i++)
            if (team->game_roster_list.get(i) == player)
                return true;
        return false;
    }
    // A player of the game: 0 none; on reading, any other id must name a
    // player of one of the two rebuilt rosters (of the side, when given).
    void player(PLAYER*& value, int side = -1)
    {
        int32_t id = value ? value->id : 0;
        integer(id);
        if (!ok || !reading)
            return;
        value = nullptr;
        if (id == 0)
            return;
        PLAYER* found = current_database ? current_database->get_player(id) : nullptr;
        bool known = found && (side >= 0 ? on_roster(teams[side], found)
                                         : on_roster(teams[0], found) || on_roster(teams[1], found));
        if (!known) {
            fail();
            return;
        }
        value = found;
    }
    // A list of players with its count.
    void players(PLAYER** list, int32_t capacity, int32_t& n, int side = -1)
    {
        count(n, capacity, 4);
        for (int32_t i = 0; ok && i < n; i++)
            player(list[i], side);
    }
};

int32_t player_id(const PLAYER* player) { return player ? player->id : 0; }

// The player's in-game block. The widths are fixed by the file; the slots
// the file leaves to the player carry the block's own working fields.
void walk_player_block(GAME_FILE_WALK& walk, PLAYER* p)
{
    PLAYER_GAME_BLOCK& b = p->game_block;
    walk.player(b.game_opposing_pitcher);
    walk.integer(b.game_strikes_thrown);
    walk.byte(b.game_position);
    walk.check(b.game_position, 0, 11);
    for (uint8_t& position : b.game_positions_played) {
        walk.byte(position);
        walk.check(position, 0, 12);
    }
    // The per-position entries: the game counters, then the block's own
    // small fields in the entries' spare slots.
    uint8_t* first[PLAYER_GAME_POSITIONS] = {&b.runners_on_at_end, &b.introduced, &b.entered_as_closer,
                                             &b.defence_placements, &b.left_game, &b.pitcher_introduced, &b.pitcher_logged,
                                             nullptr, nullptr, nullptr};
    uint8_t* second[PLAYER_GAME_POSITIONS] = {&b.left_on_base_total, &b.logged, &b.fielder_introduced,
                                              &b.defence_moved, &b.game_has_played, nullptr, nullptr, nullptr,
                                              nullptr, nullptr};
    uint8_t* third[PLAYER_GAME_POSITIONS] = {&b.reached_on_error, &b.inherited_scored, &b.fielder_logged,
                                             &b.suspended_in_game, &b.substitution_position, nullptr, nullptr,
                                             nullptr, nullptr, nullptr};
    int32_t responsible = player_id(b.responsible_pitcher);
    int32_t counter10 = b.game_counters[10];
    int32_t plate_appearances = b.plate_appearances_done;
    int32_t batting_inning = b.batting_inning;
    int32_t* wide[PLAYER_GAME_POSITIONS] = {&counter10, &responsible, &plate_appearances, &batting_inning,
                                            &b.game_pitch_count, nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < PLAYER_GAME_POSITIONS; i++) {
        uint8_t spare = 0;
        int32_t spare_wide = 0;
        walk.shrt(b.game_counters[i]);
        walk.byte(first[i] ? *first[i] : spare);
        walk.byte(second[i] ? *second[i] : spare);
        walk.integer(wide[i] ? *wide[i] : spare_wide);
        walk.byte(third[i] ? *third[i] : spare);
    }
    if (walk.reading && walk.ok) {
        b.game_counters[10] = static_cast<int16_t>(counter10);
        b.plate_appearances_done = static_cast<int16_t>(plate_appearances);
        b.batting_inning = static_cast<int16_t>(batting_inning);
        b.responsible_pitcher = nullptr;
        if (responsible != 0) {
            PLAYER* found = current_database ? current_database->get_player(responsible) : nullptr;
            if (!found || !(GAME_FILE_WALK::on_roster(walk.teams[0], found) ||
                            GAME_FILE_WALK::on_roster(walk.teams[1], found)))
                walk.fail();
            b.responsible_pitcher = found;
        }
        // A slot into his list of opponents: searched afresh.
        b.game_vs_pitcher_slot = 0;
    }
    for (int16_t& rating : b.game_defence_ratings)
        walk.shrt(rating);
    for (int16_t& rating : b.game_position_ratings)
        walk.shrt(rating);
    walk.reserved_short();
    walk.shrt(b.substitution_number);
    int16_t entry_position = b.substitution_position;
    walk.shrt(entry_position);
    walk.shrt(b.substitution_inning);
    walk.integer(b.substitution_replaced_id);
    double game_score = 0.0;
    walk.real(game_score);
    walk.real(b.game_readiness);

    // A ghost is known again when a stored game goes on after the league
    // was loaded: the player record does not keep the mark. Files from
    // before it hold 0 here.
    uint8_t ghost = p->is_ghost_player;
    walk.byte(ghost);
    if (walk.reading && walk.ok && ghost == 1)
        p->is_ghost_player = 1;
    walk.byte(b.game_started);
    uint8_t played = b.game_has_played;
    walk.byte(played);
    walk.byte(b.save_situation);
    walk.byte(b.hold_situation);
    walk.byte(b.game_tired);
    for (int i = 0; i < 3; i++)
        walk.reserved_byte();
    int32_t short_pitch_count = b.game_pitch_count;
    walk.short_of(short_pitch_count);  // the whole count travels in the entries
    walk.reserved_short();
    walk.reserved_short();
    walk.short_of(b.game_stamina);
    walk.byte_of(b.inherited_runners);
    for (int i = 0; i < 3; i++)
        walk.reserved_byte();

    for (int i = 0; i < 3; i++)
        walk.reserved_byte();
    walk.byte(b.injury_marker);
    walk.byte(b.warming_up);
    walk.byte(b.game_warmed_up);
    for (int i = 0; i < 3; i++)
        walk.reserved_byte();
    walk.byte(b.ejected_in_game);
    walk.reserved_byte();
    walk.reserved_byte();  // the warm-up level: the bullpen keeps none yet
    walk.reserved_byte();

    for (uint8_t& rank : b.leader_rank)
        walk.byte(rank);
    walk.byte_of(b.game_starter_grade);
    walk.shrt(b.game_repertoire_stuff);
    for (int i = 0; i < 6; i++)
        walk.reserved_byte();
    walk.shrt(b.error_free_bases);

    int32_t has_record = b.game_fielding_record ? 1 : 0;
    walk.integer(has_record);
    walk.check(has_record, 0, 1);
    if (!walk.ok || has_record == 0)
        return;
    if (walk.reading) {
        delete b.game_fielding_record;
        b.game_fielding_record = new BASIC_FIELDING_STATS();
        // The record is always written in its newest layout, whatever
        // world file was read last.
        const RECORD_VERSION_SCOPE newest({{&fielding_stats_record_version, FIELDING_STATS_RECORD_VERSION}});
        if (!b.game_fielding_record->get_from_data_device(walk.device))
            walk.fail();
    } else if (!b.game_fielding_record->put_to_data_device(walk.device)) {
        walk.fail();
    }
}

void clear_roster_blocks(TEAM* team)
{
    if (!team)
        return;
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        PLAYER* p = static_cast<PLAYER*>(team->game_roster_list.get(i));
        if (p)
            p->clear_game_block();
    }
}

// One club's game roster, position table, lineup, starter and the
// roster players' blocks.
void walk_team(GAME_FILE_WALK& walk, TEAM* team)
{
    int32_t n = team->game_roster_list.count;
    walk.count(n, MAX_GAME_ROSTER, 4);
    if (!walk.ok)
        return;
    int32_t ids[MAX_GAME_ROSTER] = {};
    for (int32_t i = 0; i < n; i++) {
        const PLAYER* p = static_cast<const PLAYER*>(team->game_roster_list.get(i));
        ids[i] = player_id(p);
        walk.integer(ids[i]);
    }
    if (walk.reading && walk.ok) {
        // Ids that name no player drop out of the roster; so does a repeat.
        // A player of the other club's roster is a damaged file: his block
        // would be written into him twice.
        const TEAM* other = walk.teams[0] == team ? walk.teams[1] : walk.teams[0];
        team->game_roster_list.remove_all();
        for (int32_t i = 0; walk.ok && i < n; i++) {
            PLAYER* p = current_database ? current_database->get_player(ids[i]) : nullptr;
            if (p && GAME_FILE_WALK::on_roster(other, p))
                walk.fail();
            else if (p && !GAME_FILE_WALK::on_roster(team, p))
                team->game_roster_list.add(p);
        }
    }
    for (int32_t& slot : team->position_players) {
        walk.integer(slot);
        if (walk.reading && walk.ok && slot != 0) {
            PLAYER* p = current_database ? current_database->get_player(slot) : nullptr;
            if (!GAME_FILE_WALK::on_roster(team, p))
                slot = 0;
        }
    }
    for (LINEUP_SPOT& spot : team->game_lineup) {
        walk.integer(spot.player_id);
        walk.byte(spot.position);
        walk.check(spot.position, 0, 12);
    }
    walk.integer(team->game_starting_pitcher_id);
    for (int32_t i = 0; walk.ok && i < n; i++) {
        int32_t id = ids[i];
        walk.integer(id);
        PLAYER* p = current_database ? current_database->get_player(id) : nullptr;
        // A block goes only into a player of this side's rebuilt roster.
        if (walk.reading && walk.ok && !GAME_FILE_WALK::on_roster(team, p))
            walk.fail();
        if (!walk.ok || !p)
            return;
        walk_player_block(walk, p);
    }
}

// The whole record. end_game: the writer's duty of leaving nothing of the
// game in its players once they are written.
bool walk_game(GAME* g, GAME_FILE_WALK& walk)
{
    if (!g->teams[0] || !g->teams[1])
        return walk.fail();
    // A player block of the first club names the second club's pitcher
    // before that club's roster is read back: until then its roster as the
    // game was built stands for it.
    walk.teams[0] = g->teams[0];
    walk.teams[1] = g->teams[1];
    for (int side = 0; side < 2; side++)
        walk_team(walk, g->teams[side]);

    // The options, in the human-decides sense.
    GAME_OPTIONS scratch;
    GAME_OPTIONS* o = g->options ? g->options : &scratch;
    for (int side = 0; side < 2; side++) {
        uint8_t human = o->human_control[side];
        uint8_t offence = o->computer_offense[side] ? 0 : 1;
        uint8_t positioning = o->computer_defense[side] ? 0 : 1;
        uint8_t defence = o->computer_pitching[side] ? 0 : 1;
        uint8_t substitutions = o->computer_substitutions[side] ? 0 : 1;
        uint8_t baserunning = o->computer_baserunning[side] ? 0 : 1;
        walk.flag(human);
        walk.flag(offence);
        walk.flag(positioning);
        walk.flag(defence);
        walk.flag(substitutions);
        walk.flag(baserunning);
        if (walk.reading) {
            o->human_control[side] = human;
            o->computer_offense[side] = offence ? 0 : 1;
            o->computer_defense[side] = positioning ? 0 : 1;
            o->computer_pitching[side] = defence ? 0 : 1;
            o->computer_substitutions[side] = substitutions ? 0 : 1;
            o->computer_baserunning[side] = baserunning ? 0 : 1;
        }
    }
    walk.flag(o->use_dh);
    uint8_t background = o->background_game;
    walk.flag(background);
    if (walk.reading)
        o->background_game = background;
    walk.flag(o->pitcher_warmup);
    if (walk.reading)
        g->use_warmup_rule = o->pitcher_warmup;
    walk.integer(o->park_id);

    // Whether the game has begun and closed; its replay.
    walk.flag(g->awaiting_start);
    walk.flag(g->post_game_done);
    int32_t has_replay = g->replay ? 1 : 0;
    walk.integer(has_replay);
    walk.check(has_replay, 0, 1);
    if (walk.ok && walk.reading) {
        delete g->replay;
        g->replay = has_replay ? new GAME_REPLAY : nullptr;
    }
    if (walk.ok && has_replay &&
        !(walk.reading ? g->replay->get_from_data_device(walk.device) : g->replay->put_to_data_device(walk.device)))
        walk.fail();

    // The players' lists.
    for (int side = 0; side < 2; side++) {
        int32_t n = g->pitchers_used[side];
        walk.players(g->side_pitchers[side], GAME_SIDE_PITCHERS, n, side);
        g->pitchers_used[side] = static_cast<int16_t>(walk.ok ? n : 0);
        for (int spot = 0; spot < 9; spot++) {
            int32_t m = g->spot_player_count[side][spot];
            walk.players(g->spot_players[side][spot], GAME_SPOT_PLAYERS, m, side);
            g->spot_player_count[side][spot] = static_cast<int8_t>(walk.ok ? m : 0);
        }
    }
    int32_t scored = g->scored_runner_count;
    walk.players(g->scored_runners, GAME_MAX_SCORED_RUNNERS, scored);
    g->scored_runner_count = walk.ok ? scored : 0;
    int32_t inning = g->inning_runner_count;
    walk.players(g->inning_runners, GAME_MAX_INNING_RUNNERS, inning);
    g->inning_runner_count = walk.ok ? inning : 0;

    // The flags of the play and the game.
    walk.text(g->injury_cause_text);
    uint8_t third_runner_narrated = 0;
    walk.flag(g->keep_replay);
    walk.flag(third_runner_narrated);
    walk.flag(g->third_runner_holds);
    walk.flag(g->write_log);
    walk.flag(g->injury_on_play);
    walk.flag(g->error_on_play);
    walk.flag(g->recompute_ball_path);
    walk.flag(g->force_error);
    walk.flag(g->auto_play);

    // Who decides what, per side.
    for (int side = 0; side < 2; side++) {
        walk.flag(g->human_managed[side]);
        walk.flag(g->human_offence_intents[side]);
        walk.flag(g->human_positioning[side]);
        walk.flag(g->human_defence_intents[side]);
        walk.flag(g->human_substitutions[side]);
        walk.flag(g->human_baserunning[side]);
        walk.flag(g->needs_new_pitcher[side]);
        walk.flag(g->used_day_lineup[side]);
        walk.flag(g->mound_visited[side]);
    }

    // The state of the game.
    walk.flag(g->use_dh[0]);
    walk.flag(g->use_dh[1]);
    walk.flag(g->dh_injured);
    walk.reserved_byte();
    walk.byte(g->screen_step);
    walk.byte(g->screen_step_human);
    walk.flag(g->quick_sim);
    walk.flag(g->game_over);
    walk.flag(g->at_bat_over);
    walk.flag(g->defense_changed_result);
    walk.flag(g->infield_hit);
    walk.flag(g->end_shown);
    walk.flag(g->steal_called_off);
    walk.flag(g->series_sweep);
    walk.flag(g->precipitating);
    walk.reserved_byte();
    walk.reserved_byte();
    walk.flag(g->roof_closed);
    walk.flag(g->had_precipitation);
    walk.flag(g->wind_changed_result);
    walk.flag(g->leadoff_at_bat);

    // Weather, intents, crowd.
    int32_t narration_stage = 0;
    walk.integer(g->sky);
    walk.integer(g->wind_speed);
    walk.integer(g->wind_direction);
    walk.integer(g->temperature);
    walk.integer(g->delay_minutes);
    walk.integer(g->chosen_offence_intent);
    walk.integer(g->chosen_defence_intent);
    walk.integer(g->crowd_mood);
    walk.integer(g->crowd_score_mood);
    walk.integer(g->crowd_reaction);
    walk.integer(g->crowd_sound_level);
    walk.integer(narration_stage);
    walk.integer(g->last_pitch_speed);
    walk.reserved_int();

    // The play's flags, modifiers and the ball's points.
    walk.flag(g->keep_orders);
    walk.flag(g->ball_in_foul_territory);
    walk.flag(g->zone_chance);
    walk.flag(g->plate_collision);
    walk.flag(g->short_pbp_text);
    walk.flag(g->force_injury);
    walk.real(g->doubles_modifier);
    walk.real(g->triples_modifier);
    walk.shrt(g->outs_before);
    walk.reserved_short();
    for (int16_t* point : {g->ball_start_point, g->plate_point, g->landing_point}) {
        walk.shrt(point[0]);
        walk.shrt(point[1]);
    }

    // The notes and the recap.
    walk.text(g->game_notes);
    walk.text(g->recap_subject);
    walk.text(g->recap_text);

    // Per side; the count rides on the two sides' entries.
    for (int side = 0; side < 2; side++) {
        walk.text(g->double_play_text[side]);
        walk.text(g->triple_play_text[side]);
        walk.shrt(g->pitcher_spot[side]);
        walk.check(g->pitcher_spot[side], -1, 8);
        walk.shrt(g->order_index[side]);
        walk.check(g->order_index[side], 0, 8);
        walk.shrt(side == 0 ? g->balls : g->strikes);
        walk.shrt(side == 0 ? g->balls_before : g->strikes_before);
        walk.shrt(g->hits_before[side]);
        walk.shrt(g->errors_before[side]);
        walk.shrt(g->left_on_base[side]);
        walk.shrt(g->lineup_entries[side]);
        walk.shrt(g->roster_pitchers[side]);
        walk.shrt(g->double_plays[side]);
        walk.shrt(g->triple_plays[side]);
        walk.integer(g->team_games[side]);
    }
    walk.check(g->balls, 0, 4);
    walk.check(g->strikes, 0, 3);
    walk.check(g->balls_before, 0, 4);
    walk.check(g->strikes_before, 0, 3);

    // The half inning.
    walk.integer(g->line_index);
    walk.shrt(g->batting_side);
    walk.check(g->batting_side, 0, 1);
    walk.shrt(g->fielding_side);
    walk.check(g->fielding_side, 0, 1);
    if (walk.ok && walk.reading && g->batting_side == g->fielding_side)
        walk.fail();
    walk.shrt(g->outs);
    walk.check(g->outs, 0, 3);
    walk.shrt(g->leading_side);
    walk.check(g->leading_side, 0, 2);
    walk.shrt(g->inning_runs);
    walk.shrt(g->inning_hits);
    walk.short_of(g->inning_error_count);
    walk.shrt(g->inning_left_on_base);

    // Rates, bullpens and recent results.
    double reserved = 0.0;
    walk.real(g->league_babip);
    walk.real(g->injury_frequency);
    walk.real(reserved);
    for (int side = 0; side < 2; side++)
        for (int32_t& slot : g->bullpen_slots[side])
            walk.integer(slot);
    for (int side = 0; side < 2; side++)
        for (int32_t& result : g->recent_results[side])
            walk.integer(result);

    // The crowd and the play's result.
    walk.integer(g->attendance);
    walk.integer(g->coordinate_set);
    walk.check(g->coordinate_set, 0, 2);
    walk.integer(g->play_result);
    walk.check(g->play_result, -1, 11);
    walk.integer(g->original_play_result);
    walk.check(g->original_play_result, -1, 11);
    walk.integer(g->pitch_class);
    walk.check(g->pitch_class, PITCH_NONE, PITCH_IN_PLAY);
    walk.integer(g->stats_detail);

    // The plate appearance's flags.
    uint8_t location_narrated = 0;
    walk.flag(g->batter_bats_left);
    walk.flag(location_narrated);
    walk.flag(g->clear_pitch_text);
    walk.flag(g->half_inning_introduced);
    walk.flag(g->down_the_line);
    walk.flag(g->new_at_bat);
    for (uint8_t& going : g->runner_going)
        walk.flag(going);
    for (uint8_t& stealing : g->runner_stealing)
        walk.flag(stealing);
    walk.flag(g->sacrifice_fly);
    walk.flag(g->bunt_play);
    walk.flag(g->bunt_attempted);
    uint8_t flight_narrated = 0;
    walk.integer(g->error_outs);
    walk.flag(g->no_rbi_play);
    walk.flag(g->close_pitch);
    walk.flag(flight_narrated);

    // The batted ball and the intents.
    walk.integer(g->ball_type);
    walk.integer(g->ball_location);
    walk.check(g->ball_location, -1, 90);
    walk.integer(g->fielding_difficulty);
    walk.integer(g->fielder_position);
    walk.check(g->fielder_position, 0, 9);
    walk.integer(g->second_fielder);
    walk.check(g->second_fielder, 0, 9);
    walk.integer(g->third_fielder);
    walk.check(g->third_fielder, 0, 9);
    walk.integer(g->converging_outfielder);
    walk.check(g->converging_outfielder, -1, 9);
    walk.integer(g->outfielder_on_hit);
    walk.check(g->outfielder_on_hit, 0, 9);
    walk.integer(g->infielder_passed);
    walk.check(g->infielder_passed, 0, 9);
    walk.integer(g->ball_hardness);
    walk.check(g->ball_hardness, 0, 2);
    walk.integer(g->ball_sector);
    walk.check(g->ball_sector, 0, 6);
    walk.integer(g->ball_depth);
    walk.check(g->ball_depth, 0, 4);
    walk.integer(g->infield_sector);
    walk.check(g->infield_sector, 0, 9);
    walk.integer(g->infield_depth);
    walk.check(g->infield_depth, 0, 4);
    walk.integer(g->home_run_distance);
    walk.integer(g->infield_positioning);
    walk.integer(g->outfield_positioning);
    walk.integer(g->defence_intent);
    walk.integer(g->offence_intent);
    walk.integer(g->previous_defence_intent);
    walk.integer(g->game_seconds);
    walk.integer(g->start_seconds);

    // Delays, the game's id and the inning's batters.
    uint8_t joined_in_progress = 0;
    uint8_t scoring_play = 0;
    walk.flag(g->delay_happened);
    walk.flag(joined_in_progress);
    walk.flag(g->half_inning_changed);
    walk.flag(scoring_play);
    int32_t game_id = g->scheduled_game ? g->scheduled_game->game_id : 0;
    walk.integer(game_id);  // read back and dropped: the game is the one being loaded
    walk.integer(g->inning_batters);

    // The players of the situation.
    PLAYER* chosen_substitute = nullptr;
    walk.player(g->pitcher);
    walk.player(g->batter);
    for (PLAYER*& r : g->runner)
        walk.player(r);
    for (PLAYER*& r : g->runner_before)
        walk.player(r);
    walk.player(g->winning_pitcher);
    walk.player(g->losing_pitcher);
    walk.player(chosen_substitute);
    walk.player(g->save_pitcher);
    walk.player(g->player_of_the_game);
    walk.player(g->steal_called_off_runner);

    // The current pitch.
    int32_t has_pitch = g->has_current_pitch ? 1 : 0;
    walk.integer(has_pitch);
    walk.check(has_pitch, 0, 1);
    if (walk.ok && has_pitch) {
        PITCH& pitch = g->current_pitch;
        if (!(walk.reading ? pitch.get_from_data_device(walk.device) : pitch.put_to_data_device(walk.device)))
            walk.fail();
    }
    if (walk.reading)
        g->has_current_pitch = walk.ok && has_pitch ? 1 : 0;

    // The log lines as texts with their tags: made from the game's log
    // records on writing, kept as texts on reading (only once the whole
    // list was read).
    int32_t lines = 0;
    KELM_STRING line;
    if (!walk.reading) {
        for (int32_t i = 0; i < g->log_line_count(); i++)
            if (g->log_line_text(i, &line) && !line.is_empty())
                lines++;
        walk.count(lines, MAX_LOG_LINES, 4);
        for (int32_t i = 0; walk.ok && i < g->log_line_count(); i++)
            if (g->log_line_text(i, &line) && !line.is_empty())
                walk.text(line);
        return walk.ok && !walk.device->error;
    }
    walk.count(lines, MAX_LOG_LINES, 4);
    std::vector<KELM_STRING> read_lines;
    for (int32_t i = 0; walk.ok && i < lines; i++) {
        walk.text(line);
        if (walk.ok)
            read_lines.push_back(line);
    }
    if (!walk.ok || walk.device->error)
        return false;
    g->delete_narration_state();
    for (const KELM_STRING& text : read_lines)
        g->add_log_text("", text.c_str());
    return true;
}

// The player of the id when he is on the club's game roster; else null.
PLAYER* roster_player(TEAM* team, int32_t id)
{
    PLAYER* p = id != 0 && current_database ? current_database->get_player(id) : nullptr;
    return GAME_FILE_WALK::on_roster(team, p) ? p : nullptr;
}

// The working state not in the file, rebuilt from what is: each side's
// pitchers from its pitchers' list or, while the list is empty, from the
// club's position table and game starter; the game's pitch count from its
// players' counts.
void rebuild_derived_state(GAME* g)
{
    // A damaged file may give a player any count: the sum stays in range.
    int64_t thrown = 0;
    for (int side = 0; side < 2; side++) {
        TEAM* team = g->teams[side];
        int n = g->pitchers_used[side];
        g->side_starting_pitcher[side] =
            n > 0 ? g->side_pitchers[side][0] : roster_player(team, team->game_starting_pitcher_id);
        // A game saved while its list left out a starter who is still
        // pitching alone: he heads it, so his game ends as his.
        PLAYER* starter = g->side_starting_pitcher[side];
        if (n == 0 && !g->awaiting_start && starter && starter->game_block.game_started
            && roster_player(team, team->position_players[1]) == starter) {
            g->side_pitchers[side][0] = starter;
            g->pitchers_used[side] = 1;
            n = 1;
        }
        g->side_pitcher[side] = n > 0 ? g->side_pitchers[side][n - 1] : roster_player(team, team->position_players[1]);
        for (int32_t i = 0; i < team->game_roster_list.count; i++)
            thrown += std::max(static_cast<PLAYER*>(team->game_roster_list.get(i))->game_block.game_pitch_count, 0);
        g->game_days_marked[side] = 0;
    }
    g->pitches_thrown = static_cast<int32_t>(std::min<int64_t>(thrown, INT32_MAX));
    if (g->pitcher)
        g->side_pitcher[g->fielding_side] = g->pitcher;
    g->at_bat_pitch_count = 0;
}

void end_game_in_memory(GAME* g)
{
    // Whatever reads the league's season lines before the game goes on
    // finds their rates derived.
    if (g->league)
        g->league->derive_due_season_rates();
    for (TEAM* team : g->teams)
        clear_roster_blocks(team);
}

void log_game_file(const char* text, const std::string& name)
{
    std::string line = text;
    line += " '" + name + "'";
    add_to_log_file("game_file", line.c_str());
}

}  // namespace

KELM_STRING GAME::game_file_name() const
{
    KELM_STRING name;
    std::string text = "game_" + std::to_string(scheduled_game ? scheduled_game->game_id : 0) + ".gam";
    name.set(text.c_str());
    return name;
}

bool GAME::put_to_data_device(DATA_DEVICE* device)
{
    GAME_FILE_WALK walk{device, false};
    bool ok = walk_game(this, walk);
    end_game_in_memory(this);
    return ok;
}

bool GAME::get_from_data_device(DATA_DEVICE* device)
{
    // The ghosts the game was built with and the stored game has no place
    // for would stay on their club's lists for good.
    std::vector<std::pair<TEAM*, PLAYER*>> built_ghosts;
    for (TEAM* team : teams)
        for (int32_t i = 0; team && i < team->game_roster_list.count; i++) {
            PLAYER* p = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (p && p->is_ghost_player)
                built_ghosts.emplace_back(team, p);
        }
    GAME_FILE_WALK walk{device, true};
    bool ok = walk_game(this, walk);
    for (const auto& [team, ghost] : built_ghosts)
        if (!GAME_FILE_WALK::on_roster(teams[0], ghost) && !GAME_FILE_WALK::on_roster(teams[1], ghost))
            team->remove_ghost_player(ghost);
    if (!ok) {
        // Nothing of a damaged file stays in the players, and no partly
        // read replay is left to be saved over the good one.
        end_game_in_memory(this);
        delete replay;
        replay = nullptr;
        return false;
    }
    rebuild_derived_state(this);
    set_narration_switch();
    return true;
}

bool GAME::save_game_in_progress()
{
    DATABASE* database = current_database;
    FOLDER* folder = database ? database->replays_folder : nullptr;
    if (!folder || !scheduled_game)
        return false;
    // The record is built first without ending the game, so a file that
    // cannot be written leaves the game playable and nothing marked.
    MEMORY_DEVICE memory;
    GAME_FILE_WALK walk{&memory, false};
    if (!walk_game(this, walk)) {
        log_game_file("Could not build the game file", game_file_name().c_str());
        return false;
    }
    const std::string name = game_file_name().c_str();
    const std::string temporary = name + ".tmp";
    DATA_FILE* file = open_data_file_savely(DATA_FILE_WRITE, folder, temporary.c_str(), true);
    bool written = file != nullptr && file->write(memory.data(), memory.size()) == memory.size() &&
                   file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 &&
                   fsync(fileno(file->stream)) == 0;
    if (file && !close_written_data_file(&file, written))
        written = false;
    // The finished file replaces an earlier one of the same game at once.
    const std::string temporary_path = folder->get_file_path(temporary.c_str());
    const std::string final_path = folder->get_file_path(name.c_str());
    if (!written || std::rename(temporary_path.c_str(), final_path.c_str()) != 0) {
        folder->delete_file(temporary.c_str());
        log_game_file("Could not write the game file", name);
        return false;
    }
    folder->sync();
    scheduled_game->in_progress = 1;
    end_game_in_memory(this);
    return true;
}

bool GAME::load_game_in_progress()
{
    DATABASE* database = current_database;
    FOLDER* folder = database ? database->replays_folder : nullptr;
    if (!folder || !scheduled_game)
        return false;
    const KELM_STRING name = game_file_name();
    if (!folder->file_exists(name.c_str()))
        return false;
    DATA_FILE* file = open_data_file_savely(DATA_FILE_READ, folder, name.c_str(), true);
    if (!file)
        return false;
    bool ok = get_from_data_device(file);
    close_data_file(&file);
    if (!ok) {
        log_game_file("Damaged game file", name.c_str());
        return false;
    }
    for (TEAM* team : teams)
        for (int32_t i = 0; i < team->game_roster_list.count; i++)
            static_cast<PLAYER*>(team->game_roster_list.get(i))->relink_game_lines(scheduled_game);
    set_league_baseline();
    return true;
}
