// Setting a game up, starting it, and the replay's entry of each play.

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/world/park.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {
// Brings a game from its schedule entry to its first pitch and then stores each play for later
// viewing. setup_game() settles starters and then lineups, and its false return means the game
// cannot be played. start_game() relies on that work: it puts the first pitcher and batter in
// place, sets the half inning's state and opens the narration. add_replay_entry() reads the state
// the game holds about a play, so it has to run before the next play overwrites it. Side 0 is the
// away team and side 1 the home team throughout.
constexpr int32_t NARRATE_WELCOME = 1031;
}


// Each side's starter is planned and, for a computer-run side, confirmed or
// replaced before any lineup is built: the lineups depend on both starters.
bool GAME::setup_game()
{
    // Refused before any team is touched. The later failures return with the position slots
    // already cleared and perhaps one side's starter chosen.
    if (!scheduled_game || !teams[0] || !teams[1] || !league || league->deleted)
        return false;
    // A team keeps these from its last game; nothing of it may carry over.
    for (TEAM* team : teams) {
        for (int32_t& slot : team->position_players)
            slot = 0;
        team->game_starting_pitcher_id = 0;
    }
    for (int side = 0; side < 2; side++) {
        pitcher_spot[side] = -1;
        if (!check_rosters(side))
            return false;
        take_planned_starting_pitcher(side);
        // Without options both sides count as computer-run, here and in the lineup loop below.
        const bool human = options && options->human_control[side];
        if (!human)
            choose_starting_pitcher(side);
        // Slot 1 is the mound and 0 means nobody stands there. Only a computer side fails on it; a
        // human side goes on to check_human_lineup().
        if (!human && teams[side]->position_players[1] == 0)
            return false;
    }
    for (int side = 0; side < 2; side++) {
        build_game_lineup(side);
        if (options && options->human_control[side])
            check_human_lineup(side);
        else
            complete_computer_lineup(side);
    }
    init_weather();
    return true;
}

// Has no way to report failure and uses scheduled_game untested, so setup_game() must have
// returned true first.
void GAME::start_game()
{
    awaiting_start = 0;
    // Someone watches: the computer's lineups are made again right before
    // the first pitch, after any change made while the game waited.
    if (!auto_play) {
        for (int side = 0; side < 2; side++) {
            // A side whose human has already made substitutions keeps its lineup; rebuilding would
            // throw them away.
            if (human_substitutions[side])
                continue;
            build_game_lineup(side);
            complete_computer_lineup(side);
        }
    }
    scheduled_game->innings = 1;
    // Both checks follow the rebuilding above, so they see the final lineups, and precede the
    // reads of side_pitcher and the leadoff spot below.
    check_starting_pitcher();
    check_lineup_spots();
    for (int side = 0; side < 2; side++)
        order_index[side] = 0;
    batting_side = 0;
    fielding_side = 1;
    pitcher = side_pitcher[1];
    batter = lineup_player(0, 0);
    if (!batter)
        batter = repair_empty_lineup_spot(0, 0);
    // The repair can come back empty-handed too, so the batter is tested once more.
    if (batter) {
        // The first batter comes up without a change of batter: he is
        // charged to the starter like every later one.
        batter->game_block.responsible_pitcher = pitcher;
        batter->game_block.batting_inning = 1;
    }
    batter_bats_left = batter_hits_left() ? 1 : 0;
    set_league_baseline();
    new_at_bat = 1;
    leadoff_at_bat = 1;
    compute_attendance();
    init_crowd_mood();
    const WORLD* world = current_database ? current_database->world : nullptr;
    injury_frequency = injury_frequency_factor(world ? world->settings.injury_frequency : 0);
    // A background game (auto_play 1) with logs_in_scope 0 gives 0; a watched one gives 1 unless
    // no_reports is set.
    write_log = (logs_in_scope || !auto_play) && !no_reports ? 1 : 0;
    set_narration_switch();
    // The welcome goes before the first half inning's title.
    narrate_play(NARRATE_WELCOME);
    if (write_log)
        add_log_line(LOG_HALF_INNING_START);
}

namespace {

// For an empty spot or base the id becomes 0 and the name is left as it was.
void copy_player(const PLAYER* player, int32_t* id, KELM_STRING* name)
{
    *id = player ? player->id : 0;
    if (player)
        name->set(player->get_short_name(true).c_str());
}

}  // namespace

// Ids and names are copied rather than player pointers kept, so later substitutions do not alter
// entries already recorded.
void GAME::add_replay_entry()
{
    // The heading is made once, with the first entry. A replay that already exists is only
    // appended to.
    if (!replay) {
        replay = new GAME_REPLAY;
        const char* names[2] = {};
        for (int side = 0; side < 2; side++) {
            const TEAM* team = teams[side];
            KELM_STRING& name = side == 0 ? replay->away_team_name : replay->home_team_name;
            KELM_STRING& abbr = side == 0 ? replay->away_team_abbr : replay->home_team_abbr;
            (side == 0 ? replay->away_team_id : replay->home_team_id) = team ? team->team_id : 0;
            name.set(team ? team->get_team_name(true) : "");
            abbr.set(team ? team->abbr.c_str() : "");
            // Points into the replay's own string, so that name must not be set again before the
            // title is put together.
            names[side] = name.c_str();
        }
        replay->crowd_mood = crowd_mood;
        replay->park_id = park ? park->park_id : 0;
        replay->game_id = scheduled_game ? scheduled_game->game_id : 0;
        replay->title.set(get_date_text(today(), 8));
        replay->title.append(", ");
        replay->title.append(names[0]);
        replay->title.append(" vs. ");
        replay->title.append(names[1]);
    }

    static_assert(REPLAY_INNINGS == SCHEDULED_GAME_INNINGS, "the line score is copied whole");
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    entry->lines.resize(static_cast<size_t>(play_lines.count));
    for (int32_t i = 0; i < play_lines.count; i++) {
        const GAME_PBP* line = static_cast<const GAME_PBP*>(play_lines.get(i));
        // A missing line keeps its blank place, so the entry's line numbers still match those of
        // play_lines.
        if (!line)
            continue;
        entry->lines[static_cast<size_t>(i)].text.set(line->text.c_str());
        entry->lines[static_cast<size_t>(i)].text.trim();
        entry->lines[static_cast<size_t>(i)].cues = line->cues;
    }
    entry->ball_path_x = landing_point[0];
    entry->ball_path_y = landing_point[1];
    entry->ball_type = static_cast<uint8_t>(ball_type);
    entry->ball_hardness = static_cast<uint8_t>(ball_hardness);
    // Held to what a signed byte can carry: 200 is stored as 127, where a bare cast would give
    // -56.
    entry->crowd_score_mood = static_cast<int8_t>(std::clamp(crowd_score_mood, -128, 127));
    entry->batting_side = static_cast<uint8_t>(batting_side);
    entry->inning = scheduled_game ? scheduled_game->innings : 0;
    entry->batter_bats_left = batter_bats_left;
    // Anything but 1 counts as the away side, which keeps the index within teams and agrees with
    // away_batting below.
    const int side = batting_side == 1 ? 1 : 0;
    for (int spot = 0; spot < REPLAY_LINEUP; spot++) {
        const PLAYER* player = lineup_player(side, spot);
        copy_player(player, &entry->lineup_ids[spot], &entry->lineup_names[spot]);
        // The position comes from the game's lineup slot, not from the player's own record, as he
        // may be playing elsewhere today.
        entry->lineup_positions[spot] = player ? teams[side]->game_lineup[spot].position : 0;
    }
    // Positions are used directly as indexes, starting at the pitcher's 1, so element 0 is never
    // filled.
    for (int position = 1; position < REPLAY_FIELDERS; position++)
        copy_player(get_player_at_position(position), &entry->fielder_ids[position], &entry->fielder_names[position]);
    // The bases as they were before the play, to go with the outs and count before it.
    for (int base = 0; base < REPLAY_RUNNERS; base++)
        copy_player(runner_before[base], &entry->runner_ids[base], &entry->runner_names[base]);
    entry->order_index = static_cast<uint8_t>(order_index[side]);
    entry->ball_in_foul_territory = ball_in_foul_territory;
    entry->outs_before = static_cast<uint8_t>(outs_before);
    entry->count_before[0] = static_cast<uint8_t>(balls_before);
    entry->count_before[1] = static_cast<uint8_t>(strikes_before);
    for (int s = 0; s < 2; s++) {
        entry->hits_before[s] = static_cast<uint8_t>(hits_before[s]);
        entry->errors_before[s] = static_cast<uint8_t>(errors_before[s]);
        if (scheduled_game) {
            // Unlike the hits and errors, the runs and line score are taken as the schedule entry
            // has them at this moment.
            entry->runs[s] = scheduled_game->runs[s];
            std::memcpy(entry->line_score[s], scheduled_game->line_score[s], REPLAY_INNINGS);
        }
    }
    entry->away_batting = entry->batting_side != 1 ? 1 : 0;
    replay->entries.push_back(std::move(entry));
}
