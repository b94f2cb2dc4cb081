#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"
#include "platform/game_random.h"
#include "platform/startup_settings.h"

namespace {

// Categories built in memory; the texts stay in the order they were added
// (no game reset runs unless a test asks for one).
class TextSelection : public ::testing::Test {
protected:
    void SetUp() override { duva_srand(5); }

    std::string ask(int32_t category, int32_t index = -1)
    {
        return engine
            .get_category_text(category, &player, OBJECT_KIND_PERSON, nullptr, OBJECT_KIND_EMPTY, nullptr,
                               OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, index)
            .c_str();
    }
    // Makes the category ready as a game reset would, keeping the order.
    TEXT_CATEGORY* ready(int32_t category)
    {
        TEXT_CATEGORY* found = engine.find_category(category);
        found->has_conditions = 0;
        for (int32_t i = 0; i < found->texts.count; ++i) {
            auto* object = static_cast<TEXT_OBJECT*>(found->texts.data[i]);
            if (object->has_conditions() || object->game_chance > 0)
                found->has_conditions = 1;
        }
        found->position = -1;  // the first request starts at the first text
        return found;
    }

    TEXT_ENGINE engine;
    PLAYER player;
};

TEST_F(TextSelection, EqualTextsAlternateAndASingleTextRepeats)
{
    add_test_text(&engine, 10, 1, "first");
    add_test_text(&engine, 10, 2, "second");
    add_test_text(&engine, 11, 1, "only");
    ready(10);
    ready(11);
    std::vector<std::string> told;
    for (int i = 0; i < 6; ++i)
        told.push_back(ask(10));
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second", "first", "second", "first", "second"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ask(11), "only");
    EXPECT_EQ(engine.find_category(11)->forced_rounds, 0);
}

TEST_F(TextSelection, TheLeastUsedTextsComeFirstAndTheLevelRisesByRounds)
{
    add_test_text(&engine, 10, 1, "a")->available = 0;
    add_test_text(&engine, 10, 2, "b")->available = 0;
    add_test_text(&engine, 10, 3, "c")->uses = 3;
    TEXT_CATEGORY* category = ready(10);
    // The unused two are out of the game: the used one comes in the second
    // round, when the level rises to its 3 uses.
    EXPECT_EQ(ask(10), "c");
    EXPECT_EQ(category->examined, 6);
    EXPECT_EQ(category->forced_rounds, 0);
    EXPECT_EQ(static_cast<TEXT_OBJECT*>(category->texts.data[2])->uses, 4);
}

TEST_F(TextSelection, ConditionedTextsComeBeforeGenericOnes)
{
    add_test_text(&engine, 10, 1, "generic");
    TEXT_OBJECT* veteran = add_test_text(&engine, 10, 2, "veteran");
    add_test_condition(veteran, 7, 30);  // age 30 or more
    ready(10);
    player.age = 33;
    EXPECT_EQ(ask(10), "veteran");
    // The no-repeat rule holds it back now: the generic text follows.
    EXPECT_EQ(ask(10), "generic");
    player.age = 25;
    engine.find_category(10)->last_text_id = -1;
    EXPECT_EQ(ask(10), "generic");
}

TEST_F(TextSelection, OncePerPeriodTextsWaitForTheirRelaxationStep)
{
    struct CASE {
        const char* name;
        bool period1;
        int32_t examined;  // texts looked at by the repeated request
    };
    // A single text: the repeat comes only once the relaxation lets the
    // period's rule go (step 8 for the plate appearance, 6 for the game).
    const CASE cases[] = {{"plate appearance", true, 11}, {"game", false, 9}};
    for (const CASE& c : cases) {
        TEXT_ENGINE local;
        TEXT_OBJECT* text = add_test_text(&local, 10, 1, "once");
        (c.period1 ? text->once_per_period1 : text->once_per_period2) = 1;
        TEXT_CATEGORY* category = local.find_category(10);
        category->position = -1;
        EXPECT_STREQ(local.get_category_text(10).c_str(), "once") << c.name;
        EXPECT_EQ(text->forced_uses, 0) << c.name;
        const int32_t before = category->examined;
        EXPECT_STREQ(local.get_category_text(10).c_str(), "once") << c.name;
        EXPECT_EQ(category->examined - before, c.examined) << c.name;
        EXPECT_EQ(text->forced_uses, 1) << c.name;
        EXPECT_EQ(category->forced_rounds, 1) << c.name;
        // A new batter frees the plate appearance's texts, not the game's.
        local.clear_period1_marks();
        const int32_t again = category->examined;
        local.get_category_text(10);
        EXPECT_EQ(category->examined - again, c.period1 ? 1 : c.examined) << c.name;
    }
}

TEST_F(TextSelection, ExclusionsWorkBothWays)
{
    player.age = 30;
    for (const char* chosen : {"a", "b"}) {
        TEXT_ENGINE local;
        TEXT_OBJECT* a = add_test_text(&local, 10, 1, "a");
        TEXT_OBJECT* b = add_test_text(&local, 10, 2, "b");
        a->exclusions1 = new PTRARRAY(4);
        a->exclusions1->add(b);  // "a" lists "b"
        TEXT_OBJECT* other = chosen[0] == 'a' ? b : a;
        add_test_condition(a, 7, 0);
        add_test_condition(b, 7, 0);
        local.reset_for_game();
        // The other fails its condition in the first request only.
        static_cast<TEXT_CONDITION*>(other->conditions->data[0])->value = 99;
        auto ask_local = [&] {
            return std::string(local.get_category_text(10, &player, OBJECT_KIND_PERSON).c_str());
        };
        EXPECT_EQ(ask_local(), chosen);
        static_cast<TEXT_CONDITION*>(other->conditions->data[0])->value = 0;
        EXPECT_EQ(other->available, 0) << chosen;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ask_local(), chosen) << chosen;
        // The next game has both again.
        local.reset_for_game();
        EXPECT_EQ(other->available, 1) << chosen;
    }
}

TEST_F(TextSelection, AnExcludedTextUsedInThePlateAppearanceFailsItsCheck)
{
    TEXT_OBJECT* a = add_test_text(&engine, 10, 1, "a");
    TEXT_OBJECT* b = add_test_text(&engine, 10, 2, "b");
    a->exclusions1 = new PTRARRAY(4);
    a->exclusions1->add(b);
    TEXT_CATEGORY* category = engine.find_category(10);
    EXPECT_TRUE(category->check_conditions(a));
    b->used_in_period1 = 1;
    EXPECT_FALSE(category->check_conditions(a));
    engine.clear_period1_marks();
    EXPECT_TRUE(category->check_conditions(a));
}

TEST_F(TextSelection, IndexedCategoriesStartAtTheIndex)
{
    for (int32_t id = 1; id <= 5; ++id)
        add_test_condition(add_test_text(&engine, 440, id, ("text " + std::to_string(id)).c_str()), 7, 0);
    engine.reset_for_game();  // the fixed order: 5, 4, 3, 2, 1
    EXPECT_EQ(ask(440, 7), "text 3");
    EXPECT_EQ(ask(440, 7), "text 3");  // no rotation, no repeat rule
    EXPECT_EQ(ask(440, -1), "text 5");
    EXPECT_EQ(ask(440, 9), "text 1");
    // The third fails its condition: the next in the order answers.
    TEXT_CATEGORY* category = engine.find_category(440);
    static_cast<TEXT_CONDITION*>(static_cast<TEXT_OBJECT*>(category->texts.data[2])->conditions->data[0])->value = 99;
    EXPECT_EQ(ask(440, 7), "text 2");
}

TEST_F(TextSelection, ACategoryWhoseTextsAllFailAnswersTheFailureText)
{
    for (int32_t id = 1; id <= 3; ++id)
        add_test_condition(add_test_text(&engine, 440, id, "never"), 7, 99);
    add_test_condition(add_test_text(&engine, 77, 1, "never"), 7, 99);
    TEXT_OBJECT* gone = add_test_text(&engine, 78, 1, "gone");
    engine.reset_for_game();
    gone->available = 0;
    for (int32_t category : {440, 77, 78}) {
        EXPECT_EQ(ask(category, 1), "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category " +
                                        std::to_string(category) + ".");
        EXPECT_EQ(engine.find_category(category)->failures, 1) << category;
    }
    // An empty category fails the same way.
    engine.categories.add(new TEXT_CATEGORY(79));
    EXPECT_EQ(ask(79), "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category 79.");
}

TEST_F(TextSelection, TheDebugPrefixNamesCategoryAndText)
{
    add_test_text(&engine, 396, 4, "x");
    add_test_text(&engine, 12, 7, "y");
    gs_startup_settings.debug_info_in_commentary = true;
    EXPECT_EQ(ask(396), "[-1-4] x");
    EXPECT_EQ(ask(12), "[12-7] y");
    gs_startup_settings.debug_info_in_commentary = false;
    EXPECT_EQ(ask(12), "y");
}

}  // namespace
