/*
 * Checks that a league replays real transactions and lineups read from text files on the dates
 * they carry. The tests share a path: build clubs and players in a small in-memory world, write an
 * hvx file whose tab-separated records name them by historical id, load it through the league,
 * then compare rosters, statuses and news texts. Loading without the creation flag also replays
 * the current day, so the game date, clubs and players must be in place before the load. With the
 * flag the load only fills the list, which suits the tests of parsing and filtering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/historical/historical_test_world.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/league/league_trans.h"
#include "model/mail/award_news.h"
#include "model/mail/mail_message.h"
#include "model/player/person_name.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "platform/kelm_string.h"

namespace {

constexpr int16_t SEASON = 1962;

// Lives outside the fixture because the observer is a plain function with no context argument to
// carry a destination. TearDown empties it so that one test's calls are not counted in the next.
std::vector<std::string> hall_of_fame_calls;

// Keeps only the composer's name; that is enough to tell which kind of news was sent and how many
// times.
void observe_award_news(const char* composer, PERSON*, TEAM*, LEAGUE*, int32_t, const char*)
{
    hall_of_fame_calls.push_back(composer);
}

// World shared by the tests: two clubs, and a game date of 12 July in the replayed season. Records
// dated 7/12/1962 are therefore due today, which is what most tests rely on.
class HistoricalReplay : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        // Must come first, since the lines below already write through league and database.
        HistoricalTestWorld::SetUp();
        league->historical_year = SEASON;
        league->use_historical_transactions = 1;
        today(7, 12);
        home = club("Rivertown", "RIV");
        away = club("Lake City", "LKC");
    }

    void TearDown() override
    {
        // Without this reset a later test that never sets an observer would still record award
        // news.
        award_news_observer = nullptr;
        hall_of_fame_calls.clear();
        HistoricalTestWorld::TearDown();
    }

    // set_date takes month, year, day, an order unlike that of the files (month/day/year) and of
    // this helper (month, day).
    void today(int month, int day) { database->world->current_date.set_date(month, SEASON, day); }

    // Gives the club both a full name and a short historical id, because a record may refer to it
    // by either one.
    TEAM* club(const char* name, const char* hist_id)
    {
        TEAM* team = add_team();
        team->name.set(name);
        team->historical_id.set(hist_id);
        return team;
    }

    // The historical id is what the first column of a record is matched against. Without a team
    // the player exists in the database but is on no roster.
    PLAYER* real_player(const char* hist_id, TEAM* team = nullptr)
    {
        PLAYER* player = add_player();
        player->historical_id.set(hist_id);
        if (team) {
            // EXPECT and not ASSERT, because googletest's ASSERT macros can only be used in
            // functions returning void.
            EXPECT_TRUE(team->add_player_to_roster_lists(player));
        }
        return player;
    }

    // The cast is unchecked, so tests confirm the list's count before relying on an index. Entries
    // are in date order, not file order, so index 0 is the earliest one kept.
    LEAGUE_HISTORICAL_TRANSACTION* transaction(int32_t i)
    {
        return static_cast<LEAGUE_HISTORICAL_TRANSACTION*>(league->historical_transactions.get(i));
    }

    // Reads the roster list itself and not player->team_id, so a move that updated only the
    // player's field would be noticed.
    static bool on_roster(const TEAM* team, const PLAYER* player)
    {
        for (int32_t id : team->rosters[ROSTER_ALL])
            if (id == player->id)
                return true;
        return false;
    }

    // Expected news texts are built with the player's own link tag, so they do not depend on the
    // ids the database hands out.
    std::string tag(const PLAYER* player) { return player->get_link_tag(true).c_str(); }

    TEAM* home = nullptr;
    TEAM* away = nullptr;
};

TEST_F(HistoricalReplay, LoadKeepsTheSeasonFromTodayAndReplaysTodayWithoutTheCreationFlag)
{
    PLAYER* traded = real_player("mayswi01", away);
    PLAYER* early = real_player("aaronha01", away);
    real_player("ruthba01");
    // Columns are player id, date, code, club left and club joined. Of these seven records three
    // survive, in the order 7/12, 7/13, 8/1; the other four fail on date, season, code or player.
    write_hvx("historical_transactions.hvx",
              {
                  "aaronha01\t7/11/1962\tT\tLKC\tRIV\t",  // yesterday
                  "ruthba01\t8/1/1962\tR\tRIV\t\t",        // later: kept, sorted after today
                  "mayswi01\t7/12/1962\tT\tLKC\tRIV\t",    // today
                  "ruthba01\t7/12/1963\tT\tLKC\tRIV\t",    // another season
                  "ruthba01\t7/20/1962\tQ\tLKC\tRIV\t",    // unknown code
                  "nobody01\t7/20/1962\tT\tLKC\tRIV\t",    // no such player
                  "ruthba01\t7/13/1962\tf\tLKC\tRIV\t",    // lower-case signing
              });
    // False means the load is not part of creating the league, so the records due on 12 July are
    // carried out before the call returns.
    league->load_historical_transactions(false);

    ASSERT_EQ(league->historical_transactions.count, 3);
    EXPECT_STREQ(transaction(0)->player_hist_id.c_str(), "mayswi01");
    EXPECT_EQ(transaction(0)->status, 1);  // replayed at once
    EXPECT_STREQ(transaction(0)->from_team.c_str(), "LKC");
    EXPECT_STREQ(transaction(0)->to_team.c_str(), "RIV");
    EXPECT_EQ(transaction(0)->type, 4);
    EXPECT_STREQ(transaction(1)->player_hist_id.c_str(), "ruthba01");
    EXPECT_EQ(transaction(1)->date.day, 13);
    // The lower-case f gives the same type as F, and status 0 shows that a record for tomorrow is
    // still waiting.
    EXPECT_EQ(transaction(1)->type, 0);
    EXPECT_EQ(transaction(1)->status, 0);
    EXPECT_EQ(transaction(2)->date.month, 8);
    EXPECT_TRUE(on_roster(home, traded));
    EXPECT_FALSE(on_roster(away, traded));
    EXPECT_TRUE(on_roster(away, early));  // yesterday's never loaded

    // With the creation flag nothing is replayed, and nothing before the
    // league's start date is kept.
    PLAYER* other = real_player("koufasa01", away);
    write_hvx("historical_transactions.hvx",
              {"koufasa01\t7/12/1962\tT\tLKC\tRIV\t", "koufasa01\t7/30/1962\tT\tRIV\tLKC\t",
               "koufasa01\t8/2/1962\tT\tLKC\tRIV\t"});
    // The game date is still 12 July, but the start date is now 1 August. The records of 7/12 and
    // 7/30 fall before it and are dropped, leaving the one of 8/2.
    league->start_date.set_date(8, SEASON, 1);
    league->load_historical_transactions(true);
    ASSERT_EQ(league->historical_transactions.count, 1);
    EXPECT_EQ(transaction(0)->date.month, 8);
    EXPECT_EQ(transaction(0)->status, 0);
    // He was due to be traded today, so his staying put shows that the creation load carried
    // nothing out.
    EXPECT_TRUE(on_roster(away, other));
}

// A code must match as a whole: F is type 0, yet FAX matches nothing. Several codes may share a
// type, as LR, lr and Lr do with 3, or R and v with 7.
TEST_F(HistoricalReplay, CodesMatchInTableOrderWhateverTheirCase)
{
    // Needed because a record whose player is unknown is dropped, which would hide whether the
    // code itself was recognised.
    real_player("p");
    struct CASE {
        const char* code;
        int type;
    } cases[] = {{"F", 0},  {"vg", 0}, {"FG", 1}, {"c", 2},  {"LR", 3},  {"lr", 3},  {"Lr", 3},  {"T", 4},
                 {"TR", 5}, {"X", 6},  {"R", 7},  {"v", 7},  {"Z", 8},   {"W", 9},   {"WR", 10}, {"D", 11},
                 {"DR", 12}, {"J", 13}, {"wf", 13}, {"MR", 14}, {"XR", 14}, {"Q", -1}, {"", -1},  {"FAX", -1}};
    // Reloading in the same league also shows that a load replaces the old list: the count is 0 or
    // 1 after a pass and never grows.
    for (const CASE& c : cases) {
        write_hvx("historical_transactions.hvx", {std::string("p\t12/20/1962\t") + c.code + "\t\t\t"});
        league->load_historical_transactions(true);
        if (c.type < 0) {
            EXPECT_EQ(league->historical_transactions.count, 0) << c.code;
            continue;
        }
        // ASSERT ends the test here if the list is empty, so the next line cannot read a missing
        // entry.
        ASSERT_EQ(league->historical_transactions.count, 1) << c.code;
        EXPECT_EQ(transaction(0)->type, c.type) << c.code;
    }
}

TEST_F(HistoricalReplay, AnExpansionDraftPickIsReplayedOnTheFirstOfNovember)
{
    PLAYER* picked = real_player("hodgegi01", away);
    // The record says 12 July, but an expansion draft pick is moved to 1 November of the same
    // season. It is thus not due during this load, although the game date matches the file.
    write_hvx("historical_transactions.hvx", {"hodgegi01\t7/12/1962\tXP\tLKC\tRIV\t"});
    league->load_historical_transactions(false);
    ASSERT_EQ(league->historical_transactions.count, 1);
    EXPECT_EQ(transaction(0)->date.month, 11);
    EXPECT_EQ(transaction(0)->date.day, 1);
    EXPECT_TRUE(on_roster(away, picked));  // not on July 12

    // Moves the calendar and calls the daily step directly. No reload is needed, since the waiting
    // entry is still in the list.
    today(11, 1);
    league->apply_historical_transactions();
    EXPECT_EQ(transaction(0)->status, 1);
    EXPECT_TRUE(on_roster(home, picked));
    // One pick writes three texts: one for the club that loses him, one for the club that takes
    // him and one in his own history.
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, away->team_id),
              std::vector<std::string>{"Lost " + tag(picked) + " to RIV in expansion draft."});
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, home->team_id),
              std::vector<std::string>{"Picked " + tag(picked) + " from LKC in expansion draft."});
    EXPECT_EQ(lines(TXT_PLAYER_HISTORY, picked->id),
              std::vector<std::string>{"[G]Drafted by RIV in expansion draft from LKC"});
}

TEST_F(HistoricalReplay, AMoveToHisOwnClubOnlySetsTheStatus)
{
    PLAYER* player = real_player("santoro01", home);
    // Comparing the slot afterwards shows that he was not taken off the roster and put back
    // somewhere else.
    const int32_t slot_before = home->rosters[ROSTER_ALL][0];
    // By historical id, and by club name as well: either names his club.
    write_hvx("historical_transactions.hvx",
              {"santoro01\t7/12/1962\tT\tLKC\tRIV\t", "santoro01\t7/12/1962\tP\tLKC\tRivertown\t",
               "santoro01\t7/12/1962\tF\t\tRIV\t"});
    league->load_historical_transactions(false);
    // Status 1 means done, even though two of the records name LKC as the club he leaves and he
    // was never there. Only the club joined decides that nothing has to move.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(transaction(i)->status, 1);
    EXPECT_EQ(home->rosters[ROSTER_ALL][0], slot_before);
    EXPECT_EQ(player->team_id, home->team_id);
    // These lists feed the manager's message, so they must stay empty for a move that changed
    // nothing.
    EXPECT_TRUE(home->players_received.is_empty());
    EXPECT_TRUE(home->players_lost.is_empty());
    EXPECT_TRUE(lines(TXT_TEAM_TRANSACTIONS, home->team_id).empty());
    EXPECT_TRUE(lines(TXT_PLAYER_HISTORY, player->id).empty());
}

TEST_F(HistoricalReplay, OutcomesOfClubsNotFoundAndRostersThatAreFull)
{
    PLAYER* lost = real_player("lost01", away);
    PLAYER* refused = real_player("refused01", away);
    PLAYER* retired = real_player("retired01");
    retired->retired = 1;
    TEAM* full = club("Full Town", "FUL");
    // Leaves no free slot on the full roster, so the trade to FUL has nowhere to put the player.
    fill(full, ROSTER_ALL, TEAM_ROSTER_SLOTS);
    write_hvx("historical_transactions.hvx",
              {"lost01\t7/12/1962\tW\tLKC\tNOWHERE\t", "refused01\t7/12/1962\tT\tLKC\tFUL\t",
               "retired01\t7/12/1962\tT\tLKC\tRIV\t"});
    league->load_historical_transactions(false);
    // Status 3 is a joining club that cannot be found, 5 a joining club with a full roster, and 6
    // a player who has already retired.
    EXPECT_EQ(transaction(0)->status, 3);
    EXPECT_EQ(transaction(1)->status, 5);
    EXPECT_EQ(transaction(2)->status, 6);
    // The player leaves his old club before the new one is settled. A failed move therefore does
    // not send him back; he ends with no club.
    EXPECT_EQ(lost->team_id, 0);
    EXPECT_EQ(lost->free_agent, 1);
    EXPECT_EQ(refused->team_id, 0);
    // The unknown club appears just as the file spells it, and the retired player leaves no line.
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, away->team_id),
              (std::vector<std::string>{"Lost " + tag(lost) + " to NOWHERE via waivers.",
                                        "Traded " + tag(refused) + " to FUL."}));
}

TEST_F(HistoricalReplay, ARetirementMeetingTheStandardsWithoutWaitingIsInductedThatDay)
{
    award_news_observer = observe_award_news;
    league->hof_waiting_years = 0;
    PLAYER* great = real_player("musiast01", home);
    PLAYER* plain = real_player("plain01", home);
    // The loop runs from 1941 to 1960, so 20 seasons of 180 hits in 600 at-bats make 3600 hits in
    // 12000. The other player gets no batting lines and so falls short of the standards.
    for (int16_t year = 1941; year < 1961; ++year) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = home->team_id;
        line->league_id = league->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 150;
        line->h = 180;  // 3600 hits
        line->ab = 600;
        line->pa = 600;
        great->batting_lines.add(line);
    }
    write_hvx("historical_transactions.hvx", {"musiast01\t7/12/1962\tZ\tRIV\t\t", "plain01\t7/12/1962\tz\tRIV\t\t"});
    league->load_historical_transactions(false);

    EXPECT_EQ(great->retired, 1);
    EXPECT_EQ(great->retirement_year, SEASON);
    EXPECT_EQ(great->hall_of_fame, 1);
    EXPECT_EQ(great->inducted, SEASON);
    EXPECT_EQ(plain->retired, 1);
    EXPECT_EQ(plain->hall_of_fame, 0);
    // A single call for two retirements shows that only the inducted player made Hall of Fame
    // news.
    EXPECT_EQ(hall_of_fame_calls, std::vector<std::string>{"send_hall_of_fame_message"});
    EXPECT_EQ(lines(TXT_PLAYER_HISTORY, great->id),
              (std::vector<std::string>{"[G]Retired from professional baseball.", "[G]Was inducted to the Hall of Fame!"}));
    EXPECT_EQ(lines(TXT_TEAM_TRANSACTIONS, home->team_id),
              (std::vector<std::string>{tag(great) + " decided to retire.", tag(plain) + " decided to retire."}));
    // One entry per retirement; the induction adds none of its own.
    ASSERT_EQ(league->transactions.count, 2);
    auto* entry = static_cast<LEAGUE_TRANS*>(league->transactions.get(0));
    // This type belongs to the league's own transaction log and is numbered separately from the
    // file codes, where Z is 8.
    EXPECT_EQ(entry->type, 6);
    EXPECT_EQ(entry->player_id, great->id);
    EXPECT_EQ(entry->other_team_id, home->team_id);

    // With a waiting period the standards wait for the yearly class.
    league->hof_waiting_years = 5;
    PLAYER* later = real_player("later01", home);
    // Copies the whole record, so the waiting period is the only thing that can change the
    // outcome. A new object is made for each line so that the two players do not share pointers.
    for (int32_t i = 0; i < great->batting_lines.count; ++i) {
        auto* line = new BASIC_BATTING_STATS;
        *line = *static_cast<BASIC_BATTING_STATS*>(great->batting_lines.get(i));
        later->batting_lines.add(line);
    }
    write_hvx("historical_transactions.hvx", {"later01\t7/12/1962\tZ\tRIV\t\t"});
    league->load_historical_transactions(false);
    EXPECT_EQ(later->retired, 1);
    EXPECT_EQ(later->hall_of_fame, 0);
}

TEST_F(HistoricalReplay, TwoPlayersReceivedMakeTwoLinesOfOneMessage)
{
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    PERSON_NAME first;
    first.text.set("Ada");
    manager->first_name = &first;
    // These two fields tie the club to the manager, which is what makes its moves produce a
    // message.
    home->human_team = 1;
    home->human_id = manager->id;
    PLAYER* a = real_player("a01", away);
    PLAYER* b = real_player("b01", away);
    PLAYER* c = real_player("c01", home);
    write_hvx("historical_transactions.hvx", {"a01\t7/12/1962\tT\tLKC\tRIV\t", "b01\t7/12/1962\tP\tLKC\tRIV\t",
                                              "c01\t7/12/1962\tR\tRIV\t\t"});
    league->load_historical_transactions(false);

    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    KELM_STRING subject;
    KELM_STRING body;
    message->get_subject(&subject);
    message->get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Player Transaction News");
    EXPECT_EQ(message->recipient_id, manager->id);
    // Received players come first, in file order, then the lost ones, with the wording following
    // each code: T gives "via trade", P gives "Purchased", R gives "Released".
    EXPECT_EQ(std::string(body.c_str()),
              "Good morning, Ada,\nI'd like to inform you that the following historical transaction(s) were executed "
              "today:\n\nPlayers received:\nReceived " + tag(a) + " from LKC via trade.\nPurchased " + tag(b) +
                  " from LKC.\n\nPlayers lost:\nReleased " + tag(c) + ".\n\n");
    // The lists are emptied once the message is written; otherwise the next one would report
    // today's moves again.
    EXPECT_TRUE(home->players_received.is_empty());
    EXPECT_TRUE(home->players_lost.is_empty());
    EXPECT_TRUE(away->players_lost.is_empty());  // a computer's club gets no message
    // The name is a local of this test while the manager stays in the database, so the pointer
    // must be dropped before the name is destroyed.
    manager->first_name = nullptr;
}

TEST_F(HistoricalReplay, ReplayingADayTwiceLeavesTheLeagueAsOnce)
{
    real_player("sign01");
    real_player("trade01", away);
    real_player("rel01", away);
    real_player("ret01", away);
    real_player("rule01", away);
    write_hvx("historical_transactions.hvx",
              {"sign01\t7/12/1962\tFA\t\tRIV\t", "trade01\t7/12/1962\tT\tLKC\tRIV\t", "rel01\t7/12/1962\tV\tLKC\t\t",
               "ret01\t7/12/1962\tZ\tLKC\t\t", "rule01\t7/12/1962\tD\tLKC\tRIV\t"});
    league->load_historical_transactions(false);

    // Flattens what a replay could disturb into one vector, so a single comparison covers it.
    // Roster slots are copied in order, so even a reshuffle inside a roster would show up.
    auto state = [&] {
        std::vector<int32_t> s;
        for (TEAM* team : {home, away})
            s.insert(s.end(), std::begin(team->rosters[ROSTER_ALL]), std::end(team->rosters[ROSTER_ALL]));
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            s.insert(s.end(), {p->team_id, p->retired, p->free_agent, p->must_be_active});
        }
        s.push_back(league->transactions.count);
        s.push_back(cache.used);
        return s;
    };
    // Kept apart from state() because a second replay may change a status while leaving the league
    // itself alone.
    auto statuses = [&] {
        std::vector<int32_t> s;
        for (int32_t i = 0; i < league->historical_transactions.count; ++i)
            s.push_back(transaction(i)->status);
        return s;
    };
    // The load has already replayed the day once, so this is the snapshot that the later replays
    // must reproduce.
    const std::vector<int32_t> once = state();
    EXPECT_EQ(statuses(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    league->apply_historical_transactions();
    EXPECT_EQ(state(), once);
    // Only the outcome of the retirement changes: he is retired now.
    EXPECT_EQ(statuses(), (std::vector<int32_t>{1, 1, 1, 6, 1}));
    // The new year's load replays the same day again over a fresh list.
    league->load_historical_transactions(false);
    EXPECT_EQ(state(), once);
}

TEST_F(HistoricalReplay, LineupsLoadFromTomorrowWithTheSecondOrderFirstInTheRecord)
{
    // Builds a record: date, game number, two clubs, two starters, then 18 player and position
    // pairs. Positions come from k % 9 + 1, so players 0 to 8 get 1 to 9 and players 9 to 17 get 1
    // to 9 again. Here tag is a text prefix and hides the fixture's function of that name.
    auto lineup = [](const char* date, const char* game, const char* tag) {
        std::string text = std::string(date) + "\t" + game + "\tRIV\tLKC\t" + tag + "sp1\t" + tag + "sp2\t";
        for (int k = 0; k < 18; ++k)
            text += std::string(tag) + std::to_string(k) + "\t" + std::to_string(k % 9 + 1) + "\t";
        return text;
    };
    // Four of the six remain. Today's record is dropped, unlike in the transaction load, which
    // keeps today, and so is the one from 1963.
    write_hvx("historical_lineups.hvx",
              {lineup("7/14/1962", "2", "b"), lineup("7/12/1962", "0", "x"), lineup("7/14/1962", "1", "a"),
               lineup("7/13/1962", "0", "c"), lineup("7/13/1963", "0", "y"), "7/20/1962\t\t"});
    league->load_historical_lineups();

    ASSERT_EQ(league->historical_lineups.count, 4);
    auto* first = static_cast<LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(0));
    EXPECT_EQ(first->date.day, 13);
    EXPECT_STREQ(first->first_club.c_str(), "RIV");
    EXPECT_STREQ(first->second_club.c_str(), "LKC");
    EXPECT_STREQ(first->first_starter.c_str(), "csp1");
    EXPECT_STREQ(first->second_starter.c_str(), "csp2");
    // The first nine pairs of a record fill the second order and the last nine the first. So c0
    // opens the second order and c9 the first; swapping them would give each club the other's
    // batters.
    EXPECT_STREQ(first->second_order_players[0].c_str(), "c0");
    EXPECT_EQ(first->second_order_positions[0], 1);
    EXPECT_STREQ(first->second_order_players[8].c_str(), "c8");
    EXPECT_STREQ(first->first_order_players[0].c_str(), "c9");
    EXPECT_EQ(first->first_order_positions[8], 9);
    // The same day keeps the file's order.
    auto* b = static_cast<LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(1));
    auto* a = static_cast<LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(2));
    // Game 2 stays ahead of game 1, so sorting looks at the date alone.
    EXPECT_EQ(b->game_number, 2);
    EXPECT_EQ(a->game_number, 1);
    // A record that stops after its date is still kept, and the fields it lacks read as empty
    // text.
    auto* empty = static_cast<LEAGUE_HISTORICAL_LINEUP*>(league->historical_lineups.get(3));
    EXPECT_STREQ(empty->first_club.c_str(), "");
    EXPECT_STREQ(empty->first_order_players[8].c_str(), "");
}

TEST_F(HistoricalReplay, DamagedOrMissingFilesEndTheLoadQuietly)
{
    real_player("a01");
    // Compared again at the end: a load must leave this global setting as it found it, even when
    // it gives up early.
    const int32_t minimum = default_string_minimum;
    const std::string good = "a01\t7/20/1962\tT\tLKC\tRIV\t";

    league->load_historical_transactions(true);  // no file
    EXPECT_EQ(league->historical_transactions.count, 0);

    // The header claims two billion records while two follow. The load must reject the count
    // outright, so not even the two readable records are kept.
    write_hvx("historical_transactions.hvx", {good, good}, 2000000000);  // absurd count
    league->load_historical_transactions(true);
    EXPECT_EQ(league->historical_transactions.count, 0);

    write_hvx("historical_transactions.hvx", {good, good});
    // Builds the file by hand, a count of 3 followed by three entries, so that its end can be cut
    // off at an exact byte.
    MEMORY_DEVICE device;
    write_long(&device, 3);
    for (int i = 0; i < 3; ++i) {
        DB_ENTRY entry;
        entry.set_text(0, good.c_str());
        entry.put_to_data_device(&device);
    }
    // The third record is cut inside its text: the two before it stay.
    write_file("historical_transactions.hvx",
               std::string(reinterpret_cast<const char*>(device.data()), device.size() - 4));
    league->load_historical_transactions(true);
    EXPECT_EQ(league->historical_transactions.count, 2);

    // The explicit length of 2 is needed because the zero byte would otherwise end the string
    // after one character.
    write_file("historical_transactions.hvx", std::string("\x01\x00", 2));  // no whole count
    league->load_historical_transactions(true);
    // The previous load left two entries, so zero also shows that the old list is cleared even
    // when the new file cannot be read.
    EXPECT_EQ(league->historical_transactions.count, 0);

    league->historical_import_path.set((folder + "/missing").c_str());
    league->load_historical_lineups();
    EXPECT_EQ(league->historical_lineups.count, 0);
    league->historical_import_path.empty();
    league->load_historical_lineups();
    EXPECT_EQ(league->historical_lineups.count, 0);
    EXPECT_EQ(default_string_minimum, minimum);
}

}  // namespace
