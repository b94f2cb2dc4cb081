// Starting pitchers rest between their starts when the computer runs the
// rotation: a league that plays every day for twenty days through the day
// loop, its starts read back from the pitchers' game logs and the dates of
// their games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"

namespace {

std::string test_root(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

struct START {
    int32_t team_id;
    int32_t pitcher_id;
    int32_t day;  // days since the first game day
};

// Every start of the league's players, from their pitching game logs.
std::vector<START> starts_of(const SEASON_TEST_WORLD& game, const CALENDAR_DATE& first)
{
    std::vector<START> starts;
    const DATABASE* database = game.database;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        for (int32_t j = 0; player && j < player->pitching_game_logs.count; ++j) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_game_logs.get(j));
            if (line->gs == 0)
                continue;
            const auto* scheduled =
                static_cast<const SCHEDULED_GAME*>(game.world->scheduled_games.get(line->game_id - 1));
            if (scheduled)
                starts.push_back({line->team_id, player->id, scheduled->get_date().days_since(first)});
        }
    }
    return starts;
}

// The generated clubs' twelve arms are all alike, so the computer's weekly
// staff setup would choose its rotation among equals by the noise of their
// lines. Here the five of the rotation are starters (stamina and a full
// repertoire) and the others relievers, as a real staff is made.
void make_starters_and_relievers(DATABASE* database, TEAM* team)
{
    for (int32_t i = 0; i < GENERATED_ROSTER_PITCHERS; ++i) {
        PLAYER* p = database->get_player(team->rosters[ROSTER_ALL][i]);
        ASSERT_NE(p, nullptr);
        const bool starter = i < 5;
        p->internal_pitching_ratings_misc.stamina = starter ? 120 : 40;
        p->internal_pitching_ratings_misc.velocity = 10;
        PITCH_RATINGS& pitches = p->internal_pitching_ratings_pitches;
        pitches.fastball = 70;
        pitches.slider = 60;
        if (starter) {
            pitches.changeup = 60;
            pitches.curveball = 55;
        }
        p->internal_pitching_ratings_pitches_talent = pitches;
    }
}

// Twenty days of a league that plays every day under the league's rotation
// setting: each game is started by the pitcher of the slot the day's pick
// left, nobody starts on the day after a start or on less than three days'
// rest, three days only now and then, and every club uses its five.
void check_twenty_days(int16_t setting)
{
    SEASON_TEST_WORLD game(test_root("season_rotation"), 2013);
    duva_srand(5);
    game.world->current_date.set_date(3, 2013, 30);
    game.world->latest_date_simulated = game.world->current_date;
    // Injuries would leave a club a starter short for a day or two, when it
    // rightly takes the most rested arm it has; this is about the rotation.
    game.world->settings.injuries_enabled = 0;
    // The clubs have no doctors: rest as with one of the best, not as with
    // none at all.
    game.world->settings.complete_coaching = 0;
    LEAGUE* league = game.add_league(6, false);
    league->rotation_mode = setting;
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    constexpr int32_t DAYS = 20;
    game.schedule_season(league, first, 30);
    const std::vector<int32_t> team_ids = league_team_ids(league);
    for (int32_t id : team_ids)
        make_starters_and_relievers(game.database, game.database->get_team(id));

    // The starter each club's slot names on the morning of each game day.
    std::map<std::pair<int32_t, int32_t>, int32_t> planned;  // team and day: pitcher
    CALENDAR_DATE last = first;
    last.add_days(DAYS - 1);
    for (int guard = 0; guard < 40 && !game.world->current_date.is_later_than(last); ++guard) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false));
        const int32_t day = game.world->current_date.days_since(first);
        for (int32_t id : team_ids) {
            const TEAM* team = game.database->get_team(id);
            ASSERT_GE(team->next_starter_slot, 1);
            planned[std::make_pair(id, day)] = team->pitching_slots[team->next_starter_slot - 1];
        }
    }
    ASSERT_TRUE(game.world->current_date.is_later_than(last));

    const std::vector<START> starts = starts_of(game, first);
    // Two starters a game: every team played every day.
    ASSERT_EQ(starts.size(), size_t(6 * DAYS));
    std::map<int32_t, std::vector<int32_t>> days_of;  // pitcher: his start days
    std::map<int32_t, std::set<int32_t>> starters_of;  // team: its starters
    for (const START& s : starts) {
        const int32_t due = planned[std::make_pair(s.team_id, s.day)];
        EXPECT_EQ(s.pitcher_id, due) << "team " << s.team_id << " day " << s.day;
        days_of[s.pitcher_id].push_back(s.day);
        starters_of[s.team_id].insert(s.pitcher_id);
    }
    // A long outing can leave the starter due short of ready after four
    // days' rest, and with nobody else rested and ready the readiest arm
    // goes, on three: now and then, not as a four-man rotation would.
    int32_t on_three_days = 0;
    for (auto& [pitcher, days] : days_of) {
        std::sort(days.begin(), days.end());
        for (size_t k = 1; k < days.size(); ++k) {
            EXPECT_GE(days[k] - days[k - 1], 4)
                << "pitcher " << pitcher << " started on days " << days[k - 1] << " and " << days[k];
            on_three_days += days[k] - days[k - 1] == 4;
        }
    }
    EXPECT_LE(on_three_days, int32_t(starts.size()) / 10);
    ASSERT_EQ(starters_of.size(), 6u);
    for (const auto& [team, starters] : starters_of)
        EXPECT_GE(starters.size(), 5u) << "team " << team;
}

// The rotations the computer runs in a season: the league's setting 1
// "Start Highest-Rested" gives mode 0, the default in 2013 mode 2 "Strict,
// on occasion highest rested".
TEST(SeasonRotation, StartersRestBetweenStarts)
{
    for (int16_t setting : {1, 0}) {
        SCOPED_TRACE("rotation setting " + std::to_string(setting));
        check_twenty_days(setting);
    }
}

}  // namespace
