/*
 * Drives the coach filter dialog through its menus, lists and edit boxes and checks the working
 * filter, the texts and the size that result. Starting conditions are put on the table before the
 * dialog is opened, and later steps address controls by row and part. The tests change two
 * process-wide settings, the rating scales and the font size modifier, so the fixture saves and
 * restores them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "model/world/world_settings.h"
#include "ui/app/app_settings.h"
#include "ui/help/help_page.h"
#include "ui/tables/filter_dialog_test_support.h"

namespace {

using filter_dialog_test::condition;
using filter_dialog_test::FILTER_BENCH;

class CoachFilterDialog : public FILTER_BENCH {
protected:
    void SetUp() override
    {
        FILTER_BENCH::SetUp();
        saved_scales = get_rating_display_scales();
        saved_modifier = gs_font_size_modifier;
    }
    // Runs even when a failed ASSERT ends a test early, so changed settings do not leak into the
    // next test. The steps mirror SetUp, with the base class last.
    void TearDown() override
    {
        set_rating_display_scales(saved_scales);
        gs_font_size_modifier = saved_modifier;
        FILTER_BENCH::TearDown();
    }
    // Pairs each field id with its first value in condition order, so one comparison checks
    // number, order and thresholds together.
    std::vector<std::pair<int16_t, double>> fields_and_values() const
    {
        std::vector<std::pair<int16_t, double>> found;
        for (int32_t i = 0; i < working().condition_count(); ++i)
            found.emplace_back(working().get_condition(i)->field_id, working().get_condition(i)->first_value);
        return found;
    }

    RATING_DISPLAY_SCALES saved_scales;
    int32_t saved_modifier = 0;
};

TEST_F(CoachFilterDialog, LooksAsDesignedWithoutAttributes)
{
    // Chosen for the number texts: 12.9 has a fraction to cut, and the age range has a second
    // value of -1, which is shown as empty.
    set_table_filter({condition(1001, TABLE_OPERATOR_IS, 7), condition(1101, TABLE_OPERATOR_IS_AT_LEAST, 12.9),
                      condition(1009, TABLE_OPERATOR_IS_BETWEEN, 40, -1, 1, 1)});
    open_coach(8);
    EXPECT_EQ(std::string(dialog()->get_title()), "COACH FILTER");
    EXPECT_EQ(dialog()->attributes_button, nullptr);
    EXPECT_EQ(dialog()->dialog_id, COACH_FILTER_DIALOG_HELP_ID);
    EXPECT_EQ(dialog()->condition_grid->rows_per_page, 11);
    EXPECT_EQ(dialog()->field_count, 26);
    // The 26 items include the entry without a caption that stands for no field.
    EXPECT_EQ(list_at(0, 2)->popup->item_count, 26);
    EXPECT_EQ(items_of(dialog()->template_menu),
              (std::vector<std::string>{"Experienced Coaches", "Experienced Scouts", "Experienced Team Trainers"}));
    // Whole numbers only: the fraction cut, -1 left empty.
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(value_part(1, 0))->get_text()), "12");
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(value_part(2, 2))->get_text()), "");
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(value_part(2, 0))->get_text()), "40");
    EXPECT_TRUE(dialog_test::snapshot("coach_filter_dialog", dialog_test::rect_of(dialog())));
    // The request count keeps running across dialogs, so the test compares it with its value just
    // before the key press.
    const int32_t before = last_help_page_request.count;
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.topic, COACH_FILTER_DIALOG_HELP_ID);
}

// The templates' skill thresholds are rating 101 on the staff scale.
TEST_F(CoachFilterDialog, TemplatesMeanTheSameOnEveryScale)
{
    const struct {
        uint8_t scale;
        double least;
    } scales[] = {{SCALE_1_TO_20, 11}, {SCALE_1_TO_100, 51}, {SCALE_1_TO_5, 3}};
    const struct {
        const char* caption;
        std::vector<int16_t> skills;
    } templates[] = {{"Experienced Coaches", {1301, 1302, 1303, 1304, 1305, 1306}},
                     {"Experienced Scouts", {1201, 1202, 1203, 1204}},
                     {"Experienced Team Trainers", {1402, 1401, 1403, 1405}}};
    // One dialog serves all nine choices. This shows that the rating is converted when a template
    // is chosen, not when the dialog opens, and that each template clears the conditions of the
    // one before.
    open_coach();
    for (const auto& scale : scales) {
        RATING_DISPLAY_SCALES scales_now;
        scales_now.staff = scale.scale;
        // Reading this scale by mistake would give 3 where 11 or 51 is expected. In the last round
        // both scales are the same, so only the first two can tell them apart.
        scales_now.actual = SCALE_1_TO_5;  // not the one the coach lists use
        set_rating_display_scales(scales_now);
        for (const auto& each : templates) {
            choose_entry(dialog()->template_menu, each.caption);
            frames(1);
            EXPECT_EQ(std::string(working().name.c_str()), each.caption);
            std::vector<std::pair<int16_t, double>> expected = {{1101, 11.0}};
            for (int16_t skill : each.skills)
                expected.emplace_back(skill, scale.least);
            EXPECT_EQ(fields_and_values(), expected) << each.caption << " " << int(scale.scale);
            for (int32_t i = 0; i < working().condition_count(); ++i) {
                EXPECT_EQ(working().get_condition(i)->type, TABLE_OPERATOR_IS_AT_LEAST);
                EXPECT_EQ(working().get_condition(i)->enabled, 1);
                // apply_template does not set this member; the 0 comes from
                // empty_filter_condition.
                EXPECT_EQ(working().get_condition(i)->logical_or, 0);
            }
        }
    }
}

TEST_F(CoachFilterDialog, RowsOfTheCoachFields)
{
    set_table_filter({condition(1001, TABLE_OPERATOR_IS, -1), condition(1011, TABLE_OPERATOR_IS, -1)});
    open_coach();
    // Position: the coach jobs by their titles; -1 selects nothing.
    auto* positions = dynamic_cast<WM_LIST_BOX*>(value_part(0, 0));
    // dynamic_cast gives null if the row holds another kind of control, so the test stops here
    // before using it.
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(items_of(positions), (std::vector<std::string>{"Manager", "General Manager", "Pitching Coach",
                                                             "Hitting Coach", "Scout", "Team Trainer"}));
    // No job has the id -1, so the list shows nothing, and building it must not overwrite the
    // stored value.
    EXPECT_EQ(shown_text(positions), "");
    EXPECT_EQ(working().get_condition(0)->first_value, -1.0);
    // The 7 is a job id, not an index: the list has six items, and id 7 belongs to the fifth,
    // "Scout".
    choose(positions, 7);
    EXPECT_EQ(working().get_condition(0)->first_value, 7.0);
    // Nationality keeps -1.
    EXPECT_EQ(items_of(dynamic_cast<WM_LIST_BOX*>(value_part(1, 0))), (std::vector<std::string>{"Canada", "Aruba"}));
    EXPECT_EQ(working().get_condition(1)->first_value, -1.0);

    // Age falls back to "Is Between", Experience to "Is At Least".
    choose(list_at(1, 2), 1009);
    frames(1);
    EXPECT_EQ(working().get_condition(1)->type, TABLE_OPERATOR_IS_BETWEEN);
    choose(list_at(1, 2), 1101);
    frames(1);
    EXPECT_EQ(working().get_condition(1)->type, TABLE_OPERATOR_IS_AT_LEAST);
    // Numbers are read whole.
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"12.7", 12}, {"abc", 0}, {" -3x", -3}, {"7", 7}};
    // The cases share one edit box, so "abc" after "12.7" shows that unreadable text stores 0 and
    // does not keep the 12. In " -3x" the blank is skipped and reading stops at the x.
    for (const auto& each : cases) {
        type_into(value_part(1, 0), each.typed);
        EXPECT_EQ(working().get_condition(1)->first_value, each.stored) << each.typed;
    }
}

// The dialog is the player dialog's size grown by 40 each way for every
// step of the font size setting.
TEST_F(CoachFilterDialog, GrowsWithTheFontSize)
{
    open_player();
    // Taken from the player dialog, so the test needs no skin sizes of its own, and copied before
    // "Cancel" closes that dialog.
    const int16_t width = dialog()->width, height = dialog()->height;
    press(dialog(), "Cancel");
    for (int32_t modifier : {0, 1, 2}) {
        gs_font_size_modifier = modifier;
        open_coach();
        EXPECT_EQ(dialog()->width, width + 40 * modifier);
        EXPECT_EQ(dialog()->height, height + 40 * modifier);
        press(dialog(), "Cancel");
        // Confirms that the dialog is gone before the next round opens one with another font size.
        EXPECT_EQ(owner.dialog, nullptr);
    }
    // A setting far out of range makes no absurd dialog.
    gs_font_size_modifier = 1000000;
    open_coach();
    // The setting counts as at most 8 steps, so the width may grow by no more than 320.
    EXPECT_LE(dialog()->width, width + 40 * 8);
    EXPECT_GT(dialog()->width, 0);
}

}  // namespace
