/*
 * Checks what closing a league's season and resetting it for the next one leave behind: log files,
 * accomplishments, player marks, totals, histories and owners. The fixture builds one league in
 * 2020 with a single division and points the text logs at a temporary folder, so file rotation can
 * be read from disk. Most cases set fields by hand, call end_season, reset_for_new_season or both,
 * and look at the same objects again. The end stores the season and the reset clears the live
 * numbers, so the order of the two calls matters. The last test instead plays a whole scheduled
 * season day by day and compares the stored history with the live league.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league_accomplishment.h"
#include "model/league/league_history.h"
#include "model/league/league_trans.h"
#include "model/league/sub_league_list.h"
#include "model/database/status_notice.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "model/world/association.h"
#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

// The resolver is a plain function pointer and can't carry the fixture with it, so the current
// test's folder reaches it through this variable. It is null outside a test.
FOLDER* log_folder = nullptr;

// The number passed in is ignored: whatever folder is asked for, the answer is the test's own.
const FOLDER* resolve_log_folder(int)
{
    return log_folder;
}

// The raw value that makes a draw of 1..n come out as value.
int32_t raw_draw(int32_t n, int32_t value)
{
    // Searches upwards and returns the smallest raw value that fits. With n = 3 and value = 2 that
    // is the first r at or above a third of DUVA_RAND_MAX, since 1 + int(r / DUVA_RAND_MAX * 3)
    // becomes 2 there.
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r)
        if (1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n) == value)
            return r;
    // Reached when no raw value gives the wanted result, as with value = 0, because the formula
    // starts at 1.
    return -1;
}

// One top league, one sub-league and one division, with teams and players added by each test as it
// needs them. The season year is 2020 throughout, and the expected file names, history years and
// stat lines all depend on it.
class LeagueSeasonEnd : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base class comes first because the league and database used below are its members.
        TeamTestWorld::SetUp();
        league->season_year = 2020;
        league->rules_financials = 0;
        auto* sub_league = new SUB_LEAGUE();
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);

        // An unset and an empty DUVA_HOME are treated alike: both fall back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::string pattern = base + "/season_end_XXXXXX";
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer with its own
        // terminating zero. The real name can be read only after the call.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        // The pointer is set before the resolver is installed, so the resolver has a folder to
        // return from its first call.
        log_folder = &folder;
        set_txt_file_folder_resolver(resolve_log_folder);
    }

    void TearDown() override
    {
        // The random script and the resolver are global and would reach into the next test. They
        // are taken off before the directory is deleted and before the fixture's folder object
        // goes away.
        set_random_script(nullptr, 0);
        set_txt_file_folder_resolver(nullptr);
        log_folder = nullptr;
        std::filesystem::remove_all(directory);
        TeamTestWorld::TearDown();
    }

    // The division stores team ids, not pointers, so a team made by add_team is not in the
    // league's structure until its id is listed here.
    TEAM* add_league_team()
    {
        TEAM* team = add_team(1);
        division->add_team_id(team->team_id);
        return team;
    }

    void write(const std::string& file) const { std::ofstream(directory + "/" + file) << "line\n"; }
    bool exists(const std::string& file) const { return std::filesystem::exists(directory + "/" + file); }

    // A null team gives team_id 0, a player of the league without a club.
    PLAYER* add_league_player(int32_t league_id, TEAM* team)
    {
        PLAYER* player = add_player();
        player->league_id = league_id;
        player->team_id = team ? team->team_id : 0;
        return player;
    }

    // Gives the player both a batting and a pitching line for 2020, whatever his role, so a
    // pitcher also has 150 batting games with no home runs. The year must match the league's
    // season_year. Home runs and wins are passed as uint8_t and can't go above 255.
    static void season_line(PLAYER* player, int32_t league_id, int32_t team_id, uint8_t hr, int16_t rbi, uint8_t wins)
    {
        auto* bat = new BASIC_BATTING_STATS;
        bat->year = 2020;
        bat->league_id = league_id;
        bat->team_id = team_id;
        bat->level_id = 1;
        bat->split_id = 1;
        bat->g = 150;
        bat->hr = hr;
        bat->rbi = rbi;
        player->batting_lines.add(bat);
        auto* pitch = new BASIC_PITCHING_STATS;
        pitch->year = 2020;
        pitch->league_id = league_id;
        pitch->team_id = team_id;
        pitch->level_id = 1;
        pitch->split_id = 1;
        pitch->g = 30;
        pitch->w = wins;
        player->pitching_lines.add(pitch);
    }

    DIVISION* division = nullptr;
    std::string directory;
    FOLDER folder;
};

TEST_F(LeagueSeasonEnd, NewsLogsKeepTheChosenClosedYears)
{
    TEAM* team = add_league_team();
    struct Case {
        // The setting under test, followed by which yearly files should remain once 2020 has been
        // closed.
        uint8_t keep;
        bool keeps_2020, keeps_2019, keeps_2018;
    };
    // LOG_AGE_NONE drops the log of the year being closed but leaves the older files alone.
    // LOG_AGE_LAST_2_YEARS keeps 2020 and 2019 and deletes 2018. LOG_AGE_ALL keeps all three.
    for (Case c : {Case{LOG_AGE_NONE, false, true, true}, Case{LOG_AGE_LAST_2_YEARS, true, true, false},
                   Case{LOG_AGE_ALL, true, true, true}}) {
        const std::string prefix = "team_" + std::to_string(team->team_id) + "_news";
        write(prefix + ".txt");
        write(prefix + "_2019.txt");
        write(prefix + "_2018.txt");
        database->world->settings.keep_news_logs = c.keep;
        // Runs once per case, and each pass expects files named for 2020, so the reset must not
        // move season_year on by itself.
        league->reset_for_new_season();
        // The running file goes in every case: it is either renamed to the closed year or dropped.
        EXPECT_FALSE(exists(prefix + ".txt"));
        EXPECT_EQ(exists(prefix + "_2020.txt"), c.keeps_2020) << int(c.keep);
        EXPECT_EQ(exists(prefix + "_2019.txt"), c.keeps_2019) << int(c.keep);
        EXPECT_EQ(exists(prefix + "_2018.txt"), c.keeps_2018) << int(c.keep);
        // Clears the folder for the next case, or a 2020 file left by one setting would be taken
        // for the work of the next. Removing a file that isn't there is no error.
        std::filesystem::remove(directory + "/" + prefix + "_2020.txt");
        std::filesystem::remove(directory + "/" + prefix + "_2019.txt");
        std::filesystem::remove(directory + "/" + prefix + "_2018.txt");
    }
}

TEST_F(LeagueSeasonEnd, TransactionLogsRotateAtTheSeasonEndAndMissingLogsAreLeft)
{
    TEAM* team = add_league_team();
    // Transaction logs have a setting of their own and are rotated by end_season, while the news
    // logs above wait for the reset.
    database->world->settings.keep_transaction_logs = LOG_AGE_LAST_2_YEARS;
    write("league_1_transactions.txt");
    write("league_1_transactions_2018.txt");
    write("team_" + std::to_string(team->team_id) + "_all_transactions.txt");
    league->end_season();
    EXPECT_TRUE(exists("league_1_transactions_2020.txt"));
    EXPECT_FALSE(exists("league_1_transactions_2018.txt"));
    EXPECT_TRUE(exists("team_" + std::to_string(team->team_id) + "_all_transactions_2020.txt"));
    // No running file: nothing appears under the closed year.
    EXPECT_FALSE(exists("league_1_all_transactions_2020.txt"));
    EXPECT_FALSE(exists("team_" + std::to_string(team->team_id) + "_transactions_2020.txt"));
}

// The first two players reach the marks and the third stays just short: 50 home runs and 150 runs
// batted in count, 49 and 149 do not. For wins, 21 counts and 19 does not.
TEST_F(LeagueSeasonEnd, SingleSeasonMilestones)
{
    TEAM* team = add_league_team();
    PLAYER* pitcher = add_league_player(1, team);
    season_line(pitcher, 1, team->team_id, 0, 0, 21);
    PLAYER* slugger = add_league_player(1, team);
    season_line(slugger, 1, team->team_id, 50, 150, 0);
    PLAYER* near_miss = add_league_player(1, team);
    season_line(near_miss, 1, team->team_id, 49, 149, 19);
    league->end_season();
    std::vector<std::pair<int32_t, int32_t>> recorded;
    for (int32_t i = 0; i < league->accomplishments.count; ++i) {
        auto* entry = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(i));
        recorded.emplace_back(entry->player_id, entry->type);
        EXPECT_EQ(entry->season_year, 2020);
    }
    // The vectors are compared in order, so this also fixes the sequence: players in the order
    // they were added, and for the slugger type 6 before type 7. The third player must add no
    // entry.
    std::vector<std::pair<int32_t, int32_t>> expected = {{pitcher->id, 8}, {slugger->id, 6}, {slugger->id, 7}};
    EXPECT_EQ(recorded, expected);
}

TEST_F(LeagueSeasonEnd, AChildLeaguesPlayersKeepTheirMarks)
{
    LEAGUE* minor = add_league(2);
    // This link makes league 2 a child of the fixture's league 1. Because of it the minor league's
    // own end and reset must leave the player's marks to the parent.
    minor->parent_league_id = 1;
    minor->season_year = 2020;
    TEAM* farm = add_team(2);
    PLAYER* prospect = add_league_player(2, farm);
    prospect->was_traded = 1;
    prospect->must_be_active = 1;
    prospect->rule_5_original_team_id = 9;
    prospect->mlb_service_days_this_year = 30;
    prospect->mlb_service_days_last_year = 170;
    season_line(prospect, 2, farm->team_id, 55, 0, 0);
    prospect->is_on_waivers = 1;
    prospect->dl_days_this_year = 12;
    minor->end_season();
    EXPECT_EQ(prospect->was_traded, 1);
    EXPECT_EQ(prospect->must_be_active, 1);
    // The 55 home runs still count as an accomplishment of the minor league: being a child holds
    // back the clearing of player marks, not the recording.
    ASSERT_EQ(minor->accomplishments.count, 1);
    minor->reset_for_new_season();
    EXPECT_EQ(prospect->is_on_waivers, 1);
    EXPECT_EQ(prospect->dl_days_this_year, 12);
    EXPECT_EQ(prospect->rule_5_original_team_id, 9);
    // The 30 days stay in this year and the 170 in last year. For a player of a top league the
    // same reset moves them over, as the waivers test shows.
    EXPECT_EQ(prospect->mlb_service_days_this_year, 30);
    EXPECT_EQ(prospect->mlb_service_days_last_year, 170);

    // The top league's end reaches its family's players.
    league->end_season();
    EXPECT_EQ(prospect->was_traded, 0);
    EXPECT_EQ(prospect->must_be_active, 0);
    // This one is cleared by the parent's end_season. The minor league's reset had left it at 9.
    EXPECT_EQ(prospect->rule_5_original_team_id, 0);
}

TEST_F(LeagueSeasonEnd, WaiversSurviveTheResetWhileDaysRunOrAClaimStands)
{
    TEAM* team = add_league_team();
    struct Case {
        uint8_t days_left;
        int32_t claimed_by;
        uint8_t stays;
    };
    std::vector<std::pair<PLAYER*, Case>> players;
    // Three days left and no claim stays, no days left but a claim by team 7 stays, and neither of
    // the two ends the waivers.
    for (Case c : {Case{3, 0, 1}, Case{0, 7, 1}, Case{0, 0, 0}}) {
        PLAYER* player = add_league_player(1, team);
        player->is_on_waivers = 1;
        player->days_on_waivers_left = c.days_left;
        player->claimed_team_id = c.claimed_by;
        player->mlb_service_days_this_year = 100;
        player->option_used_this_year = 1;
        players.emplace_back(player, c);
    }
    league->reset_for_new_season();
    for (auto& [player, c] : players) {
        EXPECT_EQ(player->is_on_waivers, c.stays) << int(c.days_left) << " " << c.claimed_by;
        // The service days roll over whatever happens to the waivers: 100 days this year become
        // last year's and the new count starts at 0.
        EXPECT_EQ(player->mlb_service_days_this_year, 0);
        EXPECT_EQ(player->mlb_service_days_last_year, 100);
    }
}

// The preseason reset starts the league's running totals, the engine adds
// to, from zero, and keeps the closed season's pitching line for the steps
// that judge it afterwards; the association's series of last year go too.
TEST_F(LeagueSeasonEnd, TheResetEmptiesTheLeaguesSeasonTotalsAndTheAssociationsSeries)
{
    for (BATTING_STATS* line : league->season_batting)
        line->ab = 5000;
    league->season_pitching->ip = 1400;
    league->season_pitching->er = 700;
    for (FIELDING_STATS* line : league->season_fielding)
        line->po = 300;
    league->outfield_assists_count = 30;
    league->line_drive_dp_count = 12;
    league->season_totals_counter = 4;
    league->season_stolen_bases = 80;
    league->season_caught_stealing = 20;
    league->double_plays_total = 9;
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // An association's id is its position in the world's list counted from 1, so right after the
    // add the count is the new one's id.
    league->association_id = database->world->associations.count;
    association->series.add(new PLAYOFF_SERIES);
    association->champion_id = 5;

    league->reset_for_new_season();
    for (const BATTING_STATS* line : league->season_batting)
        EXPECT_EQ(line->ab, 0);
    EXPECT_EQ(league->season_pitching->ip, 0);
    EXPECT_EQ(league->season_pitching->er, 0);
    for (const FIELDING_STATS* line : league->season_fielding)
        EXPECT_EQ(line->po, 0);
    EXPECT_EQ(league->outfield_assists_count, 0);
    EXPECT_EQ(league->line_drive_dp_count, 0);
    EXPECT_EQ(league->season_totals_counter, 0);
    EXPECT_EQ(league->season_stolen_bases, 0);
    EXPECT_EQ(league->season_caught_stealing, 0);
    EXPECT_EQ(league->double_plays_total, 0);
    // The line must be copied before it is emptied. In the opposite order last_season_pitching
    // would hold 0 instead of 1400 and 700.
    EXPECT_EQ(league->last_season_pitching->ip, 1400);
    EXPECT_EQ(league->last_season_pitching->er, 700);
    EXPECT_EQ(association->series.count, 0);
    EXPECT_EQ(association->champion_id, 0);
}

TEST_F(LeagueSeasonEnd, SeasonHistoryIsStoredOnceAndTheSeasonLinesCleared)
{
    TEAM* team = add_league_team();
    team->standing.w = 90;
    team->standing.l = 72;
    team->season_stats.batting.r = 777;
    league->champion_team_id = team->team_id;
    league->end_season();
    // The second call must find the 2020 entry and add no other, which the history count of 1
    // checks.
    league->end_season();
    ASSERT_EQ(team->history.count, 1);
    auto* entry = static_cast<TEAM_HISTORY*>(team->history.get(0));
    EXPECT_EQ(entry->year, 2020);
    EXPECT_EQ(entry->league_id, 1);
    EXPECT_EQ(entry->w, 90);
    EXPECT_EQ(entry->batting_stats.r, 777);
    EXPECT_EQ(entry->won_playoffs, 1);
    EXPECT_NE(league->find_history(2020), nullptr);
    // Counted from the stored history, so the title outlasts the reset, which sets the league's
    // champion_team_id back to 0.
    EXPECT_EQ(team->count_championships(), 1);

    league->reset_for_new_season();
    EXPECT_EQ(team->standing.w, 0);
    EXPECT_EQ(team->season_stats.batting.r, 0);
    EXPECT_EQ(league->champion_team_id, 0);
    // The closed season is counted once in the all-time record.
    team->calc_league_record(1);
    // The 90 wins now come from the history entry alone. Had the reset left them in the standing,
    // a sum of both would give 180.
    EXPECT_EQ(team->display_standing.w, 90);
}

TEST_F(LeagueSeasonEnd, TheLeaguesSeasonIsStoredAndItsListsCleared)
{
    TEAM* team = add_league_team();
    PLAYER* player = add_league_player(1, team);
    put(team, ROSTER_ALL, player->id);
    player->playoff_eligible = 1;
    team->playoff_additions = 3;
    league->champion_team_id = team->team_id;
    league->transactions.add(new LEAGUE_TRANS);

    league->end_season();
    league->end_season();
    ASSERT_EQ(league->histories.count, 1);
    const auto* entry = league->find_history(2020);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->champion_team_id, team->team_id);
    EXPECT_EQ(league->transactions.count, 0);
    EXPECT_EQ(team->playoff_additions, 0);
    EXPECT_EQ(player->playoff_eligible, 0);

    // The season's award winners join the entry at the new season's reset.
    auto* award = new PLAYER_AWARD;
    // The award is added after end_season, so the stored entry can't know of it yet. League,
    // season and award id are what tie it to that entry.
    award->league_id = 1;
    award->season = 2020;
    award->award_id = 5;  // the hitter award
    player->awards.add(award);
    league->reset_for_new_season();
    EXPECT_EQ(league->find_history(2020)->hitter_award_winner[0], player->id);
}

constexpr uint32_t OWNER_TEST_SEED = 2;  // the son takes the "Jr." and his father's first name

TEST_F(LeagueSeasonEnd, OwnersPassAwayOnlyOnTheirFatefulDay)
{
    // The first draw is out of 365 and only 77 is the fateful day, so the owner of 90 survives a
    // 76. At 60 nothing follows. At 75 a second draw of 16 out of 100 is fatal and 17 is not, even
    // with a third draw of 1. At 85 a third draw of 1 out of 3 is fatal and 2 is not.
    struct Case {
        int16_t age;
        std::vector<int32_t> draws;  // d, then b, then c as values
        bool passes_away;
        bool junior;  // the successor's coin for the father's name
    };
    const std::vector<Case> cases = {
        {60, {77}, false, false},
        {75, {77, 16}, true, true},
        {75, {77, 17, 1}, false, false},
        {85, {77, 99, 1}, true, false},
        {85, {77, 99, 2}, false, false},
        {90, {76}, false, false},
    };
    // A first name listed from the start (the owner's last name is added with
    // him), so every successor draws the same way.
    ASSERT_NE(DATABASE::add_first_name(database, "Carl"), nullptr);
    TEAM* team = add_league_team();
    for (const Case& c : cases) {
        // The son's names and his "Jr." come from the draws after the
        // scripted ones: a fixed seed keeps them apart from what earlier
        // tests drew.
        duva_srand(OWNER_TEST_SEED);
        auto* owner = new COACH;
        owner->age = c.age;
        owner->set_first_name(database, "Walter");
        owner->set_last_name(database, "Morrow");
        database->set_coach(owner);
        team->owner = owner->id;
        std::vector<int32_t> raw;
        // The ranges stand in the same order as the draws in Case. A shorter list ends the
        // script's first part early, so the successor's values must follow directly: after a fatal
        // second draw no third one is taken.
        const int32_t ranges[] = {365, 100, 3};
        for (size_t i = 0; i < c.draws.size(); ++i)
            raw.push_back(raw_draw(ranges[i], c.draws[i]));
        // The successor: the random values every new coach draws, its first
        // and last names, then the coin for its father's name.
        raw.insert(raw.end(), COACH_RANDOM_VALUES, 0);
        raw.push_back(0);
        raw.push_back(0);
        // The lowest raw value makes the coin fall for the father's name and the highest against
        // it.
        raw.push_back(c.junior ? 0 : DUVA_RAND_MAX);
        set_random_script(raw.data(), static_cast<int>(raw.size()));
        league->check_owner_succession();
        // Taken off before the checks and before raw goes out of scope at the end of the pass.
        set_random_script(nullptr, 0);
        if (c.passes_away) {
            ASSERT_NE(team->owner, owner->id) << c.age;
            COACH* son = database->get_coach(team->owner);
            ASSERT_NE(son, nullptr);
            EXPECT_STREQ(son->get_last_name().c_str(), c.junior ? "Morrow Jr." : "Morrow") << c.age;
            EXPECT_STREQ(son->get_first_name().c_str(), c.junior ? "Walter" : "Carl") << c.age;
            EXPECT_EQ(son->team_id, team->team_id);
            EXPECT_EQ(son->league_id, 1);
            // The old owner stays in memory, only flagged, so he can still be read here after his
            // successor has taken over.
            EXPECT_EQ(owner->deleted, 1);
            EXPECT_EQ(owner->retired, 1);
        } else {
            EXPECT_EQ(team->owner, owner->id) << c.age;
            EXPECT_EQ(owner->deleted, 0);
        }
    }
    // An owner id that names nobody is passed over.
    team->owner = 999;
    league->check_owner_succession();
    EXPECT_EQ(team->owner, 999);
}

}  // namespace

// A season of two sub-leagues played through the day loop, where no world
// is being read (current_world stays null): the stored season keeps its
// structure, its pennant winners and champion, and every club's season row
// keeps the money its games booked.
TEST(SeasonEndThroughTheDayLoop, TheStoredSeasonKeepsItsStructureAndMoney)
{
    const char* home = std::getenv("DUVA_HOME");
    SEASON_TEST_WORLD game(std::string(home && home[0] ? home : "/tmp") + "/season_end_day_loop", 2013);
    ASSERT_EQ(current_world, nullptr);
    duva_srand(7);
    // set_date takes the month, the year and then the day: this is 25 March, a week before the
    // first game on 1 April.
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    game.world->settings.development_disabled = 1;
    LEAGUE* league = game.add_league(0, true);
    // The league's existing sub-leagues are dropped so that the structure is exactly the one built
    // below: 2 sub-leagues of 2 divisions of 4 teams, 16 clubs in all.
    league->sub_leagues.remove_all();
    for (int32_t s = 0; s < 2; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        for (int32_t d = 0; d < 2; ++d) {
            auto* division = new DIVISION;
            for (int32_t t = 0; t < 4; ++t)
                add_test_team(game.database, league->league_id, division, 0, 0)->sub_league_id = s;
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }
    league->set_default_playoff_format();
    league->rules_financials = 1;
    league->rules_schedule_games_per_team = 28;
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 28);
    PTRARRAY teams;
    league->get_teams(&teams, true);
    ASSERT_EQ(teams.count, 16);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        for (int32_t id : team->rosters[ROSTER_ACTIVE]) {
            PLAYER* player = id > 0 ? game.database->get_player(id) : nullptr;
            // Roster slots can be empty, holding 0, or name nobody; both are skipped.
            if (!player)
                continue;
            player->contract.is_major = 1;
            player->contract.years = 3;
            // Salaries and the ticket price give the games money to book. The later checks for
            // player expenses and gate revenue above 0 depend on them.
            player->contract.salary[0] = player->contract.salary[1] = player->contract.salary[2] = 1000000;
        }
        team->finances.ticket_price = 12.0;
    }

    // The 200 days are only a bound to keep a stuck season from looping forever. The check after
    // the loop tells a finished season from one that ran out of days.
    for (int day = 0; day < 200 && league->league_state != LEAGUE_STATE_OFFSEASON; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false)) << "stopped on day " << day;
    }
    ASSERT_EQ(league->league_state, LEAGUE_STATE_OFFSEASON);

    const LEAGUE_HISTORY* season = league->find_history(2013);
    ASSERT_NE(season, nullptr);
    ASSERT_EQ(season->structure.count, 2);
    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE("sub-league " + std::to_string(s));
        const auto* stored = static_cast<const SUB_LEAGUE*>(season->structure.get(s));
        ASSERT_EQ(stored->divisions.count, 2);
        for (int32_t d = 0; d < 2; ++d) {
            const DIVISION* division = stored->get_division(d);
            ASSERT_EQ(division->team_ids.count, 4);
            for (int32_t i = 0; i < 4; ++i)
                EXPECT_EQ(division->get_team_id(i), league->get_division(s, d)->get_team_id(i));
        }
        PTRARRAY members;
        // Both divisions of the sub-league are gathered into one list, so 2 times 4 gives 8.
        season->get_sub_league_teams(s, &members);
        EXPECT_EQ(members.count, 8);
    }

    // The live champion is still set at this point because only the reset for the next season
    // clears it.
    ASSERT_GT(league->champion_team_id, 0);
    EXPECT_EQ(season->champion_team_id, league->champion_team_id);
    EXPECT_EQ(league->get_champion(2013), league->champion_team_id);
    const int32_t pennants[2] = {league->get_sub_league_winner(2013, 0), league->get_sub_league_winner(2013, 1)};
    for (int32_t s = 0; s < 2; ++s) {
        const TEAM* winner = game.database->get_team(pennants[s]);
        ASSERT_NE(winner, nullptr) << "no pennant winner in sub-league " << s;
        // Catches winners stored under the wrong sub-league, which a test for a valid team alone
        // would let through.
        EXPECT_EQ(winner->sub_league_id, s);
    }
    EXPECT_TRUE(league->champion_team_id == pennants[0] || league->champion_team_id == pennants[1]);

    int32_t wins = 0, losses = 0;
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        SCOPED_TRACE(team->name.c_str());
        ASSERT_EQ(team->history.count, 1);
        const auto* row = static_cast<const TEAM_HISTORY*>(team->history.get(0));
        EXPECT_EQ(row->year, 2013);
        EXPECT_EQ(row->sub_league_id, team->sub_league_id);
        // Every game in a club's row is either won or lost; there are no ties.
        EXPECT_EQ(row->w + row->l, row->g);
        EXPECT_GE(row->g, 28);
        wins += row->w;
        losses += row->l;
        EXPECT_GT(row->finances.attendance, 0);
        EXPECT_GT(row->finances.player_expenses, 0);
        EXPECT_GT(row->finances.gate_revenue, 0);
        // Checked both ways: the champion's row must carry the flag and the other 15 rows must
        // not.
        EXPECT_EQ(row->won_playoffs != 0, team->team_id == league->champion_team_id);
    }
    // Each game gives one club a win and another a loss, so the totals agree only when summed over
    // all 16 clubs.
    EXPECT_EQ(wins, losses);
}
