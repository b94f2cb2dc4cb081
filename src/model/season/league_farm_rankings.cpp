// The yearly top prospects list of a top league and the farm-system rank
// it gives each organisation.

#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/season/league_farm_rankings.h"
#include "model/season/player_rankings.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

// Both limits are exclusive: a prospect is at most 25 years old and has at most 44 days of
// service.
constexpr int32_t PROSPECT_AGE_LIMIT = 26;
constexpr int32_t PROSPECT_SERVICE_DAYS = 45;
// Used twice: for the places that earn a history line and for the prospects that bring their
// organisation points.
constexpr int32_t LISTED_PROSPECTS = 100;

int32_t current_year()
{
    if (current_database && current_database->world)
        return current_database->world->current_date.year;
    return 0;
}

const LEAGUE* league_of(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

}  // namespace

// Age is taken on 1 January of the given year, so a player who turns 26 later in that year still
// counts for the whole of it.
bool is_prospect(const PLAYER& player, int32_t year)
{
    CALENDAR_DATE new_year;
    new_year.set_date(1, year, 1);
    return player.date_of_birth.years_between(new_year) < PROSPECT_AGE_LIMIT
           && player.mlb_service_days < PROSPECT_SERVICE_DAYS;
}

namespace {

// Kinds from this number up are ranked on pitching talent whatever the player's position.
constexpr int32_t PITCHER_KINDS = 12;

// His own league or its parent; the main league when neither is known.
LEAGUE* reference_league(const PLAYER& player, bool* found)
{
    // A league with a parent is replaced by that parent. The flag is set before the main league is
    // tried, so the caller can tell a league that is really the player's from the fallback.
    LEAGUE* league = current_database ? current_database->get_league(player.league_id) : nullptr;
    if (league && league->parent_league_id > 0)
        league = current_database->get_league(league->parent_league_id);
    *found = league != nullptr;
    if (!league && current_database)
        league = DATABASE::get_main_league(current_database);
    return league;
}

}  // namespace

// Lowers the value of players in their organisation's international complex and returns 1.0 for
// everybody else, including players whose organisation id is out of range.
double international_complex_factor(const PLAYER& player, const CALENDAR_DATE& today)
{
    if (!current_database || player.organization_id <= 0 || player.organization_id > current_database->teams.count)
        return 1.0;
    const TEAM* team = current_database->get_team(player.organization_id);
    if (!team || !team->is_in_international_complex(player.id))
        return 1.0;
    // Days since the last birthday; a negative difference means this year's is still to come. With
    // a birthday on day 200 and today on day 100, -100 + 365 = 265 days, so a 17-year-old counts
    // as about 17.73. His factor is (1 - 2.27 x 0.05) x 0.9, about 0.80.
    int32_t days = today.get_day_of_year() - player.date_of_birth.get_day_of_year();
    if (days < 0)
        days += 365;
    const double age = player.age + days / 365.0;
    double factor = 1.0;
    if (age < 20.0)
        factor = 1.0 - (20.0 - age) * 0.05;
    // The last tenth comes off at 20 and older as well.
    return factor * 0.9;
}

// Applies the same two limits as is_prospect but copes with missing dates: without a birth date or
// a current year, only service time can rule a player out.
bool no_longer_prospect(const PLAYER& player, int32_t today_year)
{
    if (player.mlb_service_days >= PROSPECT_SERVICE_DAYS)
        return true;
    const CALENDAR_DATE& birth = player.date_of_birth;
    if (!birth.is_set() || today_year == 0)
        return false;
    // Age on 1 January. For 2014, a birth on 1 January 1988 gives 26 and ends prospect status,
    // while 2 January 1988 gives 25 and keeps it.
    int32_t age = today_year - birth.year;
    if (birth.month > 1 || birth.day > 1)
        --age;
    return age >= PROSPECT_AGE_LIMIT;
}

// Performance is a percentage of the value after the relief cut. A reliever with base 500 and
// performance 10 comes to 400 + 40 = 440.
double adjusted_prospect_value(double base, bool relief, double performance)
{
    if (relief)
        base *= 0.8;
    return base + performance / 100.0 * base;
}

void scale_prospect_values(PTRARRAY* list, int32_t teams)
{
    if (!list)
        return;
    // The list must be in order first, because the loop below takes the first players of each kind
    // as the leading group.
    sort_list(list, compare_players_by_rank_value, 0);
    // The leading group of each kind averages 1000 afterwards.
    const int32_t cap[2] = {rank_rounded(teams / 25.0 * 13), rank_rounded(teams / 25.0 * 12)};
    // Index 1 stands for pitchers, index 0 for all others. With 25 teams the groups hold 12
    // pitchers and 13 others.
    int64_t sum[2] = {0, 0};
    int32_t taken[2] = {0, 0};
    for (int32_t i = 0; i < list->count; ++i) {
        const auto* p = static_cast<const PLAYER*>(list->get(i));
        const int k = p->position == 1 ? 1 : 0;
        if (taken[k] < cap[k]) {
            sum[k] += p->rank_value;
            ++taken[k];
        }
    }
    for (int32_t i = 0; i < list->count; ++i) {
        auto* p = static_cast<PLAYER*>(list->get(i));
        const int k = p->position == 1 ? 1 : 0;
        // If a kind's leaders average 800, a value of 1000 becomes 1250. With no teams the groups
        // are empty, the mean is 0 and all values become 0.
        const double mean = taken[k] > 0 ? static_cast<double>(sum[k]) / taken[k] : 0.0;
        p->rank_value = mean != 0.0 ? rank_rounded(p->rank_value * 1000.0 / mean) : 0;
    }
    // The two kinds were scaled by different means, so their order relative to each other may have
    // changed.
    sort_list(list, compare_players_by_rank_value, 0);
}

// Works on the caller's list in place: it drops empty entries and players who are no longer
// prospects, writes rank_level and rank_value, and leaves the rest sorted by scaled value.
void rank_prospects(PTRARRAY* list, int32_t year, int32_t kind)
{
    if (!list)
        return;
    CALENDAR_DATE today;
    if (current_database && current_database->world)
        today = current_database->world->current_date;
    LEAGUE* last_league = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    // The index moves on only when nothing was removed, since a removal brings the next entry to
    // the same place.
    for (int32_t i = 0; i < list->count;) {
        auto* p = static_cast<PLAYER*>(list->get(i));
        if (!p) {
            list->remove_at(i);
            continue;
        }
        load_scouted_ratings(p->id, SCOUT_ID_AGENCY);
        p->calc_values(nullptr, &p->scouted_values, true);
        // Kind 0 mixes all positions, so there the position decides. Kinds 1 to 11 use the general
        // talent value even for a pitcher.
        const bool pitching = kind >= PITCHER_KINDS || (kind == 0 && p->position == 1);
        const double base = pitching ? p->scouted_values.pitching_value_talent : p->scouted_values.talent_value;
        p->rank_level = p->get_main_level_in_year(year);
        bool found = false;
        LEAGUE* league = reference_league(*p, &found);
        if (found && p->rank_level > 8)
            p->rank_level = league->league_level;
        // The scaling needs a team count, and it takes the one of the last league seen in this
        // loop. The main league serves if no player supplies one.
        if (league)
            last_league = league;
        // Graded as a starter by his talent against the main league.
        const bool relief = p->position == 1 && p->rate_as_starting_pitcher(0, true) < STARTER_GRADE;
        double value = adjusted_prospect_value(base, relief, season_performance_term(*p, year, 1, 6));
        value *= international_complex_factor(*p, today);
        p->rank_value = rank_rounded(value);
        if (no_longer_prospect(*p, today.year))
            list->remove_at(i);
        else
            ++i;
    }
    scale_prospect_values(list, last_league ? last_league->count_teams(-1) : 0);
}

// Place counts from 0. The first prospect earns 40 + 20 + 1 = 61 points, the fourth 35 + 19 + 1 =
// 55, and the hundredth 0 + 0 + 1 = 1, so no listed prospect is worth nothing.
int32_t farm_system_points(int32_t place)
{
    int32_t extra = 0;
    if (place < 3)
        extra = 40;
    else if (place < 5)
        extra = 35;
    else if (place < 10)
        extra = 25;
    else if (place < 15)
        extra = 15;
    else if (place < 20)
        extra = 10;
    else if (place < 30)
        extra = 7;
    else if (place < 40)
        extra = 4;
    else if (place < 50)
        extra = 2;
    return extra + static_cast<int32_t>(std::lround((100 - place) / 5.0)) + 1;
}

void LEAGUE::rank_prospects()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    const int32_t year = current_year();
    PTRARRAY list;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->retired || player->deleted || player->team_id == 0)
            continue;
        const LEAGUE* own = league_of(player->league_id);
        if (!own || (own->league_id != league_id && own->parent_league_id != league_id))
            continue;
        // A feeder league's players keep what they have.
        if (own->feeding_league_id != 0)
            continue;
        // Cleared before the age and service check, so a player who has outgrown the list loses
        // his old place. get_farm_system_rank reads 0 as unranked.
        player->prospect_rank = 0;
        if (is_prospect(*player, year))
            list.add(player);
    }
    ::rank_prospects(&list, season_year, 0);
    // No history lines are written while the database is still being created, but the ranks are.
    const bool creating = database == creation_database;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* player = static_cast<PLAYER*>(list.get(i));
        player->prospect_rank = static_cast<uint16_t>(i + 1);
        if (i < LISTED_PROSPECTS && !creating) {
            std::string line = "Named the #" + std::to_string(i + 1) + " prospect in the " + abbr.c_str();
            player->add_history_line(line.c_str(), 0);
        }
    }
    send_top_prospects_news(&list, this);
}

// Returns the one-based place of the team among the league's organisations, or 0 when it is not
// among them or there is no database.
int32_t LEAGUE::get_farm_system_rank(int32_t team_id)
{
    DATABASE* database = current_database;
    if (!database)
        return 0;
    // In the yearly mode the stored ranks are used, so LEAGUE::rank_prospects must have run
    // before. Otherwise the prospects are ranked afresh, which overwrites their rank_level and
    // rank_value.
    const bool annually = !database->world || database->world->settings.top_prospect_list_mode == 0;
    const int32_t year = current_year();
    PTRARRAY pool;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->retired || player->deleted || player->organization_id <= 0)
            continue;
        // Membership goes by the organisation's league and not by the league the player is
        // currently in.
        const TEAM* organisation = database->get_team(player->organization_id);
        if (!organisation || organisation->league_id != league_id || !is_prospect(*player, year))
            continue;
        if (annually && player->prospect_rank == 0)
            continue;
        pool.add(player);
    }
    if (annually)
        sort_list(&pool, compare_players_by_prospect_rank, 1);  // lowest place first
    else
        ::rank_prospects(&pool, season_year, 0);

    PTRARRAY teams;
    get_teams(&teams, true);
    // The teams' playoff_sort_key is borrowed to add up the points. Its previous value is lost and
    // is not restored afterwards.
    for (int32_t t = 0; t < teams.count; ++t)
        static_cast<TEAM*>(teams.get(t))->playoff_sort_key = 0;
    // Points go by the place in this pool, counted from 0, and not by the stored rank. Gaps in the
    // stored ranks therefore close up.
    for (int32_t i = 0; i < pool.count && i < LISTED_PROSPECTS; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        for (int32_t t = 0; t < teams.count; ++t) {
            auto* team = static_cast<TEAM*>(teams.get(t));
            if (team->team_id == player->organization_id)
                team->playoff_sort_key += farm_system_points(i);
        }
    }
    sort_list(&teams, compare_teams_by_playoff_sort_key, 0);
    for (int32_t t = 0; t < teams.count; ++t)
        if (static_cast<TEAM*>(teams.get(t))->team_id == team_id)
            return t + 1;
    return 0;
}
