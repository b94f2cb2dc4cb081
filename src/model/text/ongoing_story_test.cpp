/*
 * Checks that an ongoing story survives a write and a read, that layouts 1 to 6 can be read, and
 * how the engine counts, finds and drops stories. The round trip uses the writer; the older
 * records are put together value by value, since the writer knows the newest layout alone. The
 * tests share the global ongoing_story_version, which the fixture puts back after each one.
 */
#include "model/text/ongoing_story.h"

#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/text/storyline_engine.h"
#include "platform/data_device.h"

namespace {

class OngoingStory : public ::testing::Test {
protected:
    // An ASSERT that fails halfway through OlderLayouts leaves an old version in the global;
    // resetting it here keeps the next test's reads on the current layout.
    void TearDown() override { ongoing_story_version = ONGOING_STORY_VERSION; }
};

// The first three entries cover an object that is present, an emptied entry and a type whose
// object is null. The caller deletes the story and keeps the league alive until the story is
// written.
ONGOING_STORY* make_story(LEAGUE* league)
{
    auto* story = new ONGOING_STORY;
    story->id = 12;
    story->storyline_id.set("trade_demand");
    story->last_article = 3;
    story->awaiting_reply = 1;
    story->last_date.set_date(5, 2030, 2);
    story->variant = 2;
    story->sources[0].object = league;
    story->sources[0].type = DATA_OBJECT_LEAGUE;
    story->sources[0].object_id = 99;  // recomputed from the object
    story->sources[0].main_actor = 1;
    story->sources[1].type = DATA_OBJECT_NONE;
    story->sources[1].object_id = 41;  // an emptied entry keeps its id
    story->sources[2].type = DATA_OBJECT_TEAM;  // object gone: id -1
    story->sources[2].object_id = 5;
    return story;
}

TEST_F(OngoingStory, CurrentLayoutRoundTrips)
{
    LEAGUE league;
    league.league_id = 4;
    ONGOING_STORY* story = make_story(&league);
    MEMORY_DEVICE device;
    ASSERT_TRUE(story->put_to_data_device(&device));
    // Text, 3 ints, 2 dates, variant, reply flag, id, 10 entries of 9 bytes.
    EXPECT_EQ(device.size(), 4 + 12 + 4 + 7 + 4 + 7 + 4 + 1 + 4 + 10 * 9);

    ONGOING_STORY loaded;
    MEMORY_DEVICE input(device.data(), device.size());
    ASSERT_TRUE(loaded.get_from_data_device(&input));
    EXPECT_EQ(loaded.id, 12);
    EXPECT_STREQ(loaded.storyline_id.c_str(), "trade_demand");
    EXPECT_EQ(loaded.awaiting_reply, 1);
    EXPECT_EQ(loaded.variant, 2);
    EXPECT_EQ(loaded.finished, 0);
    EXPECT_EQ(loaded.sources[0].object, nullptr);
    EXPECT_EQ(loaded.sources[0].type, DATA_OBJECT_LEAGUE);
    // 4 comes from the league itself; the 99 set in make_story was replaced during the write.
    EXPECT_EQ(loaded.sources[0].object_id, 4);
    EXPECT_EQ(loaded.sources[0].main_actor, 1);
    EXPECT_EQ(loaded.sources[1].object_id, 41);
    EXPECT_EQ(loaded.sources[2].object_id, -1);

    // The record is 137 bytes long, so cuts of 0 to 133 bytes have to fail, while 134 to 136 are
    // read without an expected result.
    for (int32_t n = 0; n < device.size(); ++n) {
        ONGOING_STORY cut;
        MEMORY_DEVICE part(device.data(), n);
        // The device takes a partial last value as read.
        if (n < device.size() - 3) {
            EXPECT_FALSE(cut.get_from_data_device(&part)) << n;
        }
    }
    delete story;
}

TEST_F(OngoingStory, OlderLayouts)
{
    struct CASE {
        int32_t version;
        int entries;     // stored data-source entries
        bool variant;    // variant stored
        bool reply_id;   // reply flag and id stored
        bool keep_type;  // stored types kept
        bool keep_id;    // stored object ids kept
        bool actor;      // main-actor flag stored
    };
    const CASE cases[] = {
        {1, 5, false, false, false, false, false}, {2, 10, false, false, false, false, false},
        {3, 10, true, false, false, false, false}, {4, 10, true, true, false, false, false},
        {5, 10, true, true, true, true, false},    {6, 10, true, true, true, true, true},
    };
    for (const CASE& c : cases) {
        MEMORY_DEVICE device;
        KELM_STRING id("old");
        id.put_to_data_device(&device);
        write_long(&device, 2);
        CALENDAR_DATE date;
        date.set_date(1, 2000, 1);
        date.put_to_data_device(&device);
        write_long(&device, 3);
        date.put_to_data_device(&device);
        if (c.variant)
            write_long(&device, 1);
        if (c.reply_id) {
            write_char(&device, uint8_t(0));
            write_long(&device, 77);
        }
        // Each entry gets a type and an id in all six layouts, even where the reader drops them;
        // leaving them out would shift the values behind them.
        for (int i = 0; i < c.entries; ++i) {
            write_long(&device, DATA_OBJECT_PLAYER);
            write_long(&device, 500 + i);
            if (c.actor)
                write_char(&device, uint8_t(1));
        }
        ongoing_story_version = c.version;
        ONGOING_STORY story;
        MEMORY_DEVICE input(device.data(), device.size());
        ASSERT_TRUE(story.get_from_data_device(&input)) << c.version;
        // Nothing may be left over: a reader that skipped a value of this layout, such as the flag
        // and id of layout 4, would leave bytes behind.
        EXPECT_EQ(input.remaining(), 0) << c.version;
        EXPECT_EQ(story.variant, c.variant ? 1 : -1) << c.version;
        EXPECT_EQ(story.id, c.reply_id ? 77 : 0) << c.version;
        EXPECT_EQ(story.sources[0].type, c.keep_type ? DATA_OBJECT_PLAYER : DATA_OBJECT_NONE) << c.version;
        EXPECT_EQ(story.sources[0].object_id, c.keep_id ? 500 : -1) << c.version;
        EXPECT_EQ(story.sources[0].main_actor, c.actor ? 1 : 0) << c.version;
        // In layout 1 the tenth entry is not in the record and stays at its default.
        EXPECT_EQ(story.sources[9].type, c.keep_type ? DATA_OBJECT_PLAYER : DATA_OBJECT_NONE) << c.version;
    }
}

TEST_F(OngoingStory, EngineCountsOnlyUnfinishedStories)
{
    STORYLINE_ENGINE engine(nullptr, nullptr);
    for (int32_t i = 1; i <= 3; ++i) {
        auto* story = new ONGOING_STORY;
        story->id = i;
        // Story 2 of the three is finished, which leaves 1 and 3 to be counted.
        story->finished = i == 2;
        engine.add_ongoing_story(story);
    }
    EXPECT_EQ(engine.count_unfinished_stories(), 2);
    EXPECT_EQ(engine.find_ongoing_story(3)->id, 3);
    EXPECT_EQ(engine.find_ongoing_story(4), nullptr);
    engine.reset();
    EXPECT_EQ(engine.ongoing.count, 0);
}

}  // namespace
