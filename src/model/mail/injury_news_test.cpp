/*
 * Checks the mail that injuries, illnesses and suspensions produce, using stub texts that begin
 * with their own category number, so that an expected "c406" tells which text the sender chose.
 * The fixture builds on the league test base, which supplies the opposing club and a private
 * text-file queue, and adds a player and one entry in the injury table. A test sets fields on the
 * player, calls a sender, then reads the newest message back through last(), or the history and
 * team news lines through lines_of. The fields must be set before the call, since the sender picks
 * its wording from them.
 */
#include "model/database/injury_tables.h"
#include "model/game/game.h"
#include "model/mail/league_news_test_support.h"
#include "model/mail/news.h"
#include "platform/number_texts.h"

namespace {

class InjuryNews : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        // The base runs first because the texts, the player and the injury below all go into the
        // league and database it prepares.
        LeagueNewsTest::SetUp();
        std::string texts;
        for (int32_t id = 401; id <= 410; id++)
            texts += category(id, "c" + std::to_string(id) + " [%string]");
        // These texts name two people. When a sender supplies a single player, the tests expect
        // the second mark to repeat the first, hence "Bell Bell".
        for (int32_t id : {660, 661, 662, 663, 664, 665, 669, 671, 672, 673, 728, 729, 730, 731})
            texts += category(id, "c" + std::to_string(id) + " [%personname l] [%personname#2 l] [%string]");
        load_texts(texts);
        player = add_player("Ann", "Bell");
        auto* injury = new INJURY;
        injury->diagnosis.set("a torn hamstring");
        database->injuries.add(injury);
        // Ids count from 1: taken after the add, the count is the new entry's own place, so the
        // tests reach this injury with injury_id 1.
        injury->id = database->injuries.count;
    }

    PLAYER* player = nullptr;
    GAME game;
};

TEST_F(InjuryNews, NewsTestsCareerEndingFirstAndTheTrainerDayToDayFirst)
{
    // Both flags are set at once, so the test shows which one wins: the news takes the
    // career-ending texts, while the trainer's letter below still speaks of day-to-day.
    player->injury_dtd_injury = 1;
    player->injury_career_ending = 1;
    player->injury_left = 10;
    player->injury_id = 1;
    send_injury_news(&game, player, team, opponent, false, "");
    EXPECT_EQ(subject_of(last()).rfind("c406", 0), 0u) << subject_of(last());
    EXPECT_EQ(body_of(last()).rfind("c405", 0), 0u) << body_of(last());
    EXPECT_EQ(last()->message_type, 8);
    EXPECT_EQ(last()->hype, 3) << "career-ending";

    HUMAN_MANAGER* manager = add_manager(team);
    send_injury_diagnosis_message(player, team);
    MAIL_MESSAGE* letter = last();
    EXPECT_EQ(letter->recipient_id, manager->id);
    EXPECT_EQ(letter->importance, 0);
    EXPECT_EQ(subject_of(letter), "Ann Bell Injury Diagnosis");
    EXPECT_EQ(body_of(letter), "You have just been informed by your team trainer that " + link(player)
                                   + " has been diagnosed with a torn hamstring. He is day-to-day for about "
                                   + duration_text(10) + ".");
    // No table entry has id 9, so the letter must fall back to "an undisclosed injury". With the
    // day-to-day flag cleared, the career-ending sentence gets its turn.
    player->injury_id = 9;
    player->injury_dtd_injury = 0;
    send_injury_diagnosis_message(player, team);
    EXPECT_NE(body_of(last()).find("diagnosed with an undisclosed injury. Unfortunately, it seems to be a "
                                   "career-ending injury in this case."),
              std::string::npos)
        << body_of(last());
    send_injury_setback_message(player, team);
    EXPECT_NE(body_of(last()).find("recovery from injury. Unfortunately"), std::string::npos) << body_of(last());
}

TEST_F(InjuryNews, OffFieldCauseStaysInTheBodyAndIsTitledInTheSubject)
{
    player->injury_left = 20;
    // The cause is in a single-byte encoding where \xe9 is a small e with acute accent. Titling
    // must raise the one that starts the word to \xc9 and leave the one that ends it, and the body
    // must keep the cause as given.
    send_injury_news(nullptr, player, team, nullptr, false, "slipping in the shower \xe9t\xe9");
    EXPECT_EQ(body_of(last()).rfind("c407 slipping in the shower \xe9t\xe9", 0), 0u) << body_of(last());
    EXPECT_EQ(subject_of(last()), "c408 Slipping In The Shower \xc9t\xe9");
    EXPECT_EQ(last()->hype, 1);
}

TEST_F(InjuryNews, AnInjuryWithoutACauseReadsWithoutItsGap)
{
    // The first two rows have an empty and a blank cause, where the gap must close along with the
    // punctuation around it: "[%string]: Ann Bell Injured" becomes "Ann Bell Injured", and no
    // space stays before the full stop. The third row has a real cause, which must come through
    // whole.
    struct CASE {
        const char* body_text;
        const char* subject_text;
        const char* cause;
        std::string body;
        const char* subject;
    } cases[] = {
        {"The [%teamlink nick] report that [%personlink] got hurt [%string].", "[%string]: [%personname f l] Injured", "",
         "report that " + link(player) + " got hurt.", "Ann Bell Injured"},
        {"[%personlink] was injured [%string].", "[%personname f l] Hurt [%string]", " ", link(player) + " was injured.",
         "Ann Bell Hurt"},
        {"[%personlink] was injured [%string].", "[%personname f l] Hurt [%string]", "in a fall",
         link(player) + " was injured in a fall.", "Ann Bell Hurt In A Fall"},
    };
    player->injury_left = 20;
    for (const CASE& c : cases) {
        // Loads this row's own wording for the off-field body (407) and subject (408) in place of
        // the fixture's stubs.
        load_texts(category(407, c.body_text) + category(408, c.subject_text));
        send_injury_news(nullptr, player, team, nullptr, false, c.cause);
        EXPECT_NE(body_of(last()).find(c.body), std::string::npos) << body_of(last());
        EXPECT_EQ(body_of(last()).find("  "), std::string::npos) << body_of(last());
        EXPECT_EQ(subject_of(last()), c.subject);
    }
}

TEST_F(InjuryNews, IllnessOfNoKnownKindSendsNothing)
{
    // Id 5 matches no entry in the injury table. With the illness argument true, that must stop
    // the item altogether rather than produce an "undisclosed" wording; id 1 then shows that a
    // known entry is sent.
    player->injury_id = 5;
    send_injury_news(nullptr, player, team, nullptr, true, "");
    EXPECT_EQ(database->messages.count, 0);
    player->injury_id = 1;
    send_injury_news(nullptr, player, team, nullptr, true, "");
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(subject_of(last()).rfind("c409", 0), 0u);
    EXPECT_EQ(body_of(last()).rfind("c410", 0), 0u);
}

TEST_F(InjuryNews, DiagnosisAndSetbackNewsTellTheDuration)
{
    player->injury_left = 30;
    send_injury_diagnosis_news(player, team);
    EXPECT_EQ(subject_of(last()), "c729 Bell Bell " + std::string(duration_text(30)));
    send_injury_setback_news(player, team);
    EXPECT_EQ(body_of(last()).rfind("c669 Bell Bell " + std::string(duration_text(30)), 0), 0u) << body_of(last());
    // The same call now has to move to another text, c673, and to the higher hype of 3, on this
    // flag alone.
    player->injury_career_ending = 1;
    send_injury_setback_news(player, team);
    EXPECT_EQ(subject_of(last()).rfind("c673", 0), 0u);
    EXPECT_EQ(last()->hype, 3);
}

TEST_F(InjuryNews, BrawlSuspendsBothWithOneItem)
{
    PLAYER* pitcher = add_player("Cal", "Dunn", 1, 11, opponent);
    // The two counts differ so that the expected texts reveal whose number is printed: the 5
    // appears in the subject, in both history lines and in both team news lines.
    player->suspension_games = 5;
    pitcher->suspension_games = 3;
    game.batter = player;
    game.pitcher = pitcher;
    game.teams[0] = team;
    game.teams[1] = opponent;
    send_brawl_suspension_news(&game);
    ASSERT_EQ(database->messages.count, 1);
    MAIL_MESSAGE* m = last();
    EXPECT_EQ(m->player_id[0], player->id);
    EXPECT_EQ(m->player_id[1], pitcher->id);
    EXPECT_EQ(m->team_id[0], team->team_id);
    EXPECT_EQ(m->team_id[1], opponent->team_id);
    EXPECT_EQ(m->message_type, 3);
    EXPECT_EQ(subject_of(m), "c660 Bell Dunn 5");
    const std::vector<std::string> history = lines_of(TXT_PLAYER_HISTORY);
    ASSERT_EQ(history.size(), 2u);
    for (const std::string& line : history)
        EXPECT_NE(line.find("Suspended 5 games after ejection following a brawl."), std::string::npos) << line;
    const std::vector<std::string> news = lines_of(TXT_TEAM_NEWS);
    // One line per club's player, the batter's first; the index checks below depend on that order.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_NE(news[0].find(std::string(player->get_html_link()) + " got suspended 5 games"), std::string::npos);
    EXPECT_NE(news[1].find(std::string(pitcher->get_html_link()) + " got suspended 5 games"), std::string::npos)
        << "the batter's games for both";
}

TEST_F(InjuryNews, DrugSuspensionAlsoWritesTheManagerNotice)
{
    HUMAN_MANAGER* manager = add_manager(team);
    player->suspension_games = 10;
    send_drug_suspension_news(player, team);
    // The league item comes first and the manager's notice second, so last() would give the
    // notice; the messages are therefore read by index.
    ASSERT_EQ(database->messages.count, 2);
    EXPECT_EQ(subject_of(message(0)), "c665 Bell Bell 10");
    EXPECT_EQ(message(1)->recipient_id, manager->id);
    EXPECT_NE(body_of(message(1)).find("failed a recent drug test"), std::string::npos);
    const std::vector<std::string> history = lines_of(TXT_PLAYER_HISTORY);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_NE(history[0].find("Suspended 10 games for failing a drug test."), std::string::npos) << history[0];

    game.batter = player;
    // The batter's club now sits in slot 1, so a sender id taken blindly from slot 0 would fail
    // the check below.
    game.teams[0] = opponent;
    game.teams[1] = team;
    send_ejection_suspension_news(&game);
    EXPECT_EQ(subject_of(last()), "c663 Bell Bell 10");
    EXPECT_EQ(last()->sender_id, team->team_id);
}

}  // namespace
