/*
 * Runs a league's open games on throw-away copies and then undoes the traces. One PREDICTION_STATE
 * carries the work between the steps: saving fills it and clears the players, the day loop reads
 * its players and clock, and restoring writes it back. The loop refuses a state that is not saved,
 * so the order is save, play, restore. Both the current world's date and the live PLAYER and TEAM
 * objects are changed on the way, and they hold run values until the restore. The calibration
 * entry at the end wraps all three steps, while the prediction pass leaves saving and restoring to
 * its caller.
 */
#include "model/season/season_prediction.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"

// One rostered player's injury and fatigue state, and how long his lists of
// game lines and plate appearances were, so that the restoring mode finds
// what the prediction games added behind that point.
struct PREDICTION_PLAYER_STATE {
    // Borrowed from the roster; the player must outlive the saved state, since restoring writes
    // through this pointer.
    PLAYER* player = nullptr;
    uint8_t injury_is_injured = 0;
    uint8_t injury_dtd_injury = 0;
    uint8_t injury_career_ending = 0;
    uint8_t injury_dl_left = 0;
    int16_t injury_left = 0;
    int16_t dtd_injury_effect = 0;
    int16_t injury_pending_days = 0;
    int32_t injury_pending_id = 0;
    uint8_t injury_pending_career_ending = 0;
    uint8_t injury_pending_dtd = 0;
    int16_t injury_pending_dtd_effect = 0;
    int16_t injury_length = 0;
    int16_t injury_setbacks = 0;
    int16_t injury_days_served = 0;
    int32_t injury_id = 0;
    uint16_t fatigue_pitches[PLAYER_FATIGUE_DAYS] = {};
    uint16_t fatigue_spare = 0;
    uint16_t fatigue_points = 0;
    uint8_t fatigue_played_today = 0;
    // List lengths at the time of the save. They are indexes to cut back to, not values that are
    // written back to the player.
    int32_t batting_lines = 0;
    int32_t pitching_lines = 0;
    int32_t plate_appearances = 0;
};

namespace {

// The injury and fatigue fields, which the kept state names as the player
// does, copied either way.
template <typename TO, typename FROM>
void copy_state(TO& to, const FROM& from)
{
    // Saving, clearing and restoring all pass through this one list of fields, so a field added to
    // the kept state must be added here too, or it is neither cleared nor given back.
    to.injury_is_injured = from.injury_is_injured;
    to.injury_dtd_injury = from.injury_dtd_injury;
    to.injury_career_ending = from.injury_career_ending;
    to.injury_dl_left = from.injury_dl_left;
    to.injury_left = from.injury_left;
    to.dtd_injury_effect = from.dtd_injury_effect;
    to.injury_pending_days = from.injury_pending_days;
    to.injury_pending_id = from.injury_pending_id;
    to.injury_pending_career_ending = from.injury_pending_career_ending;
    to.injury_pending_dtd = from.injury_pending_dtd;
    to.injury_pending_dtd_effect = from.injury_pending_dtd_effect;
    to.injury_length = from.injury_length;
    to.injury_setbacks = from.injury_setbacks;
    to.injury_days_served = from.injury_days_served;
    to.injury_id = from.injury_id;
    std::copy(from.fatigue_pitches, from.fatigue_pitches + PLAYER_FATIGUE_DAYS, to.fatigue_pitches);
    to.fatigue_spare = from.fatigue_spare;
    to.fatigue_points = from.fatigue_points;
    to.fatigue_played_today = from.fatigue_played_today;
}

void keep_state(PREDICTION_PLAYER_STATE& kept, const PLAYER& p)
{
    copy_state(kept, p);
    kept.batting_lines = p.batting_game_logs.count;
    kept.pitching_lines = p.pitching_game_logs.count;
    kept.plate_appearances = p.plate_appearances.count;
}

// Leaves the player's game lists alone; the restoring mode trims those separately from the kept
// lengths.
void give_back_state(PLAYER& p, const PREDICTION_PLAYER_STATE& kept)
{
    copy_state(p, kept);
}

// Healthy and rested, as a player going into the first prediction game.
void clear_state(PLAYER& p)
{
    // A default entry has zero in each copied field. Its null player and zero list lengths do no
    // harm, because copy_state does not read them.
    give_back_state(p, PREDICTION_PLAYER_STATE());
}

// A game of the world's schedule played off the record (the simulation
// module's series games): its lines go with the run's.
bool is_exhibition_game_id(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const SCHEDULED_GAME* game = world ? world->get_scheduled_game(game_id) : nullptr;
    return game && game->game_type == GAME_TYPE_EXHIBITION;
}

// Takes the prediction games' entries out of the list (it owns them), from
// its end back to where it stood when the state was saved.
template <typename ENTRY>
void drop_prediction_entries(PTRARRAY& list, int32_t kept_count)
{
    // Going backwards keeps the indexes still to be visited valid after a removal. With 5 entries
    // kept and 8 now in the list, indexes 7, 6 and 5 are looked at; an entry there that belongs to
    // some other game stays. A list no longer than before is left untouched.
    for (int32_t i = list.count - 1; i >= 0 && i >= kept_count; --i) {
        const auto* entry = static_cast<const ENTRY*>(list.get(i));
        if (entry && (is_prediction_game_id(entry->game_id) || is_exhibition_game_id(entry->game_id)))
            list.remove_at(i);
    }
}

void clear_predicted_lines(TEAM* team)
{
    // Done on saving only. Restoring does not touch these three, which is how the run's results
    // outlive it.
    team->predicted_record = WIN_LOSS_RECORD();
    team->exhibition_streak = 0;
    team->exhibition_stats = TEAM_SEASON_STATS();
}

bool earlier_game(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
{
    // The first differing part decides: 30 April comes before 1 May because 4 < 5, whatever the
    // days say. Time of day is not compared, so games of one date count as equal.
    if (a->year != b->year)
        return a->year < b->year;
    if (a->month != b->month)
        return a->month < b->month;
    return a->day < b->day;
}

// A day of the season's rest for the players who played or not.
void rest_players(const std::vector<PREDICTION_PLAYER_STATE>& players)
{
    // Goes by the saved players, not by the rosters as they stand now.
    for (const PREDICTION_PLAYER_STATE& kept : players)
        kept.player->shift_daily_pitch_counts();
}

}  // namespace

// Held by pointer because the header only declares the entry type; creating and deleting it must
// happen here, where the type is complete.
PREDICTION_STATE::PREDICTION_STATE() : kept(new std::vector<PREDICTION_PLAYER_STATE>) {}

PREDICTION_STATE::~PREDICTION_STATE()
{
    // Frees the entries but restores nothing: without a PREDICTION_RESTORE first, the players keep
    // their run state.
    delete kept;
}

std::vector<PLAYER*> PREDICTION_STATE::players() const
{
    // Empty before the first save. Restoring does not empty the kept entries, so the list can
    // still be read afterwards.
    std::vector<PLAYER*> list;
    for (const PREDICTION_PLAYER_STATE& entry : *kept)
        list.push_back(entry.player);
    return list;
}

bool prepare_league_for_prediction(LEAGUE* league, int32_t mode, PREDICTION_STATE* state)
{
    if (!league)
        return false;
    std::vector<TEAM*> teams;
    PTRARRAY found;  // not owned
    league->get_teams(&found, true);
    for (int32_t t = 0; t < found.count; ++t)
        if (auto* team = static_cast<TEAM*>(found.get(t)))
            teams.push_back(team);
    // Only the saving mode uses this team list; clearing and restoring work from what the state
    // already holds.
    return prepare_teams_for_prediction(teams, mode, state);
}

bool prepare_teams_for_prediction(const std::vector<TEAM*>& teams, int32_t mode, PREDICTION_STATE* state)
{
    if (!state)
        return false;
    std::vector<PREDICTION_PLAYER_STATE>& kept = *state->kept;
    switch (mode) {
    case PREDICTION_SAVE: {
        // A new save replaces the old one. Restore before saving again, or the cleared values are
        // kept as if they were the players' own.
        kept.clear();
        state->teams.clear();
        state->exhibition_games_played.clear();
        state->next_starter_slots.clear();
        for (TEAM* team : teams) {
            if (!team)
                continue;
            clear_predicted_lines(team);
            // The three team lists grow together, so one index means the same team in each of
            // them; restoring relies on that.
            state->teams.push_back(team);
            state->exhibition_games_played.push_back(team->exhibition_games_played);
            // Every copy turns the rotation as a game does.
            state->next_starter_slots.push_back(team->next_starter_slot);
            team->build_roster_list();
            for (int32_t i = 0; i < team->player_list.count; ++i) {
                auto* player = static_cast<PLAYER*>(team->player_list.get(i));
                if (!player)
                    continue;
                PREDICTION_PLAYER_STATE entry;
                entry.player = player;
                // Must come before clear_state, which overwrites the values being kept.
                keep_state(entry, *player);
                kept.push_back(entry);
                clear_state(*player);
            }
        }
        const WORLD* world = current_database ? current_database->world : nullptr;
        state->today = world ? world->current_date : CALENDAR_DATE();
        state->is_saved = true;
        return true;
    }
    case PREDICTION_CLEAR:
        // The kept entries are not changed, so a restore still gives back the state from the save.
        // Lines already added to the players' lists wait for that restore.
        for (PREDICTION_PLAYER_STATE& entry : kept)
            clear_state(*entry.player);
        return true;
    case PREDICTION_RESTORE:
        // The flag is dropped at the end of a restore, so a second one is refused instead of
        // overwriting newer state with old values.
        if (!state->is_saved)
            return false;
        for (PREDICTION_PLAYER_STATE& entry : kept) {
            PLAYER& player = *entry.player;
            give_back_state(player, entry);
            drop_prediction_entries<BASIC_BATTING_STATS>(player.batting_game_logs, entry.batting_lines);
            drop_prediction_entries<BASIC_PITCHING_STATS>(player.pitching_game_logs, entry.pitching_lines);
            drop_prediction_entries<SHORT_BATTING_STATS>(player.plate_appearances, entry.plate_appearances);
        }
        // Only the games count and the rotation slot go back; the predicted record and exhibition
        // lines are left for reading.
        for (size_t t = 0; t < state->teams.size(); ++t) {
            state->teams[t]->exhibition_games_played = state->exhibition_games_played[t];
            state->teams[t]->next_starter_slot = state->next_starter_slots[t];
        }
        if (current_database && current_database->world)
            current_database->world->current_date = state->today;
        state->is_saved = false;
        return true;
    default:
        return false;
    }
}

bool play_league_season_off_the_record(LEAGUE* league, PREDICTION_STATE* state, int32_t stats_detail,
                                       int32_t* games)
{
    // Set before the checks, so a refused call reports 0 and not a stale count.
    if (games)
        *games = 0;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !state || !state->is_saved || !world)
        return false;
    // Picked once before the first day; the pointers are borrowed from the world's schedule.
    std::vector<const SCHEDULED_GAME*> open;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (game && game->league_id == league->league_id && game->game_type == GAME_TYPE_REGULAR_SEASON
            && !game->played && !game->deleted)
            open.push_back(game);
    }
    // Stable, so games of one date keep their schedule order.
    std::stable_sort(open.begin(), open.end(), earlier_game);

    CALENDAR_DATE day = league->start_date;
    const CALENDAR_DATE last = league->get_last_scheduled_game_date();
    size_t next = 0;
    bool ok = true;
    // A game dated before the start date is played on the first day, and
    // the start date is played even when the last game lies before it.
    for (int32_t guard = 0; ok && (guard == 0 || day.is_on_or_before_day(last)) && guard < 4000; ++guard) {
        // The date moves with the loop, but the hour and minute stay those of the save.
        world->current_date = day;
        world->current_date.hour = state->today.hour;
        world->current_date.minute = state->today.minute;
        while (ok && next < open.size()) {
            const SCHEDULED_GAME* source = open[next];
            // The list is sorted, so the first later game ends the day. With a start date of 1
            // April and games on 30 March, 1 April and 2 April, the first day plays two and the
            // second day one.
            if (!source->get_date().is_on_or_before_day(day))
                break;
            ++next;
            SCHEDULED_GAME copy;
            // Game 57 is played as -57, the sign by which restoring recognises its lines. The
            // scheduled game itself is only read.
            copy.game_id = -source->game_id;
            copy.league_id = source->league_id;
            copy.home_team = source->home_team;
            copy.away_team = source->away_team;
            copy.day = source->day;
            copy.month = source->month;
            copy.year = source->year;
            copy.time = source->time;
            copy.dh = source->dh;
            copy.game_type = GAME_TYPE_EXHIBITION;
            // A failure ends both loops and is not counted, though this day's rest and progress
            // step below still take place.
            ok = sim_a_game_copy(&copy, stats_detail);
            if (ok && games)
                ++*games;
        }
        // Also runs on days without a game, so fatigue follows the calendar and not the number of
        // games.
        rest_players(*state->kept);
        step_progress_bar();
        day.add_days(1);
    }
    // Reached after a failed game as well.
    world->current_date = state->today;
    return ok;
}

bool simulate_league_season_for_prediction(LEAGUE* league, PREDICTION_STATE* state, int32_t* games)
{
    return play_league_season_off_the_record(league, state, 1, games);
}

bool sim_league_season_for_calibration(LEAGUE* league)
{
    DATABASE* database = current_database;
    if (!league || !database || !database->world)
        return false;
    // Remembered so that storylines are switched back on only if they were on before.
    const bool storylines_were_on = database->storylines_enabled != 0;
    if (storylines_were_on)
        database->set_storylines_enabled(false);
    // The league's own detail decides what its games keep (its lineups'
    // rest draws too); the run keeps nothing beyond the totals.
    const int32_t detail = league->stats_detail;
    league->stats_detail = 0;
    // Saving empties the teams' exhibition lines but not these league lines, which would otherwise
    // add up from run to run.
    for (FIELDING_STATS* line : league->exhibition_fielding)
        if (line)
            line->clear();
    PREDICTION_STATE state;
    // A failed save skips the season.
    const bool ok = prepare_league_for_prediction(league, PREDICTION_SAVE, &state)
                    && play_league_season_off_the_record(league, &state, 0);
    // Runs whether or not the season succeeded, so a run that stops midway is undone too. After a
    // failed save it finds nothing saved and changes nothing.
    prepare_league_for_prediction(league, PREDICTION_RESTORE, &state);
    league->stats_detail = detail;
    if (storylines_were_on)
        database->set_storylines_enabled(true);
    return ok;
}
