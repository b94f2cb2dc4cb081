#include "model/text/storyline_triggers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kelm_string.h"

namespace {

std::string display_name(int32_t event)
{
    KELM_STRING text;
    get_trigger_event_name(event, &text);
    return text.c_str();
}

// Storylines name events in lower case; traces and pages show upper case,
// and ids without a name say so.
TEST(StorylineTriggers, DisplayNamesAndNameLookup)
{
    const struct {
        int32_t event;
        const char* shown;
    } names[] = {
        {0, "NOT_SET"},
        {1, "ALLSTAR_ANNOUNCEMENT"},
        {46, "PLAYER_TRADED"},
        {48, "#unknown trigger ID"},
        {52, "#unknown trigger ID"},
        {60, "PLAYER_REACHES_EVERY_1000TH_RBI_STARTING_AT_1000"},
        {77, "#unknown trigger ID"},
        {81, "#unknown trigger ID"},
        {86, "#unknown trigger ID"},
        {95, "TEAM_LOSES_GAME"},
        {96, "#unknown trigger ID"},
        {-1, "#unknown trigger ID"},
    };
    for (const auto& row : names)
        EXPECT_EQ(display_name(row.event), row.shown) << row.event;

    int named = 0;
    for (int32_t event = 1; event < TRIGGER_EVENT_COUNT; ++event) {
        std::string shown = display_name(event);
        if (shown == "#unknown trigger ID")
            continue;
        ++named;
        KELM_STRING lower(shown.c_str());
        lower.to_lower();
        EXPECT_EQ(trigger_event_from_name(lower.c_str()), event) << shown;
    }
    EXPECT_EQ(named, 84);
    EXPECT_EQ(trigger_event_from_name("  Player_Traded "), TRIGGER_PLAYER_TRADED);
    EXPECT_EQ(trigger_event_from_name("not_set"), 0);
    EXPECT_EQ(trigger_event_from_name("player traded"), 0);
    EXPECT_EQ(trigger_event_from_name(""), 0);
    EXPECT_EQ(trigger_event_from_name(nullptr), 0);
}

// The league event types and the trigger each maps to; only types up to 20
// fire from the morning of the event, the rest are mapped all the same.
TEST(StorylineTriggers, LeagueEventMapping)
{
    const int32_t expected[] = {0,  7,  22, 24, 28, 33, 21, 6,  3,  27, 20, 31, 30, 29, 1,  19, 12,
                                9,  36, 35, 2,  11, 5,  14, 26, 8,  23, 0,  7,  4,  13, 25, 17, 0};
    for (int32_t type = 0; type < int32_t(sizeof expected / sizeof expected[0]); ++type)
        EXPECT_EQ(trigger_event_for_league_event(type), expected[type]) << "type " << type;
    EXPECT_EQ(trigger_event_for_league_event(-3), 0);
    EXPECT_EQ(trigger_event_for_league_event(1000), 0);
}

}  // namespace
