// The titles, the owner's succession and the user's game recaps as league news.

#include "model/mail/game_news.h"

#include <string>

#include "model/game/game.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/season_turn_news.h"
#include "model/season/playoff_series.h"

namespace {

// MailTest supplies the league and the first team. This adds the second club that a title or a
// game needs, in the same league.
class GameNews : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // The numbered tokens stand for the texts passed to the category in order. In 439 the
        // first one is the series score, so the body "c439 4-3" shows the score alone.
        load_texts(category(438, "c438") + category(439, "c439 [%string1]") + category(715, "c715") +
                   category(714, "c714 [%string1] [%string2]"));
        loser = new TEAM("Riverton", "RIV", "Otters");
        database->add_team(loser);
        loser->league_id = 1;
    }

    TEAM* loser = nullptr;
};

// The recap editor as the game screen would register it: the texts it
// holds, or none.
bool recap_written = true;
// The source is a plain function pointer and cannot carry state, so the global flag decides
// whether this editor has a recap to give.
bool written_recap(GAME*, KELM_STRING* subject, KELM_STRING* text)
{
    if (!recap_written)
        return false;
    subject->set("Herons edge Otters");
    text->set("A walk-off single in the ninth.\nThe crowd stayed late.");
    return true;
}

class GameRecapNews : public GameNews {
protected:
    void SetUp() override
    {
        GameNews::SetUp();
        // The losing club sits in slot 0, so the sender check below can tell "first team of the
        // game" from "the fixture's main team".
        game.teams[0] = loser;
        game.teams[1] = team;
        game.league = league;
        // The flag is a global that outlives a single test, so it is set again in case an earlier
        // one turned it off.
        recap_written = true;
    }
    void TearDown() override
    {
        // The registered source is shared by the whole program. Left in place, it would still
        // answer in tests that expect none.
        set_game_recap_source(nullptr);
        GameNews::TearDown();
    }

    GAME game;
};

}  // namespace

TEST_F(GameNews, TheSeriesScoreReadsLargerFirst)
{
    struct CASE {
        bool winner_first;
        const char* why;
    } cases[] = {{true, "the winner's wins stored first"}, {false, "the loser's wins stored first"}};
    for (const CASE& c : cases) {
        // Drops the series of the previous round. Otherwise the lookup could find that one again
        // and the second storage order would go untested.
        league->playoff_series.remove_all();
        auto* series = new PLAYOFF_SERIES;
        // Ids and results are swapped together, so team has four wins both times and only the
        // storage order changes: 4 and 3, then 3 and 4. Both must read "4-3".
        series->team_id0 = c.winner_first ? team->team_id : loser->team_id;
        series->team_id1 = c.winner_first ? loser->team_id : team->team_id;
        series->result0 = c.winner_first ? 4 : 3;
        series->result1 = c.winner_first ? 3 : 4;
        league->playoff_series.add(series);
        // The game is null here: the title news needs only the league, the two teams and the
        // series.
        send_championship_news(nullptr, team, loser);
        EXPECT_EQ(subject_of(last()), "c438") << c.why;
        EXPECT_EQ(body_of(last()), "c439 4-3") << c.why;
        EXPECT_EQ(last()->team_id[0], team->team_id);
        EXPECT_EQ(last()->team_id[1], loser->team_id);
        EXPECT_EQ(last()->importance, 3);
    }
}

TEST_F(GameNews, ANewOwnerIsNewsAndALetterToTheManager)
{
    auto* old_owner = new COACH;
    auto* new_owner = new COACH;
    for (COACH* owner : {old_owner, new_owner}) {
        database->coaches.add(owner);
        // The id is the count after adding, so the first coach in an empty list gets 1 and not 0.
        owner->id = database->coaches.count;
    }
    // The owner's values run to 10: each has a word, in the owner pages'
    // steps.
    struct CASE {
        int16_t patience, money;
        const char* body;
    };
    const CASE cases[] = {
        {1, 9, "c714 unmerciful generous"},
        {10, 6, "c714 understanding charitable"},
        {5, 3, "c714 tolerant controlling"},
    };
    const int32_t before = database->messages.count;
    // The first word follows owner_value_2 and the second owner_value_1: patience 1 with money 9
    // reads "unmerciful generous", patience 5 with money 3 "tolerant controlling".
    for (const CASE& c : cases) {
        new_owner->owner_value_2 = c.patience;
        new_owner->owner_value_1 = c.money;
        send_owner_change_news(team, old_owner, new_owner);
        EXPECT_EQ(body_of(last()), c.body);
    }
    ASSERT_EQ(database->messages.count, before + 3) << "no manager: the news only";
    EXPECT_EQ(last()->importance, 3);
    add_manager(team);
    send_owner_change_news(team, old_owner, new_owner);
    // The three rounds added one message each. With a manager the same call adds two, which makes
    // five, and the letter is the later one, so last() returns it.
    ASSERT_EQ(database->messages.count, before + 5);
    EXPECT_EQ(subject_of(last()), "Team Owner Changes");
}

TEST_F(GameRecapNews, TheUsersRecapIsNewsOfTheGamesLeague)
{
    set_game_recap_source(written_recap);
    const int32_t before = database->messages.count;
    const int32_t id = send_game_recap_news(&game);
    ASSERT_EQ(database->messages.count, before + 1);
    EXPECT_NE(id, 0);
    EXPECT_EQ(last()->message_id, id);
    EXPECT_EQ(subject_of(last()), "Herons edge Otters");
    // The text names no player and no club, so the linking leaves it exactly as written, line
    // break included.
    EXPECT_EQ(body_of(last()), "A walk-off single in the ninth.\nThe crowd stayed late.");
    EXPECT_EQ(last()->message_type, 3);
    EXPECT_EQ(last()->importance, 3);
    EXPECT_EQ(last()->hype, 2);
    EXPECT_EQ(last()->sender_type, 5);
    EXPECT_EQ(last()->sender_id, loser->team_id) << "the game's first team sends it";
    EXPECT_EQ(last()->league_id[0], league->league_id);
    // The headline does contain "Otters", a name of the first team, but only the body is searched
    // for names to link.
    EXPECT_EQ(last()->team_id[0], 0) << "only the league is linked";
}

TEST_F(GameRecapNews, WithoutARecapNothingIsSent)
{
    struct CASE {
        bool source;
        bool written;
        bool league;
        const char* why;
    } cases[] = {{false, true, true, "no recap source registered"},
                 {true, false, true, "the editor holds no recap"},
                 {true, true, false, "the game has no league"}};
    // Each case switches off one condition and keeps the other two, so the 0 can only come from
    // that one.
    for (const CASE& c : cases) {
        set_game_recap_source(c.source ? written_recap : nullptr);
        recap_written = c.written;
        game.league = c.league ? league : nullptr;
        const int32_t before = database->messages.count;
        EXPECT_EQ(send_game_recap_news(&game), 0) << c.why;
        EXPECT_EQ(database->messages.count, before) << c.why;
    }
    set_game_recap_source(written_recap);
    EXPECT_EQ(send_game_recap_news(nullptr), 0) << "no game";
}

// Whoever of both clubs the writer names, and the clubs themselves, the
// reader can follow: the message links them and lists their ids.
TEST_F(GameRecapNews, TheRecapLinksThePlayersOfBothRostersAndTheClubs)
{
    PLAYER* away = add_player("Ada", "Quill", 6, 0, loser);
    PLAYER* home = add_player("Bram", "Oster", 6, 0, team);
    PLAYER* elsewhere = add_player("Cyd", "Marlow", 6, 0, nullptr);
    // The recap reads the game rosters, not the clubs a player belongs to, so both players have to
    // be listed here. Cyd Marlow is in neither roster.
    loser->game_roster_list.add(away);
    team->game_roster_list.add(home);
    struct WRITER {
        static bool write(GAME*, KELM_STRING* subject, KELM_STRING* text)
        {
            subject->set("Late drama");
            text->set("Ada Quill singled and Bram Oster threw wild for Riverton. Cyd Marlow watched.");
            return true;
        }
    };
    set_game_recap_source(&WRITER::write);
    ASSERT_NE(send_game_recap_news(&game), 0);
    const std::string body = body_of(last());
    // A linked name is replaced by a mark, so the typed name followed by its next word must no
    // longer be found.
    EXPECT_EQ(body.find("Ada Quill singled"), std::string::npos) << body;
    EXPECT_EQ(body.find("Bram Oster threw"), std::string::npos) << body;
    EXPECT_NE(body.find("Cyd Marlow watched"), std::string::npos) << "not in the game: plain text";
    EXPECT_EQ(last()->player_id[0], away->id);
    EXPECT_EQ(last()->player_id[1], home->id);
    EXPECT_NE(last()->player_id[2], elsewhere->id);
    EXPECT_EQ(last()->team_id[0], loser->team_id);
    EXPECT_EQ(subject_of(last()), "Late drama") << "the headline stays as written";
    // The rosters let go of the players before teardown, so no club still points at them while the
    // fixture is taken apart.
    loser->game_roster_list.remove_all();
    team->game_roster_list.remove_all();
}
