/*
 * Pins the exact wording, markup and line breaks of the scouting change text. The fixture makes a
 * test database current, because the builder reads its display scales from there, and fills an
 * older and a newer line with equal values. Each test then alters a few fields or settings and
 * compares the whole text, so an unexpected extra line fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/database/database_test_support.h"
#include "model/staff/scouting_change_text.h"
#include "model/staff/scouting_report.h"

namespace {

class ScoutingChangeText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be remembered before the next call puts the test database in its place.
        saved = current_database;
        database = make_current_test_database("Changes.lg");
        WORLD_SETTINGS& s = database->world->settings;
        s.actual_ratings_scale = SCALE_1_TO_20;
        s.potential_ratings_scale = SCALE_1_TO_20;
        s.other_ratings_scale = SCALE_1_TO_20;
        s.overall_rating_display = 0;  // stars
        // Loops over pointers because a braced list of the objects themselves would hold copies.
        // Equal lines mean that only what a test alters can produce text.
        for (COMPRESSED_SCOUTING_REPORT* r : {&older, &newer}) {
            // The same position serves the hitter tests too: the branch follows the pitcher
            // argument, not this field.
            r->position = 11;
            r->rating_20_80 = r->potential_20_80 = 50;
            r->stuff = r->movement = r->control = 100;
            r->stuff_talent = r->movement_talent = r->control_talent = 140;
            r->contact = r->power = r->eye = 100;
            r->contact_talent = r->power_talent = r->eye_talent = 140;
            r->stamina = r->speed = r->defense = 100;
            r->velocity = 10;
            r->pitch_count = 3;
        }
    }
    void TearDown() override
    {
        delete database;
        // Puts the earlier pointer back so that later tests do not reach the deleted database.
        current_database = saved;
    }

    std::string changes(bool pitcher, bool need_two, bool* result = nullptr)
    {
        // Starts with old content to prove that the builder replaces the text, even when it finds
        // no change.
        KELM_STRING text("left over");
        const bool written = build_scouting_change_text(&text, older, newer, pitcher, need_two);
        if (result)
            *result = written;
        return text.c_str();
    }

    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
    COMPRESSED_SCOUTING_REPORT older;
    COMPRESSED_SCOUTING_REPORT newer;
};

TEST_F(ScoutingChangeText, ChangesSmallerThanAStepOfEveryScaleAreNoText)
{
    newer.stuff = 105;  // 11 on 1 to 20 either way
    // Stuff and stamina matter to the pitcher call, contact to the hitter call, so both branches
    // meet a change too small to show.
    newer.contact = 108;
    newer.stamina = 101;
    newer.rating_20_80 = 51;  // 2.5 stars either way
    // Starts as true so that the expected false can only come from the call.
    bool written = true;
    EXPECT_EQ(changes(true, false, &written), "");
    EXPECT_FALSE(written);
    EXPECT_EQ(changes(false, false, &written), "");
    EXPECT_FALSE(written);
}

TEST_F(ScoutingChangeText, AMoveToTheBullpenGivesNoStuffLines)
{
    newer.position = 12;
    // The largest change of the three, yet it must leave no trace because the position went from
    // 11 to 12. Movement (11 to 14) and control (11 to 7) are still compared.
    newer.stuff = 150;
    newer.movement = 130;
    newer.control = 60;
    EXPECT_EQ(changes(true, false),
              "<+:value_high#0> Current movement rating improves from <11:value_medium#0> to <14:value_high#0>.\n"
              "<-:value_very_low#0> Current control rating drops from <11:value_medium#0> to <7:value_low#0>.");
}

TEST_F(ScoutingChangeText, CurrentAndPotentialMeetingIsOneLineUnlessPotentialsAreHidden)
{
    newer.contact = 140;  // 15, the potential 140 stays 15: no potential line
    EXPECT_EQ(changes(false, false),
              "<+:value_high#0> Current contact rating improves from <11:value_medium#0> to <15:value_high#0>.");
    newer.contact_talent = 150;  // 16: current rises to meet it
    newer.contact = 150;
    EXPECT_EQ(changes(false, false), "<+:value_high#0> Current and potential contact ratings improve from "
                                     "<11:value_medium#0> to <16:value_high#0>.");
    // Without a potential scale the joint line is ruled out, and the same values fall back to the
    // line for the current rating alone.
    database->world->settings.potential_ratings_scale = SCALE_NONE;
    EXPECT_EQ(changes(false, false),
              "<+:value_high#0> Current contact rating improves from <11:value_medium#0> to <16:value_high#0>.");
}

TEST_F(ScoutingChangeText, StarsRisingTogetherAreOneLine)
{
    // Position 6 is what appears as "(As SS)" at the end of the line.
    older.position = newer.position = 6;
    older.rating_20_80 = 50;      // 2.5 stars
    older.potential_20_80 = 50;
    newer.rating_20_80 = 55;      // 3.0
    newer.potential_20_80 = 55;
    bool written = false;
    EXPECT_EQ(changes(false, false, &written), "<+:value_high#0> Overall and potential ratings improve from "
                                               "<2.5:value_bold#0> to <3.0:value_bold#0> stars. (As SS)");
    EXPECT_TRUE(written);
    // On the 20 to 80 scale, both meeting at the newer grade.
    database->world->settings.overall_rating_display = 1;
    EXPECT_EQ(changes(false, false),
              "<+:value_high#0> Overall and potential ratings improve to <55:value_bold#0> / 80. (As SS)");
    // Neither stars nor 20 to 80: the grades still differ, but no line is written for them.
    database->world->settings.overall_rating_display = 2;
    EXPECT_EQ(changes(false, false, &written), "");
    EXPECT_FALSE(written);
}

TEST_F(ScoutingChangeText, ANewPitchAloneIsALineButNotTwo)
{
    newer.pitch_count = 4;
    // Pitch kinds count from 1, so 10 is the tenth name, the cutter.
    newer.newest_pitch = 10;
    bool written = false;
    EXPECT_EQ(changes(true, false, &written), "<+:value_high#0> Added a <cutter:value_bold#0> to his repertoire.");
    EXPECT_TRUE(written);
    // The returned text is ignored here: the one line is still written, and only the result turns
    // false.
    changes(true, true, &written);
    EXPECT_FALSE(written);
    // With a second change both lines count; the first never starts with
    // a line break.
    newer.velocity = 12;
    const std::string two = changes(true, true, &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(two, "<+:value_high#0> Current velocity improves from <90-92 Mph:value_bold#0> to "
                   "<92-94 Mph:value_bold#0>.\n"
                   "<+:value_high#0> Added a <cutter:value_bold#0> to his repertoire.");
}

TEST_F(ScoutingChangeText, HitterSpeedAndDefenceAtTheSamePosition)
{
    older.position = newer.position = 2;
    newer.speed = 60;
    // 200 already shows as 20, the top of the scale, and so takes the highest style.
    newer.defense = 200;
    EXPECT_EQ(changes(false, false),
              "<-:value_very_low#0> Current speed rating drops from <11:value_medium#0> to <7:value_low#0>.\n"
              "<+:value_high#0> Current defensive rating at Catcher improves from <11:value_medium#0> to "
              "<20:value_very_high#0>.");
    newer.position = 3;  // another position: no defence line
    // Speed goes back to its starting value, so the defence rating, still 200 against 100, is the
    // only difference that could write a line.
    newer.speed = 100;
    EXPECT_EQ(changes(false, false), "");
}

}  // namespace
