// Closing a finished game: the average game length, the box score and game
// log, the rotations, every player's per-game state, ghost players and
// suspensions, and the scheduled game marked played.

#include <climits>
#include <cstdio>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int NINE_INNINGS = 9;
// More than any game roster holds; a player beyond it just counts down.
constexpr int MAX_SUSPENDED_IN_GAME = 64;

// Null until set_box_score_writer is called; while it is null, write_boxscores returns false and
// no box score is marked as saved.
BOX_SCORE_WRITER box_score_writer = nullptr;

void turn_rotation(TEAM* team)
{
    // A size outside 1..ROTATION_SLOTS counts as 1, which also keeps the modulo below from
    // dividing by zero. Slots are numbered from 1: with five starters, slot 4 gives 4 % 5 + 1 = 5
    // and slot 5 gives 0 + 1 = 1.
    const int size = team->rotation_size >= 1 && team->rotation_size <= ROTATION_SLOTS ? team->rotation_size : 1;
    team->next_starter_slot = static_cast<uint8_t>(team->next_starter_slot % size + 1);
}

// The player's list owns his game lines: taking one out of it frees it. A
// line in no list has no known owner and is only unlinked.
void drop_line(PTRARRAY* list, const void* line)
{
    // Going from the end keeps the indexes still to be visited valid after a removal. A null line
    // stops the loop at once, so empty entries are left alone.
    for (int32_t i = list->count - 1; line && i >= 0; i--) {
        if (list->get(i) == line)
            list->remove_at(i);
    }
}

// The caller must have checked scheduled_game, which is read here without a test.
void count_game_length(const GAME& game)
{
    DATABASE* database = current_database;
    if (!database || game.scheduled_game->innings > NINE_INNINGS || game.game_seconds < 0)
        return;
    // Seconds become whole minutes per game: 89 seconds is 1.48 and adds 1.
    const int32_t minutes = round_to_int(game.game_seconds / 60.0);
    // Tested before adding, because signed overflow is undefined. Sum and count change together or
    // not at all, so the average stays consistent.
    if (database->game_length_sum > INT32_MAX - minutes || database->game_length_count == INT32_MAX)
        return;
    database->game_length_sum += minutes;
    database->game_length_count++;
}

// An id the scheduled game keeps must not name a player about to be
// removed: his slot may be given to someone else later.
void forget_ghost_ids(SCHEDULED_GAME* scheduled)
{
    if (!current_database)
        return;
    // Pointers to the fields, so the loop can zero an id in place.
    int32_t* ids[] = {&scheduled->winning_pitcher, &scheduled->losing_pitcher, &scheduled->save_pitcher,
                      &scheduled->starter[0], &scheduled->starter[1]};
    for (int32_t* id : ids) {
        const PLAYER* player = *id > 0 ? current_database->get_player(*id) : nullptr;
        if (player && player->is_ghost_player)
            *id = 0;
    }
}

}  // namespace

void set_box_score_writer(BOX_SCORE_WRITER writer)
{
    box_score_writer = writer;
}

bool write_boxscores(GAME* game, const char* file_name)
{
    return box_score_writer && box_score_writer(game, file_name);
}

// The order decides: no_reports beats even force, then come the widest setting and all-star games,
// then the scopes in between. What is left gets a page only if the game was watched or the caller
// forces it.
bool GAME::box_score_wanted(bool force) const
{
    if (no_reports || !scheduled_game)
        return false;
    const DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    const uint8_t setting = world ? world->settings.box_scores_from : uint8_t(SCOPE_NONE);
    if (setting == SCOPE_ALL_LEAGUES || scheduled_game->game_type == GAME_TYPE_ALL_STAR)
        return true;
    // Without a world the setting is SCOPE_NONE, which must stay outside this range because world
    // is used unchecked inside.
    if (setting >= SCOPE_HUMAN_LEAGUES && setting <= SCOPE_ALL_MAJOR_LEAGUES && database) {
        const LEAGUE* scheduled_league = database->get_league(scheduled_game->league_id);
        REPLAY_FACTS facts;
        facts.league_is_major =
            scheduled_league && scheduled_league->parent_league_id == 0 && scheduled_league->feeding_league_id == 0;
        facts.league_has_human = world->league_has_human_team(scheduled_game->league_id);
        for (const TEAM* team : teams) {
            if (!team)
                continue;
            const TEAM* parent = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
            // The facts build up over both teams, so one human team on either side is enough. A
            // human parent club counts for the organization but not for the team.
            facts.team_has_human = facts.team_has_human || team->human_team;
            facts.organization_has_human =
                facts.organization_has_human || team->human_team || (parent && parent->human_team);
        }
        if (scope_includes(setting, facts))
            return true;
    }
    return !auto_play || force;
}

void GAME::write_box_score(bool force)
{
    if (!box_score_wanted(force))
        return;
    // The longest name takes 9 + 11 + 5 characters and the terminator, 26 in all, so it is not cut
    // off.
    char file_name[48];
    std::snprintf(file_name, sizeof(file_name), "game_box_%d.html", scheduled_game->game_id);
    if (write_boxscores(this, file_name))
        scheduled_game->box_score_saved = 1;
}

void GAME::drop_ghost_players()
{
    for (TEAM* team : teams)
        if (team)
            team->remove_ghost_players();
}

// The order matters: reports and id clean-up need the players' game state and the ghost players,
// which the team loop then wipes. An abandoned game is still cleaned up, but leaves no length,
// page, rotation turn or suspension served.
void GAME::finish_game()
{
    // The last plate appearance ends with the game, not with a next batter.
    clear_at_bat_pitches();
    if (league)
        league->derive_due_season_rates();
    if (!scheduled_game)
        return;
    const bool counts = !game_abandoned;
    if (counts) {
        count_game_length(*this);
        write_box_score(false);
    }
    if (write_log) {
        if (counts)
            write_game_log_file();
        // Reset for an abandoned game too, though its log is not written.
        log_lines_written = 0;
    }
    forget_ghost_ids(scheduled_game);

    const bool counts_suspensions = counts && scheduled_game->game_type != GAME_TYPE_EXHIBITION
                                    && scheduled_game->game_type != GAME_TYPE_SPRING_TRAINING;
    for (TEAM* team : teams) {
        if (!team)
            continue;
        if (counts)
            turn_rotation(team);

        // Filled afresh for each team and before clear_game_block, which resets the
        // suspended_in_game flag it is read from.
        int32_t suspended_here[MAX_SUSPENDED_IN_GAME];
        int suspended_count = 0;
        for (int32_t i = 0; i < team->game_roster_list.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (!player)
                continue;
            PLAYER_GAME_BLOCK& block = player->game_block;
            if (block.suspended_in_game && suspended_count < MAX_SUSPENDED_IN_GAME)
                suspended_here[suspended_count++] = player->id;
            if (stats_detail <= 0) {
                drop_line(&player->batting_game_logs, block.game_batting_line);
                drop_line(&player->pitching_game_logs, block.game_pitching_line);
                // The line may just have been freed by drop_line, so no pointer to it may stay
                // behind.
                block.game_batting_line = nullptr;
                block.game_pitching_line = nullptr;
            }
            player->clear_game_block();
            player->clear_game_plate_appearances();
        }
        team->remove_ghost_players();

        if (!counts_suspensions)
            continue;
        // Built again once the ghost players are gone, so the countdown runs over the roster that
        // remains.
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.get(i));
            if (!player)
                continue;
            bool here = false;
            for (int k = 0; k < suspended_count && !here; k++)
                here = suspended_here[k] == player->id;
            if (here)
                continue;
            // The flag outlasts the counter by one game: with 2 games to serve, the counter goes
            // to 1, then 0, and the third game clears the flag.
            if (player->suspension_games > 0)
                player->suspension_games--;
            else
                player->suspended = 0;
        }
        team->build_game_roster();
    }

    if (counts) {
        scheduled_game->played = 1;
        // An empty recap must not overwrite a text already stored.
        if (!recap_text.is_empty())
            scheduled_game->recap_text.set(recap_text.c_str());
    } else {
        scheduled_game->clear_result();
        scheduled_game->played = 0;
    }
    scheduled_game->in_progress = 0;
    if (!auto_play)
        stop_game_sounds();
}
