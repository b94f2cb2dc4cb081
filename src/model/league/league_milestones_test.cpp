/*
 * Checks what recording a milestone does to the league's list, the player's morale and his
 * history. The fixture puts its own text file cache in place of the global one, so history lines
 * stay in memory, where history() reads and clears them. The tests record a milestone on the test
 * world's league and compare these three effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_accomplishment.h"
#include "model/team/team_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

class Milestones : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The global must point back to this cache before the fixture, and with it the
        // replacement, is destroyed.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->name.set("Union League");
    }
    void TearDown() override
    {
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // Returns the lines written since the last call, since resetting used empties the cache for
    // the next check.
    std::vector<std::string> history()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < cache.used; ++i) {
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            // Keeps what stands between the first tab and the last character. For a buffer of 10
            // characters with the tab at 3, that is 5 characters from position 4.
            lines.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        cache.used = 0;
        return lines;
    }

    TXT_FILE_CACHE cache{16};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(Milestones, EveryTypeIsRecordedButOnlyCrownsAndCareerTotalsWriteHistory)
{
    // The morale changes between types 3 and 4, and history lines exist for 9 to 16. Types 17 and
    // 40 have no pattern, yet they are recorded and count for morale. The "[A]" is not part of the
    // patterns; it is added after the text has been filled in.
    const struct {
        uint8_t type;
        int16_t morale;
        const char* line;  // null: no history line
    } cases[] = {
        {1, 50, nullptr},
        {2, 50, nullptr},
        {3, 50, nullptr},
        {4, 150, nullptr},
        {5, 150, nullptr},
        {6, 150, nullptr},
        {7, 150, nullptr},
        {8, 150, nullptr},
        {9, 150, "[A]Wins the Union League triple-crown!!"},
        {10, 150, "[A]Collects his 3000th career Union League hit!"},
        {11, 150, "[A]Hits his 3000th career Union League home run!"},
        {12, 150, "[A]Collects his 3000th career Union League RBI!"},
        {13, 150, "[A]Scores his 3000th career Union League run!"},
        {14, 150, "[A]Earns his 3000th career Union League victory!"},
        {15, 150, "[A]Collects his 3000th career Union League strikeout!"},
        {16, 150, "[A]Earns his 3000th career Union League save!"},
        {17, 150, nullptr},
        {40, 150, nullptr},
    };
    for (const auto& c : cases) {
        // A new player per case, so his morale shows one gain and not a running sum.
        PLAYER* player = add_player();
        // The league is shared by all cases and its list keeps growing, so the count is compared
        // with the one before.
        const int32_t before = league->accomplishments.count;
        league->record_career_milestone(player->id, c.type, 4, 2014, 3000);
        EXPECT_EQ(league->accomplishments.count, before + 1) << int(c.type);
        EXPECT_EQ(player->morale_player_performance, c.morale) << int(c.type);
        const std::vector<std::string> lines = history();
        if (c.line)
            EXPECT_EQ(lines, std::vector<std::string>{c.line}) << int(c.type);
        else
            EXPECT_TRUE(lines.empty()) << int(c.type);
    }
}

TEST_F(Milestones, TheMilestoneIsWrittenAsAnOrdinal)
{
    // 11, 13 and 112 take "th" although they end in 1, 3 and 2, while 21 takes "st".
    const std::pair<int16_t, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},    {11, "11th"},
                                                     {13, "13th"}, {21, "21st"}, {112, "112th"}};
    PLAYER* player = add_player();
    for (const auto& [value, ordinal] : cases) {
        league->record_career_milestone(player->id, 11, 4, 2014, value);
        EXPECT_EQ(history(), std::vector<std::string>{std::string("[A]Hits his ") + ordinal
                                                       + " career Union League home run!"});
        // New entries go to the end of the list. The entry keeps the number itself; the ordinal
        // exists only in the history text.
        auto* last = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(league->accomplishments.count - 1));
        EXPECT_EQ(last->value, value);
    }
}

TEST_F(Milestones, AGhostsFeatIsNotRecordedAndAPlaceholderWritesNoHistory)
{
    PLAYER* ghost = add_player();
    ghost->is_ghost_player = 1;
    league->record_career_milestone(ghost->id, 10, 4, 2014, 3000);
    // The ghost is turned away before an entry is made, so the list stays empty.
    EXPECT_EQ(league->accomplishments.count, 0);
    EXPECT_EQ(ghost->morale_player_performance, 0);
    EXPECT_TRUE(history().empty());

    // A placeholder keeps no history, but his feat still counts.
    PLAYER* placeholder = add_player();
    // Recording does not look at this flag itself: entry and morale come through, and only the
    // history line is held back.
    placeholder->no_history = 1;
    league->record_career_milestone(placeholder->id, 10, 4, 2014, 3000);
    EXPECT_EQ(league->accomplishments.count, 1);
    EXPECT_EQ(placeholder->morale_player_performance, 150);
    EXPECT_TRUE(history().empty());
}

}  // namespace
