/*
 * Adds extra regular-season games where teams stand level on losses at a playoff cut.
 * LEAGUE::schedule_tiebreaker_games checks that there is a world and that playoffs are not ruled
 * out, then hands over to TIEBREAKERS, which takes the sub-leagues in turn: first the divisions,
 * unless the season is split, then the wild cards, if there are any. That order matters, because
 * division_race sets playoff_marker on the teams it gives a game and wild_card_race leaves those
 * out. Both add their games through LEAGUE::add_tiebreaker_game.
 */
#include "model/league/league.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/season/playoffs.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"

namespace {

using TEAM_LIST = std::vector<TEAM*>;

constexpr int32_t TIEBREAKER_TIME = 1905;

// Null past the end lets division_race look four places deep in a small division; same_losses then
// reports no tie.
TEAM* at(const TEAM_LIST& list, size_t index) { return index < list.size() ? list[index] : nullptr; }

bool same_losses(const TEAM* a, const TEAM* b) { return a && b && a->standing.l == b->standing.l; }

bool same_wins(const TEAM* a, const TEAM* b) { return a->standing.w == b->standing.w; }

// The last place of the division that reaches the playoffs, from 1.
int32_t last_qualifying_place(const LEAGUE* league, int32_t s, int32_t d)
{
    // The bounds are tested before playoff_qualifiers is indexed; outside them only the division
    // winner counts.
    if (!league->custom_playoffs || s >= LEAGUE_QUALIFIER_SUB_LEAGUES || d >= LEAGUE_QUALIFIER_ROWS - 1)
        return 1;
    int32_t extra = 0;
    // Counting stops at the first place that does not qualify. With places 2 and 3 set the result
    // is 3, so the race is between the third and fourth teams.
    for (int32_t place = 2; place <= LEAGUE_QUALIFIER_POSITIONS && league->playoff_qualifiers[s][d][place - 1];
         ++place)
        ++extra;
    return 1 + extra;
}

class TIEBREAKERS {
public:
    explicit TIEBREAKERS(LEAGUE* league) : league(league), date(league_date()) {}

    bool schedule()
    {
        for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
            const SUB_LEAGUE* sub_league = league->get_sub_league(s);
            for (int32_t d = 0; !league->split_season && sub_league && d < sub_league->divisions.count; ++d)
                division_race(s, d);
            if (league->playoff_wildcards > 0)
                wild_card_race(s);
        }
        return added;
    }

private:
    static CALENDAR_DATE league_date()
    {
        const WORLD* world = current_database ? current_database->world : nullptr;
        return world ? world->current_date : CALENDAR_DATE();
    }

    void game(TEAM* away, TEAM* home)
    {
        league->add_tiebreaker_game(date, away->team_id, home->team_id);
        added = true;
    }

    // Looks for a tie on losses across the last qualifying place. t1 holds that place and t2 to t4
    // are the next ones down; the swaps only relabel teams level on losses, so the ties found stay
    // true.
    void division_race(int32_t s, int32_t d)
    {
        TEAM_LIST order = division_in_standings_order(league, s, d);
        // Cleared before any return below, so marks from an earlier run do not keep these teams
        // out of the wild card race.
        for (TEAM* team : order)
            team->playoff_marker = 0;
        const size_t last = static_cast<size_t>(last_qualifying_place(league, s, d)) - 1;
        TEAM* t1 = at(order, last);
        TEAM* t2 = at(order, last + 1);
        TEAM* t3 = at(order, last + 2);
        TEAM* t4 = at(order, last + 3);
        if (!same_losses(t1, t2))
            return;
        if (lost_head_to_head(t1, t2))
            std::swap(t1, t2);
        if (same_losses(t1, t3) && lost_head_to_head(t1, t3))
            std::swap(t1, t3);
        if (!same_losses(t1, t2))
            return;
        // Four level teams play two games, and all four are marked.
        if (same_losses(t1, t3) && same_losses(t1, t4)) {
            for (TEAM* team : {t1, t2, t3, t4})
                team->playoff_marker = 1;
            game(t1, t2);
            game(t3, t4);
            return;
        }
        // Tested only for a two-way tie. With three level, t1 and t2 play regardless, and t3 stays
        // unmarked and open to the wild card race.
        if (!same_losses(t1, t3)) {
            // The runner-up would still hold a wild card after losing.
            const double runner_up_pct =
                static_cast<double>(t2->standing.w) / (t2->standing.w + t2->standing.l + 1);
            // The percentage counts one more loss: 90-72 becomes 90/163, about .552, so a cutoff
            // of .540 means no game. Without wild cards the cutoff is 1.0, which this value cannot
            // reach, so the game is played.
            if (league->get_wildcard_cutoff_pct(s) <= runner_up_pct && league->playoff_wildcards < 2)
                return;
        }
        t1->playoff_marker = 1;
        t2->playoff_marker = 1;
        game(t1, t2);
    }

    // Collects the teams that have not won their division, finds the losses of the last wild card
    // place, and adds games when more teams share that number than there are places left.
    void wild_card_race(int32_t s)
    {
        auto fewest_losses = [](const TEAM* a, const TEAM* b) {
            if (a->standing.l != b->standing.l)
                return a->standing.l < b->standing.l;
            return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
        };
        TEAM_LIST pool;
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            TEAM_LIST order = division_in_standings_order(league, s, d);
            std::stable_sort(order.begin(), order.end(), fewest_losses);
            if (order.empty())
                continue;
            // A leader level with the runner-up has not won the division yet.
            const bool level = order.size() > 1 && order[1]->standing.w == order[0]->standing.w &&
                               order[1]->standing.l == order[0]->standing.l;
            pool.insert(pool.end(), order.begin() + (level ? 0 : 1), order.end());
        }
        const size_t places = league->playoff_wildcards;
        if (pool.size() < places || places == 0)
            return;
        std::stable_sort(pool.begin(), pool.end(),
                         [](const TEAM* a, const TEAM* b) { return a->standing.l < b->standing.l; });
        // The size test above keeps this index in range, and places is at least 1 here.
        const int16_t cut = pool[places - 1]->standing.l;
        size_t safe = 0;
        TEAM_LIST tied;
        for (TEAM* team : pool) {
            if (team->standing.l < cut)
                ++safe;
            else if (team->standing.l == cut)
                tied.push_back(team);
        }
        // The team at the cut is not counted in safe, so safe is below places and the unsigned
        // subtraction cannot wrap. With two places and losses of 70, 72 and 72, one place is left
        // for two teams and the race goes on.
        if (places - safe >= tied.size())
            return;
        // Done after the count above, so teams already in a division game still weigh in deciding
        // whether there is a tie. If fewer than two remain, no game is added.
        tied.erase(std::remove_if(tied.begin(), tied.end(), [](const TEAM* t) { return t->playoff_marker == 1; }),
                   tied.end());
        std::stable_sort(tied.begin(), tied.end(), [](const TEAM* a, const TEAM* b) {
            if (a->standing.w != b->standing.w)
                return a->standing.w > b->standing.w;
            if (a->standing.g != b->standing.g)
                return a->standing.g > b->standing.g;
            return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
        });
        // Losses are equal throughout the list, so equal wins mean equal records.
        head_to_head_pass(&tied, same_wins);
        // The team earlier in the list is at home. Of three, the first gets no game; of four, the
        // first hosts the fourth and the second hosts the third.
        if (tied.size() == 2) {
            game(tied[1], tied[0]);
        } else if (tied.size() == 3) {
            game(tied[2], tied[1]);
        } else if (tied.size() >= 4) {
            game(tied[2], tied[1]);
            game(tied[3], tied[0]);
        }
    }

    LEAGUE* league;
    // Read once at construction, so the games of one run share a date.
    CALENDAR_DATE date;
    bool added = false;
};

}  // namespace

bool LEAGUE::schedule_tiebreaker_games()
{
    if (!current_database || !current_database->world)
        return false;
    // A league with its own playoffs disabled still gets tiebreakers if it belongs to an
    // association whose playoffs are not disabled.
    if (playoffs_disabled) {
        const ASSOCIATION* association =
            association_id > 0 ? current_database->get_association(association_id) : nullptr;
        if (!association || association->disable_playoffs)
            return false;
    }
    return TIEBREAKERS(this).schedule();
}

void LEAGUE::add_tiebreaker_game(const CALENDAR_DATE& date, int32_t away_team_id, int32_t home_team_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    // Allocated only once the world is known to exist; the world is then handed the pointer.
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->away_team = away_team_id;
    game->home_team = home_team_id;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<int16_t>(date.year);
    game->time = TIEBREAKER_TIME;
    game->game_type = GAME_TYPE_REGULAR_SEASON;
    game->extra_game = 1;
    world->add_scheduled_game(game);
}

// Returns the percentage of the team in the last wild card place, or 1.0 when there are no wild
// cards or too few teams to fill them. The first team of each division is left out even when level
// with the second, unlike in wild_card_race.
double LEAGUE::get_wildcard_cutoff_pct(int32_t sub_league_index) const
{
    if (playoff_wildcards == 0)
        return 1.0;
    TEAM_LIST pool;
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
        TEAM_LIST order = division_in_standings_order(this, sub_league_index, d);
        if (!order.empty())
            pool.insert(pool.end(), order.begin() + 1, order.end());
    }
    std::stable_sort(pool.begin(), pool.end(), playoff_standings_before);
    if (pool.size() < playoff_wildcards)
        return 1.0;
    return pool[playoff_wildcards - 1]->standing.pct;
}
