/*
 * Tests the life of a storyline on a small world of one league and two teams: casting its actors,
 * starting it, stepping it by due date or by reply, and turning its articles into letters. The
 * fixture builds storylines and articles by hand, mostly with frequencies that pass every draw and
 * waits of exactly two days, so that the outcome does not hang on chance. Some tests call the
 * start over a table directly and look only at the engine's message; others go through the event
 * or the mailbox and also see effects and letters. The test tools that force starts and run
 * stories to their end are covered too.
 */
#include "model/text/storyline_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/mailbox_answers.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_actors.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_conditions.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_messages.h"
#include "model/text/storyline_xml.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace {

// Holds a fresh database for each test. Ids are taken from the list's count after adding, so on
// empty lists the first team has players 1 to 3, the second players 4 to 6, and the managers are 1
// and 2.
class StorylineStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Remembered because the test database takes over the global current_database; TearDown
        // puts the old one back.
        saved_current = current_database;
        database = make_current_test_database("Stories.lg");
        engine = database->storyline_engine;
        database->world->current_date.set_date(6, 2015, 10);
        league = new LEAGUE();
        league->league_id = 1;
        league->season_year = 2015;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        for (int t = 0; t < 2; ++t) {
            auto* team = new TEAM();
            team->league_id = 1;
            database->teams.add(team);
            // The id is read after the add, which makes the first one 1. Id 0 stands for nobody,
            // as the empty manager slot in CastingRoles shows.
            team->team_id = database->teams.count;
            teams[t] = team;
            for (int p = 0; p < 3; ++p) {
                auto* player = new PLAYER();
                player->league_id = 1;
                player->team_id = team->team_id;
                player->position = 3;
                database->players.add(player);
                player->id = database->players.count;
            }
            auto* manager = new COACH();
            manager->team_id = team->team_id;
            manager->league_id = 1;
            database->coaches.add(manager);
            manager->id = database->coaches.count;
            team->manager = manager->id;
        }
        // A fixed seed makes the draws for frequencies, variants and waits the same on each run.
        duva_srand(5);
    }
    void TearDown() override
    {
        // The engine is reached through the database, so its stories go first, while the database
        // still exists.
        engine->delete_ongoing_stories();
        delete database;
        current_database = saved_current;
        // MessagesOfArticles switches this global on; left on, it would change the subjects of
        // letters in later tests.
        gs_sl_trace_mode = false;
    }
    PLAYER* player(int id) { return database->get_player(id); }
    STORYLINE* add_storyline(const char* id, std::vector<int32_t> triggers = {})
    {
        auto* storyline = new STORYLINE();
        storyline->id.set(id);
        // The highest draw is 10000, so a storyline added here is never passed over for its own
        // frequency unless a test lowers it.
        storyline->random_frequency = 10000;
        storyline->trigger_events = triggers;
        engine->storylines.add(storyline);
        return storyline;
    }
    STORYLINE_ARTICLE* add_article(STORYLINE* storyline, int32_t id, std::vector<int32_t> previous,
                                   const char* subject = "Subject", const char* text = "Text")
    {
        auto* article = new STORYLINE_ARTICLE();
        article->id = id;
        article->previous_ids = previous;
        article->set_subject(subject);
        article->set_text(text);
        // Equal ends leave the draw no choice: the article is due exactly two days after the one
        // before it.
        article->wait_days_min = article->wait_days_max = 2;
        storyline->articles.add(article);
        return article;
    }
    // Attribute 0 means a role without a condition, which anyone of the right type can fill.
    void add_role(STORYLINE* storyline, int32_t type, int32_t attribute = 0, int16_t value = 0)
    {
        auto* role = new STORYLINE_DATA_OBJECT();
        role->type = type;
        if (attribute)
            add_storyline_condition(&role->conditions, attribute, value);
        storyline->data_objects.add(role);
    }
    // The table a trigger brings: the league and the given pairs.
    void given(std::vector<std::pair<void*, int32_t>> actors)
    {
        // Cleared first, so actors of an earlier call in the same test cannot stay behind in the
        // later entries.
        clear_data_sources(table);
        table[0].object = league;
        table[0].type = DATA_OBJECT_LEAGUE;
        table[0].object_id = 1;
        int i = 1;
        for (auto& actor : actors) {
            table[i].object = actor.first;
            table[i].type = actor.second;
            table[i].object_id = source_object_id(actor.second, actor.first);
            ++i;
        }
    }
    // Goes straight to start_storyline: the article is left as the engine's message, but no
    // effects are applied and no letter is written. Tests that need those call
    // start_storyline_for_event.
    bool start(int32_t event, std::vector<std::pair<void*, int32_t>> actors = {})
    {
        given(actors);
        return start_storyline(engine, event, database->world->current_date, table);
    }
    ONGOING_STORY* story(int i) { return static_cast<ONGOING_STORY*>(engine->ongoing.get(i)); }
    int32_t messages() const { return database->messages.count; }
    // Needs at least one message, as it reads the entry at count minus one.
    const MAIL_MESSAGE* last_message() const
    {
        return static_cast<const MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
    }

    DATABASE* saved_current = nullptr;
    DATABASE* database = nullptr;
    STORYLINE_ENGINE* engine = nullptr;
    LEAGUE* league = nullptr;
    TEAM* teams[2] = {};
    STORYLINE_DATA_SOURCE table[STORY_SOURCE_COUNT];
};

// ---- Casting.

TEST_F(StorylineStart, AStorylineWithoutRolesKeepsTheGivenActors)
{
    STORYLINE* storyline = add_storyline("plain");
    given({{player(2), DATA_OBJECT_PLAYER}});
    EXPECT_TRUE(storyline_fetch_callback(database, storyline, table, false));
    EXPECT_EQ(table[1].object, player(2));
    EXPECT_EQ(table[2].object, nullptr);  // no team added
}

TEST_F(StorylineStart, CastingRoles)
{
    // A given player and team end in the table, the team after the listed
    // roles.
    STORYLINE* only_player = add_storyline("only player");
    add_role(only_player, DATA_OBJECT_PLAYER);
    given({{player(1), DATA_OBJECT_PLAYER}, {teams[0], DATA_OBJECT_TEAM}});
    ASSERT_TRUE(fetch_storyline_actors(database, only_player, table, false));
    EXPECT_EQ(table[0].object, league);
    // The listed role takes entry 1. The given team, which no role asks for, is put behind it in
    // entry 2.
    EXPECT_EQ(table[1].object, player(1));
    EXPECT_EQ(table[2].object, teams[0]);
    EXPECT_EQ(table[2].type, DATA_OBJECT_TEAM);

    // A team mate needs a player: a team alone is not enough, and the
    // table stays as it was.
    STORYLINE* mates = add_storyline("mates");
    add_role(mates, DATA_OBJECT_TEAM_MATE);
    given({{teams[0], DATA_OBJECT_TEAM}});
    EXPECT_FALSE(fetch_storyline_actors(database, mates, table, false));
    // A failed cast must not leave a half-filled table, since the same table is offered to the
    // next storyline.
    EXPECT_EQ(table[1].object, teams[0]);
    given({{player(1), DATA_OBJECT_PLAYER}});
    ASSERT_TRUE(fetch_storyline_actors(database, mates, table, false));
    const auto* mate = static_cast<PLAYER*>(table[1].object);
    ASSERT_NE(mate, nullptr);
    EXPECT_EQ(mate->team_id, teams[0]->team_id);
    // The mate comes from the same team but must not be the player himself; the team has three
    // players, so two can fill the role.
    EXPECT_NE(mate, player(1));

    // The known team's manager is taken whatever his conditions say.
    STORYLINE* manager = add_storyline("manager");
    add_role(manager, DATA_OBJECT_MANAGER, ATTRIBUTE_PERSON_AGE_MIN, 99);
    given({{teams[1], DATA_OBJECT_TEAM}});
    ASSERT_TRUE(fetch_storyline_actors(database, manager, table, false));
    // An age of at least 99 would rule a candidate out if it were tested, so finding the manager
    // here shows that the team's own manager is not tested.
    EXPECT_EQ(table[1].object, database->get_coach(teams[1]->manager));
    EXPECT_EQ(table[1].type, DATA_OBJECT_MANAGER);
    teams[1]->manager = 0;  // an empty slot fails
    EXPECT_FALSE(fetch_storyline_actors(database, manager, table, false));

    // A player of another team fixes the other team to his.
    STORYLINE* rival = add_storyline("rival");
    add_role(rival, DATA_OBJECT_NON_TEAM_MATE);
    add_role(rival, DATA_OBJECT_OTHER_TEAM);
    given({{player(1), DATA_OBJECT_PLAYER}});
    ASSERT_TRUE(fetch_storyline_actors(database, rival, table, false));
    const auto* other = static_cast<PLAYER*>(table[1].object);
    ASSERT_NE(other, nullptr);
    // With only two teams, someone who is no team mate of player 1 must be on the second team, and
    // the other team then has to be that one too.
    EXPECT_EQ(other->team_id, teams[1]->team_id);
    EXPECT_EQ(table[2].object, teams[1]);
    EXPECT_EQ(table[2].type, DATA_OBJECT_OTHER_TEAM);

    // Relaxed tests no condition, but nobody at all still fails.
    STORYLINE* picky = add_storyline("picky");
    add_role(picky, DATA_OBJECT_PLAYER, ATTRIBUTE_PERSON_AGE_MIN, 99);
    given({});
    EXPECT_FALSE(fetch_storyline_actors(database, picky, table, false));
    // The same role and table as the line before; only the last argument differs, so the age
    // condition alone caused the failure.
    EXPECT_TRUE(fetch_storyline_actors(database, picky, table, true));
    STORYLINE* nobody = add_storyline("nobody");
    // The world has a single league, so there is no other one to cast, and relaxing the conditions
    // cannot make up for that.
    add_role(nobody, DATA_OBJECT_OTHER_LEAGUE);
    EXPECT_FALSE(fetch_storyline_actors(database, nobody, table, true));
}

// ---- Starting and going on.

TEST_F(StorylineStart, FrequenciesAndTriggers)
{
    STORYLINE* triggered = add_storyline("triggered", {TRIGGER_PLAYER_TRADED});
    add_article(triggered, 1, {});
    STORYLINE* random = add_storyline("random");
    add_article(random, 1, {});
    // The lowest draw is 1, so a frequency of 0 fails on each of the twenty tries.
    engine->set_event_frequency(TRIGGER_PLAYER_TRADED, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(start(TRIGGER_PLAYER_TRADED));
    EXPECT_EQ(engine->event_counters[EVENT_FAILED_FREQUENCY][TRIGGER_PLAYER_TRADED], 20);
    // The event's own test comes before the walk through the storylines, so none of them was
    // called.
    EXPECT_EQ(triggered->calls, 0u);
    // A random start takes only the storyline without triggers.
    ASSERT_TRUE(start(0));
    // Wrapping one side in a string compares the texts; two plain pointers would be compared by
    // address.
    EXPECT_EQ(engine->storyline_id.c_str(), std::string("random"));
    EXPECT_EQ(random->usage_count, 1u);
    EXPECT_EQ(triggered->usage_count, 0u);
    // One article only: no ongoing story.
    EXPECT_EQ(engine->ongoing.count, 0);
    // A start clears the message first and gives it a story id only when a story is kept, so a
    // storyline with one article leaves -1.
    EXPECT_EQ(engine->story_id, -1);
    // A storyline rejected by its conditions still counts its call.
    engine->event_frequency[TRIGGER_PLAYER_TRADED] = EVENT_FREQUENCY_LIMIT;  // every draw passes
    // The league plays in 2015, so a condition on the year 1999 cannot hold.
    add_storyline_condition(&triggered->conditions, ATTRIBUTE_LEAGUE_YEAR, 1999);
    EXPECT_FALSE(start(TRIGGER_PLAYER_TRADED));
    EXPECT_EQ(triggered->calls, 1u);
    EXPECT_EQ(engine->event_counters[EVENT_FAILED_CONDITIONS][TRIGGER_PLAYER_TRADED], 1);
    // Twenty starts stopped by the event's frequency and this one make 21: the call is counted
    // before any test.
    EXPECT_EQ(engine->event_counters[EVENT_CALLED][TRIGGER_PLAYER_TRADED], 21);
    // A storyline whose own frequency is below the draw is not even tested.
    triggered->random_frequency = 0;
    EXPECT_FALSE(start(TRIGGER_PLAYER_TRADED));
    // The call is counted although the frequency of 0 then stops it, while the count of failed
    // conditions on the next line stays at 1.
    EXPECT_EQ(triggered->calls, 2u);
    EXPECT_EQ(engine->event_counters[EVENT_FAILED_CONDITIONS][TRIGGER_PLAYER_TRADED], 1);
}

TEST_F(StorylineStart, AQuestionWaitsForItsReply)
{
    STORYLINE* storyline = add_storyline("question");
    STORYLINE_ARTICLE* question = add_article(storyline, 1, {}, "Will you?", "Say");
    // Set by hand, since this test does not run check_storylines, which marks the question in the
    // letter tests below.
    question->is_question = 1;
    add_article(storyline, 2, {1}, "Yes then", "Good")->reply.set("Yes");
    add_article(storyline, 3, {1}, "No then", "Bad")->reply.set("No");
    add_article(storyline, 4, {1}, "Silent", "No reply text");
    ASSERT_TRUE(start(0, {{teams[0], DATA_OBJECT_TEAM}}));
    ASSERT_EQ(engine->ongoing.count, 1);
    ONGOING_STORY* waiting = story(0);
    EXPECT_TRUE(waiting->awaiting_reply);
    EXPECT_EQ(waiting->next_article, -1);
    EXPECT_FALSE(waiting->due_date.is_set());
    EXPECT_EQ(engine->story_id, waiting->id);
    std::vector<STORYLINE_REPLY_OPTION> options;
    list_reply_options("question", 1, engine, &options);
    // Three articles follow the question, but article 4 has no reply text and is not offered as an
    // option.
    ASSERT_EQ(options.size(), 2u);
    // The day loop never moves it on, however late it gets.
    CALENDAR_DATE later = database->world->current_date;
    // Far past any wait, to show that the missing reply and not the date holds the story back.
    later.add_days(100);
    EXPECT_FALSE(process_due_ongoing_stories(engine, later));
    // No answer but a successor of the question.
    EXPECT_FALSE(reply_to_ongoing_story(engine, waiting, later, 1));
    // No article has the id 77, so the reply fails at the lookup; the call before names the
    // question itself.
    EXPECT_FALSE(reply_to_ongoing_story(engine, waiting, later, 77));
    const int32_t chosen = options[1].article_id;
    // Two refused replies have gone before, and the story still waits: a refusal changes nothing
    // in it.
    ASSERT_TRUE(reply_to_ongoing_story(engine, waiting, later, chosen));
    EXPECT_EQ(engine->subject.c_str(), std::string(storyline->find_article(chosen)->subject.c_str()));
    EXPECT_TRUE(waiting->finished);  // nothing follows the answer
    // The same reply that was just accepted is refused, because a finished story takes no more.
    EXPECT_FALSE(reply_to_ongoing_story(engine, waiting, later, chosen));
}

// The manager's news page answers a question letter: the letter names its
// story, the story lists the replies, and the one chosen goes on as the day
// loop goes on a story, with its effects and its own letter.
TEST_F(StorylineStart, AQuestionLetterIsAnsweredThroughTheModel)
{
    auto* human = new HUMAN_MANAGER();
    human->team_id = teams[0]->team_id;
    human->league_id = 1;
    database->add_human_manager(human);
    // Both directions are linked, the manager to his team and the team to its human, so that the
    // letter finds its recipient.
    teams[0]->human_id = human->id;
    teams[0]->human_team = 1;
    STORYLINE* storyline = add_storyline("pay rise");
    STORYLINE_ARTICLE* question = add_article(storyline, 1, {}, "A pay rise?", "He asks for more.");
    STORYLINE_ARTICLE* yes = add_article(storyline, 2, {1}, "Content", "He thanks the club.");
    yes->reply.set("Pay him");
    // The two answers move morale by different amounts and in different directions, so the check
    // below tells which one was applied.
    yes->make_effects()->morale = 2;
    STORYLINE_ARTICLE* no = add_article(storyline, 3, {1}, "Sulking", "He is not pleased.");
    no->reply.set("Refuse");
    no->make_effects()->morale = -3;
    // Marks article 1 as a question, which the test never does itself; the next line checks it.
    check_storylines(engine);
    ASSERT_TRUE(question->is_question);
    ASSERT_TRUE(
        start_storyline_for_event(database, 0, league, player(1), DATA_OBJECT_PLAYER, teams[0], DATA_OBJECT_TEAM));

    // Message ids run with the list's count here, so the count names the newest letter.
    MAIL_MESSAGE* letter = database->get_message(messages());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->importance, 0);
    EXPECT_EQ(letter->recipient_id, human->id);
    // The letter carries only the story's id. The storyline and the question to list replies for
    // are then read from the story.
    ONGOING_STORY* story = engine->find_ongoing_story(letter->ongoing_story_id);
    ASSERT_NE(story, nullptr);
    std::vector<STORYLINE_REPLY_OPTION> options;
    list_reply_options(story->storyline_id.c_str(), story->last_article, engine, &options);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[1].article_id, 3);
    EXPECT_STREQ(options[1].reply.c_str(), "Refuse");

    // Taken before the reply, as the effect is checked against the old value rather than a fixed
    // one.
    const int16_t morale = player(1)->morale;
    const int32_t letters = messages();
    const CALENDAR_DATE today = database->world->current_date;
    ASSERT_TRUE(reply_to_ongoing_story(engine, story, today, options[1].article_id));
    // A reply only prepares the message, so the caller applies the effects and writes the letter,
    // in the same order as after a start.
    apply_storyline_effects(database);
    create_storyline_msg(database);
    EXPECT_EQ(player(1)->morale, morale - 3);
    ASSERT_EQ(messages(), letters + 1);
    MAIL_MESSAGE* answer = database->get_message(messages());
    EXPECT_STREQ(answer->subject_text()->c_str(), "Sulking");
    EXPECT_EQ(answer->ongoing_story_id, story->id);
    EXPECT_TRUE(story->finished);
    // The letter is answered once.
    EXPECT_FALSE(reply_to_ongoing_story(engine, story, today, options[0].article_id));
    // The refused second reply must not bring the other answer's effect, which would have raised
    // morale by 2.
    EXPECT_EQ(player(1)->morale, morale - 3);
}

// The mailbox's answer to a question letter: only his letter, only while
// the story waits, only one of its replies; the answer is told in the
// letter, which then asks nothing more.
TEST_F(StorylineStart, TheMailboxAnswersAQuestionLetterOnce)
{
    auto* human = new HUMAN_MANAGER();
    human->team_id = teams[0]->team_id;
    human->league_id = 1;
    database->add_human_manager(human);
    // Has no team and is not the letter's recipient; he serves as the wrong person to answer.
    auto* stranger = new HUMAN_MANAGER();
    database->add_human_manager(stranger);
    teams[0]->human_id = human->id;
    teams[0]->human_team = 1;
    STORYLINE* storyline = add_storyline("contract talk");
    add_article(storyline, 1, {}, "Talks?", "His agent calls.");
    // Added ahead of article 2 on purpose for the order check: the list has 3 before 2, while the
    // replies are expected with 2 first.
    add_article(storyline, 3, {1}, "Later", "They will talk again.")->reply.set("Not now");
    add_article(storyline, 2, {1}, "Agreed", "Talks begin.")->reply.set("Let us talk");
    check_storylines(engine);
    ASSERT_TRUE(
        start_storyline_for_event(database, 0, league, player(1), DATA_OBJECT_PLAYER, teams[0], DATA_OBJECT_TEAM));
    MAIL_MESSAGE* letter = database->get_message(messages());
    ASSERT_NE(letter, nullptr);
    // Kept aside because a successful answer sets the letter's own id to 0.
    const int32_t story_id = letter->ongoing_story_id;
    const CALENDAR_DATE today = database->world->current_date;

    const std::vector<STORY_REPLY> replies = story_replies(*database, *letter);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].article_id, 2);  // the author's order, whatever the use
    EXPECT_EQ(replies[0].text, "Let us talk");

    const int32_t letters = messages();
    // Each row spoils one thing in an otherwise acceptable answer, so a refusal can have only that
    // cause.
    struct REFUSED {
        const char* why;
        const HUMAN_MANAGER* who;
        int32_t article;
        bool storylines_on;
    };
    const REFUSED refused[] = {{"not his letter", stranger, 2, true},
                               {"the question itself", human, 1, true},
                               {"no such article", human, 77, true},
                               {"storylines switched off", human, 2, false}};
    for (const REFUSED& r : refused) {
        SCOPED_TRACE(r.why);
        database->storylines_enabled = r.storylines_on ? 1 : 0;
        EXPECT_EQ(answer_story_message(*database, *r.who, *letter, r.article, today), MAIL_ANSWER_NOT_OFFERED);
        // A refusal leaves the letter tied to its story and sends nothing, so the question can
        // still be answered afterwards.
        EXPECT_EQ(letter->ongoing_story_id, story_id);
        EXPECT_EQ(messages(), letters);
    }
    // The last row left storylines switched off, and the real answer below would be refused with
    // them off.
    database->storylines_enabled = 1;
    EXPECT_TRUE(story_replies(*database, *letter).size() == 2u);

    ASSERT_EQ(answer_story_message(*database, *human, *letter, 3, today), MAIL_ANSWER_DONE);
    EXPECT_NE(std::string(letter->body_text()->c_str()).find("\n\n You have replied with 'Not now'"),
              std::string::npos);
    // With id 0 the letter no longer points to a story, so it lists no replies and takes no second
    // answer.
    EXPECT_EQ(letter->ongoing_story_id, 0);
    ASSERT_EQ(messages(), letters + 1);
    EXPECT_STREQ(database->get_message(messages())->subject_text()->c_str(), "Later");
    EXPECT_TRUE(story_replies(*database, *letter).empty());
    // Article 2 was a proper reply until the question was answered; now it is refused like the
    // others.
    EXPECT_EQ(answer_story_message(*database, *human, *letter, 2, today), MAIL_ANSWER_NOT_OFFERED);
}

TEST_F(StorylineStart, DueStoriesGoOnOnePerCall)
{
    STORYLINE* storyline = add_storyline("chain");
    add_article(storyline, 1, {}, "First", "one");
    add_article(storyline, 2, {1}, "Second", "two");
    add_article(storyline, 3, {2}, "Third", "three");
    // The same storyline may run several times at once: each start makes its own story with its
    // own position.
    ASSERT_TRUE(start(0));
    ASSERT_TRUE(start(0));
    ASSERT_EQ(engine->ongoing.count, 2);
    EXPECT_EQ(story(0)->next_article, 2);
    CALENDAR_DATE day = database->world->current_date;
    day.add_days(1);
    EXPECT_FALSE(process_due_ongoing_stories(engine, day));  // two days to wait
    day.add_days(1);
    // Both stories are due on this day, but the first in the list goes alone and the second has to
    // wait for the next call.
    ASSERT_TRUE(process_due_ongoing_stories(engine, day));
    EXPECT_EQ(story(0)->last_article, 2);
    EXPECT_EQ(story(1)->last_article, 1);
    ASSERT_TRUE(process_due_ongoing_stories(engine, day));
    EXPECT_EQ(story(1)->last_article, 2);
    EXPECT_FALSE(process_due_ongoing_stories(engine, day));

    // The article the first story waits for is gone: it stays as it was,
    // and the next due story goes instead.
    story(0)->next_article = 9;
    // Both stories stepped on day 2 after the start with a wait of two days, so day 4 is when
    // article 3 is due.
    day.add_days(2);
    ASSERT_TRUE(process_due_ongoing_stories(engine, day));
    EXPECT_EQ(story(0)->next_article, 9);
    EXPECT_EQ(story(0)->last_article, 2);
    // Article 3 has no successor, so sending it ends the second story.
    EXPECT_TRUE(story(1)->finished);
    EXPECT_FALSE(process_due_ongoing_stories(engine, day));
    // The stuck story is not finished and still counts, though it cannot go on.
    EXPECT_EQ(count_ongoing_stories(nullptr, engine), 1);
}

TEST_F(StorylineStart, ACircleWithoutWaitStepsNoMoreThanItsArticlesADay)
{
    // Article 2 follows article 1 and itself at once: the day loop, which
    // steps due stories until none is left, would never end.
    STORYLINE* storyline = add_storyline("circle");
    add_article(storyline, 1, {}, "First", "one");
    STORYLINE_ARTICLE* again = add_article(storyline, 2, {1, 2}, "Again", "again");
    // Without a wait the next article is due on the very day of the step, so the date alone would
    // never stop the loop.
    again->wait_days_min = again->wait_days_max = 0;
    ASSERT_TRUE(start(0));
    CALENDAR_DATE day = database->world->current_date;
    int32_t steps = 0;
    // The bound of 1000 turns an endless circle into a failed check instead of a test that hangs.
    while (steps < 1000 && process_due_ongoing_stories(engine, day))
        ++steps;
    // The storyline has two articles, so two steps are allowed per day. The opening article sent
    // by the start is not one of them.
    EXPECT_EQ(steps, 2);
    // A new day resets the story's step count, and the circle goes on from article 2.
    day.add_days(1);
    EXPECT_TRUE(process_due_ongoing_stories(engine, day));
    EXPECT_EQ(story(0)->last_article, 2);

    // The whole run of the test tools ends too.
    EXPECT_GT(run_ongoing_stories_to_end(database), 0);
}

TEST_F(StorylineStart, TestToolsForceAndRunStories)
{
    // Has a trigger, so an ordinary random start would pass it over; only forcing starts it with
    // event 0.
    STORYLINE* chain = add_storyline("chain", {TRIGGER_PLAYER_TRADED});
    add_article(chain, 1, {});
    add_article(chain, 2, {1});
    add_article(chain, 3, {2});
    STORYLINE* picky = add_storyline("picky");
    add_article(picky, 1, {});
    add_storyline_condition(&picky->conditions, ATTRIBUTE_LEAGUE_YEAR, 1999);
    // The tools start storylines for the database's main league, so the league is prepared for
    // that role before the first call.
    league->league_level = 1;
    // A triggered storyline starts when forced; one whose conditions fail
    // does not, unless relaxed.
    EXPECT_EQ(force_start_storylines(database, false, nullptr), 1);
    EXPECT_EQ(list_ongoing(database), 1);
    // The start has sent article 1, so articles 2 and 3 are the two steps left, each two days
    // after the one before.
    EXPECT_EQ(run_ongoing_stories_to_end(database), 2);
    EXPECT_EQ(list_ongoing(database), 0);
    // With run set, only starts are counted and not steps, so a storyline that fails its
    // conditions gives 0.
    EXPECT_EQ(force_start_storylines(database, true, "picky"), 0);
    // Set by hand, because force_start_storylines sets neither flag itself; start_chosen_storyline
    // sets them for its own tries.
    engine->relaxed = 1;
    database->ignore_storyline_conditions = 1;
    EXPECT_EQ(force_start_storylines(database, true, "picky"), 1);
    EXPECT_EQ(engine->forced_storyline, nullptr);
    // A story whose next article is gone stays, and the run gives up.
    engine->relaxed = 0;
    database->ignore_storyline_conditions = 0;
    ASSERT_EQ(force_start_storylines(database, false, "chain"), 1);
    // New stories are added at the end of the list, so the last entry is the one just started. No
    // article has the id 9.
    story(engine->ongoing.count - 1)->next_article = 9;
    // The story never steps, so the run walks through all its days and returns without having sent
    // anything.
    EXPECT_EQ(run_ongoing_stories_to_end(database), 0);
    EXPECT_EQ(list_ongoing(database), 1);
}

// The storyline list's start: a storyline whose conditions fail starts only
// when told to ignore them; nothing of the try is left set afterwards.
TEST_F(StorylineStart, TheListStartsTheChosenStoryline)
{
    STORYLINE* plain = add_storyline("plain");
    add_article(plain, 1, {});
    STORYLINE* picky = add_storyline("picky");
    add_article(picky, 1, {});
    add_storyline_condition(&picky->conditions, ATTRIBUTE_LEAGUE_YEAR, 1999);
    league->league_level = 1;
    // One start and the state expected after it. The use counts are totals over the rows so far,
    // so the order of the rows matters.
    struct CASE {
        STORYLINE* storyline;
        bool ignore;
        STORYLINE_START_RESULT result;
        uint32_t picky_uses, plain_uses;
    };
    // The second row expects the plain result although conditions were ignored: the first try,
    // with relaxed set, already succeeds, and the result that names ignored conditions is kept for
    // the second try.
    const CASE cases[] = {
        {picky, false, STORYLINE_NOT_STARTED, 0, 0},
        {picky, true, STORYLINE_STARTED, 1, 0},
        {plain, false, STORYLINE_STARTED, 1, 1},
        {nullptr, true, STORYLINE_NOT_STARTABLE, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.storyline ? c.storyline->id.c_str() : "none");
        EXPECT_EQ(start_chosen_storyline(database, c.storyline, c.ignore), c.result);
        EXPECT_EQ(picky->usage_count, c.picky_uses);
        EXPECT_EQ(plain->usage_count, c.plain_uses);
        // Checked after failed starts as well as good ones, since a setting left behind would
        // change the next ordinary start.
        EXPECT_EQ(engine->forced_storyline, nullptr);
        EXPECT_EQ(engine->relaxed, 0);
        EXPECT_EQ(database->ignore_storyline_conditions, 0);
    }
}

// ---- Texts and messages.

TEST_F(StorylineStart, VariantGroups)
{
    // Only the first group with a bar inside is replaced, and its options count from 0. Brackets
    // without a bar, as in [%team], and a group that is never closed stay as written.
    const struct {
        const char* text;
        int32_t index;
        const char* expected;
    } cases[] = {
        {"[Good|Bad] news", 1, "Bad news"},
        {"[Good|Bad] news", 2, "Good news"},  // past the last: the first
        {"A [x|y] then [p|q]", 0, "A x then [p|q]"},
        {"[%team] is [up|down]", 1, "[%team] is down"},
        {"No group", 1, "No group"},
        {"Open [a|b", 1, "Open [a|b"},
    };
    for (const auto& row : cases) {
        KELM_STRING text(row.text);
        select_text_variant(&text, row.index);
        EXPECT_EQ(std::string(text.c_str()), row.expected) << row.text;
    }
    STORYLINE_ARTICLE article;
    article.set_subject("Plain");
    article.set_text("Text [one|two|three]");
    // Three options give 0, 1 or 2; twenty draws make a number outside that range likely to show
    // up.
    for (int i = 0; i < 20; ++i) {
        const int32_t variant = pick_text_variant(&article);
        EXPECT_GE(variant, 0);
        EXPECT_LE(variant, 2);
    }
    // A single option leaves nothing to choose, which is reported as -1, the same value a story
    // without a variant has.
    article.set_text("Text [one]");
    EXPECT_EQ(pick_text_variant(&article), -1);
}

TEST_F(StorylineStart, OneVariantForTheWholeStory)
{
    STORYLINE* storyline = add_storyline("variants");
    add_article(storyline, 1, {}, "[Good|Bad] start", "text");
    add_article(storyline, 2, {1}, "[Good|Bad] end", "text");
    // Several rounds, because one match between two options could be luck.
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(start(0));
        const std::string first = engine->subject.c_str();
        ONGOING_STORY* going = story(engine->ongoing.count - 1);
        CALENDAR_DATE day = database->world->current_date;
        day.add_days(2);
        // Calls the step directly, so no due date is tested and exactly this story goes on,
        // whatever else is in the list.
        ASSERT_TRUE(proceed_ongoing_story(-1, engine, going, day));
        const std::string second = engine->subject.c_str();
        // Compares the first words only: Bad start must be followed by Bad end, and Good start by
        // Good end.
        EXPECT_EQ(first.substr(0, first.find(' ')), second.substr(0, second.find(' ')));
    }
}

TEST_F(StorylineStart, MessagesOfArticles)
{
    STORYLINE* storyline = add_storyline("letters");
    STORYLINE_ARTICLE* quiet = add_article(storyline, 1, {}, "Quiet", "nothing sent");
    // Switches off just the letter; the effects and the schedule of the article are checked
    // separately below.
    quiet->in_game_message = 0;
    quiet->make_effects()->other_modifiers[4] = 5;  // fan loyalty to its top
    add_article(storyline, 2, {1}, "Loud", "news");
    // Starts below the expected 7, so the check after the start shows that the effect was applied.
    teams[0]->finances.fan_loyalty = 3;
    const int32_t before = messages();
    ASSERT_TRUE(start_storyline_for_event(database, 0, league, teams[0], DATA_OBJECT_TEAM));
    EXPECT_EQ(messages(), before);             // no mail
    EXPECT_EQ(teams[0]->finances.fan_loyalty, 7);  // but its effects
    ASSERT_EQ(engine->ongoing.count, 1);       // and its successor
    EXPECT_EQ(story(0)->next_article, 2);

    gs_sl_trace_mode = true;
    // This time the world's own date is moved, since the call below is given the database and no
    // day of its own.
    database->world->current_date.add_days(2);
    ASSERT_TRUE(process_due_ongoing_stories(database));
    // The step prepares the article and the letter is written by this separate call, so the count
    // rises only here.
    create_storyline_msg(database);
    ASSERT_EQ(messages(), before + 1);
    MAIL_MESSAGE* message = const_cast<MAIL_MESSAGE*>(last_message());
    KELM_STRING subject;
    message->get_subject(&subject);
    // With the trace on, the storyline's id is put in front of the subject, which is otherwise
    // just Loud.
    EXPECT_EQ(std::string(subject.c_str()), "[SL letters] Loud");
    EXPECT_EQ(message->importance, 3);
    // The last article of a story still carries the story's id, because the step sets it before it
    // finds that nothing follows.
    EXPECT_EQ(message->ongoing_story_id, story(0)->id);
    EXPECT_EQ(message->team_id[0], teams[0]->team_id);
}

}  // namespace
