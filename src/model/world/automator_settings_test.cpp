// The Automator's settings: a typed day count is never negative, never
// garbage and never absurd; the switches are each their own field; the
// greeting follows the hour.

#include "model/world/automator_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/world/world_settings.h"

TEST(AutomatorSettings, ATypedDayCountIsANumberOfZeroOrMoreDays)
{
    struct CASE {
        const char* typed;
        int32_t days;
    };
    // "999" and "1000" sit on both sides of the limit. The twenty-digit text would overflow 64
    // bits if the parser did not hold its value down while reading.
    const CASE cases[] = {
        {"3", 3},   {"-5", 0},  {"abc", 0}, {"", 0},   {nullptr, 0}, {" 12", 12},
        {"7days", 7}, {"+4", 4}, {"999", AUTOMATOR_DAYS_MOST}, {"1000", AUTOMATOR_DAYS_MOST},
        {"99999999999999999999", AUTOMATOR_DAYS_MOST},
    };
    WORLD_SETTINGS settings;
    for (const CASE& c : cases) {
        // The null case needs a text of its own, because the trace message cannot be built from a
        // null string.
        SCOPED_TRACE(c.typed ? c.typed : "(null)");
        EXPECT_EQ(parse_automator_days(c.typed), c.days);
        EXPECT_EQ(set_automator_days(settings, AUTOMATOR_AUTO_PLAY_DAYS, c.typed), c.days);
        EXPECT_EQ(get_automator_days(settings, AUTOMATOR_AUTO_PLAY_DAYS), c.days);
    }
    // A value other than 0 in the neighbouring field shows that storing the DFA count leaves the
    // auto-play count alone.
    settings.automate_auto_play_days = 3;
    EXPECT_EQ(set_automator_days(settings, AUTOMATOR_DFA_DAYS, "-1"), 0);
    EXPECT_EQ(settings.automate_dfa_days, 0);
    EXPECT_EQ(settings.automate_auto_play_days, 3);
}

TEST(AutomatorSettings, EachSwitchIsItsOwnSetting)
{
    for (int32_t which = 0; which < AUTOMATOR_SWITCH_COUNT; ++which) {
        SCOPED_TRACE(which);
        // New settings for each switch. All switches start on, so after one is turned off the rest
        // must still read true; two switches sharing a field would show up here.
        WORLD_SETTINGS settings;
        ASSERT_TRUE(set_automator_switch(settings, AUTOMATOR_SWITCH(which), false));
        for (int32_t other = 0; other < AUTOMATOR_SWITCH_COUNT; ++other)
            EXPECT_EQ(get_automator_switch(settings, AUTOMATOR_SWITCH(other)), other != which) << other;
    }
    WORLD_SETTINGS settings;
    // The count is one past the last switch and must be refused.
    EXPECT_FALSE(set_automator_switch(settings, AUTOMATOR_SWITCH_COUNT, true));
}

TEST(AutomatorSettings, TheGreetingFollowsTheHour)
{
    const std::string morning = "Good morning, Commissioner. Welcome to the Automator. What would you like to do today?";
    const std::string afternoon =
        "Good afternoon, Commissioner. Welcome to the Automator. What would you like to do today?";
    const std::string evening = "Good evening, Commissioner. Welcome to the Automator. What would you like to do tonight?";
    // The hours are the first and last of each greeting, so a limit moved by one hour fails.
    const std::pair<int32_t, const std::string*> cases[] = {{0, &morning},    {12, &morning},    {13, &afternoon},
                                                            {17, &afternoon}, {18, &evening},   {23, &evening}};
    for (const auto& [hour, greeting] : cases)
        EXPECT_EQ(automator_greeting(hour), *greeting) << hour;
}
