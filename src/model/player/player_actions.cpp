/*
 * Changes one player's record in place, and for some actions also the database's active list, his
 * club or the team news. Where a function can refuse, its tests come before its first write, so a
 * refusal leaves the record as it was. Retiring and unretiring share the active list through two
 * small helpers that compare entries by pointer. The value functions clear or rework the stats
 * part first and call calc_values last, because the player's values are built on it.
 */
#include "model/player/player_actions.h"

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/release_and_waivers.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

namespace {

// Compares pointers, so a second object with the same id does not count as listed.
bool listed(const PTRARRAY& list, const void* entry)
{
    for (int32_t i = 0; i < list.count; ++i) {
        if (list.data[i] == entry)
            return true;
    }
    return false;
}

// Runs from the end so that a removal cannot shift an entry not yet looked at; going forward, the
// second of two neighbouring copies would be skipped.
void remove_every(PTRARRAY& list, const void* entry)
{
    for (int32_t i = list.count - 1; i >= 0; --i) {
        if (list.data[i] == entry)
            list.remove_at(i);
    }
}

}  // namespace

bool retire_player_by_hand(DATABASE& database, PLAYER& player, int32_t year)
{
    if (player.retired || player.deleted)
        return false;
    // Team id 0 means no club. He leaves the club while still unretired, so the release's own
    // history line comes before the retirement line.
    if (TEAM* team = player.team_id != 0 ? database.get_team(player.team_id) : nullptr)
        become_free_agent(team, &player, false);
    player.retired = 1;
    player.retirement_year = int16_t(year);
    player.add_history_line("Retired from professional baseball.", 0);
    remove_every(database.active_players, &player);
    return true;
}

bool unretire_player(DATABASE& database, PLAYER& player, const CALENDAR_DATE* today)
{
    if (!player.retired)
        return false;
    player.add_history_line("Retired from retirement.", 0);
    // Guards against a second entry: a retired player who is still listed must not be visited
    // twice by loops over the active players.
    if (!listed(database.active_players, &player))
        database.active_players.add(&player);
    player.retired = 0;
    player.free_agent = 1;
    // Without a day the stored age stays as it is.
    if (today)
        set_age_on(player, *today);
    return true;
}

void remove_from_hall_of_fame(PLAYER& player)
{
    player.hall_of_fame = 0;
    player.inducted = 0;
}

bool set_trade_status(PLAYER& player, TEAM* news_team, int32_t status)
{
    // Tested as a 32-bit number before the narrowing below; -1 would otherwise be stored as 255.
    if (status < TRADE_STATUS_AVAILABLE || status > TRADE_STATUS_ON_THE_BLOCK)
        return false;
    player.trade_status = uint8_t(status);
    // The status is stored by now, so a missing team drops the news line and nothing else.
    if (status == TRADE_STATUS_ON_THE_BLOCK && news_team) {
        KELM_STRING text("Put %n on the trading block.");
        int32_t position = 0;
        text.replace_next("%n", player.get_html_link(), &position);
        news_team->add_news_line(text.c_str(), true);
    }
    return true;
}

void mark_released_by_organisation(PLAYER& player)
{
    player.transaction_flag_a = 1;
}

void toggle_stay_at_level(PLAYER& player)
{
    // Any nonzero value turns to 0, so the field holds 0 or 1 afterwards.
    player.stay_at_level = player.stay_at_level ? 0 : 1;
}

bool set_player_position(PLAYER& player, int32_t position)
{
    if (position < 1 || position > 10)
        return false;
    player.position = uint8_t(position);
    return true;
}

bool set_player_position_or_role(PLAYER& player, int32_t value)
{
    // Position 1 is in neither range and is refused: a pitcher is chosen through his role. A
    // fielding choice leaves the stored role untouched.
    if (value >= POSITION_CATCHER && value <= POSITION_DH) {
        player.position = uint8_t(value);
    } else if (value >= ROLE_STARTER && value <= ROLE_CLOSER) {
        player.position = POSITION_PITCHER;
        player.role = uint8_t(value);
    } else {
        return false;
    }
    mark_changed(player);
    return true;
}

bool set_player_uniform_number(PLAYER& player, const TEAM* team, int32_t number)
{
    // The null test must stay first, as the last test calls through team. The player is passed
    // along so that the check can leave him out.
    if (!team || number < 0 || number > 99 || !team->is_uniform_number_free(number, &player))
        return false;
    player.uniform_number = uint8_t(number);
    mark_changed(player);
    return true;
}

void set_career_flag_a(PLAYER& player, bool on)
{
    player.career_flag_a = on ? 1 : 0;
}

void add_year_of_age(PERSON& person)
{
    // Moves the age alone; the birth date stays, so a later set_age_on replaces this result.
    ++person.age;
}

void clear_performance_values(PLAYER& player)
{
    // Zeroed before calc_values, which then prices him without them; the other order would leave
    // the old stats part in the result.
    player.values.stats_value = 0;
    player.values.pitching_stats_value = 0;
    player.values.stats_mod = 0;
    player.calc_values();
    player.is_changed = 1;
}

void recalculate_player_values(PLAYER& player)
{
    player.update_local_popularity();
    player.calc_performance_values(0, true, PLAYER::TOTAL_KIND);
    player.calc_values();
    player.is_changed = 1;
}

bool make_player_older(PLAYER& player, const CALENDAR_DATE& today)
{
    if (!player.date_of_birth.is_set() || !today.is_set())
        return false;
    // 29 February moves to the 28th: set_year would leave no day.
    const int day = player.date_of_birth.day;
    // The day is kept beforehand because set_year can wipe it. Born 29 February 1984: the year
    // becomes 1979, the day reads 0, and set_date (month, year, day) writes 28 February 1979.
    player.date_of_birth.set_year(player.date_of_birth.year - 5);
    if (player.date_of_birth.day == 0)
        player.date_of_birth.set_date(player.date_of_birth.month, player.date_of_birth.year, day - 1);
    player.age = int16_t(player.date_of_birth.years_between(today));
    player.is_changed = 1;
    return true;
}

void mark_changed(PERSON& person)
{
    person.is_changed = 1;
}

void set_age_on(PERSON& person, const CALENDAR_DATE& day)
{
    person.age = int16_t(person.date_of_birth.years_between(day));
}

void refresh_listed_grades(PLAYER& player, int32_t league_id)
{
    // The flag picks the grade: true gives the overall one, false the potential.
    player.listed_overall_grade = uint8_t(player.get_rating_20_80(league_id, true));
    player.listed_potential_grade = uint8_t(player.get_rating_20_80(league_id, false));
}
