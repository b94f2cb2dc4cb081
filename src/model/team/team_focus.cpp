// A computer club's focus (neutral, win now, rebuilding) from its race and
// the age of its roster, and the age profile the choice reads.

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/player/player_comparators.h"
#include "model/world/world.h"

namespace {

// Moves a computer club between neutral, win now and rebuilding. The two outer states lead only
// back to neutral, so going from one to the other takes at least two calls of update_team_focus.
// For a neutral club, calc_average_age must run first, because it fills the player_list that
// has_veteran_core then sorts and reads. Every change goes through announce, which also sets the
// flag that holds back further unforced changes.
constexpr double FAR_BEHIND_GAMES = 8.0;
constexpr double FAR_BEHIND_WILD_CARD_GAMES = 6.0;
constexpr double CONTENTION_GAMES = 3.0;
constexpr double OLD_ROSTER_MARGIN = 0.5;
constexpr int32_t CORE_SIZE = 7;
constexpr int32_t CORE_VETERANS = 2;  // more than this many make a veteran core
constexpr int32_t VETERAN_AGE = 33;

// Replaces only the first "%n" with the club's link; a text without one is posted unchanged.
void announce(TEAM& team, const char* text)
{
    std::string line = text;
    const size_t at = line.find("%n");
    if (at != std::string::npos)
        line.replace(at, 2, team.get_html_link(true));
    team.focus_set_this_season = 1;
    team.add_news_line(line.c_str(), true);
}

}  // namespace

// Leaves player_list holding the active list followed by the 60-day disabled list, which callers
// may go on using.
double TEAM::calc_average_age()
{
    build_active_list(true);
    // Both build calls deliver their result in player_list, so each is copied out before the
    // joined list is put back.
    PTRARRAY roster;
    for (int32_t i = 0; i < player_list.count; ++i)
        roster.add(player_list.get(i));
    build_60_day_dl_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        roster.add(player_list.get(i));
    player_list.remove_all();
    for (int32_t i = 0; i < roster.count; ++i)
        player_list.add(roster.get(i));
    // Avoids dividing by zero. An age of 0 also keeps an empty club from counting as old against
    // any normal league average.
    if (player_list.count == 0)
        return 0.0;
    const WORLD* world = current_database ? current_database->world : nullptr;
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    double sum = 0.0;
    for (int32_t i = 0; i < player_list.count; ++i)
        sum += static_cast<const PLAYER*>(player_list.get(i))->age_with_fraction(today);
    return sum / double(player_list.count);
}

// Works on whatever player_list holds at the time and reorders it. At least three of the first
// seven must be 34 or older, since 33 does not pass the test.
bool TEAM::has_veteran_core()
{
    player_list.sort(compare_players_by_overall_value, nullptr);
    const int32_t n = std::min(player_list.count, CORE_SIZE);
    int32_t veterans = 0;
    for (int32_t i = 0; i < n; ++i)
        if (static_cast<const PLAYER*>(player_list.get(i))->age > VETERAN_AGE)
            ++veterans;
    return veterans > CORE_VETERANS;
}

void TEAM::update_team_focus(bool forced)
{
    if (human_team)
        return;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (league == nullptr)
        return;
    // A forced call skips the season, deadline, once-a-season and games-played checks, but not the
    // human club and league checks above.
    if (!forced) {
        if (league->league_state != LEAGUE_STATE_REGULAR_SEASON || league->trading_deadline ||
            focus_set_this_season)
            return;
        // Integer division: with 162 games the limit is 54, so a club with 53 games played still
        // waits.
        if (standing.g < int32_t(league->rules_schedule_games_per_team) / 3)
            return;
    }
    const bool wild_card = league->playoff_wildcards > 0;
    const double gb = standing.gb;
    const double wild_gb = wild_card_games_behind;
    // Where wild cards exist both distances must be large: 8.0 and 5.9 games is not far behind.
    // This can never be true together with in_contention.
    const bool far_behind = gb >= FAR_BEHIND_GAMES && (wild_gb >= FAR_BEHIND_WILD_CARD_GAMES || !wild_card);
    const bool in_contention = gb <= CONTENTION_GAMES || (wild_gb <= CONTENTION_GAMES && wild_card);

    if (team_focus == FOCUS_NEUTRAL) {
        // Strictly more than half a year older: against a league average of 28.0, a club at 28.5
        // is not old.
        const bool old = calc_average_age() - OLD_ROSTER_MARGIN > league->avg_rating_age;
        if (far_behind && old) {
            team_focus = FOCUS_REBUILDING;
            announce(*this, "The %n have announced that they set their team focus to 'Rebuilding'");
            ai_put_players_on_trading_block();
        } else if (in_contention && (old || has_veteran_core())) {
            team_focus = FOCUS_WIN_NOW;
            announce(*this, "The %n have announced that they set their team focus to 'Win Now'");
        }
    } else if (team_focus == FOCUS_REBUILDING) {
        if (in_contention) {
            team_focus = FOCUS_NEUTRAL;
            announce(*this, "The %n have announced that they set their team focus from 'Rebuilding' to 'Neutral'");
            clear_trading_block();
        }
    } else if (far_behind) {
        team_focus = FOCUS_NEUTRAL;
        announce(*this, "The %n have announced that they set their team focus from 'Win Now' to 'Neutral'");
    }
}
