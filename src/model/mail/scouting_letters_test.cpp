/*
 * Composes scouts' letters in a small test world and checks the newest message, mostly by
 * searching its body for an exact fragment. The fixture supplies a managed team, its head scout
 * and a division rival; the tests then set the facts a letter depends on, such as age, display
 * mode, standings or schedule. Reports on single players are composed directly, while those on an
 * opponent go through report_body. Fragments that span paragraph breaks also pin what stands
 * between two parts, so a stray blank line fails the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "model/mail/roster_office_letters.h"
#include "model/mail/scouting_report_mail.h"
#include "model/season/scheduled_game.h"
#include "model/staff/scouting_report.h"
#include "model/world/park.h"

namespace {

// The base SetUp has to run first, since the database, team and sub-league used here come from it.
// The opponent is added last because add_club needs the division.
class ScoutingLetters : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // These short texts begin with their category number and echo their arguments. An expected
        // "c82 Ned Ross" therefore proves both which category was chosen and which object filled
        // it.
        load_texts(category(81, "c81 [%string]") + category(82, "c82 [%personname f l]")
                   + category(385, "c385 [%teamname nick] [%string]"));
        division = new DIVISION;
        division->name.set("North East");
        sub_league->divisions.add(division);
        division->add_team_id(team->team_id);
        manager = add_manager(team);
        scout = new COACH;
        database->set_coach(scout);
        scout->set_first_name(database, "Sid");
        scout->set_last_name(database, "Vane");
        scout->team_id = team->team_id;
        team->head_scout = scout->id;
        opponent = add_club("Eastport", "Eels");
    }

    TEAM* add_club(const char* city, const char* nickname)
    {
        auto* club = new TEAM(city, "X", nickname);
        database->add_team(club);
        club->league_id = 1;
        division->add_team_id(club->team_id);
        return club;
    }

    void set_mode(int32_t mode) { database->world->settings.overall_rating_display = uint8_t(mode); }

    SCOUTING_REPORT* report_on(PLAYER* player, int32_t current, int32_t potential)
    {
        auto* report = new SCOUTING_REPORT;
        report->player_id = player->id;
        report->scout_id = scout->id;
        report->team_id = team->team_id;
        // This is the addressee team's own league too, so the extra sentence about the score in
        // the player's current league stays out and the expected texts can run straight from
        // ability to potential.
        report->league_id = 1;
        report->rating_20_80 = current;
        report->potential_20_80 = potential;
        database->add_scouting_report(report);
        return report;
    }

    // A game of the world's schedule, days after today.
    void schedule(TEAM* home, TEAM* away, int32_t days_on)
    {
        // The date is a copy, so counting days forward leaves the world's current date alone.
        CALENDAR_DATE date = database->world->current_date;
        date.add_days(days_on);
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->day = uint8_t(date.day);
        game->month = uint8_t(date.month);
        game->year = int16_t(date.year);
        database->world->scheduled_games.add(game);
        // Read after the add, the count gives the game its one-based id: 1 for the first game in
        // an empty schedule.
        game->game_id = database->world->scheduled_games.count;
    }

    // Five starters who take their turns in order, game day by game day.
    void rotation(TEAM* club, const char* prefix)
    {
        club->rotation_mode = 1;
        club->rotation_size = 5;
        // The slot number is one-based while the array is zero-based: slot 1 is pitching_slots[0],
        // the pitcher whose last name ends in 1.
        club->next_starter_slot = 1;
        for (int i = 0; i < 5; ++i) {
            const std::string last = prefix + std::to_string(i + 1);
            PLAYER* pitcher = add_player("Arm", last.c_str(), 1, 11, club);
            club->pitching_slots[i] = pitcher->id;
        }
    }

    std::string report_body(int32_t games, bool away)
    {
        // The composer takes the home team first. With away set, the opponent is therefore passed
        // as the home team and ours as the visitor.
        compose_opponent_report(scout, away ? opponent->team_id : team->team_id,
                                away ? team->team_id : opponent->team_id, games);
        return body_of(last());
    }

    DIVISION* division = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    COACH* scout = nullptr;
    TEAM* opponent = nullptr;
};

TEST_F(ScoutingLetters, APlayerReportWritesTheScoresTheWorldShows)
{
    struct CASE {
        const char* why;
        int32_t mode;
        int16_t age;
        const char* scores;  // empty: none written
        bool potential;
    } cases[] = {
        {"numbers, a young player", 1, 24,
         "His current ability is rated as a 45 out of 80, relative to the DL. His potential, again relative to the DL, "
         "is 60 out of 80.",
         true},
        {"stars", 0, 24, "His current ability is rated as 2.5 stars, relative to the DL. ", true},
        {"27 years old: no potential", 1, 27, "His current ability is rated as a 45 out of 80, relative to the DL. ",
         false},
        {"no scores shown", 2, 24, "", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_mode(c.mode);
        // A new player for every case gives the shortlist check below a new id, so an entry left
        // by an earlier case cannot satisfy it.
        PLAYER* player = add_player("Ned", "Ross");
        player->age = c.age;
        compose_scouting_report(player, scout, report_on(player, 45, 60));
        const std::string body = body_of(last());
        EXPECT_EQ(subject_of(last()), "c82 Ned Ross");
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. With empty scores it checks just "c81 "; the two checks after it then show
        // whether the score sentences are there.
        EXPECT_EQ(body.rfind(std::string("c81 ") + c.scores, 0), 0u) << body;
        EXPECT_EQ(body.find("His potential") != std::string::npos, c.potential) << body;
        EXPECT_EQ(body.find("His current ability") != std::string::npos, c.scores[0] != '\0') << body;
        EXPECT_NE(body.find(" Ned has been added to your player shortlist. Here is the complete scouting report: \n\n"),
                  std::string::npos)
            << body;
        EXPECT_TRUE(manager->is_player_shortlisted(player->id));
        EXPECT_EQ(last()->sender_type, SENDER_STAFF);
        EXPECT_EQ(last()->sender_id, scout->id);
        EXPECT_EQ(last()->recipient_id, manager->id);
    }

    // A quick look says so first; a computer club's scout writes nothing.
    set_mode(1);
    PLAYER* player = add_player("Ned", "Ross");
    SCOUTING_REPORT* quick = report_on(player, 45, 60);
    quick->quick_scout = 1;
    compose_scouting_report(player, scout, quick);
    EXPECT_EQ(body_of(last()).rfind("c81 The results may be inaccurate because the quick-scout method was used. His "
                                    "current ability",
                                    0),
              0u);
    const int32_t before = database->messages.count;
    // scout_addressee can find a manager in two ways. Clearing human_team closes the one through
    // the team's stored id, and clearing the manager's team_id closes the match on the active
    // manager; leaving either open could still produce a letter.
    team->human_team = 0;
    manager->team_id = 0;
    compose_scouting_report(player, scout, quick);
    EXPECT_EQ(database->messages.count, before);
}

TEST_F(ScoutingLetters, WithoutScoresTheIndependentLetterHasNothingForItsReport)
{
    PLAYER* player = add_player("Lou", "Kerr", 1, 12);
    SCOUTING_REPORT* report = report_on(player, 40, 55);
    set_mode(2);
    compose_independent_player_found(player, team, report);
    // The report exists but yields no sentence in this mode. The fragment goes from the player's
    // link over a single blank line to the deadline, so an empty paragraph left in between would
    // fail.
    EXPECT_NE(body_of(last()).find("our organization: P " + link(player) + ".\n\nYou have 14 days"), std::string::npos)
        << body_of(last());
    set_mode(1);
    compose_independent_player_found(player, team, report);
    EXPECT_NE(body_of(last()).find(".\n\nHis potential, relative to the DL, is 55 out of 80.\n\nYou have 14 days"),
              std::string::npos)
        << body_of(last());
}

TEST_F(ScoutingLetters, TheBallparkOnlyForASeriesInTheirPark)
{
    auto* park = new PARK;
    park->name.set("Eel Pond");
    park->capacity = 32000;
    park->avg = park->hr = 1.0;
    database->parks.add(park);
    // Park ids are one-based as well: the count after the add is the new park's id.
    opponent->park_id = database->parks.count;

    const std::string away = report_body(3, true);
    EXPECT_NE(away.find("Eel Pond"), std::string::npos) << away;
    EXPECT_NE(away.find(" neutral park"), std::string::npos) << away;
    EXPECT_EQ(subject_of(last()), "c385 Eastport Eels 3");
    EXPECT_EQ(last()->notify, 0);
    // The opponent keeps its park; only home and away are swapped, so the missing paragraph must
    // come from where the series is played.
    const std::string home = report_body(3, false);
    EXPECT_EQ(home.find("Eel Pond"), std::string::npos) << home;
    EXPECT_EQ(home.find(" neutral park"), std::string::npos) << home;
}

TEST_F(ScoutingLetters, FourGamesAreTooEarlyForTheSeasonParagraph)
{
    // Three wins and one loss make the four games; the expected text puts the matchups directly
    // after the short remark.
    opponent->standing.w = 3;
    opponent->standing.l = 1;
    const std::string body = report_body(3, false);
    EXPECT_NE(body.find("\n\nIt is too early to comment on their season success and stats so far.\n\nHere are the "
                        "projected pitching matchups, our pitchers listed first:\n"),
              std::string::npos)
        << body;
}

TEST_F(ScoutingLetters, ATiedTotalRanksAsTheFirstPlaceItHolds)
{
    TEAM* third = add_club("Westgate", "Wolves");
    TEAM* fourth = add_club("Southby", "Swans");
    // Sixteen games played, 10-6, let the season paragraph appear. Runs scored are 600, 500, 500
    // and 400, so one club is ahead and the two on 500 share second place, written "tied for 2nd".
    // Runs allowed rank the other way round: 300 against three clubs on 350 is first, with no tie.
    opponent->standing.w = 10;
    opponent->standing.l = 6;
    opponent->standing.pos = 2;
    opponent->standing.gb = 1.5;
    opponent->season_stats.batting.r = 500;
    third->season_stats.batting.r = 500;
    fourth->season_stats.batting.r = 600;
    team->season_stats.batting.r = 400;
    opponent->season_stats.pitching.r = 300;  // the fewest allowed: alone in first
    third->season_stats.pitching.r = team->season_stats.pitching.r = fourth->season_stats.pitching.r = 350;
    const std::string body = report_body(3, false);
    EXPECT_NE(body.find("Their number of runs scored of 500 rank tied for 2nd in the North,"), std::string::npos)
        << body;
    EXPECT_NE(body.find("they have given up 300 runs (1st)"), std::string::npos) << body;
    EXPECT_NE(body.find("They are in 2nd place in the North East, 1.5 games behind the leader. "), std::string::npos)
        << body;
}

TEST_F(ScoutingLetters, ADayWithoutOurGameShiftsEveryMatchup)
{
    rotation(team, "Our");
    rotation(opponent, "Their");
    TEAM* third = add_club("Westgate", "Wolves");
    // The opponent uses its slot 1 pitcher today against the third club, while our rotation stands
    // still. When the series starts tomorrow our slot 1 meets their slot 2, and the day after our
    // slot 2 meets their slot 3.
    schedule(opponent, third, 0);  // today they play, we do not
    schedule(opponent, team, 1);
    schedule(opponent, team, 2);
    const std::string body = report_body(2, true);
    auto line = [&](int ours, int theirs) {
        auto pitcher = [&](TEAM* club, int slot) {
            return "RHP " + link(database->get_player(club->pitching_slots[slot - 1]), false) + " (0-0, 0.00 ERA)";
        };
        return pitcher(team, ours) + " versus " + pitcher(opponent, theirs) + "\n";
    };
    // Game 0 looks one day ahead: their turn moved on with today's game.
    EXPECT_NE(body.find("listed first:\n" + line(1, 2) + line(2, 3)), std::string::npos) << body;

    // Without a starter of ours the line says so; theirs is left out.
    team->pitching_slots[0] = 0;
    // Their first pitcher of the series comes from slot 2, not slot 1, so emptying slot 1 alone
    // would still leave a name after "versus".
    for (int i = 0; i < 5; ++i)
        opponent->pitching_slots[i] = 0;
    const std::string missing = report_body(1, true);
    EXPECT_NE(missing.find("listed first:\nUnknown versus \n"), std::string::npos) << missing;
}

TEST_F(ScoutingLetters, TheTopPlayersByOurReports)
{
    set_mode(1);
    PLAYER* low = add_player("Al", "Low", 6, 0, opponent);
    PLAYER* high = add_player("Hi", "High", 2, 0, opponent);
    low->age = 30;
    high->age = 22;
    // The roster lists the weaker player first, yet the letter must open with the other one, who
    // leads in both scores. Roster order alone could not give the expected result.
    opponent->rosters.set(ROSTER_ACTIVE, 0, low->id);
    opponent->rosters.set(ROSTER_ACTIVE, 1, high->id);
    report_on(low, 40, 45);
    report_on(high, 50, 70);
    const std::string body = report_body(3, false);
    // Only the first line spells out the labels; the second gives bare values in the same order of
    // age, ability and potential. With two players on the roster the list simply ends after two
    // lines under its "top 5" heading.
    EXPECT_NE(body.find("\nThe top 5 players on their team are:\n1. C " + link(high)
                        + " (Age: 22, Current Ability Score : 50, Talent/Potential Score: 70)\n2. SS " + link(low)
                        + " (30, 40, 45)\n\n"),
              std::string::npos)
        << body;
}

}  // namespace
