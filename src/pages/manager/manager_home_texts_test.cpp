// The prose of the manager's home: the weakness list, the token rules, the
// record and playoff sentences and the order of the status paragraphs.

#include "pages/manager/manager_home_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "ui/framework/content_page_test_support.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Keeps just the text of the rows, in their order, so a test can compare wording and position in
// one go. Kind, note index and author are dropped; a test that needs those takes the HOME_ROW list
// itself.
std::vector<std::string> texts_of(const std::vector<HOME_ROW>& rows)
{
    std::vector<std::string> texts;
    for (const HOME_ROW& row : rows)
        texts.push_back(row.text);
    return texts;
}

// rfind with a position of 0 can match at the very start and nowhere else, so a long paragraph
// isn't searched to its end as find would do. An empty start matches any text.
bool starts_with(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

}  // namespace

TEST(ManagerHomeTexts, TheWeaknessesAreListedInSlotOrderWithTheirSize)
{
    struct CASE {
        std::vector<std::pair<int32_t, int32_t>> grades;  // position code, grade
        const char* text;
    };
    // The expected order is that of the position codes, not that of the pairs: {11, -3} before {7,
    // -2} still names left field before the rotation. The -4 at code 8 reads the same as a -3,
    // since the scale has no size beyond a gaping hole.
    const CASE cases[] = {
        {{{2, -2}, {6, -1}, {13, -3}},
         "a weakness at catcher, a slight weakness at shortstop and a gaping hole with their closer."},
        {{}, "no weaknesses at all."},
        {{{2, 0}, {9, 3}}, "no weaknesses at all."},
        {{{12, -1}}, "a slight weakness in their bullpen."},
        {{{11, -3}, {7, -2}}, "a weakness in left field and a gaping hole in their rotation."},
        // The designated hitter's and the unused slots never count.
        {{{10, -3}, {1, -3}, {14, -3}}, "no weaknesses at all."},
        {{{3, -1}, {4, -1}, {5, -1}, {8, -4}},
         "a slight weakness at first base, a slight weakness at second base, a slight weakness at third base and "
         "a gaping hole in center field."},
    };
    for (const CASE& c : cases) {
        // Zeroed anew for each case, so a slot the case doesn't name stays at 0, which is no
        // weakness. The codes index this array directly, so a new case must keep its codes below
        // TEAM_POSITION_GRADES.
        int32_t grades[TEAM_POSITION_GRADES] = {};
        for (const auto& [slot, grade] : c.grades)
            grades[slot] = grade;
        EXPECT_EQ(team_weakness_text(grades), c.text);
    }
}

TEST(ManagerHomeTexts, EachTokenIsReplacedOnceAndTheLongerFirst)
{
    struct CASE {
        const char* text;
        std::vector<HOME_TOKEN> tokens;
        const char* expected;
    };
    // The tokens are handed over with the short "%p" in front on purpose. In the second case,
    // replacing in the given order would turn "%pl" into "33l"; sorted by length, "%pl" and "%pp"
    // are gone before "%p" is searched, which gives "17 18 33".
    const CASE cases[] = {
        {"%p and %pct", {{"%p", "9"}, {"%pct", ".500"}}, "9 and .500"},
        {"%pl %pp %p", {{"%p", "33"}, {"%pl", "17"}, {"%pp", "18"}}, "17 18 33"},
        {"%p %p", {{"%p", "9"}}, "9 %p"},  // once, the first
        {"no tokens", {{"%p", "9"}}, "no tokens"},
        {"%n%n", {{"%n", "%n"}}, "%n%n"},  // a value is never searched again
    };
    for (const CASE& c : cases)
        EXPECT_EQ(replace_home_tokens(c.text, c.tokens), c.expected) << c.text;
}

TEST(ManagerHomeTexts, TheRecordSentenceFollowsTheDayOfTheYear)
{
    // Days 3, 4 and 5 leave 0, 1 and 2 when divided by 3, so the three calls reach the three
    // sentences. 11 wins in 20 games are .550, written without a leading zero. The closing blank
    // belongs to the sentence, as more text may follow it in the same paragraph.
    EXPECT_EQ(home_record_sentence(3, "LINK", 11, 9),
              "Your LINK are playing .550 ball this season, compiling a record of 11 wins and 9 losses. ");
    EXPECT_EQ(home_record_sentence(4, "LINK", 11, 9),
              "The LINK have a 11-9 record so far this season, a winning percentage of .550. ");
    EXPECT_EQ(home_record_sentence(5, "LINK", 11, 9),
              "With your record standing at 11 wins and 9 losses, the LINK have a winning percentage of .550. ");
}

TEST(ManagerHomeTexts, ThePlayoffSentenceSaysWhereTheSeriesStands)
{
    struct CASE {
        bool finished;
        int32_t mine, theirs;
        const char* text;
    };
    // The manager's own wins come first even when he is behind, as in "1-3" and "2-4". An
    // unfinished series at 0-0 is "about to start" and not "tied at 0-0", so the zero case must be
    // told apart before the tie.
    const CASE cases[] = {
        {false, 0, 0, "The 7-game series in the Final against the OPP is about to start. Good luck."},
        {false, 2, 2, "The 7-game series in the Final against the OPP is currently tied at 2-2."},
        {false, 3, 1, "You are leading in the Final against the OPP, 3-1 in the 7-game series."},
        {false, 1, 3, "You are trailing in the Final against the OPP, 1-3 in the 7-game series."},
        {true, 4, 2, "You have won the Final against the OPP, 4-2 in the 7-game series. Congratulations."},
        {true, 2, 4, "You have lost the Final against the OPP, 2-4 in the 7-game series."},
    };
    for (const CASE& c : cases) {
        // Filled by position: finished, my wins, their wins, games, round, opponent. The two win
        // counts share a type, so swapping those fields in HOME_SERIES would still compile and
        // turn a lead into a deficit here.
        HOME_SERIES series{c.finished, c.mine, c.theirs, 7, "Final", "OPP"};
        EXPECT_EQ(home_series_sentence(series), c.text);
    }
}

TEST(ManagerHomeTexts, TheOwnersGoalHasATextForEveryValue)
{
    // 0 and 6 are the values just outside the goals 1 to 5, and -1 stands for the negatives; the
    // three share the fallback text. Storing them as std::string makes the comparison one of
    // characters, not of the addresses of the literals.
    const std::vector<std::string> goals = {owner_goal_text(0), owner_goal_text(1), owner_goal_text(3),
                                            owner_goal_text(5), owner_goal_text(6), owner_goal_text(-1)};
    EXPECT_EQ(goals, (std::vector<std::string>{"Don't suck completely.", "Close to .500-Ball.", "Winning Record.",
                                               "Win Championship.", "Don't suck completely.",
                                               "Don't suck completely."}));
}

// ---- The status column -----------------------------------------------------------

class ManagerHomeStatus : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench must be set up first, because the next lines already read the database and use
        // its clubs.
        CONTENT_PAGE_BENCH::SetUp();
        league = database->world->leagues.count > 0 ? static_cast<LEAGUE*>(database->world->leagues.get(0)) : nullptr;
        // A failed assertion here leaves SetUp at once, before the league's id is read through the
        // pointer, and the test body isn't run.
        ASSERT_NE(league, nullptr);
        // The manager of the whole fixture: he starts with montreal as his club, which is why the
        // tests below change montreal for his own affairs and denver for another club's.
        home = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = home;
        // Kept so that TearDown can put it back: the fixture points the current league at its own,
        // and one test even sets it to 0.
        saved_league_id = current_league_id;
        current_league_id = league->league_id;
        // The arguments are month, year and day: 10 May 2028. It is a leap year, so the day of the
        // year is 31 + 29 + 31 + 30 + 10 = 131, and 131 mod 3 is 2, which settles the record
        // sentence that the season test expects.
        database->world->current_date.set_date(5, 2028, 10);
        // The bench's clubs have no staff: each test that looks at the
        // open posts turns them on.
        database->world->settings.complete_coaching = 0;
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Builds the column afresh from the model at each call, so a test can change one field and
    // call again to see what that field alone does. The empty address means that no tutorial link
    // is written.
    std::vector<std::string> rows() { return texts_of(manager_home_status_rows(home, "")); }

    LEAGUE* league = nullptr;
    HUMAN_MANAGER* home = nullptr;
    int32_t saved_league_id = 0;
};

TEST_F(ManagerHomeStatus, TheHeadingWelcomesTheManagerAndTheNewGameNoteShowsWhileTheFlagIsOn)
{
    database->world->settings.game_just_created = 1;
    const std::vector<HOME_ROW> shown = manager_home_status_rows(home, "");
    // Stops the test before shown[1] is read, should the note be missing.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, HOME_ROW_HEADING);
    // The first name is put in capitals: "Ann" becomes "ANN".
    EXPECT_EQ(shown[0].text, "WELCOME ANN.");
    EXPECT_EQ(shown[1].kind, HOME_ROW_NEW_GAME);
    EXPECT_NE(shown[1].text.find("<manager options:page#9>"), std::string::npos);
    // Without an address the sentence has no link.
    EXPECT_NE(shown[1].text.find("our tutorial page. You can press F1"), std::string::npos);
    const std::vector<HOME_ROW> with_address = manager_home_status_rows(home, "https://example.org/tutorial");
    EXPECT_NE(with_address[1].text.find("tutorial page on <https://example.org/tutorial:weburl#"),
              std::string::npos);
    database->world->settings.game_just_created = 0;
    for (const HOME_ROW& row : manager_home_status_rows(home, ""))
        EXPECT_NE(row.kind, HOME_ROW_NEW_GAME);
}

TEST_F(ManagerHomeStatus, AManagerWithoutATeamIsPointedToTheJobsOrAsCommissionerToTheTeams)
{
    // Club and league are cleared together. It is a lambda because it is needed twice: switching
    // to commissioner mode gives him his club again, so he has to leave it once more before the
    // commissioner's text can appear.
    const auto leave_team = [&] {
        home->team_id = 0;
        home->league_id = 0;
    };
    leave_team();
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(starts_with(shown[1], "Currently, you do not manage a team. Please take a look at the <available "
                                      "jobs screen:page#10>. Your reputation at the moment rates as '"));
    home->set_commissioner_mode(true);  // takes his club back
    leave_team();
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(starts_with(shown[1], "Currently, you do not manage a team. As the commish, you can take control"));
    // No league to speak of: nothing at all.
    current_league_id = 0;
    // His own league id is still 0 from leave_team, so with the current league at 0 as well there
    // is none left to speak of, and even the heading is dropped.
    EXPECT_TRUE(rows().empty());
}

TEST_F(ManagerHomeStatus, TheSituationFollowsTheSeasonPhase)
{
    // In these tests league state 1 is spring training, 2 the regular season and 3 the playoffs.
    // The rest of this test moves through the three in that order on the same league.
    league->league_state = 1;
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(starts_with(shown[1], "It's spring training in the Northern League.\n\nYour Lynx have not played a "
                                      "spring training game yet."));
    EXPECT_NE(shown[1].find("<team transaction screen:page#28>"), std::string::npos);
    EXPECT_NE(shown[1].find("<spring training screen:page#33>"), std::string::npos);
    EXPECT_NE(shown[1].find("<lineups:page#17> and <pitching staff:page#18>"), std::string::npos);

    // A minor-league club has nothing to say in spring training.
    montreal->parent_team_id = denver->team_id;
    // A club with a parent is a minor-league club. The one row left is the heading, so the
    // paragraph is left out altogether and not replaced by an empty row.
    EXPECT_EQ(rows().size(), 1u);
    montreal->parent_team_id = 0;

    league->league_state = 2;
    montreal->standing.w = 11;
    montreal->standing.l = 9;
    montreal->standing.pos = 3;
    // Half games must survive the formatting: 2.5 is printed as "2.5", not rounded to a whole
    // number.
    montreal->standing.gb = 2.5;
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(starts_with(shown[1], "It is currently the regular season in the Northern League.\n\n"));
    // 10 May 2028 is the year's day 131: the third sentence.
    EXPECT_NE(shown[1].find("With your record standing at 11 wins and 9 losses, the <"), std::string::npos)
        << shown[1];
    // A league without divisions names itself.
    EXPECT_NE(shown[1].find("You are in 3rd place in the Northern League, "), std::string::npos);
    EXPECT_NE(shown[1].find(", 2.5 games out of the division lead. "), std::string::npos);

    league->league_state = 3;
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Your team did not qualify for the playoffs. Better luck next year.");
    // The list held no series for the check above, and that alone made the club one that did not
    // qualify. A series naming montreal on either side is enough to change the text; here it is
    // the second team. The score of 2-2 reads the same from both sides.
    auto* series = new PLAYOFF_SERIES();
    series->team_id0 = denver->team_id;
    series->team_id1 = montreal->team_id;
    series->best_of = 7;
    series->result0 = 2;
    series->result1 = 2;
    league->playoff_series.add(series);
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("is currently tied at 2-2."), std::string::npos) << shown[1];
}

TEST_F(ManagerHomeStatus, TodaysEventAndTheOwnerFollowTheSituation)
{
    league->league_state = 2;
    auto* event = new LEAGUE_EVENT();
    event->league_id = league->league_id;
    event->type = 12;
    // The event row is for events of the current date, so the date is copied from the world and
    // not written out again.
    event->start_date = database->world->current_date;
    event->name.set("Opening Day");
    database->world->league_events.add(event);
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], "Today is the following event: Opening Day\nThe league's <top prospects list:page#37> has "
                        "been published as well.");
    // Marking the event as over removes its row although its date is still today; the heading and
    // the season's paragraph remain.
    event->event_over = 1;
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ManagerHomeStatus, TheTradingBlockKeepsOtherClubsYoungTalentAndAtMostFive)
{
    league->league_state = 2;
    // The yardstick for place 10, the designated hitter. A talent has to be above it: Baker's 51
    // is kept, Dunn's 50 is not. The age has its own limit, with 25 still young and 26 too old
    // even at a talent of 70.
    league->position_potential_ref[10] = 50;
    struct CASE {
        const char* why;
        int32_t id;
        const char* last;
        TEAM* team;
        int16_t age, talent;
        bool on_block;
        bool shown;
    };
    // Designated hitters: a place no club's needs grade, so only the young
    // talent rule keeps one.
    const CASE cases[] = {
        {"young and above the league's usual", 40, "Able", denver, 24, 60, true, true},
        {"25 is still young", 41, "Baker", denver, 25, 51, true, true},
        {"26 is not", 42, "Cole", denver, 26, 70, true, false},
        {"at the league's usual only", 43, "Dunn", denver, 22, 50, true, false},
        {"his own club's", 44, "Eddy", montreal, 22, 70, true, false},
        {"not on the block", 45, "Ford", denver, 22, 70, false, false},
    };
    // The expected text is put together while the players are made, because each entry holds the
    // link of the player himself. Able and Baker are the two shown, so it ends as two "DH" entries
    // with one comma between them and a full stop.
    std::string expected =
        "There are the following interesting players on the <trading block:page#14> :\n";
    bool first = true;
    for (const CASE& c : cases) {
        PLAYER* player = add_player(c.id, "Dan", c.last, c.team, 10);
        player->age = c.age;
        player->values.talent_value = c.talent;
        player->trade_status = c.on_block ? ON_TRADING_BLOCK : 0;
        if (c.shown) {
            expected += std::string(first ? "" : ", ") + "DH " + player->get_link_tag(true).c_str();
            first = false;
        }
    }
    expected += ".";
    // After the heading and the season's paragraph.
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], expected);

    // Seven kept: the first five in the lists' order, pitchers first.
    for (int32_t i = 0; i < 5; ++i) {
        // Made after the hitters yet expected in front of them, since the paragraph follows the
        // order of the lists and not that of creation. Role 11 is what makes the entry begin with
        // "SP".
        PLAYER* player = add_player(50 + i, "Young", "Arm", denver, 1);
        player->role = 11;
        player->age = 21;
        player->values.talent_value = 99;
        player->trade_status = ON_TRADING_BLOCK;
    }
    // The starters are looked up by their role 11, not by their position 1, so the yardstick is
    // set at that index.
    league->position_potential_ref[11] = 50;
    shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    // Cuts off the introduction up to its line break, so that the check begins at the first entry.
    // "player#5" is the start of the ids 50 to 54; which of the five arms leads is left open.
    EXPECT_TRUE(starts_with(shown[2].substr(shown[2].find('\n') + 1), "SP <Young Arm:player#5")) << shown[2];
    // Five arms and two hitters make seven; a cut after five leaves no room for a hitter, so one
    // "DH" in the text would mean a wrong order or a wrong limit.
    EXPECT_EQ(shown[2].find("DH "), std::string::npos) << "the sixth and seventh are left out";

    league->rules_trading = 0;
    EXPECT_EQ(rows().size(), 2u) << "no trading, no block";
}

TEST_F(ManagerHomeStatus, HisOwnNotesNewestFirstThenTheRetirements)
{
    league->league_state = 2;
    // A copy, so that moving it on by a day below dates the second note 11 May while the world
    // stays at 10 May.
    CALENDAR_DATE day = database->world->current_date;
    MANAGER_NOTE* older = add_manager_note(*home, day);
    older->text.set("Call the agent");
    older->second_text.set("About the extension.");
    // A repeating note gets a last line that names its interval, here 14 days. The newer note
    // leaves repeat alone and must show no such line.
    older->repeat = 1;
    older->interval = 14;
    day.add_days(1);
    MANAGER_NOTE* newer = add_manager_note(*home, day);
    newer->text.set("Scout the rookie");
    // A public note among his own must not show up here. The count of four rows below proves it:
    // heading, season paragraph and the two private notes.
    add_manager_note(*home, day, NOTE_TO_EVERYBODY);  // the task column's
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    // The newer note has no second text, so the placeholder sentence is shown in its place after
    // the blank line.
    EXPECT_EQ(shown[2], std::string(get_date_text(day, 8)) + " Scout the rookie\n\nPlease enter text here...");
    EXPECT_EQ(shown[3], std::string(get_date_text(older->date, 8)) +
                            " Call the agent\n\nAbout the extension.\n(recurring reminder, every 14 days)");
    // Cleared so that the next count has just the heading, the season paragraph and the
    // retirements.
    home->notes.remove_all();

    PLAYER* veteran = add_player(60, "Old", "Timer", montreal, 3);
    veteran->retirement_announced = 1;
    veteran->is_active = 1;
    // Meets both conditions, announced and active, but plays for denver: if the paragraph ignored
    // the organisation, he would be listed too.
    PLAYER* elsewhere = add_player(61, "Other", "Club", denver, 3);
    elsewhere->retirement_announced = 1;
    elsewhere->is_active = 1;
    shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    // These entries are written with the team, so the club's name and its level "ML" follow the
    // link in brackets.
    EXPECT_EQ(shown[2], std::string("The following players have announced their retirement after the season "
                                    "ends:\n1B ") +
                            veteran->get_link_tag(true).c_str() + " (" + montreal->name.c_str() + ", ML).");
    veteran->is_active = 0;
    EXPECT_EQ(rows().size(), 2u) << "only from the active roster";
}

// ---- The task column -------------------------------------------------------------

class ManagerHomeTasks : public ManagerHomeStatus {
protected:
    // The pointer for the button row may be null, and most tests leave it so; the one about the
    // online league passes a bool to read the answer.
    std::vector<std::string> tasks(bool* buttons = nullptr) { return texts_of(manager_home_task_rows(home, buttons)); }
    // Places an event the given number of days after the world's date; 0 means today. The date is
    // a local copy, so adding days doesn't move the world's calendar. Events pile up from call to
    // call unless the test clears the list.
    void add_event_in(int32_t days, int32_t type)
    {
        CALENDAR_DATE date = database->world->current_date;
        date.add_days(days);
        database->world->add_event(date, type, league->league_id, "event");
    }
    static bool any_starts_with(const std::vector<std::string>& texts, const char* start)
    {
        for (const std::string& text : texts)
            if (starts_with(text, start))
                return true;
        return false;
    }
};

TEST_F(ManagerHomeTasks, TheRule5ItemShowsInTheLastWeekEvenAtNoneAndAFull40ManCountsNone)
{
    // Type 4 is the Rule 5 Draft. Three days ahead lies within the last week, and the item must
    // appear even though nobody is unprotected, with a plain 0 in its sentence.
    add_event_in(3, 4);
    std::vector<std::string> shown = tasks();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "The Rule 5 Draft is soon, and you have at least 0 unprotected players who have decent "
                        "talent. Please check your <40-man roster:page#28>.");
    // An affiliate's eligible prospect counts only while the 40-man roster has room.
    TEAM* farm = add_team("Farm", "Sprouts", 2);
    montreal->affiliates[0] = farm->team_id;
    add_player(40, "Pat", "Prospect", farm, 6);
    // A limit of 0 makes the 40-man roster full without anyone on it, so the count has to be 0
    // whatever the prospect at the affiliate is worth.
    league->rules_secondary_roster_limit = 0;
    EXPECT_EQ(rule5_unprotected_count(montreal, league->league_id), 0);
    // Two weeks out it is no task yet: nothing urgent.
    database->world->league_events.remove_all();
    add_event_in(14, 4);
    shown = tasks();
    // The sentence about no urgent tasks is a fallback: it stands alone and appears when no other
    // item was added.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "There are currently no urgent tasks waiting. To get a current overview of your team, "
                        "please visit the team <home screen:page#48>.");
}

TEST_F(ManagerHomeTasks, TheNewGameAndJobTasksAndTheOnlineButtonRow)
{
    database->world->settings.game_just_created = 1;
    std::vector<std::string> shown = tasks();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Game has been created. Please check your team control settings in the <manager "
                        "options:page#9> screen.");
    database->world->settings.game_just_created = 0;
    EXPECT_FALSE(any_starts_with(tasks(), "Game has been created."));

    // Without a club: the job task, except for a commissioner online.
    home->set_commissioner_mode(true);
    home->team_id = 0;
    home->league_id = 0;
    EXPECT_TRUE(any_starts_with(tasks(), "Get a job."));
    // Off line, a commissioner without a club is still told to get a job. The same manager in an
    // online league is not, and the flag for the button row is set instead.
    database->world->settings.online_league_mode = 1;
    bool buttons = false;
    shown = tasks(&buttons);
    EXPECT_TRUE(buttons);
    EXPECT_FALSE(any_starts_with(shown, "Get a job."));
    // The button row counts as a task: no "no urgent tasks" line.
    EXPECT_TRUE(shown.empty());
}

TEST_F(ManagerHomeTasks, TheCalendarItemsOfTheDay)
{
    // Each case is the distance in days, the event's type and the start of the expected item.
    // Types 12 and 5 occur twice because their wording depends on the distance: type 5 is "today"
    // at 0 and "nearing" at 6.
    struct CASE {
        int32_t days, type;
        const char* start;
    };
    const CASE cases[] = {
        {0, 2, "It's draft day in the Northern League. Please visit the <draft screen:page#2>"},
        {5, 11, "Spring Training is approaching."},
        {0, 4, "It's Rule 5 Draft day in the Northern League. Please visit the <draft screen:page#6>"},
        {0, 9, "Today the active roster size expanded to 40."},
        {0, 12, "It's Opening Day in the Northern League. The perfect time"},
        {1, 12, "It's Opening Day in the Northern League tomorrow."},
        {0, 5, "The trading deadline is today."},
        {6, 5, "The trading deadline is nearing."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.start);
        // Without this, an event of an earlier case would still be on the calendar and could
        // supply the sentence that a later case looks for.
        database->world->league_events.remove_all();
        add_event_in(c.days, c.type);
        EXPECT_TRUE(any_starts_with(tasks(), c.start));
    }
}

TEST_F(ManagerHomeTasks, TheEventItemsBeyondTheDaysCalendar)
{
    struct CASE {
        const char* why;
        int32_t days, type;
        std::function<void()> arrange;
        const char* start;  // null: no such item
    };
    // The pairs differ in one thing each. Type 26 with an unsigned pick warns of a nearing
    // deadline at 7 days and merely invites him to negotiate at 30; at 7 days with no unsigned
    // pick it says nothing.
    const CASE cases[] = {
        {"a coming draft with the pool shown", 40, 2, [&] { league->show_draft_pool = 1; },
         "The <draft pool:page#3> is available for inspection, as is the current <draft order:page#4>."},
        {"a coming draft with the pool hidden", 40, 2, [] {}, nullptr},
        {"protection lists ahead, none handed in", 30, 6, [] {},
         "The Northern League expansion draft is coming up. Please submit your <protection list:page#8>."},
        {"protection lists today, one handed in", 0, 6, [&] { montreal->draft_page_flag = 1; }, nullptr},
        {"the signing deadline in a week, picks unsigned", 7, 26,
         [&] { montreal->unsigned_draft_picks.add(new int32_t(4)); },
         "The deadline for negotiating draft bonuses with your picks is nearing."},
        {"the signing deadline later, picks unsigned", 30, 26,
         [&] { montreal->unsigned_draft_picks.add(new int32_t(4)); },
         "You may negotiate bonuses with your draft picks. Please review your <offers:page#5>."},
        {"the signing deadline, every pick signed", 7, 26, [] {}, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one league and one club, so the calendar and the three fields that an
        // arrange step may change go back to their neutral values before each case, and arrange
        // runs after that.
        database->world->league_events.remove_all();
        league->show_draft_pool = 0;
        montreal->draft_page_flag = 0;
        montreal->unsigned_draft_picks.remove_all();
        add_event_in(c.days, c.type);
        c.arrange();
        const std::vector<std::string> shown = tasks();
        // A case without a text asks for the fallback sentence, which is stricter than the item's
        // absence: no other task may have come up either.
        if (c.start)
            EXPECT_TRUE(any_starts_with(shown, c.start)) << (shown.empty() ? "" : shown[0]);
        else
            EXPECT_TRUE(any_starts_with(shown, "There are currently no urgent tasks")) << shown[0];
    }
}

TEST_F(ManagerHomeTasks, TheRosterItemsNameTheirPlayers)
{
    struct CASE {
        const char* why;
        std::function<void(PLAYER*)> arrange;
        const char* text;  // %t: the player's entry; null: nothing to do
    };
    // The cases sit on both sides of the limits: an injury of 7 days calls for the disabled list
    // and one of 6 does not; rehab with 3 days left is reported and with 4 it is not. A player on
    // the disabled list counts as healed when no injury days are left.
    const CASE cases[] = {
        {"healed on the disabled list", [](PLAYER* p) { p->is_on_dl = 1; },
         "The following player(s) can now be activated from the disabled list:\n %t\n\nPlease check your <DL "
         "screen:page#44>."},
        {"still hurt on the disabled list", [](PLAYER* p) { p->is_on_dl = 1, p->injury_left = 20; }, nullptr},
        {"hurt for a week on the active roster",
         [](PLAYER* p) { p->is_active = 1, p->injury_left = 7; },
         "The following player(s) on your active roster are injured and should probably be placed on the DL: "
         "%t\n\nPlease check your <DL screen:page#44>."},
        {"hurt for six days: day to day", [](PLAYER* p) { p->is_active = 1, p->injury_left = 6; }, nullptr},
        {"designated for assignment", [](PLAYER* p) { p->designated_for_assignment = 1; },
         "The following player(s) are DFA'ed and need to be assigned a spot in your organization: %t\n\nPlease "
         "check your <transactions:page#45>."},
        {"rehab ending in three days", [](PLAYER* p) { p->rehab_days_left = 3; },
         "The following player(s) rehab time in the minors ends soon: %t"},
        {"rehab ending in four days", [](PLAYER* p) { p->rehab_days_left = 4; }, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh player for each case, so that the flags of one don't reach the next. Position 4
        // gives the "2B" in front of his link.
        PLAYER* player = add_player(70, "Rob", "Ster", montreal, 4);
        c.arrange(player);
        const std::vector<std::string> shown = tasks();
        ASSERT_EQ(shown.size(), 1u);
        if (c.text)
            EXPECT_EQ(shown[0], replace_home_tokens(c.text, {{"%t", std::string("2B ") +
                                                                          player->get_link_tag(true).c_str()}}));
        else
            EXPECT_TRUE(starts_with(shown[0], "There are currently no urgent tasks")) << shown[0];
        // Removes the player just added, which works because he is the last of the list. His id 70
        // is then free for the next case, and his pointer must not be used after this.
        database->players.remove_at(database->players.count - 1);  // and deleted
    }
}

TEST_F(ManagerHomeTasks, PublicNotesReachTheirReadersAndOnlyTheAuthorOrCommissionerGetsTheX)
{
    HUMAN_MANAGER* writer = add_manager("Wes", "Writer", denver, 0, 0);
    auto* other = new LEAGUE();
    other->league_id = 2;
    other->name.set("Southern League");
    database->world->leagues.add(other);
    CALENDAR_DATE today = database->world->current_date;
    // Makes a note of today for any author. The league number matters for the notes to a league;
    // the calls of other kinds pass 0.
    const auto note = [&](HUMAN_MANAGER* author, int32_t kind, int32_t to_league, const char* title) {
        MANAGER_NOTE* made = add_manager_note(*author, today, kind, to_league);
        made->text.set(title);
        made->second_text.set("Text");
    };
    note(writer, NOTE_TO_EVERYBODY, 0, "To all");
    note(writer, NOTE_TO_LEAGUE, 1, "To the Northern");
    note(writer, NOTE_TO_LEAGUE, 2, "To the Southern");
    note(writer, NOTE_PRIVATE, 0, "His own");
    note(home, NOTE_TO_EVERYBODY, 0, "");  // no title: the text alone

    // The managers in the database's order, each one's notes in his list's.
    std::vector<HOME_ROW> rows = manager_home_task_rows(home, nullptr);
    // Five notes were written and three reach him: his own to everybody, the writer's to everybody
    // and the one to his league. The note to league 2 and the writer's private one are held back.
    // His own comes first because he was added before the writer.
    ASSERT_EQ(rows.size(), 3u);
    // With an empty title the line break goes too, so the row begins directly with the text.
    EXPECT_EQ(rows[0].text, "Text");
    EXPECT_EQ(rows[1].text, "To all\nText");
    EXPECT_EQ(rows[2].text, "To the Northern\nText");
    // The x for his own note only: index in its author's list and the author.
    EXPECT_EQ(rows[0].note_index, 0);
    EXPECT_EQ(rows[0].note_author, home->id);
    EXPECT_EQ(rows[1].note_index, -1);

    // A league note reaches a minor league's managers too.
    other->league_id = 3;
    league->parent_league_id = 3;
    static_cast<MANAGER_NOTE*>(writer->notes.get(2))->values[2] = 3;
    EXPECT_EQ(manager_home_task_rows(home, nullptr).size(), 4u);
    league->parent_league_id = 0;

    home->set_commissioner_mode(true);
    // Set again by hand after the change of mode, so that he is back at montreal in the first
    // league whatever club the mode gave him.
    home->team_id = montreal->team_id;
    home->league_id = league->league_id;
    rows = manager_home_task_rows(home, nullptr);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].note_index, 0) << "a commissioner may delete any public note";
    // The index counts within one author's list, so it names a note only together with the author;
    // both rows of index 0 here would otherwise look the same.
    EXPECT_EQ(rows[1].note_author, writer->id);

    writer->retired = 1;
    rows = manager_home_task_rows(home, nullptr);
    ASSERT_EQ(rows.size(), 1u) << "a retired manager's notes are gone";
}

TEST_F(ManagerHomeTasks, OpenLineupPlacesChartsAndRotationSlots)
{
    league->league_state = 2;
    // Everything filled but the named places.
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        for (int32_t position = 0; position < TEAM_DEPTH_CHART_POSITIONS; ++position)
            montreal->depth_charts[kind][position].starter = 1;
        for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            montreal->lineups[kind][spot].player_id = 1;
    }
    montreal->rotation_size = 5;
    for (int32_t slot = 0; slot < 5; ++slot)
        montreal->pitching_slots[slot] = 1;
    // The 9th lineup spot is ignored just when the club plays without the designated hitter. The
    // gap made there below proves nothing unless this holds.
    ASSERT_FALSE(montreal->uses_dh());
    EXPECT_TRUE(any_starts_with(tasks(), "There are currently no urgent tasks"));

    // The first index is the opposing pitcher, 0 for right-handed and 1 for left-handed; the
    // second is the position code, so 2 and 6 come out as "Catcher, Shortstop".
    montreal->depth_charts[0][2].starter = 0;
    montreal->depth_charts[0][6].starter = 0;
    montreal->lineups[1][8].player_id = 0;  // the 9th: not used without the DH
    // Spots are counted from 0 in the model and from 1 in the text: index 3 is "#4". The same
    // holds for rotation slot 1, which is "#2".
    montreal->lineups[1][3].player_id = 0;
    // With the positions 2 to 9 all open, the chart is called empty instead of listing eight
    // names.
    for (int32_t position = 2; position <= 9; ++position)
        montreal->depth_charts[1][position].starter = 0;
    montreal->pitching_slots[1] = 0;
    std::vector<std::string> shown = tasks();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Your primary depth chart versus RHP has open spots at the following position(s): Catcher, "
                        "Shortstop.\nYour primary depth chart versus LHP is empty. \nYour primary lineup versus LHP "
                        "has open spots here: #4.\n\nPlease review your <lineups / depth charts:page#17>.");
    EXPECT_EQ(shown[1], "Your starting rotation has open spots here: #2.\n\nPlease review your <pitching "
                        "staff:page#18>.");
    for (int32_t slot = 0; slot < 5; ++slot)
        montreal->pitching_slots[slot] = 0;
    shown = tasks();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(starts_with(shown[1], "Your primary starting rotation is empty. #1, #2, #3, #4, #5.\n"));
    // Outside spring training, the season and the playoffs nobody asks.
    league->league_state = 4;
    EXPECT_TRUE(any_starts_with(tasks(), "There are currently no urgent tasks"));
}

TEST_F(ManagerHomeTasks, OffersWaitingAndOpenStaffPosts)
{
    auto* trade = new TRADE();
    trade->team_id[0] = denver->team_id;
    trade->team_id[1] = montreal->team_id;
    trade->ai_offer = 1;
    trade->date = database->world->current_date;
    // Offers count while they are less than fourteen days old: at 13 days the item shows, and one
    // day more removes it.
    trade->date.subtract_days(13);
    database->trades.add(trade);
    EXPECT_TRUE(any_starts_with(tasks(), "You have trade offers waiting for a response in your <mailbox:page#47>."));
    trade->date.subtract_days(1);
    EXPECT_FALSE(any_starts_with(tasks(), "You have trade offers")) << "fourteen days old";
    // Back to 13 days, so that the answer alone accounts for the missing item in the next check.
    trade->date.add_days(1);
    trade->answered = 1;
    EXPECT_FALSE(any_starts_with(tasks(), "You have trade offers")) << "answered";

    // The fixture switches this off, as its clubs have no staff and the open posts would otherwise
    // appear in the other tests.
    database->world->settings.complete_coaching = 1;
    const std::vector<std::string> shown = tasks();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(starts_with(shown[0], "The following staff positions are still open in your organization: "));
    EXPECT_NE(shown[0].find(" and Team Trainer in <"), std::string::npos) << shown[0];
    const std::string visit = ". Please visit the <available personnel:page#15> list to make job offers.";
    // The length is compared first because substr would be given a huge start if the text were
    // shorter than the ending it is checked for.
    EXPECT_TRUE(shown[0].size() > visit.size() && shown[0].substr(shown[0].size() - visit.size()) == visit)
        << shown[0];
    montreal->parent_team_id = denver->team_id;
    EXPECT_TRUE(any_starts_with(tasks(), "There are currently no urgent tasks")) << "a minor league club's";
    montreal->parent_team_id = 0;
}

TEST_F(ManagerHomeTasks, ThePlayoffRosterBetweenSeriesAndContractOffersWaiting)
{
    league->league_state = 3;
    league->postseason_roster_rules = 1;
    auto* series = new PLAYOFF_SERIES();
    series->team_id0 = montreal->team_id;
    series->team_id1 = denver->team_id;
    series->best_of = 7;
    league->playoff_series.add(series);
    struct CASE {
        const char* why;
        int32_t played, spots;
        bool finished, start_today;
        uint16_t league_round;  // the series is of round 0
        const char* text;  // null: no roster item
    };
    // Roster moves are open before a series begins and after it is won, not while it runs. The
    // last case is finished like the third, but the league is already a round further than his
    // series, so he is out and nothing is asked of him.
    const CASE cases[] = {
        {"the first day of the playoffs", 0, 0, false, true, 0,
         "Today the playoff start. Please review your <playoff roster:page#46>."},
        {"a series not begun", 0, 0, false, false, 0,
         "You may make roster moves between playoff series. Please review your <playoff roster:page#46>."},
        {"a series over, with replacement spots", 4, 2, true, false, 0,
         "You may make roster moves between playoff series. Injury replacement spots are available. Please review "
         "your <playoff roster:page#46>."},
        {"in the middle of a series", 3, 2, false, false, 0, nullptr},
        {"out in an earlier round", 4, 2, true, false, 1, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->league_events.remove_all();
        if (c.start_today)
            add_event_in(0, 15);
        // montreal is the first team of the series, so the games go down as its wins; any number
        // above 0 in an unfinished series means that it is under way.
        series->result0 = c.played;
        series->finished = c.finished;
        league->playoff_round = c.league_round;
        montreal->playoff_additions = c.spots;
        const std::vector<std::string> shown = tasks();
        if (c.text)
            EXPECT_TRUE(any_starts_with(shown, c.text)) << shown[0];
        else
            EXPECT_FALSE(any_starts_with(shown, "You may make roster moves")) << shown[0];
    }
    // The series goes and the league returns to the regular season, so that no playoff item mixes
    // with the contract offers that follow.
    league->playoff_series.remove_all();
    league->league_state = 2;
    league->playoff_round = 0;

    auto* offer = new CONTRACT_OFFER();
    offer->contract_team_id = montreal->team_id;
    offer->active = 1;
    offer->response = 3;
    offer->offer_date = database->world->current_date;
    // Fourteen days still count here, and the fifteenth ends it, unlike the trade offers, which
    // lapse at fourteen. The two limits must not be merged into one.
    offer->offer_date.subtract_days(14);
    database->contract_offers.add(offer);
    const char* waiting = "Players who have reacted to your contract offer may still be waiting for a new offer.";
    EXPECT_TRUE(any_starts_with(tasks(), waiting));
    for (int16_t done : {1, 8}) {
        offer->response = done;
        EXPECT_FALSE(any_starts_with(tasks(), waiting)) << "answer " << done << " ends the talk";
    }
    // The answer is set back to one that keeps the talk open, so that the next check fails the
    // item on its age alone.
    offer->response = 3;
    offer->offer_date.subtract_days(1);
    EXPECT_FALSE(any_starts_with(tasks(), waiting)) << "fifteen days old";
}

TEST_F(ManagerHomeStatus, TheWaiverWireShowsEveryKeptPlayerOfOtherClubs)
{
    league->league_state = 2;
    league->position_potential_ref[10] = 50;
    // The wire is read from the league's clubs by their divisions.
    auto* conference = new SUB_LEAGUE();
    auto* division = new DIVISION();
    division->add_team_id(montreal->team_id);
    division->add_team_id(denver->team_id);
    conference->divisions.add(division);
    league->sub_leagues.add(conference);
    // Rosters find their players by id as the place in the list.
    const auto waive = [&](const char* last, TEAM* team, int16_t age) {
        PLAYER* player = add_player(database->players.count + 1, "Wade", last, team, 10);
        player->age = age;
        player->values.talent_value = 60;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 2;
        // The wire is gathered from the clubs' rosters, so the waiver flag by itself is not
        // enough; he must be on his club's lists as well.
        team->add_player_to_roster_lists(player);
        return player;
    };
    std::vector<PLAYER*> kept;
    for (int32_t i = 0; i < 6; ++i)
        kept.push_back(waive("Young", denver, 23));
    // At 31 he is too old for the young talent rule, and a designated hitter fills no graded need,
    // so nothing keeps him. The player after him is young enough but belongs to the manager's own
    // club.
    waive("Old", denver, 31);
    waive("Own", montreal, 23);
    std::string expected = "There are the following interesting players on the <waiver wire:page#16> :\n";
    // One place and one name: the lists' tie-break puts the higher id first.
    for (std::size_t i = 0; i < kept.size(); ++i)
        expected += std::string(i > 0 ? ", " : "") + "DH " + kept[kept.size() - 1 - i]->get_link_tag(true).c_str();
    expected += ".";
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], expected) << "all six: the wire has no limit of five";
    // A waiver period of 0 days means a league without a wire: the paragraph goes although the
    // players are still flagged.
    league->rules_waiver_period_length = 0;
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ManagerHomeTasks, TheFreeAgencyFilingNamesNobodyUntilAPlayerCanLeave)
{
    league->rules_fa_minimum_years = 6;
    add_event_in(14, 17);
    const char* filing = "The free agency filing date is approaching. Please check your <possible free "
                         "agents:page#29> screen.";
    PLAYER* veteran = add_player(75, "Vet", "Eran", montreal, 3);
    veteran->contract.years = 3;
    // The current year counts from 0, so 2 is the last year of a contract of 3, and he can leave
    // after it. With 1, as in the first case below, a year is left and he is not a possible free
    // agent.
    veteran->contract.current_year = 2;
    veteran->mlb_service_years = 6;
    EXPECT_TRUE(any_starts_with(tasks(), filing));
    struct CASE {
        const char* why;
        std::function<void()> change, undo;
    };
    // Each change breaks one condition and its undo restores it, so the four are tested apart from
    // each other. The last moves the filing from 14 days to 15, one day beyond the reach of the
    // item.
    const CASE cases[] = {
        {"a year of his contract left", [&] { veteran->contract.current_year = 1; },
         [&] { veteran->contract.current_year = 2; }},
        {"short of the service years", [&] { veteran->mlb_service_years = 4; }, [&] { veteran->mlb_service_years = 6; }},
        {"a league without finances", [&] { league->rules_financials = 0; }, [&] { league->rules_financials = 1; }},
        {"the filing further off", [&] { database->world->league_events.remove_all(), add_event_in(15, 17); },
         [&] { database->world->league_events.remove_all(), add_event_in(14, 17); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        c.change();
        EXPECT_FALSE(any_starts_with(tasks(), filing));
        c.undo();
        // Shows that the undo was complete; otherwise the next case could pass because of a
        // condition that was still broken from this one.
        EXPECT_TRUE(any_starts_with(tasks(), filing)) << "back as it was";
    }
}
