// The league's structure and schedule queries the season code and the
// associations rely on.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/plain_letters.h"

namespace {

// Text results live in rings of three so a caller may hold up to three
// results of one query at a time.
KELM_STRING& next_result(KELM_STRING (&ring)[3], int* next)
{
    // The slot belongs to the calling query's own ring, so a fourth call of that query overwrites
    // the text of its first. A caller that needs the text for longer must copy it.
    KELM_STRING& result = ring[*next];
    *next = (*next + 1) % 3;
    // Resetting the slot before any lookup keeps an early return from handing out the text of a
    // previous call.
    result.set("");
    return result;
}

bool is_minor_league_of(const LEAGUE* candidate, int32_t league_id)
{
    // A child league with a feeding link set doesn't count as a minor league, even if its parent
    // id matches.
    return candidate && !candidate->deleted && candidate->parent_league_id == league_id
        && candidate->feeding_league_id == 0;
}

bool world_has_minor_league_of(const WORLD* world, int32_t league_id)
{
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (is_minor_league_of(static_cast<const LEAGUE*>(world->leagues.get(i)), league_id))
            return true;
    return false;
}

// Latin-1 capitals (A-Z, 0xC0-0xDE but the multiplication sign) to small
// letters, whatever the process-wide case-mapping switch says.
unsigned char latin1_lower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    // Adding 0x20 maps 0xC4 to 0xE4. The multiplication sign 0xD7 has to stay out, since the same
    // step would turn it into the division sign 0xF7. 0xDF lies past the range because it is
    // already a small letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

}  // namespace

// Pass -1 to count the whole league. With divisions of 5, 5 and 4 teams in sub-league 0 and 5 and
// 5 in sub-league 1, -1 gives 24 and 1 gives 10. An index that matches no sub-league gives 0. The
// ids are counted without looking the teams up in the database.
int32_t LEAGUE::count_teams(int32_t sub_league_index) const
{
    int32_t n = 0;
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        if (sub_league_index != -1 && s != sub_league_index)
            continue;
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.get(s));
        if (!sub_league)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            if (division)
                n += division->team_ids.count;
        }
    }
    return n;
}

void LEAGUE::get_teams_of_division(int32_t sub_league_index, PTRARRAY* list, int32_t division_index) const
{
    if (!list)
        return;
    // Emptied before the lookups, so an unknown division or an absent database leaves an empty
    // list, not the previous contents.
    list->remove_all();
    const DIVISION* division = get_division(sub_league_index, division_index);
    if (!division || !current_database)
        return;
    for (int32_t i = 0; i < division->team_ids.count; ++i) {
        TEAM* team = current_database->get_team(division->get_team_id(i));
        // An id the database can't resolve is skipped, so the list can be shorter than the
        // division's id count.
        if (team)
            list->add(team);
    }
}

// Searches the id lists of the sub-league's divisions in order and returns the index of the first
// that holds the team. A result of 0 stands for the first division, but also for a team or
// sub-league that wasn't found.
int32_t LEAGUE::get_division_of_team(int32_t sub_league_index, int32_t team_id) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (!sub_league)
        return 0;
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        const DIVISION* division = sub_league->get_division(d);
        // A null division is passed over but still uses up its index, so the result stays valid
        // for get_division.
        for (int32_t i = 0; division && i < division->team_ids.count; ++i)
            if (division->get_team_id(i) == team_id)
                return d;
    }
    return 0;
}

const KELM_STRING& LEAGUE::get_division_name(int32_t sub_league_index, int32_t division_index) const
{
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = next_result(ring, &next);
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    const DIVISION* division = sub_league ? sub_league->get_division(division_index) : nullptr;
    // A null name text and an empty name differ here: null leaves the result blank, while an empty
    // name falls back to the sub-league's name below.
    if (!division || !division->name.text)
        return result;
    result.set(division->name.is_empty() ? sub_league->name.c_str() : division->name.c_str());
    return result;
}

// Short form for a team: a sub-league abbreviated "WL" with a division "North" gives "WL North". A
// division with an empty name is shown by the sub-league's full name instead.
const KELM_STRING& LEAGUE::get_team_division_label(int32_t team_id) const
{
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = next_result(ring, &next);
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    if (!team)
        return result;
    const int32_t s = team->sub_league_id;
    const SUB_LEAGUE* sub_league = get_sub_league(s);
    const DIVISION* division = sub_league ? sub_league->get_division(get_division_of_team(s, team_id)) : nullptr;
    if (!division || !division->name.text)
        return result;
    if (division->name.is_empty()) {
        result.set(sub_league->name.c_str());
    } else if (sub_league->name.text) {
        result.set(sub_league->abbr.c_str());
        result.append(" ");
        result.append(division->name.c_str());
    } else {
        result.set(division->name.c_str());
    }
    return result;
}

// Long form of the label, built on the sub-league's full name: "West League" and "North" give
// "West League North". If the division is absent or has no name, the sub-league's name stands
// alone.
const KELM_STRING& LEAGUE::get_division_title(int32_t team_id) const
{
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = next_result(ring, &next);
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    const SUB_LEAGUE* sub_league = team ? get_sub_league(team->sub_league_id) : nullptr;
    if (!sub_league)
        return result;
    result.set(sub_league->name.c_str());
    const int32_t d = get_division_of_team(team->sub_league_id, team_id);
    const DIVISION* division = sub_league->get_division(d);
    if (division && !division->name.is_empty()) {
        // A sub-league without a name would leave a blank in front.
        if (!result.is_empty())
            result.append(" ");
        result.append(division->name.c_str());
    }
    return result;
}

// Matches the id stored in each sub-league, not its position in the list. An id that isn't found
// gives false.
bool LEAGUE::sub_league_uses_dh(int32_t sub_league_id) const
{
    for (int32_t i = 0; i < sub_leagues.count; ++i) {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        if (sub_league && sub_league->id == sub_league_id && sub_league->designated_hitter)
            return true;
    }
    return false;
}

bool LEAGUE::has_minor_leagues() const
{
    return world_has_minor_league_of(get_game_world(), league_id);
}

bool LEAGUE::has_minor_leagues_in_creation_database() const
{
    return creation_database && world_has_minor_league_of(creation_database->world, league_id);
}

// A link counts in either direction, and it is read from the leagues of the given database's
// world, which need not be the current one.
bool LEAGUE::has_feeder_links(const DATABASE* database) const
{
    const WORLD* world = database ? database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const LEAGUE* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && (league->feeding_league_id == league_id || league->feeding_into_league_id == league_id))
            return true;
    }
    return false;
}

void LEAGUE::get_players_by_initial(const char* letter, PTRARRAY* list) const
{
    if (!list)
        return;
    list->remove_all();
    if (!current_database)
        return;
    // A null or empty letter leaves this blank, which switches the filter off and lists everyone.
    // Only the first character counts.
    char wanted[2] = {};
    if (letter && letter[0])
        wanted[0] = static_cast<char>(latin1_lower(static_cast<unsigned char>(letter[0])));
    auto take = [&](PLAYER* player) {
        if (!player)
            return;
        if (wanted[0]) {
            const char first[2] = {
                static_cast<char>(latin1_lower(static_cast<unsigned char>(player->get_last_name().c_str()[0]))), 0};
            // Both sides are already in small letters, and a name passes when the collation ranks
            // its initial equal to the wanted one.
            if (compare_texts_collated(first, wanted, true) != 0)
                return;
        }
        list->add(player);
    };
    // The league's history list holds everyone who ever played here, each
    // once in its order; without it every player of the database stands.
    if (PLAYER_INVOLVEMENT_LIST* history = player_involvement_cache) {
        // The walk's position is kept in the history list itself, so it must be reset before each
        // walk. For the same reason, two walks over one list must not be nested.
        history->cursor_index = -1;
        history->cursor_player_id = -1;
        // The distinct count bounds the loop, and a failed step ends it early.
        for (int32_t n = count_distinct_player_ids(history); n > 0; --n) {
            int32_t player_id = 0;
            if (!next_distinct_player_id(history, &player_id))
                break;
            take(current_database->get_player(player_id));
        }
        return;
    }
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i)
        take(static_cast<PLAYER*>(players.get(i)));
}

void get_free_agent_coaches(PTRARRAY* list)
{
    if (!list)
        return;
    list->remove_all();
    if (!current_database)
        return;
    const PTRARRAY& coaches = current_database->coaches;
    for (int32_t i = 0; i < coaches.count; ++i) {
        COACH* coach = static_cast<COACH*>(coaches.get(i));
        // The free agent flag alone isn't enough: retired and deleted coaches are left out even if
        // it is set.
        if (coach && !coach->retired && !coach->deleted && coach->free_agent)
            list->add(coach);
    }
}

CALENDAR_DATE LEAGUE::get_last_scheduled_game_date() const
{
    // Starting from the league's start date means a league without regular season games returns
    // that date, and the result is never earlier than it.
    CALENDAR_DATE last = start_date;
    WORLD* world = get_game_world();
    if (!world)
        return last;
    // Every game is looked at, so the schedule needn't be in date order.
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || game->deleted || game->league_id != league_id || game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        CALENDAR_DATE date = game->get_date();
        if (date.is_later_than(last))
            last = date;
    }
    return last;
}

double LEAGUE::get_playoff_line_percentage(int32_t sub_league_index) const
{
    // The last place a team can still reach from behind is the last wild
    // card; without wild cards there is none.
    return get_wildcard_cutoff_pct(sub_league_index);
}

int32_t LEAGUE::expected_attendance(int32_t interest) const
{
    // A fifth of the average crowd comes whatever the fans think of the
    // club; the rest grows with their interest.
    const double base = rules_average_attendance;
    // With an average of 30000 the fixed part is 6000 and each point of interest adds 24000 / 60 =
    // 400. Interest 50 gives 26000, 60 gives the average itself and 100 gives 46000. The step per
    // point is rounded before multiplying, so other averages may be missed slightly at 60.
    const double core = std::round(0.2 * base);
    const double expected = core + interest * std::round((base - core) / 60.0);
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined. It also turns a negative sum, possible with negative interest, into 0.
    return static_cast<int32_t>(std::clamp(expected, 0.0, static_cast<double>(INT32_MAX)));
}
