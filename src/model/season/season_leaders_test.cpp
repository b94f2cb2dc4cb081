#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/league/league_accomplishment.h"
#include "model/mail/award_news.h"
#include "model/league/player_league_leader.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/season/stat_leaders.h"
#include "model/team/team_test_world.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

std::vector<std::string>* news_sink = nullptr;

void record_news(const char* composer, PERSON* winner, TEAM*, LEAGUE*, int32_t, const char*)
{
    if (news_sink)
        news_sink->push_back(std::string(composer) + " " + std::to_string(winner ? winner->id : 0));
}

// League 1, season 2014, 10 team games played, two sub-leagues: east in the
// first, west in the second.
class LeaderLists : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2014;
        league->rules_schedule_games_per_team = 160;
        league->name.set("Union League");
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        east = add_team();
        west = add_team();
        west->sub_league_id = 1;
        east->standing.g = 10;
        west->standing.g = 10;
        news.clear();
        news_sink = &news;
        award_news_observer = record_news;
    }

    void TearDown() override
    {
        award_news_observer = nullptr;
        news_sink = nullptr;
        TeamTestWorld::TearDown();
    }

    PLAYER* add_hitter(TEAM* team, int16_t pa, int16_t h, int16_t hr = 0, int16_t rbi = 0)
    {
        PLAYER* player = add_player(6);
        database->active_players.add(player);
        player->team_id = team->team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->pa = pa;
        line->ab = pa;
        line->h = h;
        line->hr = static_cast<uint8_t>(hr);
        line->rbi = rbi;
        player->batting_lines.add(line);
        return player;
    }

    PLAYER* add_pitcher(TEAM* team, uint8_t g, uint8_t gs, int16_t innings, int16_t er)
    {
        PLAYER* player = add_player(1);
        database->active_players.add(player);
        player->team_id = team->team_id;
        auto* batting = new BASIC_BATTING_STATS;  // a season line marks him as taking part
        batting->year = 2014;
        batting->league_id = 1;
        batting->team_id = team->team_id;
        batting->level_id = 1;
        batting->split_id = 1;
        player->batting_lines.add(batting);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = g;
        line->gs = gs;
        line->ip = innings;
        line->er = er;
        player->pitching_lines.add(line);
        return player;
    }

    std::vector<int32_t> ids(int32_t code, int32_t sub_league, int32_t mode)
    {
        PTRARRAY list;
        league->get_stat_leaders(&list, code, sub_league, 0, mode, 0, false, 1);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    }

    // (category, place) of the player's leader records.
    static std::vector<std::pair<int, int>> places(const PLAYER* player)
    {
        std::vector<std::pair<int, int>> out;
        for (int32_t i = 0; i < player->league_leader_entries.count; ++i) {
            auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leader_entries.get(i));
            out.emplace_back(entry->category, entry->place);
        }
        return out;
    }

    static int place_in(const PLAYER* player, int category)
    {
        for (auto [c, p] : places(player))
            if (c == category)
                return p;
        return 0;
    }

    // The player's leader record of the category; null without one.
    static const PLAYER_LEAGUE_LEADER* leader_entry(const PLAYER* player, int category)
    {
        for (int32_t i = 0; i < player->league_leader_entries.count; ++i) {
            auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leader_entries.get(i));
            if (entry->category == category)
                return entry;
        }
        return nullptr;
    }

    // A played game of the league on the date, east at home unless said.
    SCHEDULED_GAME* add_game(int month, int day, int16_t type = GAME_TYPE_REGULAR_SEASON, TEAM* home = nullptr)
    {
        auto* game = new SCHEDULED_GAME;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        game->league_id = 1;
        game->home_team = (home ? home : east)->team_id;
        game->away_team = (home == west ? east : west)->team_id;
        game->year = 2014;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->game_type = type;
        game->played = 1;
        return game;
    }

    // The player's line of the game: plate appearances as at-bats with the
    // hits, or whole innings.
    static void bat_in(PLAYER* player, const SCHEDULED_GAME* game, int16_t pa, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = game->year;
        line->game_id = game->game_id;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 1;
        line->pa = pa;
        line->ab = pa;
        line->h = h;
        player->batting_game_logs.add(line);
    }

    static void pitch_in(PLAYER* player, const SCHEDULED_GAME* game, int16_t innings, int16_t er, uint8_t gs = 0)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = game->year;
        line->game_id = game->game_id;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 1;
        line->gs = gs;
        line->ip = innings;
        line->er = er;
        player->pitching_game_logs.add(line);
    }

    void set_today(int month, int day) { database->world->current_date.set_date(month, 2014, day); }

    std::vector<int32_t> period_ids(int32_t code, int32_t mode, int32_t period)
    {
        PTRARRAY list;
        league->get_stat_leaders(&list, code, -1, 0, mode, 0, false, period);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    }

    static PLAYER_STREAK* add_streak(PLAYER* player, int32_t league_id, uint8_t kind, uint8_t length,
                                     int ended_year)
    {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = league_id;
        streak->streak_id = kind;
        streak->value = length;
        streak->started.set_date(5, ended_year ? ended_year : 2014, 1);
        if (ended_year) {
            streak->has_ended = 1;
            streak->ended.set_date(6, ended_year, 1);
        }
        player->streaks.add(streak);
        return streak;
    }

    TEAM* east = nullptr;
    TEAM* west = nullptr;
    std::vector<std::string> news;
};

// "This week" counts the days of the week so far, Monday 1 and Sunday 7: on
// a Sunday a hitter needs 7 x 3.1 x 0.8 plate appearances, not none.
TEST_F(LeaderLists, OnASundayOnePlateAppearanceIsNoWeeksLeader)
{
    set_today(6, 15);  // a Sunday
    const SCHEDULED_GAME* sunday = add_game(6, 15);
    const SCHEDULED_GAME* monday = add_game(6, 9);
    PLAYER* one_at_bat = add_hitter(east, 40, 10);
    bat_in(one_at_bat, sunday, 1, 1);
    PLAYER* regular = add_hitter(east, 40, 10);
    bat_in(regular, monday, 12, 3);
    bat_in(regular, sunday, 5, 2);
    EXPECT_EQ(period_ids(526, 0, 4), (std::vector<int32_t>{regular->id}));
    // Without a minimum he leads the week.
    EXPECT_EQ(period_ids(526, 2, 4), (std::vector<int32_t>{one_at_bat->id, regular->id}));
}

// The minimum playing time of the spans the game lines answer, from a
// Monday of one plate appearance to a past month's 78; each row puts one
// hitter (or pitcher) on the minimum and one just below it.
TEST_F(LeaderLists, PeriodMinimumsFollowTheTable)
{
    struct CASE {
        const char* why;
        int32_t period;
        int today_month, today_day;
        int game_month, game_day;
        bool at_home;
        int16_t minimum;  // plate appearances, or innings for a pitcher
        bool pitching;
    };
    const CASE cases[] = {
        {"Monday: 1 x 3.1 x 0.8 = 2.48", 4, 6, 16, 6, 16, true, 2, false},
        {"Wednesday: 3 x 3.1 x 0.8 = 7.44", 4, 6, 18, 6, 17, true, 7, false},
        {"Sunday: 7 x 3.1 x 0.8 = 17.36", 4, 6, 22, 6, 16, true, 17, false},
        {"last week: 7 x 3.1 x 0.8", 5, 6, 18, 6, 10, true, 17, false},
        {"the current month: day 18 x 3.1 x 0.9 = 50.22", 11, 6, 18, 6, 2, true, 50, false},
        {"a past month: 25 x 3.1 = 77.5", 10, 6, 18, 5, 20, true, 78, false},
        {"home games: 10 x 3.1 x 0.5 = 15.5", 25, 6, 18, 6, 2, true, 16, false},
        {"road games: 10 x 3.1 x 0.5", 26, 6, 18, 6, 2, false, 16, false},
        {"pitchers on a Wednesday: 2 x 3 x 1.0", 4, 6, 18, 6, 17, true, 6, true},
        {"pitchers on a Sunday: 14 x 1.0", 4, 6, 22, 6, 16, true, 14, true},
        {"pitchers last week: 10 x 1.0", 5, 6, 18, 6, 10, true, 10, true},
        {"pitchers at home: 10 x 1.0 x 0.5 = 5", 25, 6, 18, 6, 2, true, 5, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        set_today(c.today_month, c.today_day);
        const SCHEDULED_GAME* game = add_game(c.game_month, c.game_day, GAME_TYPE_REGULAR_SEASON,
                                              c.at_home ? east : west);
        if (c.pitching) {
            PLAYER* on = add_pitcher(east, 1, 1, 10, 1);
            pitch_in(on, game, c.minimum, 1, 1);
            PLAYER* below = add_pitcher(east, 1, 1, 10, 1);
            pitch_in(below, game, static_cast<int16_t>(c.minimum - 1), 1, 1);
            EXPECT_EQ(period_ids(634, 0, c.period), (std::vector<int32_t>{on->id}));
        } else {
            PLAYER* on = add_hitter(east, 40, 10);
            bat_in(on, game, c.minimum, 1);
            PLAYER* below = add_hitter(east, 40, 10);
            bat_in(below, game, static_cast<int16_t>(c.minimum - 1), 1);
            EXPECT_EQ(period_ids(526, 0, c.period), (std::vector<int32_t>{on->id}));
        }
    }
}

// A reliever list outside the season halves the games first: at home, 10 /
// 2 x 1.0 x 0.5 = 2.5 innings, rounded to 3; starters of half their games
// are never relievers, the half counted in whole games (so a reliever has
// pitched at least twice: no start is below 1 / 2 = 0).
TEST_F(LeaderLists, RelieverListsHalveTheGamesOfAPeriod)
{
    set_today(6, 18);
    const SCHEDULED_GAME* game = add_game(6, 2);
    const SCHEDULED_GAME* next = add_game(6, 3);
    PLAYER* three = add_pitcher(east, 2, 0, 3, 1);
    pitch_in(three, game, 2, 1);
    pitch_in(three, next, 1, 0);
    PLAYER* two = add_pitcher(east, 2, 0, 2, 1);
    pitch_in(two, game, 1, 0);
    pitch_in(two, next, 1, 0);
    PLAYER* once = add_pitcher(east, 1, 0, 4, 0);
    pitch_in(once, game, 4, 0);
    PLAYER* starter = add_pitcher(east, 1, 1, 6, 1);
    pitch_in(starter, game, 6, 0, 1);
    EXPECT_EQ(period_ids(634, 1, 25), (std::vector<int32_t>{three->id}));
    EXPECT_EQ(period_ids(634, 0, 25), (std::vector<int32_t>{starter->id}));
}

// The statistics screens' qualified players: 3.1 plate appearances and one
// inning per game played by the team (2.7 and 0.8 below a parent league);
// other kinds take everyone.
TEST_F(LeaderLists, QualifiedPlayersNeedTheTitlesPlayingTime)
{
    PLAYER* regular = add_hitter(east, 31, 10);
    PLAYER* short_of_it = add_hitter(east, 30, 10);
    PLAYER* in_minor_league = add_hitter(east, 27, 10);
    PLAYER* ace = add_pitcher(east, 2, 2, 10, 1);
    PLAYER* short_ace = add_pitcher(east, 2, 2, 9, 1);
    PLAYER* minor_ace = add_pitcher(east, 2, 2, 8, 1);
    auto qualified = [&](int32_t kind) {
        PTRARRAY list;
        league->get_qualified_players(&list, kind, false, -1);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    };
    EXPECT_EQ(qualified(1), (std::vector<int32_t>{regular->id}));
    EXPECT_EQ(qualified(2), (std::vector<int32_t>{ace->id}));
    EXPECT_EQ(qualified(0).size(), 6u);
    league->parent_league_id = 7;
    EXPECT_EQ(qualified(1), (std::vector<int32_t>{regular->id, short_of_it->id, in_minor_league->id}));
    EXPECT_EQ(qualified(2), (std::vector<int32_t>{ace->id, short_ace->id, minor_ace->id}));
}

// At 100 team games a title needs 310 plate appearances and 100 whole
// innings (270 and 80 below a parent league); thirds of an inning never
// make up a missing one.
TEST_F(LeaderLists, QualifiedPlayersAtAHundredGames)
{
    struct CASE {
        int32_t parent;
        int32_t kind;
        int16_t pa;
        int16_t ip;
        uint8_t ipf;
        bool listed;
    };
    const CASE cases[] = {
        {0, 1, 310, 0, 0, true},  {0, 1, 309, 0, 0, false}, {7, 1, 270, 0, 0, true}, {7, 1, 269, 0, 0, false},
        {0, 2, 0, 100, 0, true},  {0, 2, 0, 99, 2, false},  {7, 2, 0, 80, 0, true},  {7, 2, 0, 79, 2, false},
    };
    east->standing.g = 100;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent " << c.parent << " kind " << c.kind << " " << c.pa << " PA "
                                        << c.ip << "." << int(c.ipf) << " IP");
        league->parent_league_id = c.parent;
        PLAYER* player = c.kind == 1 ? add_hitter(east, c.pa, 1) : add_pitcher(east, 20, 20, c.ip, 1);
        if (c.kind == 2)
            static_cast<BASIC_PITCHING_STATS*>(player->pitching_lines.get(0))->ipf = c.ipf;
        PTRARRAY list;
        league->get_qualified_players(&list, c.kind, false, -1);
        bool listed = false;
        for (int32_t i = 0; i < list.count; ++i)
            listed = listed || list.get(i) == player;
        EXPECT_EQ(listed, c.listed);
    }
}

// A sub-league takes the players whose club of the league plays in it.
TEST_F(LeaderLists, QualifiedPlayersOfOneSubLeague)
{
    PLAYER* in_east = add_hitter(east, 40, 10);
    PLAYER* in_west = add_hitter(west, 40, 10);
    const struct {
        int32_t sub_league;
        std::vector<int32_t> expected;
    } cases[] = {{-1, {in_east->id, in_west->id}}, {0, {in_east->id}}, {1, {in_west->id}}, {5, {}}};
    for (const auto& c : cases) {
        PTRARRAY list;
        league->get_qualified_players(&list, 0, false, c.sub_league);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        EXPECT_EQ(out, c.expected) << "sub-league " << c.sub_league;
    }
}

// Spring training leaders are measured against the spring games S of the
// player's team (20 when it has played none): rate codes need 2 x S plate
// appearances, S x 0.5 innings, S x 0.25 for the relievers.
TEST_F(LeaderLists, SpringLeadersMeasureTheSpringGames)
{
    std::vector<const SCHEDULED_GAME*> spring;
    for (int day = 1; day <= 10; ++day) {
        SCHEDULED_GAME* game = add_game(3, day, GAME_TYPE_SPRING_TRAINING);
        game->runs[1] = 1;
        spring.push_back(game);
    }
    const SCHEDULED_GAME* season = add_game(4, 10);
    PLAYER* regular = add_hitter(east, 40, 10);
    bat_in(regular, spring[0], 20, 5);
    PLAYER* short_of_it = add_hitter(east, 40, 10);
    bat_in(short_of_it, spring[0], 19, 10);
    PLAYER* only_in_season = add_hitter(east, 40, 10);
    bat_in(only_in_season, season, 50, 40);
    // Traded since the spring: his new team has no spring games.
    PLAYER* traded = add_hitter(add_team(), 40, 10);
    bat_in(traded, spring[1], 39, 30);
    auto spring_ids = [&](int32_t code, int32_t mode) {
        PTRARRAY list;
        league->get_spring_leaders(&list, code, 0, mode);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    };
    EXPECT_EQ(spring_ids(526, 0), (std::vector<int32_t>{regular->id}));
    EXPECT_EQ(spring_ids(526, 2), (std::vector<int32_t>{traded->id, short_of_it->id, regular->id}));
    // Counting codes need no minimum.
    EXPECT_EQ(spring_ids(505, 0), (std::vector<int32_t>{traded->id, short_of_it->id, regular->id}));

    PLAYER* starter = add_pitcher(east, 1, 1, 5, 1);
    pitch_in(starter, spring[2], 5, 1, 1);
    // Two relief outings: a single one is not below half a game.
    PLAYER* reliever = add_pitcher(east, 1, 0, 3, 1);
    pitch_in(reliever, spring[2], 2, 1);
    pitch_in(reliever, spring[3], 1, 0);
    PLAYER* short_stint = add_pitcher(east, 1, 0, 2, 0);
    pitch_in(short_stint, spring[2], 2, 0);
    EXPECT_EQ(spring_ids(634, 0), (std::vector<int32_t>{starter->id}));
    EXPECT_EQ(spring_ids(634, 1), (std::vector<int32_t>{reliever->id}));
    EXPECT_EQ(spring_ids(634, 3), (std::vector<int32_t>{short_stint->id, starter->id, reliever->id}));
}

// Under "Qualified Relievers" a pitcher who started half his spring games
// or more (integer half) is left out of every list, the counting ones too.
TEST_F(LeaderLists, SpringRelieversStartFewerThanHalfTheirGames)
{
    std::vector<const SCHEDULED_GAME*> spring;
    for (int day = 1; day <= 10; ++day)
        spring.push_back(add_game(3, day, GAME_TYPE_SPRING_TRAINING));
    struct CASE {
        const char* why;
        int32_t games;
        int32_t starts;
        bool listed;
    };
    const CASE cases[] = {
        {"2 starts in 4 games", 4, 2, false},
        {"1 start in 3 games", 3, 1, false},
        {"1 start in 4 games", 4, 1, true},
        {"no start", 3, 0, true},
        {"a single relief outing", 1, 0, false},
    };
    std::vector<PLAYER*> pitchers;
    for (const CASE& c : cases) {
        PLAYER* pitcher = add_pitcher(east, 1, 0, 5, 1);
        for (int32_t g = 0; g < c.games; ++g)
            pitch_in(pitcher, spring[size_t(g)], 3, 1, uint8_t(g < c.starts ? 1 : 0));
        pitchers.push_back(pitcher);
    }
    for (int32_t code : {634, 607}) {
        PTRARRAY list;
        league->get_spring_leaders(&list, code, 0, 1);
        for (size_t k = 0; k < pitchers.size(); ++k) {
            SCOPED_TRACE(std::string(cases[k].why) + " in code " + std::to_string(code));
            EXPECT_EQ(std::find(list.data, list.data + list.count, pitchers[k]) != list.data + list.count,
                      cases[k].listed);
        }
    }
}

// Codes 800 to 809 rank streaks of the kind: without a year every player of
// the database, with his longest streak running or of any year; with a year
// the active players of that season, running streaks or those ended in it
// or later.
TEST_F(LeaderLists, StreakCodesListTheLongestStreaks)
{
    PLAYER* running = add_hitter(east, 40, 10);
    add_streak(running, 1, 0, 12, 0);
    PLAYER* old_record = add_player(6);  // no line of the season, not active
    add_streak(old_record, 1, 0, 30, 2010);
    PLAYER* ended_this_year = add_hitter(west, 40, 10);
    add_streak(ended_this_year, 1, 0, 12, 2014);
    PLAYER* elsewhere = add_hitter(east, 40, 10);
    add_streak(elsewhere, 2, 0, 40, 0);           // another league
    add_streak(elsewhere, 1, 3, 9, 0);            // another kind
    auto streak_ids = [&](int32_t code, int32_t year, int32_t mode) {
        PTRARRAY list;
        league->get_stat_leaders(&list, code, -1, 0, mode, year, false, 1);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.get(i))->id);
        return out;
    };
    // Equal lengths: the running streak first.
    EXPECT_EQ(streak_ids(800, 0, 0), (std::vector<int32_t>{old_record->id, running->id, ended_this_year->id}));
    EXPECT_EQ(old_record->scratch_a, 30);
    EXPECT_EQ(streak_ids(800, 2014, 0), (std::vector<int32_t>{running->id, ended_this_year->id}));
    EXPECT_EQ(streak_ids(803, 0, 0), (std::vector<int32_t>{elsewhere->id}));
    EXPECT_EQ(elsewhere->scratch_a, 9);
    // Rookies only: a veteran's service leaves him out.
    running->mlb_service_days = 1000;
    EXPECT_EQ(streak_ids(800, 2014, 1), (std::vector<int32_t>{ended_this_year->id}));
}

TEST_F(LeaderLists, RateListsNeedThePlateAppearancesOfTheGamesPlayed)
{
    // Ten games played: 31 plate appearances in a major league, 27 in a
    // league with a parent.
    PLAYER* regular = add_hitter(east, 31, 10);
    PLAYER* part_timer = add_hitter(east, 30, 15);
    PLAYER* bench = add_hitter(east, 4, 3);
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{regular->id}));
    // No minimum: everyone with a plate appearance, best average first.
    EXPECT_EQ(ids(526, 0, 2), (std::vector<int32_t>{bench->id, part_timer->id, regular->id}));
    // Counting statistics have no minimum.
    EXPECT_EQ(ids(505, 0, 0), (std::vector<int32_t>{part_timer->id, regular->id, bench->id}));
    league->parent_league_id = 7;
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{part_timer->id, regular->id}));
    // A past season is measured against the whole schedule.
    league->season_year = 2015;
    PTRARRAY list;
    league->get_stat_leaders(&list, 526, 0, 0, 0, 2014, false, 1);
    EXPECT_EQ(list.count, 0);
}

TEST_F(LeaderLists, SubLeaguesAndLowerIsBetter)
{
    PLAYER* east_hitter = add_hitter(east, 40, 12);
    PLAYER* west_hitter = add_hitter(west, 40, 14);
    EXPECT_EQ(ids(526, 0, 0), (std::vector<int32_t>{east_hitter->id}));
    EXPECT_EQ(ids(526, -1, 0), (std::vector<int32_t>{west_hitter->id, east_hitter->id}));

    // 10 innings needed; ERA lists the lowest first; a reliever list drops
    // anyone who started half his games.
    PLAYER* starter = add_pitcher(east, 2, 2, 12, 2);     // ERA 1.50
    PLAYER* reliever = add_pitcher(east, 8, 0, 11, 4);    // ERA 3.27
    PLAYER* opener = add_pitcher(east, 4, 2, 11, 1);      // started half his games
    PLAYER* short_stint = add_pitcher(east, 3, 0, 9, 0);  // too few innings
    EXPECT_EQ(ids(634, 0, 0), (std::vector<int32_t>{opener->id, starter->id, reliever->id}));
    // Relievers need a third of that: 3.3, rounded to 3 innings.
    EXPECT_EQ(ids(634, 0, 1), (std::vector<int32_t>{short_stint->id, reliever->id}));
}

TEST_F(LeaderLists, SeasonLeadersShareTiedPlacesAndStopAfterTen)
{
    // Home runs 30, 28, 28, 25: places 1, 2, 2, 4.
    PLAYER* first = add_hitter(east, 40, 10, 30);
    PLAYER* tied_a = add_hitter(east, 40, 10, 28);
    PLAYER* tied_b = add_hitter(east, 40, 10, 28);
    PLAYER* fourth = add_hitter(east, 40, 10, 25);
    for (int i = 0; i < 8; ++i)
        add_hitter(east, 40, 10, 20);  // ten players share fifth place
    PLAYER* twelfth = add_hitter(east, 40, 10, 1);
    league->record_season_leaders();
    EXPECT_EQ(place_in(first, 8), 1);
    EXPECT_EQ(place_in(tied_a, 8), 2);
    EXPECT_EQ(place_in(tied_b, 8), 2);
    EXPECT_EQ(place_in(fourth, 8), 4);
    EXPECT_EQ(place_in(twelfth, 8), 0);
    const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(first->league_leader_entries.get(0));
    EXPECT_EQ(entry->year, 2014);
    EXPECT_EQ(entry->league_id, 1);
}

TEST_F(LeaderLists, ValueOverReplacementLeadersStandInTheirValuesOrder)
{
    // Category 26 is the batting value over replacement, 49 the pitching one.
    PLAYER* hitters[3] = {add_hitter(east, 40, 10), add_hitter(east, 40, 10), add_hitter(east, 40, 10)};
    PLAYER* pitchers[3] = {add_pitcher(east, 10, 10, 60, 20), add_pitcher(east, 10, 10, 60, 20),
                           add_pitcher(east, 10, 10, 60, 20)};
    const double values[3] = {12.5, 30.25, -4.0};
    const int expected_place[3] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        static_cast<BASIC_BATTING_STATS*>(hitters[i]->batting_lines.get(0))->vorp = values[i];
        static_cast<BASIC_PITCHING_STATS*>(pitchers[i]->pitching_lines.get(0))->vorp = values[i];
    }
    league->record_season_leaders();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(values[i]);
        for (auto [player, category] : {std::pair{hitters[i], 26}, std::pair{pitchers[i], 49}}) {
            const PLAYER_LEAGUE_LEADER* entry = leader_entry(player, category);
            ASSERT_NE(entry, nullptr) << category;
            EXPECT_EQ(entry->place, expected_place[i]) << category;
            EXPECT_DOUBLE_EQ(entry->amount, values[i]) << category;
        }
    }
}

// Every kept category over a field of hitters and pitchers whose lines all
// differ in every figure: each list stores the values it is sorted by, so
// the stored amounts run in the list's order, ties share a place, and no
// list stores one value for all.
TEST_F(LeaderLists, EveryCategoryStoresTheValuesItRanks)
{
    constexpr int PLAYERS = 5;
    for (int i = 0; i < PLAYERS; ++i) {
        const auto n = static_cast<uint8_t>(i + 1);
        TEAM* team = i % 2 ? west : east;
        PLAYER* hitter =
            add_hitter(team, static_cast<int16_t>(60 + 9 * i), static_cast<int16_t>(12 + 4 * i), n,
                       static_cast<int16_t>(3 + 2 * i));
        auto* b = static_cast<BASIC_BATTING_STATS*>(hitter->batting_lines.get(0));
        b->ab = static_cast<int16_t>(b->pa - 2 - 2 * n);
        b->gs = static_cast<int16_t>(5 + i);
        b->k = static_cast<int16_t>(9 + 3 * i);
        b->r = static_cast<int16_t>(4 + 3 * i);
        b->bb = n;
        b->ibb = n;
        b->hp = n;
        b->sh = n;
        b->sf = n;
        b->sb = static_cast<int16_t>(2 * n);
        b->d = static_cast<uint8_t>(2 + i);
        b->t = n;
        b->vorp = 1.5 * i - 2.0;
        PLAYER* pitcher = add_pitcher(team, static_cast<uint8_t>(10 + i), static_cast<uint8_t>(6 + i),
                                      static_cast<int16_t>(40 + 6 * i), static_cast<int16_t>(9 + i));
        auto* p = static_cast<BASIC_PITCHING_STATS*>(pitcher->pitching_lines.get(0));
        p->ab = static_cast<int16_t>(150 + 20 * i);
        p->bf = static_cast<int16_t>(p->ab + 10 + 2 * i);
        p->ha = static_cast<int16_t>(30 + 3 * i * i);
        p->k = static_cast<int16_t>(25 + 7 * i);
        p->bb = static_cast<int16_t>(8 + i);
        p->r = static_cast<int16_t>(p->er + n);
        p->gb = static_cast<int16_t>(60 + 5 * i);
        p->fb = static_cast<int16_t>(70 - 4 * i);
        p->w = n;
        p->l = static_cast<uint8_t>(6 - i);
        p->s = n;
        p->hld = n;
        p->hra = n;
        p->wp = n;
        p->gf = n;
        p->qs = n;
        p->cg = n;
        p->sho = static_cast<uint8_t>(i);
        p->ra = static_cast<uint8_t>(p->r);
        p->vorp = 4.0 - 1.25 * i;
    }
    league->record_season_leaders();

    const std::set<int> lower_is_better = {40, 41, 42, 44, 45, 46, 47};
    for (int32_t s = 0; s < 2; ++s) {
        for (int category = 0; category < 60; ++category) {
            SCOPED_TRACE("sub-league " + std::to_string(s) + ", category " + std::to_string(category));
            std::vector<const PLAYER_LEAGUE_LEADER*> entries;
            for (int32_t i = 0; i < database->players.count; ++i) {
                const PTRARRAY& held = static_cast<PLAYER*>(database->players.get(i))->league_leader_entries;
                for (int32_t e = 0; e < held.count; ++e) {
                    auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(held.get(e));
                    if (entry->category == category && entry->sub_league_id == s)
                        entries.push_back(entry);
                }
            }
            ASSERT_GE(entries.size(), 2u);
            std::stable_sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->place < b->place; });
            std::set<double> amounts;
            for (size_t k = 0; k < entries.size(); ++k) {
                amounts.insert(entries[k]->amount);
                if (k == 0) {
                    EXPECT_EQ(entries[k]->place, 1);
                    continue;
                }
                const double before = entries[k - 1]->amount, now = entries[k]->amount;
                if (lower_is_better.count(category))
                    EXPECT_GE(now, before);
                else
                    EXPECT_LE(now, before);
                EXPECT_EQ(entries[k]->place == entries[k - 1]->place, now == before);
            }
            EXPECT_GT(amounts.size(), 1u);
        }
    }
}

TEST_F(LeaderLists, TitlesAndTheTripleCrown)
{
    struct CASE {
        const char* name;
        int16_t leader_hr;  // the average leader's home runs (the other hitter has 10)
        int16_t leader_h;   // of 100 at-bats
        int32_t league_h;   // of 1000 league at-bats
        std::vector<std::string> news;
        size_t accomplishments;
    };
    const CASE cases[] = {
        {"crown", 20, 35, 260, {"send_triple_crown_news 1"}, 1},
        {"title", 5, 35, 260, {"send_batting_title_news 1"}, 0},
        {".400 season", 5, 41, 260, {"send_400_season_news 1"}, 0},
        {".400 in a hitters' league", 5, 41, 300, {"send_batting_title_news 1"}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        league->league_totals_ab = 1000;
        league->league_totals_h = c.league_h;
        add_hitter(east, 100, c.leader_h, c.leader_hr, c.leader_hr);
        add_hitter(east, 100, 20, 10, 10);
        league->record_season_leaders();
        EXPECT_EQ(news, c.news);
        EXPECT_EQ(static_cast<size_t>(league->accomplishments.count), c.accomplishments);
        if (c.accomplishments) {
            auto* crown = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(0));
            EXPECT_EQ(crown->type, 9);
            EXPECT_EQ(crown->season_year, 2014);
            EXPECT_EQ(crown->team_id, east->team_id);
        }
    }
}

TEST_F(LeaderLists, TheOwnedLeaderListCarriesValuesAndTeams)
{
    PLAYER* slugger = add_hitter(west, 40, 10, 9);
    add_hitter(east, 40, 10, 3);
    PTRARRAY list;
    ASSERT_TRUE(get_stat_leaders(league, 511, &list));
    ASSERT_EQ(list.count, 2);
    auto* top = static_cast<STAT_LEADER*>(list.get(0));
    EXPECT_EQ(top->player_id, slugger->id);
    EXPECT_EQ(top->team_id, west->team_id);
    EXPECT_EQ(top->value, 9.0);
    // The record book's career list: every player's career line of the
    // league, best first.
    ASSERT_TRUE(get_career_leaders(league, 511, &list));
    ASSERT_EQ(list.count, 2);
    top = static_cast<STAT_LEADER*>(list.get(0));
    EXPECT_EQ(top->player_id, slugger->id);
    EXPECT_EQ(top->team_id, west->team_id);
    EXPECT_EQ(top->value, 9.0);
}

class CareerMilestones : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->name.set("Union %m League");
    }
    void TearDown() override
    {
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    std::vector<std::string> history()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < cache.used; ++i) {
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            lines.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return lines;
    }

    TXT_FILE_CACHE cache{16};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(CareerMilestones, MoraleHistoryAndGhosts)
{
    PLAYER* player = add_player();
    league->record_career_milestone(player->id, 3, 4, 2014, 16);
    EXPECT_EQ(player->morale_player_performance, 50);
    league->record_career_milestone(player->id, 4, 4, 2014, 1);
    EXPECT_EQ(player->morale_player_performance, 200);
    EXPECT_TRUE(history().empty());

    // One pass: the league's name is not searched for the ordinal.
    league->record_career_milestone(player->id, 10, 4, 2014, 3000);
    EXPECT_EQ(history(), (std::vector<std::string>{"[A]Collects his 3000th career Union %m League hit!"}));
    ASSERT_EQ(league->accomplishments.count, 3);
    auto* last = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(2));
    EXPECT_EQ(last->type, 10);
    EXPECT_EQ(last->value, 3000);
    EXPECT_EQ(last->team_id, 4);

    PLAYER* ghost = add_player();
    ghost->is_ghost_player = 1;
    league->record_career_milestone(ghost->id, 9, 4, 2014, 0);
    EXPECT_EQ(league->accomplishments.count, 3);
    // An id that names nobody is still recorded.
    league->record_career_milestone(999, 9, 4, 2014, 0);
    EXPECT_EQ(league->accomplishments.count, 4);
}

}  // namespace
