// The user's edits of how a team plays: depth-chart slots and start
// frequencies, the copy buffers, the 7-day lineups, the pitchers' roles and
// the strategy table. The team screen only submits these; each checks what
// it is given, since a list box value or a typed number reaches here as it
// came.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// One depth-chart row is addressed as nine slots: slot 0 is the starter, odd slots 1 to 7 are the
// backups' player ids and even slots 2 to 8 are their frequencies.
constexpr int32_t kDepthChartSlots = 9;
constexpr int32_t kLastRole = STAFF_ROLE_CLOSER;
constexpr int32_t kLastUsage = 2;
constexpr int32_t kMostRelief = 100;
constexpr int32_t kLastRotationMode = 2;

bool valid_kind(int32_t kind) { return kind >= 0 && kind < TEAM_LINEUP_KINDS; }
bool valid_row(int32_t row) { return row >= 0 && row < TEAM_DEPTH_CHART_POSITIONS; }
bool valid_day(int32_t day) { return day >= 0 && day < TEAM_SEVEN_DAYS; }
bool valid_cell(int32_t time, int32_t situation)
{
    return time >= 0 && time < STRATEGY_PHASES && situation >= 0 && situation < STRATEGY_SITUATIONS;
}

// The frequency slot keeps the code in its low half and a second value in
// its high half, as the backup record holds them.
int32_t frequency_slot(const DEPTH_CHART_BACKUP& backup)
{
    // Both halves pass through uint16_t first, since a negative starts value would otherwise
    // sign-extend and overwrite the high half. With second_value 3 and starts 5 the result is
    // 0x00030005, or 196613.
    return int32_t(uint32_t(uint16_t(backup.second_value)) << 16 | uint16_t(backup.starts));
}

// The coach's 23 tendencies in the order of a strategy cell.
constexpr int32_t COACH::*kCoachTendencies[STRATEGY_SETTINGS] = {
    &COACH::stealing,      &COACH::running,          &COACH::pinchrun,    &COACH::pinchhit_pos,
    &COACH::pinchhit_pitch, &COACH::hook_start,      &COACH::hook_relief, &COACH::closer,
    &COACH::lr_matchup,    &COACH::bunt_hit,         &COACH::bunt,        &COACH::hit_run,
    &COACH::run_hit,       &COACH::squeeze,          &COACH::pitch_around, &COACH::intentional_walk,
    &COACH::hold_runner,   &COACH::guard_lines,      &COACH::infield_in,  &COACH::outfield_in,
    &COACH::corners_in,    &COACH::shift_if,         &COACH::shift_of,
};

// A pitcher whose roles this team may set: one of its own players.
PLAYER* own_pitcher(const TEAM& team, int32_t player_id)
{
    // Ids of zero or below never reach the lookup, and without a loaded database there is no
    // player, so callers only have to test for null.
    PLAYER* player = player_id > 0 && current_database ? current_database->get_player(player_id) : nullptr;
    return player && player->team_id == team.team_id ? player : nullptr;
}

}  // namespace

int32_t TEAM::get_depth_chart_slot(int32_t kind, int32_t row, int32_t slot) const
{
    // A bad address reads as 0 instead of raising an error, so the caller cannot tell it from a
    // stored 0.
    if (!valid_kind(kind) || !valid_row(row) || slot < 0 || slot >= kDepthChartSlots)
        return 0;
    const DEPTH_CHART_ENTRY& entry = depth_charts[kind][row];
    if (slot == 0)
        return entry.starter;
    // Slots come in pairs per backup: 1 and 2 give index 0, 3 and 4 give index 1, up to 7 and 8,
    // which give index 3.
    const DEPTH_CHART_BACKUP& backup = entry.backups[(slot - 1) / 2];
    return slot % 2 ? backup.player_id : frequency_slot(backup);
}

bool TEAM::is_start_frequency(int32_t code)
{
    // The accepted codes have gaps: 8 and 9 are refused, as is everything between 10, 15 and 20.
    return (code >= 0 && code <= 7) || code == 10 || code == 15 || code == 20;
}

// Here which counts backups from 0, unlike the slot numbers of get_depth_chart_slot: which 1 is
// the frequency shown in slot 4.
bool TEAM::set_start_frequency(int32_t kind, int32_t row, int32_t which, int32_t code)
{
    if (!valid_kind(kind) || !valid_row(row) || which < 0 || which >= TEAM_DEPTH_CHART_BACKUPS ||
        !is_start_frequency(code))
        return false;
    // Only starts is written, so the backup's second_value, the high half of the slot, survives
    // the edit.
    depth_charts[kind][row].backups[which].starts = int16_t(code);
    return true;
}

bool TEAM::copy_lineup(int32_t kind)
{
    if (!valid_kind(kind))
        return false;
    // The buffer holds its own copy, so later edits to this lineup do not change what a paste
    // brings back.
    std::copy(std::begin(lineups[kind]), std::end(lineups[kind]), lineup_clipboard);
    lineup_clipboard_filled = 1;
    return true;
}

bool TEAM::paste_lineup(int32_t kind)
{
    // The filled flag keeps a paste before the first copy from overwriting a lineup with buffer
    // contents nobody chose. Pasting leaves the flag set, so one copy can go to several kinds.
    if (!valid_kind(kind) || !lineup_clipboard_filled)
        return false;
    std::copy(std::begin(lineup_clipboard), std::end(lineup_clipboard), lineups[kind]);
    return true;
}

// Depth charts have their own buffer and flag, so copying one leaves a copied lineup available,
// and the other way round. The whole chart of the kind is taken, every row with its starter and
// backups.
bool TEAM::copy_depth_chart(int32_t kind)
{
    if (!valid_kind(kind))
        return false;
    std::copy(std::begin(depth_charts[kind]), std::end(depth_charts[kind]), depth_chart_clipboard);
    depth_chart_clipboard_filled = 1;
    return true;
}

bool TEAM::paste_depth_chart(int32_t kind)
{
    if (!valid_kind(kind) || !depth_chart_clipboard_filled)
        return false;
    std::copy(std::begin(depth_chart_clipboard), std::end(depth_chart_clipboard), depth_charts[kind]);
    return true;
}

bool TEAM::set_plan_option(PLAN_OPTION option, int32_t value)
{
    // On/off options never refuse a value: 1 means on and anything else, such as 2 or -1, means
    // off. The numeric options ignore this flag and check their own range.
    const uint8_t flag = value == 1 ? 1 : 0;
    switch (option) {
    case PLAN_ROTATION_SIZE:
    case PLAN_NEXT_STARTER:
        // Both settings count from 1, so 0 is refused. The range test comes before the cast to
        // uint8_t, which could otherwise wrap a large number into a valid one: 257 would become 1.
        if (value < 1 || value > ROTATION_SLOTS)
            return false;
        (option == PLAN_ROTATION_SIZE ? rotation_size : next_starter_slot) = uint8_t(value);
        return true;
    case PLAN_ROTATION_MODE:
        if (value < 0 || value > kLastRotationMode)
            return false;
        rotation_mode = uint8_t(value);
        return true;
    case PLAN_ALLOW_SP_IN_RELIEF: allow_sp_in_relief = flag; return true;
    case PLAN_USE_SEVEN_DAY_LINEUPS: use_seven_day_lineups = flag; return true;
    case PLAN_SEVEN_DAY_ALLOW_ALTERNATIVE: allow_alternative_lineup = flag; return true;
    case PLAN_SEVEN_DAY_ALLOW_DEPTH_CHART: allow_depth_chart_subs = flag; return true;
    case PLAN_SEVEN_DAY_SIT_TIRED_STARTER: sit_tired_starter = flag; return true;
    case PLAN_SEVEN_DAY_CLEAR_AFTER_USE: clear_lineup_after_use = flag; return true;
    }
    return false;
}

int32_t TEAM::seven_day_lineup_kind(int32_t day) const
{
    if (!valid_day(day))
        return 0;
    // The hand adds 0 for right or 1 for left and the DH adds 2, so a left-handed opponent with
    // the DH gives kind 3. A bad day gives 0, which is also a real kind, so callers check the day
    // themselves.
    return (seven_day_vs_rhp[day] ? 0 : 1) + (seven_day_uses_dh[day] ? 2 : 0);
}

// Empties the day's spots and its starter but leaves the game, hand and DH flags, so the day can
// be filled again without another refresh.
bool TEAM::clear_seven_day_lineup(int32_t day)
{
    if (!valid_day(day))
        return false;
    for (LINEUP_SPOT& spot : seven_day_lineups[day])
        spot = LINEUP_SPOT();
    seven_day_starters[day] = 0;
    return true;
}

void TEAM::clear_seven_day_lineups()
{
    for (int32_t day = 0; day < TEAM_SEVEN_DAYS; ++day)
        clear_seven_day_lineup(day);
}

bool TEAM::paste_lineup_into_seven_day(int32_t day)
{
    if (!valid_day(day))
        return false;
    // The source is the team's normal lineup for the day's hand and DH rule, not the copy buffer.
    // Those flags come from refresh_seven_day_games and must be current. The day's starter is left
    // alone.
    const LINEUP_SPOT* normal = lineups[seven_day_lineup_kind(day)];
    std::copy(normal, normal + TEAM_LINEUP_SPOTS, seven_day_lineups[day]);
    return true;
}

// Works from the flags that refresh_seven_day_games stores, so that has to run first with the same
// current day. Weekdays run from 1 to 7, while the arrays are indexed from 0.
void TEAM::auto_fill_seven_day_lineups(int32_t today_weekday)
{
    for (int32_t weekday = 1; weekday <= TEAM_SEVEN_DAYS; ++weekday) {
        const int32_t day = weekday - 1;
        if (!seven_day_game_days[day]) {
            clear_seven_day_lineup(day);
            continue;
        }
        paste_lineup_into_seven_day(day);
        // Days already past this week mean next week's: with today 5, weekday 2 gives -3, then 4
        // days ahead. Today itself stays at 0.
        int32_t ahead = weekday - today_weekday;
        if (ahead < 0)
            ahead += TEAM_SEVEN_DAYS;
        seven_day_starters[day] = get_probable_starter(ahead);
    }
}

// Rebuilds the flags for the seven days starting today, stored by weekday and not by distance from
// today. The games array may be null when only the flags are wanted; otherwise it needs room for
// TEAM_SEVEN_DAYS entries.
void TEAM::refresh_seven_day_games(const CALENDAR_DATE& today, SEVEN_DAY_GAME* games)
{
    DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    const int32_t today_weekday = today.get_weekday();
    for (int32_t weekday = 1; weekday <= TEAM_SEVEN_DAYS; ++weekday) {
        const int32_t day = weekday - 1;
        SEVEN_DAY_GAME shown;
        // The C++ remainder keeps the sign, hence the added week and second remainder: with today
        // 5, weekday 2 goes from -3 to 4, and weekday 6 goes from 1 through 8 back to 1.
        shown.days_ahead = ((weekday - today_weekday) % TEAM_SEVEN_DAYS + TEAM_SEVEN_DAYS) % TEAM_SEVEN_DAYS;
        shown.date = today;
        shown.date.add_days(shown.days_ahead);
        // Right-handed is the default, set before the lookups so that an earlier left-hander does
        // not linger when there is no game, opponent or usable starter.
        seven_day_vs_rhp[day] = 1;
        const SCHEDULED_GAME* game = world ? world->get_team_game_on_date(team_id, shown.date) : nullptr;
        seven_day_game_days[day] = game ? 1 : 0;
        if (game) {
            shown.home = game->home_team == team_id;
            shown.opponent_id = shown.home ? game->away_team : game->home_team;
            TEAM* opponent = database->get_team(shown.opponent_id);
            const PLAYER* starter =
                opponent ? database->get_player(opponent->get_probable_starter(shown.days_ahead)) : nullptr;
            // A deleted player is not shown as the opposing starter, and his throwing hand does
            // not affect the choice of lineup.
            if (starter && !starter->deleted) {
                shown.opposing_starter = starter->id;
                seven_day_vs_rhp[day] = starter->throws == THROWS_LEFT ? 0 : 1;
            }
            // The home park's rule holds, whichever club the team is.
            const TEAM* home = database->get_team(game->home_team);
            const LEAGUE* league = home ? database->get_league(home->league_id) : nullptr;
            seven_day_uses_dh[day] = league && league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
        }
        if (games)
            games[day] = shown;
    }
}

// An out-of-range value is clamped and still counts as success; only a bad entry fails. The held
// flag tells the caller the number was changed: 150 is stored as 100 with held true, 60 is stored
// as it is with held false.
bool TEAM::set_paired_relief_value(int32_t entry, int64_t value, bool* held)
{
    // Cleared before the entry check, so the caller reads a defined answer even when the call
    // fails.
    if (held)
        *held = false;
    if (entry < 0 || entry >= TEAM_PAIRED_RELIEF_SLOTS)
        return false;
    // Clamping happens in 64 bits, before the narrowing cast, so a huge typed number ends at 100
    // and does not wrap to something small.
    const int64_t kept = std::clamp<int64_t>(value, 0, kMostRelief);
    paired_relief_slots[entry].flag = uint8_t(kept);
    if (held)
        *held = kept != value;
    return true;
}

int16_t TEAM::default_role_usage(int32_t role)
{
    if (role == STAFF_ROLE_SETUP || role == STAFF_ROLE_CLOSER)
        return 2;
    return role == STAFF_ROLE_STOPPER ? 1 : 0;
}

bool TEAM::set_bullpen_role(int32_t player_id, int32_t role)
{
    PLAYER* player = own_pitcher(*this, player_id);
    if (!player || role < 0 || role > kLastRole)
        return false;
    // Setting the primary role also resets the usage to that role's default. A caller that wants
    // another usage must call set_bullpen_role_usage afterwards, or its choice is lost.
    primary_role(player) = int16_t(role);
    usage_option(player) = default_role_usage(role);
    return true;
}

bool TEAM::set_secondary_bullpen_role(int32_t player_id, int32_t role)
{
    PLAYER* player = own_pitcher(*this, player_id);
    if (!player || role < 0 || role > kLastRole)
        return false;
    // The secondary role does not touch the usage, which follows the primary role alone.
    secondary_role(player) = int16_t(role);
    return true;
}

bool TEAM::set_bullpen_role_usage(int32_t player_id, int32_t usage)
{
    PLAYER* player = own_pitcher(*this, player_id);
    if (!player || usage < 0 || usage > kLastUsage)
        return false;
    usage_option(player) = int16_t(usage);
    return true;
}

bool TEAM::copy_strategy_cell(int32_t time, int32_t situation, STRATEGY_COPY scope)
{
    if (!valid_cell(time, situation))
        return false;
    // This points into the table being written, so the source cell has to stay unchanged until the
    // loops end.
    const int32_t* source = strategy[time][situation];
    for (int32_t t = 0; t < STRATEGY_PHASES; ++t)
        for (int32_t s = 0; s < STRATEGY_SITUATIONS; ++s) {
            // From cell (1, 2), all times writes (t, 2) for each phase, all situations writes (1,
            // s) for each situation, and everywhere writes the full table.
            const bool wanted = scope == STRATEGY_COPY_EVERYWHERE ||
                                (scope == STRATEGY_COPY_ALL_TIMES && s == situation) ||
                                (scope == STRATEGY_COPY_ALL_SITUATIONS && t == time);
            // The source cell is skipped because std::copy does not allow the destination to start
            // inside the source range.
            if (wanted && strategy[t][s] != source)
                std::copy(source, source + STRATEGY_SETTINGS, strategy[t][s]);
        }
    return true;
}

bool TEAM::get_strategy_cell(int32_t time, int32_t situation, int32_t* cell) const
{
    // The caller's buffer must hold STRATEGY_SETTINGS values; only a null pointer can be detected
    // here.
    if (!cell || !valid_cell(time, situation))
        return false;
    std::copy(std::begin(strategy[time][situation]), std::end(strategy[time][situation]), cell);
    return true;
}

bool TEAM::set_strategy_cell(int32_t time, int32_t situation, const int32_t* cell)
{
    if (!cell || !valid_cell(time, situation))
        return false;
    std::copy(cell, cell + STRATEGY_SETTINGS, strategy[time][situation]);
    return true;
}

void TEAM::take_strategy_of_coach(const COACH& coach)
{
    // Each cell receives the same 23 values, so settings that differed by phase or situation are
    // lost. The member table's order decides which tendency lands at which index and must match
    // the cell layout.
    for (auto& phase : strategy)
        for (auto& cell : phase)
            for (int32_t i = 0; i < STRATEGY_SETTINGS; ++i)
                cell[i] = coach.*kCoachTendencies[i];
    favor_speed_power = coach.favor_speed_to_power;
    favor_avg_obp = coach.favor_avg_to_obp;
    favor_defense_offense = coach.favor_defense_to_offense;
    favor_pitching_hitting = coach.favor_pitching_to_hitting;
    favor_veterans_prospects = coach.favor_veterans_to_prospects;
}

void TEAM::reset_strategy()
{
    // Clears what take_strategy_of_coach fills, the whole table and the five preferences beside
    // it, so a setting added to one belongs in the other too.
    for (auto& phase : strategy)
        for (auto& cell : phase)
            std::fill(std::begin(cell), std::end(cell), 0);
    favor_speed_power = favor_avg_obp = favor_defense_offense = favor_pitching_hitting = favor_veterans_prospects = 0;
}
