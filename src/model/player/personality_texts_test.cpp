/*
 * These tests check the words chosen for a player's character and durability, mostly at the limits
 * where one answer turns into the next. The fixture swaps the global text engine for its own, in
 * which each category answers with its own number, so a test can tell which category was asked
 * for. The helpers category_asked and sentence both call get_personality_text and tell the two
 * kinds of answer apart by their first letter. Each case sets the player's traits and seeds before
 * it asks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/text/text_engine.h"
#include "model/text/text_engine_test_support.h"

namespace {

// A player named Ortiz with average traits (100 each); the text engine is
// the test's own, whose every personality category answers "C" and its
// number.
class PersonalityTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_engine = text_engine;
        text_engine = &engine;
        // The range takes in the young players' categories 685 to 711, the types' 717 to 721 and
        // 722 for no trait.
        for (int32_t category = 685; category <= 722; ++category)
            add_test_text(&engine, category, 1, ("C" + std::to_string(category)).c_str());
        player.set_last_name(&database, "Ortiz");
        // 100 is too low for any praise and too high for any blame, so a test changes only what it
        // wants to see.
        player.personality_intelligence = 100;
        player.personality_leader = 100;
        player.personality_work_ethic = 100;
        player.personality_greed = 100;
        player.personality_loyalty = 100;
        player.personality_play_for_winner = 100;
        // Five years are past the young players' limit of three and short of the ten that the
        // extreme durability classes need.
        player.pro_service_years = 5;
    }
    void TearDown() override { text_engine = saved_engine; }

    // The category the paragraph asks for; 0 when it builds a sentence.
    int32_t category_asked()
    {
        KELM_STRING text;
        player.get_personality_text(&text);
        // A built sentence starts with "He" or the last name, so a player used with this helper
        // must not have a name beginning with C.
        return text.c_str()[0] == 'C' ? std::atoi(text.c_str() + 1) : 0;
    }
    std::string sentence()
    {
        KELM_STRING text;
        player.get_personality_text(&text);
        // EXPECT and not ASSERT, because a fatal check returns without a value and can't be used
        // in a function that returns a string.
        EXPECT_NE(text.c_str()[0], 'C') << text.c_str();
        return text.c_str();
    }

    // Declared before the player, so it is destroyed after him and his name record outlives him.
    DATABASE database{"Texts.lg"};
    TEXT_ENGINE engine;
    TEXT_ENGINE* saved_engine = nullptr;
    PLAYER player;
};

TEST_F(PersonalityTexts, YoungPlayersGetTheCategoryOfTheirTraitTiers)
{
    struct CASE {
        int32_t intelligence, leader, work_ethic, category;
    };
    // Each row can be worked out from the tiers: 150, 49 and 50 give 2, 0 and 1, and that entry of
    // the table is 695. The rows with 49, 50, 149 and 150 sit on both sides of the two limits.
    const CASE cases[] = {
        {150, 49, 50, 695},  // key 201
        {0, 0, 0, 685},      {49, 49, 49, 685},  {50, 50, 50, 692},   {149, 149, 149, 692},
        {150, 150, 150, 711}, {200, 200, 200, 711}, {0, 0, 150, 699},  {0, 150, 0, 696},
        {150, 0, 0, 693},    {100, 0, 150, 700},  {100, 150, 0, 697}, {100, 150, 100, 703}, {0, 100, 150, 701},
        {150, 150, 100, 708}, {100, 100, 150, 704}, {150, 100, 150, 709},
    };
    // The highest number of pro years that still counts as young.
    player.pro_service_years = 2;
    for (const CASE& c : cases) {
        player.personality_intelligence = uint8_t(c.intelligence);
        player.personality_leader = uint8_t(c.leader);
        player.personality_work_ethic = uint8_t(c.work_ethic);
        EXPECT_EQ(category_asked(), c.category) << c.intelligence << " " << c.leader << " " << c.work_ethic;
    }
}

TEST_F(PersonalityTexts, VeteransGetTheirTypesCategoryOrNoTraitsCategory)
{
    // The fixture's average player has no type and no phrase, so he gets the category for no
    // traits.
    EXPECT_EQ(category_asked(), 722);
    struct CASE {
        const char* name;
        int32_t loyalty, work, leader, greed, winner, local, category;
    };
    // The last two rows are easy to mix up: the fan favourite has the higher type number but the
    // lower category, 720 against 721.
    const CASE cases[] = {
        {"captain", 100, 120, 150, 0, 100, 0, 717},
        {"cancer", 20, 59, 20, 120, 100, 0, 718},
        {"selfish", 59, 100, 59, 150, 100, 0, 719},
        {"fan favourite", 101, 150, 100, 99, 100, 4, 720},
        {"humble", 101, 100, 100, 49, 49, 6, 721},
    };
    for (const CASE& c : cases) {
        // All six values are written on every pass, so nothing from the case before can decide the
        // type.
        player.personality_loyalty = uint8_t(c.loyalty);
        player.personality_work_ethic = uint8_t(c.work);
        player.personality_leader = uint8_t(c.leader);
        player.personality_greed = uint8_t(c.greed);
        player.personality_play_for_winner = uint8_t(c.winner);
        player.local_pop = uint8_t(c.local);
        EXPECT_EQ(category_asked(), c.category) << c.name;
    }
}

TEST_F(PersonalityTexts, TraitPhrasesAreJoinedIntoOneSentence)
{
    struct CASE {
        const char* name;
        int32_t intelligence, leader, work_ethic, greed;
        int32_t seed1, seed2, seed3, development_seed1, development_seed2;
        const char* text;
    };
    // The seeds pick the wording. In the three good traits row, seed1 is 2 and leader 149 is below
    // 175, which gives "is considered one of the team leaders"; development_seed1 is 1, so the
    // text opens with "He" and the name moves to the second sentence. A seed of 4 in a later row
    // acts like 1. The last row has leader 200 but work ethic 50, so only the blame remains.
    const CASE cases[] = {
        {"one good trait", 120, 100, 100, 100, 0, 0, 0, 0, 0, "Ortiz knows the game pretty well."},
        {"one good trait, he first", 175, 100, 100, 100, 0, 2, 0, 1, 0, "He is very sharp."},
        {"two good traits", 100, 120, 175, 100, 1, 0, 2, 0, 1,
         "Ortiz is somewhat of a leader and is an extremely hard worker. He is well-respected by his teammates."},
        {"three good traits", 120, 149, 120, 100, 2, 1, 1, 1, 2,
         "He is considered one of the team leaders, is pretty smart and puts in long hours. Ortiz is popular in "
         "the clubhouse."},
        {"good and bad", 120, 99, 50, 175, 0, 0, 0, 2, 0,
         "Ortiz knows the game pretty well, but he has a me-first attitude and dogs it too often."},
        {"three bad traits", 30, 0, 50, 200, 1, 0, 0, 0, 2,
         "Ortiz cares more about himself than the team, isn't very smart and has a questionable work ethic. He "
         "is not well-liked by his teammates or coaches."},
        {"three bad traits, he first", 0, 0, 0, 200, 2, 0, 0, 4, 1,
         "He is often regarded as a selfish player, has trouble keeping up and often shows a lack of effort. "
         "Ortiz is not well-liked by his teammates or coaches."},
        {"leadership needs some work ethic", 100, 200, 50, 100, 0, 0, 0, 0, 0,
         "Ortiz has a questionable work ethic."},
    };
    for (const CASE& c : cases) {
        player.personality_intelligence = uint8_t(c.intelligence);
        player.personality_leader = uint8_t(c.leader);
        player.personality_work_ethic = uint8_t(c.work_ethic);
        player.personality_greed = uint8_t(c.greed);
        player.seed1 = c.seed1;
        player.seed2 = c.seed2;
        player.seed3 = c.seed3;
        player.development_seed1 = c.development_seed1;
        player.development_seed2 = c.development_seed2;
        EXPECT_EQ(sentence(), c.text) << c.name;
    }
}

TEST_F(PersonalityTexts, ANameIsPutInAsItIs)
{
    // The name contains the very mark that the patterns use for a name, so a second replacement
    // would show at once.
    player.set_last_name(&database, "100%m");
    player.personality_intelligence = 0;
    player.personality_work_ethic = 0;
    player.personality_greed = 200;
    player.personality_leader = 0;
    player.development_seed1 = 0;
    // rfind with position 0 can match only at the start, so a result of 0 means that the sentence
    // begins with this text. The name is set directly here, without going through a pattern.
    EXPECT_EQ(sentence().rfind("100%m has a me-first attitude", 0), 0u);
    // Remainder 1 opens with "He" and so sends the name through the "%m" of the closing sentence.
    player.development_seed1 = 1;
    EXPECT_NE(sentence().find(". 100%m is not well-liked"), std::string::npos);
}

TEST_F(PersonalityTexts, WithoutATextEngineTheCategoryTextIsEmpty)
{
    // The player is a veteran with average traits, so the text would have come from the engine.
    // TearDown puts the saved engine back.
    text_engine = nullptr;
    // Starts with old content to show that the call clears it even when it has nothing to write.
    KELM_STRING text("old");
    player.get_personality_text(&text);
    EXPECT_STREQ(text.c_str(), "");
}

TEST_F(PersonalityTexts, DurabilityClassesAndLabels)
{
    struct CASE {
        int32_t pro_years, overall, leg, back, arm;
        const char* label;
    };
    // The iron man rows show the rounding: 5, 5, 5 and 8 add up to 23 and average 5, while one
    // more makes 24 and an average of 6, which falls back to durable. The row with 9 years and 200
    // everywhere is only fragile because it is one year short.
    const CASE cases[] = {
        {5, 30, 0, 0, 0, "Durable "},   {5, 31, 0, 0, 0, "Normal"},    {5, 120, 0, 0, 0, "Normal"},
        {5, 121, 0, 0, 0, "Fragile "},  {5, 0, 0, 0, 0, "Durable "},   {9, 200, 200, 200, 200, "Fragile "},
        {10, 5, 5, 5, 8, "Iron Man "},  {10, 5, 5, 5, 9, "Durable "},  {10, 180, 0, 0, 0, "Wrecked "},
        {10, 179, 0, 0, 0, "Fragile "}, {12, 100, 0, 0, 0, "Normal"},
    };
    for (const CASE& c : cases) {
        player.pro_service_years = uint8_t(c.pro_years);
        player.prone_overall = uint8_t(c.overall);
        player.prone_leg = uint8_t(c.leg);
        player.prone_back = uint8_t(c.back);
        player.prone_arm = uint8_t(c.arm);
        KELM_STRING text;
        player.get_durability_text(&text);
        EXPECT_STREQ(text.c_str(), c.label) << c.pro_years << " " << c.overall;
    }
    // Under 10 pro years never an iron man nor wrecked.
    for (int32_t years = 0; years < 10; ++years)
        for (int32_t prone : {0, 5, 180, 200}) {
            player.pro_service_years = uint8_t(years);
            // All four values are equal, so their average is the same number and 0 or 5 would pass
            // the iron man test if the years allowed it.
            player.prone_overall = player.prone_leg = player.prone_back = player.prone_arm = uint8_t(prone);
            const int32_t durability = player.get_durability_class();
            // At these years 0 and 5 give class 2, and 180 and 200 give class 4, so the bounds are
            // both reached.
            EXPECT_GE(durability, 2);
            EXPECT_LE(durability, 4);
        }
}

}  // namespace
