// The dialog ids (usage counts and help topics), the About text and the
// font lookup.

#include "ui/app/app_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/newgame/random_logos.h"
#include "platform/font.h"
#include "platform/kelm_string.h"
#include "platform/sys/system_information.h"
#include "platform/sys/window.h"
#include "platform/system_information_text.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_page.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_manager.h"

namespace {

// The usage counts, the icon flags, the help hook and the last help request are globals, so SetUp
// starts each test from an empty record and TearDown puts the switches back for whatever runs
// next.
class DialogIds : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        clear_usage_counts();
        usage_tracking_enabled = true;
        last_help_page_request = HELP_PAGE_REQUEST();
    }
    void TearDown() override
    {
        usage_tracking_enabled = true;
        clear_usage_counts();
        dialog_title_icons = false;
        dialog_help_icons = false;
        dialog_help_hook = nullptr;
        SKINNED_BENCH::TearDown();
    }
    static DIALOG_BASE* open(int32_t id)
    {
        auto* dialog = new DIALOG_BASE("Sign free agent", 460, 220);
        dialog->add_button(nullptr, 3, "OK", 1, 1, nullptr, nullptr);
        // One call gives the dialog its id and counts the opening, so the tests read the counts
        // without calling track_usage themselves.
        DIALOG_BASE::track_dialog_usage(dialog, id);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        wm_test::WM_TEST_BENCH::frame();
        return dialog;
    }
    static void close(DIALOG_BASE* dialog)
    {
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        wm_test::WM_TEST_BENCH::frame();
    }
};

TEST_F(DialogIds, ADialogReopenedStraightAfterItselfCountsOnce)
{
    struct CASE {
        const char* opened;
        uint32_t a;
        uint32_t b;
    };
    // In "AABBA" the first A counts, the second follows itself and does not, B counts once in the
    // same way, and the last A counts again because B came between: 2 and 1.
    const CASE cases[] = {{"AA", 1, 0}, {"ABA", 2, 1}, {"AAB", 1, 1}, {"ABAB", 2, 2}, {"AABBA", 2, 1}};
    for (const CASE& c : cases) {
        clear_usage_counts();
        // Each dialog is closed before the next opens, so "AA" is a true reopening and closing
        // does not break the run.
        for (const char* p = c.opened; *p; ++p)
            close(open(*p == 'A' ? 1051 : 1052));
        EXPECT_EQ(usage_count(2, 1051), c.a) << c.opened;
        EXPECT_EQ(usage_count(2, 1052), c.b) << c.opened;
    }
    // The entries stand in the order of first use.
    ASSERT_EQ(usage_entry_count(), 2);
    // The counts are cleared for each case, so these two entries are those of the last one, which
    // opened 1051 first.
    EXPECT_EQ(usage_entry_at(0)->id, 1051);
    EXPECT_EQ(usage_entry_at(1)->id, 1052);
}

// A page shown between two openings of a dialog breaks the run as another
// dialog does; a feature does not.
TEST_F(DialogIds, PagesAndDialogsShareTheLastEventFeaturesDoNot)
{
    track_usage(2, 1051);
    track_usage(3, 10);
    track_usage(2, 1051);
    // The feature call in between left dialog 1051 as the last event, so its second call added
    // nothing, while the feature itself counts both of its calls.
    EXPECT_EQ(usage_count(2, 1051), 1u);
    track_usage(3, 10);
    EXPECT_EQ(usage_count(3, 10), 2u);
    // The page has the dialog's number on purpose: kind and id together make an event, so this
    // breaks the run and the next dialog call raises its count to 2, with the page's own count
    // staying at 1.
    track_usage(1, 1051);
    track_usage(2, 1051);
    EXPECT_EQ(usage_count(2, 1051), 2u);
    EXPECT_EQ(usage_count(1, 1051), 1u);
    EXPECT_EQ(last_usage_event_kind(), 2);
    EXPECT_EQ(last_usage_event_id(), 1051);
}

TEST_F(DialogIds, ACountStopsBelowTheTop)
{
    track_usage(3, 4);
    USAGE_ENTRY* entry = find_usage_entry(3, 4);
    ASSERT_NE(entry, nullptr);
    // Set by hand to one below the top, so the next call reaches it and the one after must neither
    // pass it nor wrap to 0. Kind 3 is used because its straight repeats count, which leaves the
    // limit as the only thing that can stop the third call.
    entry->count = USAGE_COUNT_MAX - 1;
    track_usage(3, 4);
    EXPECT_EQ(entry->count, USAGE_COUNT_MAX);
    track_usage(3, 4);
    EXPECT_EQ(entry->count, USAGE_COUNT_MAX);
    // A lookup that finds nothing returns null and makes no entry.
    EXPECT_EQ(find_usage_entry(3, 5), nullptr);
}

TEST_F(DialogIds, WithTrackingOffTheIdIsKeptAndTheHelpFindsItsTopic)
{
    usage_tracking_enabled = false;
    dialog_title_icons = true;
    dialog_help_icons = true;
    dialog_help_hook = &dialog_help_callback;
    DIALOG_BASE* dialog = open(1051);
    EXPECT_EQ(dialog->dialog_id, 1051);
    EXPECT_EQ(usage_entry_count(), 0);
    // With tracking off the last event is left alone too, not just the counts.
    EXPECT_EQ(last_usage_event_kind(), 0);
    ASSERT_NE(dialog->help_icon.button, nullptr);
    // F1 runs the hook, which passes the dialog and its id to open_help_page with mode 1; the
    // recorded request must therefore show mode 1, topic 1051 and this dialog as owner.
    dialog_test::SKINNED_BENCH::key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, 1051);
    EXPECT_EQ(last_help_page_request.owner, dialog);
    close(dialog);
    // This only has to return: with tracking off a null dialog is accepted.
    DIALOG_BASE::track_dialog_usage(nullptr, 1051);
}

TEST(AboutText, TitleAndBodyExactly)
{
    // The system text looks for app.cfg in the user's folders.
    const std::filesystem::path scratch = make_scratch_user_folders("about");
    ASSERT_FALSE(scratch.empty());
    SYSTEM_INFORMATION info;
    info.platform = SYSTEM_PLATFORM_LINUX;
    info.os_build = strdup("6.1.0-18-amd64 #1 SMP");
    info.cpu_type = SYSTEM_CPU_INTEL;
    info.cpu_count = 1;
    info.cpu_speeds = static_cast<int32_t*>(std::calloc(1, sizeof(int32_t)));
    info.cpu_speeds[0] = 3000;
    info.physical_mb = 8192;
    KELM_STRING title;
    KELM_STRING body;
    make_about_text(&title, &body, &info);
    EXPECT_STREQ(title.c_str(), "About DUVA Baseball 14");
    // Four line ends stand before "System info:": one closes the version line, one is appended
    // alone, and two begin the heading's own text, which leaves three blank lines.
    EXPECT_EQ(std::string(body.c_str()),
              "Duvanelle Baseball 14\nVersion 14.7 Build 42 (Linux)\n\n\n\nSystem info:\n" +
                  std::string(get_system_info_text(&info).c_str()));
    // The system text keeps the build string only up to its first space, so "#1 SMP" does not
    // appear in this line.
    EXPECT_NE(std::string(body.c_str()).find("Operating System: Linux 6.1.0-18-amd64\n"), std::string::npos);

    // This computer's own text follows the same lines.
    make_about_text(nullptr, &body);
    // The folder goes only after both texts are made, and the error code keeps a failed removal
    // from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    // rfind from position 0 can match only at the start, so this is a prefix test; what follows
    // depends on the computer running it.
    EXPECT_EQ(std::string(body.c_str()).rfind("Duvanelle Baseball 14\nVersion 14.7 Build 42 (Linux)\n\n\n\nSystem info:\n"
                                              "Operating System: Linux",
                                              0),
              0u);
}

TEST_F(DialogIds, FontsAreTheSkinsOrInServerModeTheServers)
{
    ASSERT_FALSE(wm_skin.fonts.empty());
    WM_LYT_FONT_INFO* first = wm_skin.fonts.front().get();
    ASSERT_NE(first->name, nullptr);
    EXPECT_EQ(find_font(first->name), first);
    EXPECT_EQ(find_font("no such font"), nullptr);
    EXPECT_EQ(find_font(nullptr), nullptr);
    // This holds only for a font with a slot: at slot 255 the id would be -1.
    EXPECT_EQ(find_font_id(first->name), first->font_slot);
    EXPECT_EQ(find_font_id("no such font"), -1);
    // TearDown does not reset this flag, so the checks up to its reset are EXPECTs, which go on
    // after a failure and still reach the last line.
    server_mode_no_display = true;
    // The server has loaded no fonts of its own yet.
    EXPECT_EQ(find_font(first->name), nullptr);
    EXPECT_EQ(find_font_id(first->name), -1);
    server_mode_no_display = false;
}

// The skin carries every font the generated logos are lettered in, and the
// registered lookup finds them by name in whatever slots they took.
TEST_F(DialogIds, TheSkinHoldsTheLogoFonts)
{
    register_logo_font_lookup();
    EXPECT_EQ(missing_logo_fonts(), "");
    for (const char* name : {"amaze", "ball", "gothic", "college", "b_bold", "bold"}) {
        SCOPED_TRACE(name);
        const WM_LYT_FONT_INFO* font = find_font(name);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(find_font_id(name), font->font_slot);
        // The ids lie above the built-in fonts, which also rules out -1.
        EXPECT_GE(find_font_id(name), FONT_BUILT_IN_COUNT);
    }
    // The registration outlives the fixture, so it is taken back here.
    set_logo_font_lookup(nullptr);
}

}  // namespace
