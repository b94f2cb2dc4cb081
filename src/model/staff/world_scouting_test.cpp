/*
 * Runs the world's scouting updates on a small test world and checks who gets a report, when a run
 * is held back and whether the club gets its mail. A test arranges the date, the complete_scouting
 * setting or the club's staff, starts a run or refreshes one report, then looks the agency's and
 * the director's reports up by player. The development mail is measured on history lines, so
 * expect_mail has to come before the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_test_world.h"
#include "model/staff/world_scouting.h"

namespace {

// complete_scouting starts at 0, so a plain world run uses the agency; tests that want the
// director's pass set it to 1. The 14-day wait is counted from May 1, 2030.
class ScoutingRuns : public ScoutingWorld {
protected:
    void SetUp() override
    {
        ScoutingWorld::SetUp();
        player = add_player();
        world->settings.complete_scouting = 0;
        world->last_scouting_run_date().set_date(5, 2030, 1);
    }
    // The club's manager, and a history line of the player that today's
    // report will be measured against: he has grown a lot since.
    HUMAN_MANAGER* expect_mail(uint8_t older_rating = 20)
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->team_id = team->team_id;
        team->human_id = manager->id;
        team->add_player_to_roster_lists(player);
        // The arguments go day, month, while set_date takes month, year, day. One rating fills all
        // four values, so 20 against 75 is a rise of 55 in each and 75 against 75 is none.
        auto add_line = [&](int32_t day, int32_t month, uint8_t rating) {
            auto* line = new COMPRESSED_SCOUTING_REPORT;
            line->team_id = team->team_id;
            line->date.set_date(month, 2030, day);
            line->position = 6;
            line->rating_20_80 = line->potential_20_80 = rating;
            line->contact = line->contact_talent = rating;
            player->compressed_scouting_reports.add(line);
        };
        add_line(1, 1, older_rating);
        add_line(15, 5, 75);
        return manager;
    }
    int32_t development_updates() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->messages.count; ++i) {
            auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(i));
            n += std::string(letter->subject_text()->c_str()) == "Player Development Update" ? 1 : 0;
        }
        return n;
    }

    SCOUTING_REPORT* agency_report() { return database->find_scouting_report(SCOUT_ID_AGENCY, player->id); }
    SCOUTING_REPORT* director_report() { return database->find_scouting_report(scout->id, player->id); }

    PLAYER* player = nullptr;
};

TEST_F(ScoutingRuns, ARunWaitsTwoWeeksAfterTheLastUnlessForced)
{
    // 13 is less than 14, so this run returns before it stores a new last-run date, and the next
    // call still counts from May 1.
    world->current_date.set_date(5, 2030, 14);  // 13 days on
    world->update_scouting_reports(0, 0);
    EXPECT_EQ(agency_report(), nullptr);
    world->current_date.set_date(5, 2030, 15);  // 14 days on
    world->update_scouting_reports(0, 0);
    ASSERT_NE(agency_report(), nullptr);
    EXPECT_TRUE(world->last_scouting_run_date().equals(world->current_date));
    // A league run leaves the last-run date; a forced run goes at once.
    world->current_date.set_date(6, 2030, 1);
    world->update_scouting_reports(1, 1);
    EXPECT_TRUE(agency_report()->date.equals(world->current_date));
    // Only a run with league id 0 writes the date, so May 15 stands after the run for league 1.
    EXPECT_EQ(world->last_scouting_run_date().day, 15);
}

TEST_F(ScoutingRuns, OutOfSeasonOnlyJanuaryRuns)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    minor->league_state = LEAGUE_STATE_PRESEASON;
    // November 1 is 184 days after the last run, so the season check stops this run, not the wait.
    // Spring training and the regular season are the only states that count as in season.
    world->current_date.set_date(11, 2030, 1);
    world->update_scouting_reports(0, 0);
    EXPECT_EQ(agency_report(), nullptr);
    world->current_date.set_date(1, 2031, 1);
    world->update_scouting_reports(0, 0);
    EXPECT_NE(agency_report(), nullptr);
}

TEST_F(ScoutingRuns, TheSystemDecidesWhoseReportsARegularRunRefreshes)
{
    world->settings.complete_scouting = 1;
    world->update_scouting_reports(0, 0);
    EXPECT_EQ(agency_report(), nullptr);
    ASSERT_NE(director_report(), nullptr);
    EXPECT_EQ(director_report()->times_scouted, 1);

    world->settings.complete_scouting = 0;
    // The date must be at least 14 days past the first run, or this one would return early and
    // leave no agency report.
    world->current_date.set_date(6, 2030, 15);
    world->update_scouting_reports(0, 0);
    EXPECT_NE(agency_report(), nullptr);
    EXPECT_EQ(director_report()->times_scouted, 1);  // not refreshed
}

TEST_F(ScoutingRuns, EveryHumanClubGetsItsMailDirectorOrNot)
{
    // Without a director his pass is skipped, but compose_development_update is called for each
    // human team outside that condition.
    team->head_scout = 0;
    world->settings.complete_scouting = 1;
    expect_mail();
    world->update_scouting_reports(0, 0);
    ASSERT_EQ(development_updates(), 1);
    auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
    const std::string body = letter->body_text()->c_str();
    EXPECT_NE(body.find("published by BREKKA and your <player development report:page#23> is now updated"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("notable changes:\n\nSS " + std::string(player->get_link_tag(true).c_str())
                        + ", Age 25, Harbor City Gulls:\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(director_report(), nullptr);
}

TEST_F(ScoutingRuns, NoNotableChangeSendsNoUpdate)
{
    world->settings.complete_scouting = 1;
    expect_mail(75);  // today's line says what the last one said
    world->update_scouting_reports(0, 0);
    EXPECT_EQ(development_updates(), 0);
}

TEST_F(ScoutingRuns, RefreshingFilesAHistoryLineThatPackingThins)
{
    world->settings.complete_scouting = 1;
    world->update_scouting_reports(0, 0);
    ASSERT_EQ(player->compressed_scouting_reports.count, 0);  // a new report files no line
    SCOUTING_REPORT* report = director_report();
    // A report naming a team that is gone keeps its scout.
    for (int days : {14, 15}) {
        SCOPED_TRACE(days);
        // Both passes start on July 1 with no lines. Refreshing again on July 15 leaves one line,
        // on July 16 two: a gap of 14 days is thinned, one of 15 is kept.
        player->clear_compressed_scouting_reports();
        world->current_date.set_date(7, 2030, 1);
        SCOUTING_REPORT::update_report(report, false);
        world->current_date.add_days(days);
        SCOUTING_REPORT::update_report(report, false);
        EXPECT_EQ(player->compressed_scouting_reports.count, days == 14 ? 1 : 2);
    }
}

TEST_F(ScoutingRuns, NewPlayersAreScoutedByTheAgencyAndTheDirectors)
{
    // scout_players does not consult this setting: the agency and the directors both report, and
    // no mail is composed.
    world->settings.complete_scouting = 1;
    PTRARRAY list;
    list.add(player);
    world->scout_players(list);
    // The player is still needed below, so the list drops its pointer and leaves him alive.
    list.remove_all();
    EXPECT_NE(agency_report(), nullptr);
    EXPECT_NE(director_report(), nullptr);
    EXPECT_EQ(development_updates(), 0);
}

// A deleted player keeps his slot in the lists, but nobody reports on him.
TEST_F(ScoutingRuns, ADeletedPlayerIsNotScouted)
{
    world->settings.complete_scouting = 1;
    player->deleted = 1;
    PTRARRAY list;
    list.add(player);
    world->scout_players(list);
    list.remove_all();
    EXPECT_EQ(agency_report(), nullptr);
    EXPECT_EQ(director_report(), nullptr);
}

TEST_F(ScoutingRuns, AReportWhoseTeamOrDirectorIsGoneStaysSound)
{
    auto* report = new SCOUTING_REPORT;
    report->player_id = player->id;
    report->scout_id = scout->id;
    report->team_id = 4711;  // names no team: the scout stays
    database->add_scouting_report(report);
    SCOUTING_REPORT::update_report(report, false);
    EXPECT_EQ(report->scout_id, scout->id);
    EXPECT_EQ(report->times_scouted, 1);
    // The organisation lost its director: only the date moves.
    report->team_id = team->team_id;
    team->head_scout = 0;
    world->current_date.set_date(8, 2030, 1);
    // Taken after the first update, which may have filed a line itself, so the comparison shows
    // only what the second one adds.
    const int32_t filed = player->compressed_scouting_reports.count;
    SCOUTING_REPORT::update_report(report, false);
    EXPECT_EQ(report->scout_id, 0);
    EXPECT_TRUE(report->date.equals(world->current_date));
    EXPECT_EQ(report->times_scouted, 1);
    EXPECT_EQ(player->compressed_scouting_reports.count, filed);
    SCOUTING_REPORT::update_report(nullptr, false);
}

}  // namespace
