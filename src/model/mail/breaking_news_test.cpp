/*
 * Exercises send_breaking_news against the small league that MailTest builds, with a division
 * added so that clubs can be found through a sub-league. A test puts the new value into the
 * league, park or club, makes the call, and then reads back two results: the newest message
 * through last(), and the newest entry of the league's change log through note(). The order
 * matters, because the texts are built from the league's state at the moment of the call. Several
 * tests send repeatedly within one league, so they look at the latest entry or compare counts.
 */
#include "model/mail/breaking_news.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league/league_history_note.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "model/player/batting_stats.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/world/park.h"

namespace {

// Gives the tests a sub-league with one division and access to the change log. The database,
// league, sub_league and team members come from MailTest.
class BreakingNews : public MailTest {
protected:
    // MailTest::SetUp has to run first, since it supplies the sub_league and team used below. The
    // division is registered with the sub-league because add_club later fetches it by index 0, and
    // the abbreviation NL is what the designated hitter subjects are expected to show.
    void SetUp() override
    {
        MailTest::SetUp();
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        sub_league->abbr.set("NL");
        division->add_team_id(team->team_id);
    }

    // Gives the newest log entry, the one at count - 1, or null while the log is empty. The
    // pointer belongs to the league, so callers just read it. It must be fetched again after
    // another send, which appends a newer entry.
    const LEAGUE_HISTORY_NOTE* note() const
    {
        return league->history_notes.count > 0
                   ? static_cast<const LEAGUE_HISTORY_NOTE*>(league->history_notes.get(league->history_notes.count - 1))
                   : nullptr;
    }

    // Adds a club to the league and to the sub-league's first division. The club goes into the
    // database before its team_id is handed to the division, so the division stores the id under
    // which the club is registered. Call order therefore sets the order within the division, which
    // the expansion test depends on.
    TEAM* add_club(const char* city, const char* nickname, bool expansion)
    {
        auto* club = new TEAM(city, "X", nickname);
        database->add_team(club);
        club->league_id = 1;
        club->expansion_flag = expansion ? 1 : 0;
        static_cast<DIVISION*>(sub_league->divisions.get(0))->add_team_id(club->team_id);
        return club;
    }
};

// Covers the owner's fallback wording first and then the named owner. The former name comes from
// the 2014 history entry, while Duvanelle is the club's present city, so the news can tell old
// from new.
TEST_F(BreakingNews, ARelocationWithoutAnOwnerReadsTheOwner)
{
    auto* history = new TEAM_HISTORY(team->team_id);
    history->year = 2014;
    history->name.set("Old Town");
    history->nickname.set("Herons");
    team->history.add(history);
    auto* park = new PARK;
    park->name.set("Harbour Field");
    park->capacity = 41000;
    database->parks.add(park);
    // The park's id is taken as the count after adding, so the park must already be in the list
    // when this line runs.
    team->park_id = database->parks.count;

    send_breaking_news(1, league, true, team->team_id);
    // An ASSERT stops the test here if nothing was sent, before last() is used.
    ASSERT_EQ(database->messages.count, 1);
    MAIL_MESSAGE* news = last();
    EXPECT_EQ(subject_of(news), "DL BREAKING NEWS: Old Town Herons Move To Duvanelle");
    const std::string body = body_of(news);
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the body begins with this text. The same idiom serves as a prefix check throughout
    // these tests.
    EXPECT_EQ(body.rfind("Disappointed by the lack of recent success and a below-average fan support, the owner of the "
                         "Old Town Herons has decided to pack his bags and move the franchise to Duvanelle. The team "
                         "will be called the " + std::string(team->get_link_text(true, false)) + ",", 0),
              0u)
        << body;
    EXPECT_NE(body.find("Baseball fans in Duvanelle celebrated all day after the announcement, looking forward to big "
                        "league baseball in 41000-seat Harbour Field."),
              std::string::npos)
        << body;
    EXPECT_EQ(news->importance, 3);
    EXPECT_EQ(news->hype, 3);
    // The recipient is -1 and not a manager's id: one stored message carries the news.
    EXPECT_EQ(news->recipient_id, -1);
    EXPECT_EQ(news->sender_type, SENDER_LEAGUE);
    EXPECT_EQ(news->sender_id, 1);
    EXPECT_EQ(news->league_id[0], 1);
    ASSERT_NE(note(), nullptr);
    EXPECT_STREQ(note()->text.c_str(), "The Old Town Herons relocate to Duvanelle.");
    EXPECT_EQ(note()->kind, 1);
    // A relocation has no number to keep, so the log's extra value stays 0.
    EXPECT_EQ(note()->extra, 0);

    // With an owner the sentence names him.
    auto* owner = new COACH;
    // The coach is registered before the names are set and before his id is copied to the team,
    // because the naming calls take the database and the owner is looked up by id.
    database->set_coach(owner);
    owner->set_first_name(database, "Otto");
    owner->set_last_name(database, "Vance");
    team->owner = owner->id;
    send_breaking_news(2, league, true, team->team_id);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: Old Town Herons Renamed To Herons");
    EXPECT_EQ(body_of(last()).rfind("Hoping for a breeze of fresh air after disappointing seasons recently, Otto Vance, "
                                    "owner of the Old Town Herons has decided to rename",
                                    0),
              0u);
    EXPECT_STREQ(note()->text.c_str(), "The Old Town Herons change nickname to Herons.");
    EXPECT_EQ(note()->kind, 2);

    // A team id naming nobody: nothing is sent or logged.
    send_breaking_news(1, league, true, 999);
    // The two messages and two notes are those of the relocation and the renaming above; the
    // failed lookup must add to neither count.
    EXPECT_EQ(database->messages.count, 2);
    EXPECT_EQ(league->history_notes.count, 2);
}

// Checks that the texts give the full new length while the log stores it in one byte. For the
// longer season, 170 is the total and 8 the difference, and both appear in the body.
TEST_F(BreakingNews, TheScheduleLengthAndItsLogValue)
{
    // One row per call: the new length, the direction and difference passed in, and the expected
    // texts and log byte.
    struct CASE {
        const char* why;
        int32_t games;
        bool increased;
        int32_t added;
        const char* subject;
        const char* body_start;
        const char* history;
        uint8_t logged;
    } cases[] = {
        {"a shorter season", 154, false, -8, "DL BREAKING NEWS: Schedule Length Shortened to 154 Games",
         "In an effort to decrease the wear and tear on players during the season, league officials have decided to "
         "cut down the length of the regular season to 154 games.",
         "Schedule length shortened to 154 games.", 154},
        {"a longer season", 170, true, 8, "DL BREAKING NEWS: Schedule Length Increases to 170 Games",
         "In an effort to generate more revenue, league officials today announced that the schedule length for the "
         "following seasons will grow by 8 games. Teams will now play a total of 170 games during the regular season.",
         "Schedule length increases to 170 games.", 170},
        // A byte cannot hold 300: the log keeps the nearest it can, not 44.
        {"a number beyond a byte", 300, true, 6, "DL BREAKING NEWS: Schedule Length Increases to 300 Games",
         "In an effort to generate more revenue", "Schedule length increases to 300 games.", 255},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The total is read from the league's rules and not from the arguments, so it must be set
        // before the call. The field has 16 bits, so 300 still fits here and is cut to 255 just
        // for the log.
        league->rules_schedule_games_per_team = uint16_t(c.games);
        send_breaking_news(3, league, c.increased, c.added);
        EXPECT_EQ(subject_of(last()), c.subject);
        EXPECT_EQ(body_of(last()).rfind(c.body_start, 0), 0u) << body_of(last());
        EXPECT_STREQ(note()->text.c_str(), c.history);
        EXPECT_EQ(note()->kind, 3);
        EXPECT_EQ(note()->extra, c.logged);
    }
}

// Checks that one number reaches subject, body and log alike, and that it is the new limit and not
// the difference passed as value.
TEST_F(BreakingNews, RuleNumbersFillTheFirstTokenOnly)
{
    league->rules_active_roster_limit = 26;
    send_breaking_news(4, league, true, 1);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: Active Roster Size Now 26");
    EXPECT_EQ(body_of(last()),
              "League officials have just announced that the active roster size limit has been increased to 26 "
              "players.");
    EXPECT_STREQ(note()->text.c_str(), "Active roster size increased to 26 players.");
    EXPECT_EQ(note()->kind, 4);
    EXPECT_EQ(note()->extra, 26);

    league->rules_fa_minimum_years = 5;
    // The value passed is -1, yet the texts and the log must show 5, the figure now in the rules.
    send_breaking_news(13, league, false, -1);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: Rule Change Announced");
    EXPECT_NE(body_of(last()).find("has been reduced to 5 years."), std::string::npos);
    EXPECT_STREQ(note()->text.c_str(), "Free agency minimum service time decreased to 5 years.");
    EXPECT_EQ(note()->extra, 5);

    // The field states a prohibition, so 0 means that players may refuse.
    league->refuse_assignment_disabled = 0;  // the right is back
    send_breaking_news(9, league, true, 0);
    EXPECT_STREQ(note()->text.c_str(), "Introduced right to refuse minor league assignment.");
    EXPECT_EQ(note()->extra, 0);
}

// Clubs are picked by their expansion flag in division order: Avalon is first, Brixton is passed
// over for want of the flag, and Corinth is second. Delphi is flagged too but must not appear.
TEST_F(BreakingNews, ExpansionNamesTheFirstTwoExpansionClubs)
{
    add_club("Avalon", "Owls", true);
    add_club("Brixton", "Bears", false);
    add_club("Corinth", "Comets", true);
    add_club("Delphi", "Dukes", true);  // a third: the texts have no token for him
    send_breaking_news(0, league, true, 0);
    const std::string body = body_of(last());
    EXPECT_EQ(body.rfind("Today the Duvanelle League announced the league expansion by two teams! The new teams are the "
                         "Avalon Owls and the Corinth Comets.",
                         0),
              0u)
        << body;
    EXPECT_NE(body.find("This event marks a new era in Duvanelle League history!"), std::string::npos);
    EXPECT_EQ(body.find("Delphi"), std::string::npos);
    EXPECT_STREQ(note()->text.c_str(), "League expansion by two teams: Avalon Owls and Corinth Comets.");
    EXPECT_EQ(note()->kind, 0);
}

// The subject uses the sub-league's abbreviation, NL, while body and log use its name, North. The
// log's extra value holds the new state, 1 for introduced and 0 for removed.
TEST_F(BreakingNews, TheDesignatedHitterByItsSubLeague)
{
    send_breaking_news(8, league, true, 0);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: NL Institutes Designated Hitter");
    EXPECT_EQ(body_of(last()),
              "League officials have just announced that the North has established the designated hitter rule. The "
              "move is intended to add more offense to the game.");
    EXPECT_STREQ(note()->text.c_str(), "North introduces Designated Hitter rule.");
    EXPECT_EQ(note()->kind, 8);
    EXPECT_EQ(note()->extra, 1);
    send_breaking_news(8, league, false, 0);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: NL Gets Rid Of Designated Hitters");
    EXPECT_STREQ(note()->text.c_str(), "North removes Designated Hitter rule.");
    EXPECT_EQ(note()->extra, 0);

    // An index naming no sub-league sends nothing.
    const int32_t before = database->messages.count;
    // The count is compared with the one taken just before, so the two earlier messages do not
    // disturb the check.
    send_breaking_news(8, league, true, 5);
    EXPECT_EQ(database->messages.count, before);
}

// Lowering the mound quotes a batting average and raising it quotes an earned run average, each
// worked out from league totals set here.
TEST_F(BreakingNews, TheMoundNamesTheLeaguesFigures)
{
    ASSERT_NE(league->season_batting[0], nullptr);
    // 245 hits in 1000 at bats give the 0.245 expected in the text.
    league->season_batting[0]->ab = 1000;
    league->season_batting[0]->h = 245;
    send_breaking_news(15, league, true, 0);
    EXPECT_NE(body_of(last()).find("Last year players hit just a combined 0.245 in the Duvanelle League."),
              std::string::npos);
    EXPECT_STREQ(note()->text.c_str(), "Mound height lowered, more offense expected.");
    EXPECT_EQ(note()->kind, 15);

    // Raised at the new season: the running line is empty, the closed one counts.
    league->last_season_pitching->ip = 90;
    // 47 earned runs over 90 innings give 47 * 9 / 90 = 4.70, printed with two decimals.
    league->last_season_pitching->er = 47;
    send_breaking_news(16, league, true, 0);
    EXPECT_NE(body_of(last()).find("combined ERA of 4.70 in the Duvanelle League."), std::string::npos);
    EXPECT_EQ(note()->kind, 16);
    // The fixed realignment takes no team id, and its note is filed under kind 1 like a
    // relocation, not under -1.
    send_breaking_news(-1, league, true, 0);
    EXPECT_EQ(subject_of(last()), "DL BREAKING NEWS: Houston Astros Move To AL West");
    EXPECT_STREQ(note()->text.c_str(), "Houston Astros move to AL West.");
    EXPECT_EQ(note()->kind, 1);
}

}  // namespace
