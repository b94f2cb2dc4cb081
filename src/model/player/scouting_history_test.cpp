/*
 * Checks how a player's scouting reports are packed into compressed lines, thinned out and
 * dropped, and how the ids he holds are renumbered. The fixture supplies a current database with
 * one team; add_report queues a full report for compress_scouting_reports to pack, while
 * add_compressed puts a line straight into the packed history. Where survivors matter, the lines
 * carry distinct grades and marks() reads them back in list order, so {51, 53} tells both what
 * stayed and in what order. The PlayerRemapIds tests stand apart: they fill a PLAYER and an
 * ID_CHANGE_MAP and call remap_ids without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/exchange/id_change_map.h"
#include "model/player/player.h"
#include "model/player/scouting_cleanup.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"

namespace {

// Takes day, month, year, while set_date wants month, year, day. All three are plain ints here, so
// a swapped pair would compile and only show as a wrong date.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// A database with one team of level 3 (id 1), made the current one.
class ScoutingHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("ScoutingHistory.lg");
        auto* team = new TEAM;
        team->level = 3;
        database->add_team(team);
        // Read back after add_team because nothing here sets the id; the level test puts the
        // player on this team through it.
        team_id = team->team_id;
        player.id = 7;
    }

    void TearDown() override
    {
        // The fixture deletes only the database, not the team it added. The global is cleared as
        // well, since it would otherwise point at freed memory; the player member is destroyed
        // after this, with no current database.
        delete database;
        current_database = nullptr;
    }

    // Queues a full report that only compress_scouting_reports turns into a line. Scout and
    // potential are derived from the arguments so that a test can predict them: team 5 with grade
    // 45 gives scout 45 and potential 50.
    void add_report(int32_t scouting_team, const CALENDAR_DATE& date, int32_t grade)
    {
        auto* report = new SCOUTING_REPORT;
        report->player_id = player.id;
        report->scout_id = 40 + scouting_team;
        report->team_id = scouting_team;
        report->league_id = 9;
        report->position = 6;
        report->rating_20_80 = grade;
        report->potential_20_80 = grade + 5;
        report->date = date;
        player.scouting_reports.add(report);
    }

    // Bypasses the packing and its two-week rule, so a test can lay out any history in any list
    // order. The mark serves as the line's label and has to fit a byte (0 to 255); fields not set
    // here keep their defaults.
    void add_compressed(int32_t scouting_team, int32_t league, const CALENDAR_DATE& date, int32_t mark)
    {
        auto* line = new COMPRESSED_SCOUTING_REPORT;
        line->team_id = scouting_team;
        line->league_id = league;
        line->date = date;
        line->rating_20_80 = static_cast<uint8_t>(mark);
        player.compressed_scouting_reports.add(line);
    }

    // The marks (rating_20_80) of the compressed reports, in list order.
    std::vector<int> marks() const
    {
        std::vector<int> out;
        for (int32_t i = 0; i < player.compressed_scouting_reports.count; ++i)
            out.push_back(
                static_cast<COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(i))->rating_20_80);
        return out;
    }

    DATABASE* database = nullptr;
    int32_t team_id = 0;
    PLAYER player;
};

TEST_F(ScoutingHistory, ALaterReportOfTheSameTeamWithinTwoWeeksReplacesTheEarlier)
{
    struct CASE {
        int32_t second_team;
        int days_apart;
        std::vector<int> kept;
    };
    // Days are counted from 1 May 2030: 14 days later, 15 May, still replaces the earlier report,
    // and 15 days later, 16 May, no longer does. The row for team 4 has to stay last, because the
    // check after the loop builds on the lines it leaves.
    const CASE cases[] = {
        {3, 3, {52}},        // the later replaces the earlier
        {3, 10, {52}},
        {3, 14, {52}},
        {3, 15, {51, 52}},
        {3, 20, {51, 52}},
        {4, 3, {51, 52}},    // another team's report is its own
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.days_apart);
        // The player is shared by all rows, so lines of the row before would otherwise turn up in
        // this row's marks.
        player.clear_compressed_scouting_reports();
        add_report(3, date_of(1, 5, 2030), 51);
        CALENDAR_DATE later = date_of(1, 5, 2030);
        later.add_days(c.days_apart);
        add_report(c.second_team, later, 52);
        player.compress_scouting_reports();
        EXPECT_EQ(marks(), c.kept);
        // Packing uses up the full reports; one left behind would be packed again with the next
        // row.
        EXPECT_EQ(player.scouting_reports.count, 0);
    }
    // The replacement reaches back into lines compressed earlier as well.
    add_report(4, date_of(10, 5, 2030), 53);
    player.compress_scouting_reports();
    // The last row left team 3's 51 of 1 May and team 4's 52 of 4 May. The new report of team 4
    // comes six days after its 52 and takes its place, while the 51 of another team stays.
    EXPECT_EQ(marks(), (std::vector<int>{51, 53}));
}

TEST_F(ScoutingHistory, ACompressedReportKeepsTheReportAndTheRatingsItShows)
{
    player.last_added_pitch = 10;  // a cutter
    // A value that differs from the report's 44, so the check of line->control tells whether the
    // line took the report's rating or the one the player happened to hold.
    player.pitching_ratings_overall.control = 99;  // what another view showed before
    add_report(5, date_of(3, 4, 2030), 45);
    // The list holds the pointer that was added, so the ratings set through it below are the ones
    // the packing reads.
    auto* report = static_cast<SCOUTING_REPORT*>(player.scouting_reports.get(0));
    report->ratings.batting_overall.contact = 61;
    report->ratings.batting_talent.power = 300;  // kept as its low byte
    report->ratings.pitching_overall.control = 44;
    report->ratings.stamina = 120;
    report->ratings.running.speed = 88;
    player.compress_scouting_reports();
    ASSERT_EQ(player.compressed_scouting_reports.count, 1);
    const auto* line = static_cast<COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(0));
    EXPECT_EQ(line->scout_id, 45);
    EXPECT_EQ(line->team_id, 5);
    EXPECT_EQ(line->league_id, 9);
    EXPECT_EQ(line->position, 6);
    EXPECT_EQ(line->rating_20_80, 45);
    EXPECT_EQ(line->potential_20_80, 50);
    EXPECT_EQ(line->date.year, 2030);
    EXPECT_EQ(line->contact, 61);
    // 300 is 0x12C, and its low byte 0x2C is 44: the value wraps rather than stopping at 255.
    EXPECT_EQ(line->power_talent, 300 & 0xff);
    EXPECT_EQ(line->control, 44);
    EXPECT_EQ(line->stamina, 120);
    EXPECT_EQ(line->speed, 88);
    EXPECT_EQ(line->newest_pitch, 10);
}

TEST_F(ScoutingHistory, TheLevelCodeTellsWhereThePlayerStood)
{
    struct CASE {
        uint8_t free_agent, draft_eligible, college;
        int16_t pro_service_days;
        bool on_team;
        uint8_t level;
    };
    // Rows two to four each change one field of the first: without college the code is 10 instead
    // of 9, with 20 professional days it is 0, and without draft eligibility it is 0 too. The last
    // two rows differ only in whether the team exists.
    const CASE cases[] = {
        {1, 1, 1, 0, false, 9},   // a college player in the draft pool
        {1, 1, 0, 0, false, 10},  // an amateur who did not go to college
        {1, 1, 1, 20, false, 0},  // once a professional, no school
        {1, 0, 1, 0, false, 0},   // any other free agent
        {0, 0, 0, 300, true, 3},  // the team's level
        {0, 0, 0, 300, false, 0}, // a team that does not exist
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.free_agent) << int(c.draft_eligible) << int(c.college));
        // Leaves the new line as the only one, so that get(0) below is this row's.
        player.clear_compressed_scouting_reports();
        player.free_agent = c.free_agent;
        player.draft_eligible = c.draft_eligible;
        player.college = c.college;
        player.pro_service_days = c.pro_service_days;
        // The database holds the fixture's one team, so 99 finds none; the real id leads to level
        // 3, set in SetUp.
        player.team_id = c.on_team ? team_id : 99;
        player.age = 24;
        add_report(3, date_of(1, 5, 2030), 50);
        player.compress_scouting_reports();
        ASSERT_EQ(player.compressed_scouting_reports.count, 1);
        EXPECT_EQ(static_cast<COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(0))->level, c.level);
    }
}

TEST_F(ScoutingHistory, ARetiredOrDeletedPlayerLosesEveryReport)
{
    // Packing for a retired player keeps nothing: nobody scouts him again.
    add_report(3, date_of(1, 5, 2030), 50);
    // One waiting report and one line packed a year earlier: both lists have to end empty, not
    // just the one being packed.
    add_compressed(3, 9, date_of(1, 5, 2029), 1);
    player.retired = 1;
    player.compress_scouting_reports();
    EXPECT_EQ(player.scouting_reports.count, 0);
    EXPECT_EQ(player.compressed_scouting_reports.count, 0);
    // Cleared so that the next block shows the deleted flag at work by itself.
    player.retired = 0;

    add_report(3, date_of(1, 5, 2030), 50);
    add_compressed(3, 9, date_of(1, 5, 2029), 1);
    player.deleted = 1;
    player.compress_scouting_reports();
    EXPECT_EQ(player.scouting_reports.count, 0);
    EXPECT_EQ(player.compressed_scouting_reports.count, 0);

    add_report(3, date_of(1, 5, 2030), 50);
    add_compressed(3, 9, date_of(1, 5, 2029), 1);
    // He is still marked deleted from the block above. Pruning then empties both lists even
    // without the reset, unlike for a retired player, whose lines a plain pruning leaves alone.
    player.prune_compressed_reports(0, 2029, false);
    EXPECT_EQ(player.scouting_reports.count, 0);
    EXPECT_EQ(player.compressed_scouting_reports.count, 0);
}

TEST_F(ScoutingHistory, YearlyPruningKeepsEachTeamsOldestAndNewestOfTheRecentSeasons)
{
    add_compressed(3, 9, date_of(1, 5, 2028), 1);  // an earlier year stays
    for (int month = 3; month <= 7; ++month)
        add_compressed(3, 9, date_of(1, month, 2031), 10 + month);
    // Added after the lines of 2031 though older, so the list is not in date order and the
    // expected marks show that the survivors keep their places.
    add_compressed(4, 9, date_of(1, 4, 2030), 21);
    add_compressed(4, 9, date_of(1, 5, 2030), 22);
    add_compressed(4, 9, date_of(1, 6, 2030), 23);
    player.prune_compressed_reports(0, 2030, false);
    // From 2030 on, team 3 keeps March (13) and July (17) of its five lines and team 4 keeps April
    // (21) and June (23) of its three. Mark 1 lies before 2030 and is not touched.
    EXPECT_EQ(marks(), (std::vector<int>{1, 13, 17, 21, 23}));

    // The same again changes nothing.
    player.prune_compressed_reports(0, 2030, false);
    EXPECT_EQ(marks(), (std::vector<int>{1, 13, 17, 21, 23}));
}

TEST_F(ScoutingHistory, ALeaguesPruningLeavesOtherLeaguesAndTeamlessReports)
{
    // Three interleaved runs of three months: team 3 in league 9 (3, 4, 5), team 3 in league 8
    // (13, 14, 15) and team 0 in league 9 (23, 24, 25).
    for (int month = 3; month <= 5; ++month) {
        add_compressed(3, 9, date_of(1, month, 2030), month);
        add_compressed(3, 8, date_of(2, month, 2030), 10 + month);
        add_compressed(0, 9, date_of(3, month, 2030), 20 + month);
    }
    player.prune_compressed_reports(9, 2030, false);
    EXPECT_EQ(marks(), (std::vector<int>{3, 13, 23, 14, 24, 5, 15, 25}));
}

TEST_F(ScoutingHistory, ARetiredPlayerKeepsHisHistoryUntilTheReset)
{
    player.retired = 1;
    add_compressed(3, 9, date_of(1, 5, 2028), 1);
    add_compressed(3, 9, date_of(1, 5, 2029), 2);
    player.prune_compressed_reports(0, 2029, false);
    EXPECT_EQ(marks(), (std::vector<int>{1, 2}));
    player.prune_compressed_reports(0, 2030, true);
    // It is retirement that empties the list: by the walk described in the next test, 2029 and
    // then 2028 would each lower the counter and stay.
    EXPECT_TRUE(marks().empty());
}

TEST_F(ScoutingHistory, TheResetDropsOneReportPerYearWalkingBack)
{
    // From the newest: both of 2030 equal the counter (removed), 2029
    // lowers it to 2029 and stays, June 2028 lowers it to 2028 and stays,
    // May 2028 equals it (removed).
    add_compressed(3, 9, date_of(1, 5, 2028), 1);
    add_compressed(3, 9, date_of(1, 6, 2028), 2);
    add_compressed(3, 9, date_of(1, 5, 2029), 3);
    add_compressed(3, 9, date_of(1, 5, 2030), 4);
    add_compressed(3, 9, date_of(1, 6, 2030), 5);
    player.prune_compressed_reports(0, 2030, true);
    EXPECT_EQ(marks(), (std::vector<int>{2, 3}));
}

// The user's clean-up: per scouting team the newest report of each season
// stays (the list keeps its order), reports not yet folded stay, and a
// retired player keeps nothing.
TEST_F(ScoutingHistory, TheCleanUpKeepsEachTeamsNewestReportOfEachSeason)
{
    add_compressed(3, 9, date_of(1, 5, 2028), 1);
    add_compressed(3, 9, date_of(1, 6, 2028), 2);
    add_compressed(4, 9, date_of(2, 6, 2028), 3);
    add_compressed(3, 9, date_of(1, 5, 2029), 4);
    add_compressed(4, 9, date_of(1, 4, 2029), 5);
    add_compressed(4, 9, date_of(1, 8, 2029), 6);
    add_report(3, date_of(1, 9, 2029), 50);
    clean_up_scouting_history(&player);
    EXPECT_EQ(marks(), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(player.scouting_reports.count, 1);
    // Each team now has one line per season, so there is nothing left to drop.
    clean_up_scouting_history(&player);
    EXPECT_EQ(marks(), (std::vector<int>{2, 3, 4, 6})) << "a second run changes nothing";

    player.retired = 1;
    clean_up_scouting_history(&player);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(player.scouting_reports.count, 0);
}

TEST(PlayerRemapIds, KindsTheMapLacksAndZeroIdsStay)
{
    PLAYER player;
    player.nation_id = 40;
    player.second_nation_id = 0;
    player.city_of_birth_id = 501;
    player.team_id = 5;
    player.league_id = 0;
    player.best_contract_offer_id = 12;

    ID_CHANGE_MAP teams_only;
    // add_pair takes the kind, the new id, then the old one: team 5 becomes 2.
    teams_only.add_pair(ID_KIND_TEAM, 2, 5);
    teams_only.add_pair(ID_KIND_LEAGUE, 3, 4);
    player.remap_ids(&teams_only);
    EXPECT_EQ(player.team_id, 2);
    EXPECT_EQ(player.league_id, 0);
    EXPECT_EQ(player.nation_id, 40);
    EXPECT_EQ(player.city_of_birth_id, 501);
    // The exception among the ids here: the best offer is reset to 0 although the map has no pair
    // for it.
    EXPECT_EQ(player.best_contract_offer_id, 0);

    ID_CHANGE_MAP places;
    places.add_pair(ID_KIND_NATION, 41, 40);
    places.add_pair(ID_KIND_CITY, 7, 501);
    player.remap_ids(&places);
    EXPECT_EQ(player.nation_id, 41);
    EXPECT_EQ(player.second_nation_id, 0);
    EXPECT_EQ(player.city_of_birth_id, 7);
    // Ids are looked up by kind, so a map of nations and cities leaves the team id from the first
    // pass as it is.
    EXPECT_EQ(player.team_id, 2);
}

// Names and games: the ids of the names, and the game of every game log,
// pitching line and plate appearance; a season line's game 0 stays 0.
TEST(PlayerRemapIds, NamesAndGames)
{
    PLAYER player;
    player.first_name_id = 11;
    player.last_name_id = 12;
    player.nick_name_id = 0;
    // Hands back the pointer that the list also holds, so a test can read the id after remap_ids
    // has changed it in place.
    auto add_batting = [](PTRARRAY& list, int32_t game) {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game;
        list.add(line);
        return line;
    };
    auto add_pitching = [](PTRARRAY& list, int32_t game) {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game;
        list.add(line);
        return line;
    };
    BASIC_BATTING_STATS* log = add_batting(player.batting_game_logs, 300);
    BASIC_BATTING_STATS* season = add_batting(player.batting_lines, 0);
    BASIC_PITCHING_STATS* pitching_log = add_pitching(player.pitching_game_logs, 301);
    BASIC_PITCHING_STATS* pitching_season = add_pitching(player.pitching_lines, 0);
    BASIC_BATTING_STATS* real = add_batting(player.real_batting_lines, 300);
    auto* appearance = new SHORT_BATTING_STATS;
    appearance->game_id = 301;
    player.plate_appearances.add(appearance);

    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_NAME, 21, 11);
    map.add_pair(ID_KIND_NAME, 22, 12);
    // A pair for the old id 0, here and for games below, makes the zero checks mean something: a
    // plain look-up would turn the empty nickname into 23 and a season line's game into 7.
    map.add_pair(ID_KIND_NAME, 23, 0);
    map.add_pair(ID_KIND_GAME, 5, 300);
    map.add_pair(ID_KIND_GAME, 6, 301);
    map.add_pair(ID_KIND_GAME, 7, 0);
    player.remap_ids(&map);
    EXPECT_EQ(player.first_name_id, 21);
    EXPECT_EQ(player.last_name_id, 22);
    EXPECT_EQ(player.nick_name_id, 0);
    EXPECT_EQ(log->game_id, 5);
    EXPECT_EQ(season->game_id, 0);
    EXPECT_EQ(pitching_log->game_id, 6);
    EXPECT_EQ(pitching_season->game_id, 0);
    EXPECT_EQ(appearance->game_id, 6);
    // The map does have a pair for game 300, and the game log with the same id became 5, so it is
    // the list the line sits in that spares it.
    EXPECT_EQ(real->game_id, 300);  // imported lines keep their ids

    // The purge's map has no names and no games: they stay.
    ID_CHANGE_MAP purge;
    purge.add_pair(ID_KIND_PLAYER, 1, 2);
    player.remap_ids(&purge);
    EXPECT_EQ(player.first_name_id, 21);
    EXPECT_EQ(log->game_id, 5);
}

}  // namespace
