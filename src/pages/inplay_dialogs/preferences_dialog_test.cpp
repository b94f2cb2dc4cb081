// The preferences dialog over a preferences folder of its own: its five
// tabs' looks, the settings it writes to app.cfg and reads back, the typed
// window sides it refuses, "Reset", the data folder in paths.cfg and the
// requests it leaves for its opener.

#include "pages/inplay_dialogs/preferences_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pages/inplay_dialogs/preferences_rows.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// The texts of the message boxes raised during a test, in order. They are kept at file scope
// because record_box is a plain function with no fixture to reach.
std::vector<std::string> boxes;

// Stands in for the message box: it notes the text and answers OK at once, so a test can count the
// boxes and does not wait for a user.
int record_box(const char*, const char* text)
{
    // A null text is kept as an empty one: a std::string cannot be made from null, and the box
    // still has to count.
    boxes.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Saves the settings that an applied dialog changes and puts them back after the test. The window
// size, page links and skin are not among them, so a test that changes those looks after them
// itself.
class PreferencesDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base goes first, so the values saved below are the ones the bench leaves behind.
        SKINNED_BENCH::SetUp();
        saved_user = local_user;
        saved_height = height_unit;
        saved_weight = weight_unit;
        saved_delimiter.set(gs_csv_delimiter.c_str());
        saved_settings = gs_startup_settings;
        saved_angle = gs_facegen_angle;
        saved_tab = PREFERENCES_DIALOG::remembered_tab;
        saved_port = preferences_dialog_port;
        // The remembered tab is static and outlives the dialog. Setting it here keeps the first
        // tab shown independent of the order of the tests.
        PREFERENCES_DIALOG::remembered_tab = PREFERENCES_TAB_INTERFACE;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        // The dialog goes before the settings are put back. Closing it changes the port, so a port
        // restored earlier would be overwritten.
        close();
        wm_close_dialogs();
        // A test that ends early can leave popups open. Frames are run until none is left, and the
        // limit of 100 keeps a popup that never goes from hanging the run.
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        // Taken out only after the last frame, so a box raised while the dialogs close is still
        // answered.
        set_message_box_answer_provider(nullptr);
        local_user = saved_user;
        height_unit = saved_height;
        weight_unit = saved_weight;
        gs_csv_delimiter.set(saved_delimiter.c_str());
        gs_startup_settings = saved_settings;
        gs_facegen_angle = saved_angle;
        PREFERENCES_DIALOG::remembered_tab = saved_tab;
        preferences_dialog_port = saved_port;
        SKINNED_BENCH::TearDown();
    }
    // Opens the dialog with OK code 66 and Cancel code 65 and runs three frames, so callers find
    // it built. It overwrites the pointer without closing an earlier dialog, so a second open()
    // needs a close() before it.
    PREFERENCES_DIALOG* open()
    {
        dialog = new PREFERENCES_DIALOG(66, 65);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    void close()
    {
        // The dialog may never have been opened, or may have left the popups already. In both
        // cases there is nothing to remove and just the pointer is dropped.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        // With the pointer null, the close() in TearDown does nothing after a test that closed the
        // dialog itself.
        dialog = nullptr;
    }
    // The keys a settings file holds and their values: each key on a line
    // of its own, its value on the next, indented by a tab.
    static std::map<std::string, std::string> settings_in(const fs::path& file)
    {
        // A file that cannot be opened gives an empty map, so a missing app.cfg reads as one with
        // no keys.
        std::map<std::string, std::string> keys;
        std::ifstream in(file);
        std::string line, key;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a CRLF line ending in place, where it would
            // become part of the key or value.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The tab decides between value and key. "HEIGHT_UNIT" first enters an empty value,
            // then "\t3" replaces it with "3". A key with no value line stays in the map with "",
            // which differs from a key that is absent.
            if (!line.empty() && line[0] == '\t')
                keys[key] = line.substr(1);
            else if (!line.empty())
                keys[key = line] = "";
        }
        return keys;
    }
    // Reads the file anew at each call, so a result shows what has been written up to then and
    // does not follow later writes.
    std::map<std::string, std::string> app_cfg() const { return settings_in(root / "prefs" / "app.cfg"); }
    void select(int32_t preference, int32_t value)
    {
        WM_LIST_BOX* list = dialog->list_of(preference);
        // A failed ASSERT leaves this helper alone; the calling test goes on with the choice
        // unmade.
        ASSERT_NE(list, nullptr) << preference;
        list->select_by_value(value, true);
    }
    // The item texts of a row's list, in order.
    std::vector<std::string> items_of(int32_t preference) const
    {
        // Gives an empty vector when the row has no list or the list no popup, so a comparison
        // fails instead of reading through null.
        std::vector<std::string> texts;
        const WM_LIST_BOX* list = dialog->list_of(preference);
        for (int32_t i = 0; list && list->popup && i < list->popup->item_count; ++i)
            if (const WM_BUTTON* item = list->popup->get_item(i))
                texts.emplace_back(item->get_text());
        return texts;
    }

    PREFERENCES_DIALOG* dialog = nullptr;
    LOCAL_USER saved_user;
    int32_t saved_height = 0, saved_weight = 0, saved_angle = 0, saved_tab = 1;
    KELM_STRING saved_delimiter;
    STARTUP_SETTINGS saved_settings;
    PREFERENCES_DIALOG_PORT saved_port;
};

TEST_F(PreferencesDialog, EveryTabLooksAsItsGoldenAndAReopenedDialogShowsTheLastTab)
{
    open();
    // The size grows with the font: 625 x 510 at modifier 0, 665 x 550 at modifier 1.
    EXPECT_EQ(dialog->width, 625 + 40 * gs_font_size_modifier);
    EXPECT_EQ(dialog->height, 510 + 40 * gs_font_size_modifier);
    const char* const names[] = {"preferences_interface", "preferences_misc", "preferences_facegen",
                                 "preferences_expert", "preferences_troubleshooting"};
    // Tabs count from 1 but the arrays from 0, so tab 1 uses names[0] and grids[0].
    for (int32_t tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab) {
        SCOPED_TRACE(tab);
        // Setting the tab and building again avoids the click, which would apply the rows and
        // write settings between the pictures.
        PREFERENCES_DIALOG::remembered_tab = tab;
        dialog->setup();
        frames(3);
        ASSERT_NE(dialog->grids[tab - 1], nullptr);
        EXPECT_TRUE(dialog->grids[tab - 1]->shown);
        EXPECT_TRUE(dialog_test::snapshot(names[tab - 1], dialog_test::rect_of(dialog)));
    }
    close();
    open();
    // The loop left the last tab in remembered_tab, and the new dialog has to take it from there.
    EXPECT_EQ(dialog->tab_frame->selected_id, PREFERENCES_TAB_TROUBLESHOOTING);
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
}

// The items read as the user sees them and carry the values the settings
// store, in the lists' own orders.
TEST_F(PreferencesDialog, TheListsCarryTheStoredValuesInTheirOwnOrder)
{
    struct CASE {
        int32_t preference;
        int32_t value;
        const char* text;
    };
    // The values are codes and not positions: 14, 13 and 12 stand for growing sizes, and 99 is the
    // maximized window.
    const CASE cases[] = {
        {PREFERENCE_WINDOW_SIZE, 99, "Maximized"},  {PREFERENCE_WINDOW_SIZE, 14, "1600 x 900"},
        {PREFERENCE_WINDOW_SIZE, 13, "1920 x 1080"}, {PREFERENCE_WINDOW_SIZE, 12, "2560 x 1600"},
        {PREFERENCE_HEIGHT_UNIT, 1, "Inches"},      {PREFERENCE_HEIGHT_UNIT, 2, "Meters"},
        {PREFERENCE_FACEGEN_ZOOM, 2, "Out (more jersey)"}, {PREFERENCE_FACEGEN_ZOOM, 1, "Normal"},
        {PREFERENCE_SOUND, 0, "Disabled"},          {PREFERENCE_ONLINE, 0, "Do not use on-line features & content"},
    };
    open();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        WM_LIST_BOX* list = dialog->list_of(c.preference);
        ASSERT_NE(list, nullptr);
        list->select_by_value(c.value, true);
        // A negative position would turn into a huge index in the size_t cast below, so the test
        // stops here first.
        ASSERT_GE(list->selected, 0);
        EXPECT_EQ(items_of(c.preference)[size_t(list->selected)], c.text);
        // The fallback -7 matches no value expected in these tests, so a row without a list cannot
        // pass by chance.
        EXPECT_EQ(dialog->chosen(c.preference, -7), c.value);
    }
    // Position and value differ here: "Inches" is at position 0 with value 1, "Meters" at position
    // 3 with value 2.
    EXPECT_EQ(items_of(PREFERENCE_HEIGHT_UNIT), (std::vector<std::string>{"Inches", "Feet", "Centimeters", "Meters"}));
}

// OK with nothing changed writes the three keys that are always written
// and no other; chosen values are written and shown again by the next
// dialog.
TEST_F(PreferencesDialog, OkWritesTheChoicesAndTheNextDialogReadsThemBack)
{
    // A known delimiter is set before the dialog opens, because the list is built from the stored
    // one.
    gs_csv_delimiter.set(",");
    // Without the old file, the keys found later can only come from the OK below.
    fs::remove(root / "prefs" / "app.cfg");
    open();
    // The second round starts from a file that already holds the keys and must neither add one nor
    // lose one.
    for (int32_t i = 0; i < 2; ++i) {
        // Called through the port, as the opener does, which also shows that the open dialog has
        // put its own operation there.
        ASSERT_TRUE(preferences_dialog_port.action_changes());
        std::vector<std::string> keys;
        for (const auto& [key, value] : app_cfg())
            keys.push_back(key);
        // std::map hands out its keys sorted, so this is alphabetical order and not the order in
        // the file.
        EXPECT_EQ(keys, (std::vector<std::string>{"csv_delimiter", "help_dialog_mode", "online_mode"})) << i;
    }

    select(PREFERENCE_HEIGHT_UNIT, 3);
    select(PREFERENCE_WEIGHT_UNIT, 0);
    select(PREFERENCE_DELIMITER, 1);
    select(PREFERENCE_HELP, 1);
    select(PREFERENCE_FACEGEN_ANGLE, 2);
    select(PREFERENCE_SOUND, 2);
    select(PREFERENCE_LISTS_MODE, 1);
    ASSERT_TRUE(preferences_dialog_port.action_changes());
    const auto keys = app_cfg();
    EXPECT_EQ(keys.at("HEIGHT_UNIT"), "3");
    EXPECT_EQ(keys.at("WEIGHT_UNIT"), "0");
    // The unit keys hold the item's value, but this one holds the character itself: item 1 is
    // stored as ";".
    EXPECT_EQ(keys.at("csv_delimiter"), ";");
    EXPECT_EQ(keys.at("help_dialog_mode"), "1");
    EXPECT_EQ(keys.at("facegen_angle"), "2");
    EXPECT_EQ(local_user.game_sound, 0) << "text-to-speech alone";
    EXPECT_EQ(local_user.game_speech, 1);
    EXPECT_EQ(local_user.use_page_selectors, 1);

    // A new dialog has no choices of its own yet, so what it shows below must come from the stored
    // settings.
    close();
    open();
    const std::pair<int32_t, int32_t> shown[] = {{PREFERENCE_HEIGHT_UNIT, 3}, {PREFERENCE_WEIGHT_UNIT, 0},
                                                 {PREFERENCE_DELIMITER, 1},   {PREFERENCE_HELP, 1},
                                                 {PREFERENCE_FACEGEN_ANGLE, 2}, {PREFERENCE_SOUND, 2},
                                                 {PREFERENCE_LISTS_MODE, 1}};
    for (const auto& [preference, value] : shown)
        EXPECT_EQ(dialog->chosen(preference, -7), value) << preference;
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
}

// The settings operations refuse a value outside their choices and keep
// the setting.
TEST_F(PreferencesDialog, TheOperationsRefuseValuesOutsideTheirChoices)
{
    // Known starting values, so the checks after the loop can tell a kept setting from a changed
    // one.
    local_user.game_sound = 1;
    local_user.game_speech = 0;
    local_user.icon_bar_position = 0;
    struct CASE {
        const char* what;
        // A plain function pointer can hold these operations because they are static members.
        bool (*set)(int32_t);
        int32_t value;
    };
    // The sound choices run from 0 to 3, so 4 and -1 lie just outside at either end.
    const CASE cases[] = {
        {"sound 4", &APP_FRAMEWORK::set_in_game_sound, 4},
        {"sound -1", &APP_FRAMEWORK::set_in_game_sound, -1},
        {"icon bar 3", &APP_FRAMEWORK::set_icon_bar_position, 3},
        {"online 3", &APP_FRAMEWORK::set_online_mode, 3},
        {"help 2", &APP_FRAMEWORK::set_help_dialog_mode, 2},
        {"profiler 3", &APP_FRAMEWORK::set_performance_profiler, 3},
        {"height unit 4", &APP_FRAMEWORK::set_height_unit, 4},
    };
    const int16_t online = gs_startup_settings.online_mode;
    const int16_t help = gs_startup_settings.help_dialog_mode;
    for (const CASE& c : cases) {
        // Cleared for each case, so the count of one belongs to this refusal alone.
        boxes.clear();
        EXPECT_FALSE(c.set(c.value)) << c.what;
        EXPECT_EQ(boxes.size(), 1u) << c.what;
    }
    EXPECT_EQ(in_game_sound_choice(), 1);
    EXPECT_EQ(local_user.icon_bar_position, 0);
    EXPECT_EQ(gs_startup_settings.online_mode, online);
    EXPECT_EQ(gs_startup_settings.help_dialog_mode, help);
    // An OK in the dialog would write this key even with nothing changed, so the check needs a
    // test that opens no dialog.
    EXPECT_EQ(app_cfg().count("online_mode"), 0u) << "nothing written";

    struct SOUND {
        int32_t choice;
        uint8_t sound, speech;
    };
    // The choice works as two bits, 1 for sound and 2 for speech: choice 2 gives speech alone, 3
    // gives both. in_game_sound_choice must put the two flags together into the same number again.
    for (const SOUND& s : {SOUND{0, 0, 0}, SOUND{1, 1, 0}, SOUND{2, 0, 1}, SOUND{3, 1, 1}}) {
        EXPECT_TRUE(APP_FRAMEWORK::set_in_game_sound(s.choice));
        EXPECT_EQ(local_user.game_sound, s.sound) << s.choice;
        EXPECT_EQ(local_user.game_speech, s.speech) << s.choice;
        EXPECT_EQ(in_game_sound_choice(), s.choice);
    }
}

// A typed side is taken only as a whole decimal number within its range.
TEST_F(PreferencesDialog, ATypedWindowSideOutsideItsRangeKeepsTheOldOne)
{
    struct CASE {
        const char* text;
        int32_t minimum;
        int32_t expected;
    };
    // Both ends of the range count as inside: 1000 and 9999 are taken, 999 and 10000 are not. A
    // trailing blank is allowed, but a letter within the number is not. The 14-digit text does not
    // fit in 32 bits and must be refused, not wrapped into some smaller number.
    const CASE cases[] = {
        {"999", USER_WIDTH_MIN, 1200}, {"1000", USER_WIDTH_MIN, 1000}, {"9999", USER_WIDTH_MIN, 9999},
        {"10000", USER_WIDTH_MIN, 1200}, {"679", USER_HEIGHT_MIN, 1200}, {"680", USER_HEIGHT_MIN, 680},
        {"12x4", USER_WIDTH_MIN, 1200}, {"", USER_WIDTH_MIN, 1200},     {"-1500", USER_WIDTH_MIN, 1200},
        {"99999999999999", USER_WIDTH_MIN, 1200}, {"1500 ", USER_WIDTH_MIN, 1500},
    };
    // 1200 is the side held before, which comes back whenever the text is refused.
    for (const CASE& c : cases)
        EXPECT_EQ(typed_window_side(c.text, c.minimum, 1200), c.expected) << '"' << c.text << '"';
}

// "Edit Window Size" asks the width, then the height (also after the width
// was cancelled), and the caption names the size taken.
TEST_F(PreferencesDialog, EditingTheWindowSizeAsksWidthThenHeight)
{
    // The fixture does not save the window settings, so the test keeps them and puts them back at
    // its end.
    const uint8_t full_screen = gs_full_screen;
    const int32_t size = gs_window_size, width = gs_window_udf_width, height = gs_window_udf_height;
    // The edit button exists only for a window of user defined size, so both conditions are set
    // before the dialog is built.
    gs_full_screen = 0;
    gs_window_size = WINDOW_SIZE_USER_DEFINED;
    gs_window_udf_width = 1200;
    gs_window_udf_height = 800;
    open();
    ASSERT_NE(dialog->window_size_button, nullptr);
    EXPECT_STREQ(dialog->window_size_button->get_text(), "Edit Window Size (1200x800)");
    click_centre(dialog->window_size_button);
    frames(2);
    ASSERT_NE(dialog->side_entry, nullptr);
    EXPECT_STREQ(dialog->side_entry->get_title(), "User defined window width (min. 1000)");
    dialog->side_entry->input->set_text("999");
    press_dialog_button(dialog->side_entry, "OK");
    frames(2);
    // side_entry serves for both questions, one after the other; the title tells which of them is
    // open.
    ASSERT_NE(dialog->side_entry, nullptr);
    EXPECT_STREQ(dialog->side_entry->get_title(), "User defined window height (min. 680)");
    EXPECT_EQ(dialog->user_width, 1200) << "999 is too narrow";
    dialog->side_entry->input->set_text("680");
    press_dialog_button(dialog->side_entry, "OK");
    frames(3);
    EXPECT_EQ(dialog->user_height, 680);
    // The button is read from the dialog again, since building the tabs anew replaces the widgets.
    ASSERT_NE(dialog->window_size_button, nullptr);
    EXPECT_STREQ(dialog->window_size_button->get_text(), "Edit Window Size (1200x680)");

    click_centre(dialog->window_size_button);
    frames(2);
    ASSERT_NE(dialog->side_entry, nullptr);
    press_dialog_button(dialog->side_entry, "Cancel");
    frames(2);
    ASSERT_NE(dialog->side_entry, nullptr) << "the height is asked all the same";
    EXPECT_STREQ(dialog->side_entry->get_title(), "User defined window height (min. 680)");
    press_dialog_button(dialog->side_entry, "Cancel");
    // Closed without applying, so the 680 typed above does not reach the stored window height.
    close();

    // Choosing a size of the list offers the editing no more, and "User
    // Defined" offers it again.
    open();
    choose_list_item(dialog->list_of(PREFERENCE_WINDOW_SIZE), "1280 x 720");
    frames(2);
    EXPECT_EQ(dialog->window_size, 5);
    // The pointer must be null once the button is gone, because callers test it to learn whether
    // editing is offered.
    EXPECT_EQ(dialog->window_size_button, nullptr);
    choose_list_item(dialog->list_of(PREFERENCE_WINDOW_SIZE), "User Defined");
    frames(2);
    EXPECT_EQ(dialog->window_size, WINDOW_SIZE_USER_DEFINED);
    EXPECT_NE(dialog->window_size_button, nullptr);
    close();

    // Full screen has no window to size.
    gs_full_screen = 1;
    open();
    EXPECT_EQ(dialog->window_size_button, nullptr);
    ASSERT_NE(dialog->list_of(PREFERENCE_WINDOW_SIZE), nullptr);
    // The list is still built in full screen, so its row can be read and applied, but the user
    // cannot change it.
    EXPECT_FALSE(dialog->list_of(PREFERENCE_WINDOW_SIZE)->enabled);
    close();
    gs_full_screen = full_screen;
    gs_window_size = size;
    gs_window_udf_width = width;
    gs_window_udf_height = height;
}

// Reset selects the lists' defaults whatever the profile held and leaves
// the sound, the trace and the window as chosen.
TEST_F(PreferencesDialog, ResetSelectsTheDefaultsAndKeepsTheRest)
{
    // Both start at 0, the opposite of their default 1, so a Reset that did nothing would fail
    // below.
    local_user.use_page_selectors = 0;
    local_user.show_rating_bars = 0;
    open();
    select(PREFERENCE_SOUND, 3);
    select(PREFERENCE_HEIGHT_UNIT, 3);
    select(PREFERENCE_DELIMITER, 1);
    press_dialog_button(dialog, "Reset");
    EXPECT_EQ(dialog->chosen(PREFERENCE_LISTS_MODE, -7), 1);
    EXPECT_EQ(dialog->chosen(PREFERENCE_RATING_BARS, -7), 1);
    EXPECT_EQ(dialog->chosen(PREFERENCE_HEIGHT_UNIT, -7), 0);
    EXPECT_EQ(dialog->chosen(PREFERENCE_WEIGHT_UNIT, -7), 2);
    EXPECT_EQ(dialog->chosen(PREFERENCE_MENU_MODE, -7), 1);
    // This row goes back to the stored delimiter and not to a fixed default. Choosing item 1 above
    // was never applied, so the stored one is still what it was: "," gives 0, otherwise 1 is
    // expected.
    EXPECT_EQ(dialog->chosen(PREFERENCE_DELIMITER, -7), gs_csv_delimiter.compare(",") == 0 ? 0 : 1)
        << "the stored delimiter";
    EXPECT_EQ(dialog->chosen(PREFERENCE_SOUND, -7), 3) << "kept";
}

// Clicking another tab stores what was shown before the tab changes.
TEST_F(PreferencesDialog, AnotherTabStoresTheChoicesFirst)
{
    open();
    select(PREFERENCE_HEIGHT_UNIT, 2);
    // The callback is called directly, without a click, so the tab frame's own selection has to be
    // moved by hand first.
    dialog->tab_frame->selected_id = PREFERENCES_TAB_MISC;
    PREFERENCES_DIALOG::handle_callback(dialog->tab_frame, nullptr, PREFERENCES_TAB_MISC);
    // Checked before a frame runs: the values are stored within the callback itself, while the new
    // tab is looked for only after two more frames.
    EXPECT_EQ(height_unit, 2);
    EXPECT_EQ(app_cfg().at("HEIGHT_UNIT"), "2");
    frames(2);
    EXPECT_EQ(PREFERENCES_DIALOG::remembered_tab, PREFERENCES_TAB_MISC);
    EXPECT_TRUE(dialog->grids[PREFERENCES_TAB_MISC - 1]->shown);
}

// The data folder: unchanged gives 1, a path that is no folder 2 and
// nothing written, a folder or an emptied path both keys of paths.cfg.
TEST_F(PreferencesDialog, TheDataFolderIsStoredInBothKeysOfPathsCfg)
{
    const fs::path paths = root / "prefs" / "paths.cfg";
    {
        // The inner block closes the stream, so the text is in the file before the dialog reads
        // it. Only one of the two keys is written; the other can then show whether anything was
        // stored.
        std::ofstream out(paths);
        out << "path_user_data\n\t" << root.string() << "\n";
    }
    open();
    ASSERT_NE(dialog->path_edit, nullptr);
    EXPECT_EQ(std::string(dialog->path_edit->get_text()), root.string());
    EXPECT_EQ(dialog->apply_data_paths(), PREFERENCES_PATHS_UNCHANGED);

    dialog->path_edit->set_text((root / "nowhere").c_str());
    EXPECT_EQ(dialog->apply_data_paths(), PREFERENCES_PATHS_INVALID);
    EXPECT_EQ(settings_in(paths).count("path_cust_data"), 0u) << "nothing written";

    dialog->path_edit->set_text((root / "custom").c_str());
    // The bench's "custom" folder exists, so the path is accepted where "nowhere" was refused.
    EXPECT_EQ(preferences_dialog_port.apply_data_paths(), PREFERENCES_PATHS_CHANGED);
    EXPECT_EQ(settings_in(paths)["path_user_data"], (root / "custom").string());
    EXPECT_EQ(settings_in(paths)["path_cust_data"], (root / "custom").string());
    // Against the value read as the tabs were built: the same folder again
    // is stored again.
    EXPECT_EQ(dialog->apply_data_paths(), PREFERENCES_PATHS_CHANGED);

    // An empty path is not checked as a folder; it is stored as an empty value under both keys.
    dialog->path_edit->set_text("");
    EXPECT_EQ(dialog->apply_data_paths(), PREFERENCES_PATHS_CHANGED);
    EXPECT_EQ(settings_in(paths)["path_user_data"], "");
    EXPECT_EQ(settings_in(paths)["path_cust_data"], "");
    // operator[] gives "" for an absent key too, so the count is what proves the key was written.
    EXPECT_EQ(settings_in(paths).count("path_cust_data"), 1u);
}

// The troubleshooting buttons leave their requests for the opener, and a
// request presses Cancel at the next frame.
TEST_F(PreferencesDialog, TheRequestsAreLeftForTheOpenersCancel)
{
    open();
    PREFERENCES_DIALOG::handle_callback(dialog, nullptr, PREFERENCES_CODE_RESTORE);
    EXPECT_TRUE(preferences_dialog_port.open_restore_request);
    // The code is that of the OK button in the question box, and the result tells the caller to
    // remove that box.
    EXPECT_EQ(PREFERENCES_DIALOG::handle_callback(dialog, nullptr, PREFERENCES_CODE_APP_CFG_FOLDER_OK),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_TRUE(preferences_dialog_port.open_settings_folder_request);
    close();
    EXPECT_EQ(preferences_dialog_port.apply_changes, nullptr) << "a closed dialog answers no more";
    // With the dialog gone, the port answers true by itself, so an opener that still asks is not
    // held back.
    EXPECT_TRUE(preferences_dialog_port.action_changes()) << "the port's own answer";
}

// The starting pages offered: the default page, the stored one when it is
// another, then the recent pages and the bookmarks, each page once with the
// value of its first place; the stored page (-2) stays whatever the default
// became since.
TEST_F(PreferencesDialog, TheStartingPageListsEachPageOnceAndKeepsTheStoredOne)
{
    auto make = [](PAGE_LINK* made, int32_t page, const char* title) {
        made->page_id = page;
        write_long(made, 1);
        made->set_title_string(title);
    };
    PAGE_LINK home, roster, standings, leaders;
    make(&home, 5, "Home");
    make(&roster, 6, "Roster");
    make(&standings, 7, "Standings");
    make(&leaders, 8, "Leaders");
    // Slots, recent pages and bookmarks are global, so leftovers from elsewhere would show up in
    // the list.
    reset_page_link_slots();
    APP_FRAMEWORK::clear_recent_page_links();
    clear_bookmark_page_links();
    APP_FRAMEWORK::set_current_page_link(home);  // the default and the starting page
    set_starting_page_link(roster);
    APP_FRAMEWORK::add_recent_page_link(standings);
    APP_FRAMEWORK::add_recent_page_link(roster);  // recent: roster, standings
    add_bookmark_page_link(standings);
    add_bookmark_page_link(leaders);

    open();
    // Values -1 and -2 are the default and the stored page; from 0 on they number the recent
    // pages, then the bookmarks. Roster would be 0 but is listed already as -2, Standings is 1,
    // its bookmark 2 is a repeat, and Leaders is 3.
    EXPECT_EQ(items_of(PREFERENCE_START_PAGE),
              (std::vector<std::string>{"Home", "Roster", "Standings", "Leaders"}));
    EXPECT_EQ(dialog->chosen(PREFERENCE_START_PAGE, -7), -2);
    struct CASE {
        int32_t value;
        const char* starting;
    };
    // The cases run in turn on one open dialog. The second -2 follows Leaders and keeps Leaders,
    // which shows that -2 means whatever is stored now and not the Roster it was built with.
    const CASE cases[] = {{-2, "Roster"}, {1, "Standings"}, {3, "Leaders"}, {-2, "Leaders"}, {-1, "Home"}};
    for (const CASE& c : cases) {
        select(PREFERENCE_START_PAGE, c.value);
        ASSERT_TRUE(dialog->action_changes()) << c.value;
        PAGE_LINK stored;
        ASSERT_TRUE(get_starting_page_link(&stored));
        EXPECT_STREQ(stored.get_title(), c.starting) << c.value;
    }
    close();
    reset_page_link_slots();
    APP_FRAMEWORK::clear_recent_page_links();
    clear_bookmark_page_links();
}

// The top bar asks for the dialog by name: it opens over the bar with the
// bar's two codes.
TEST_F(PreferencesDialog, TheTopBarOpensItByNameWithItsCodes)
{
    register_preferences_dialog();
    const size_t before = wm_state.popups.count();
    ASSERT_TRUE(open_screen_port("PREFERENCES_DIALOG", 65, "OK 66"));
    ASSERT_EQ(wm_state.popups.count(), before + 1);
    // The newest popup is the last in the list.
    auto* opened = dynamic_cast<PREFERENCES_DIALOG*>(wm_state.popups.at(int32_t(wm_state.popups.count()) - 1));
    ASSERT_NE(opened, nullptr);
    std::vector<std::pair<std::string, int32_t>> buttons;
    // Slots without a button or caption are skipped. The code of a button is kept as a number in
    // its user_data pointer, hence the cast back.
    for (const DIALOG_BUTTON_SLOT& slot : opened->buttons)
        if (slot.button && slot.caption)
            buttons.emplace_back(slot.caption, int32_t(reinterpret_cast<intptr_t>(slot.button->user_data)));
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, int32_t>>{{"OK", 66}, {"Cancel", 65}, {"Reset", 0}}));
    // This dialog lies over the top bar and is not held in the fixture's pointer, so close() would
    // not remove it.
    wm_remove_popup(wm_areas[WM_AREA_TOP_BAR], opened, true);
    register_screen_opener("PREFERENCES_DIALOG", nullptr);
}

// The skins are the user's folder's entries, the installed ones only when
// the user has none; a name the list lacks selects the first. Another skin
// chosen is loaded and named in app.cfg; the same skin is neither.
TEST_F(PreferencesDialog, TheSkinListIsTheUsersFolderAndAnotherSkinIsLoadedAndStored)
{
    const fs::path custom = root / "custom" / "skins";
    std::error_code error;
    fs::copy(custom / "duva default", custom / "duva copy", fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();
    // A folder whose name begins with a dot must not appear among the skins.
    fs::create_directories(custom / ".hidden");
    open();
    EXPECT_EQ(items_of(PREFERENCE_SKIN), (std::vector<std::string>{"duva copy", "duva default"}));
    // The value is the index into skin_names, so 1 is "duva default".
    EXPECT_EQ(dialog->chosen(PREFERENCE_SKIN, -7), 1) << "the current skin";

    select(PREFERENCE_SKIN, 0);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_STREQ(wm_current_skin_name, "duva copy");
    EXPECT_EQ(app_cfg()["CURRENT_SKIN"], "duva copy");
    close();

    // The default skin is made current again first, so that the next dialog's choice equals the
    // current skin and its OK has nothing to load or store.
    ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0));
    fs::remove_all(custom, error);
    // Drops the CURRENT_SKIN written by the first half, which would otherwise make the last check
    // fail.
    fs::remove(root / "prefs" / "app.cfg", error);
    open();
    EXPECT_EQ(items_of(PREFERENCE_SKIN), (std::vector<std::string>{"duva default"})) << "the installed skins";
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(app_cfg().count("CURRENT_SKIN"), 0u) << "the same skin is not stored again";
}

// The buttons that answer with a box: the box each opens over the dialog,
// which its own button closes again.
TEST_F(PreferencesDialog, TheTroubleshootingButtonsOpenTheirBoxes)
{
    struct CASE {
        int32_t code;
        const char* title;
    };
    const CASE cases[] = {
        {PREFERENCES_CODE_TRACE_LOG, "Attention"},  // no log file in this folder
        {PREFERENCES_CODE_FTP_TRACE_LOG, "Attention"},
        {PREFERENCES_CODE_APP_CFG_FOLDER, "Open config/app.cfg folder"},
        {PREFERENCES_CODE_PATHS_CFG_FOLDER, "Open config/paths.cfg folder"},
        {PREFERENCES_CODE_ABOUT, "About DUVA Baseball 14"},
    };
    open();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.title);
        // The count before is also the index at which the new box will stand.
        const int32_t before = int32_t(wm_state.popups.count());
        EXPECT_EQ(PREFERENCES_DIALOG::handle_callback(dialog, nullptr, c.code), 0);
        ASSERT_EQ(int32_t(wm_state.popups.count()), before + 1);
        auto* box = dynamic_cast<DIALOG_BASE*>(wm_state.popups.at(before));
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), c.title);
        // The callback was called directly, so the box is removed by hand; the next case then
        // starts from the same number of popups.
        wm_remove_popup(dialog, box, true);
        frames(1);
    }
    EXPECT_FALSE(preferences_dialog_port.open_settings_folder_request) << "only the box's OK asks";
}

// A folder picked with "Select" is stored at once and said so.
TEST_F(PreferencesDialog, AFolderPickedIsStoredAtOnce)
{
    open();
    EXPECT_EQ(PREFERENCES_DIALOG::handle_callback(dialog, nullptr, PREFERENCES_CODE_SELECT_PATH), 0);
    ASSERT_NE(dialog->folder_chooser, nullptr);
    // A copy of the pointer, because the dialog clears its own when the chooser goes.
    SELECT_FILE_DIALOG* chooser = dialog->folder_chooser;
    ASSERT_TRUE(chooser->current_folder.set_path_if_exists((root / "custom").c_str()));
    // The result only asks for the removal. With no window manager in between, the test has to
    // carry it out on the next line.
    EXPECT_EQ(PREFERENCES_DIALOG::handle_callback(chooser, nullptr, PREFERENCES_CODE_PATH_CHOSEN),
              WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(dialog, chooser, true);
    EXPECT_EQ(dialog->folder_chooser, nullptr);
    EXPECT_EQ(std::string(dialog->path_edit->get_text()), (root / "custom").string());
    // No OK was pressed, so the path in the file comes from the choice itself.
    EXPECT_EQ(settings_in(root / "prefs" / "paths.cfg")["path_user_data"], (root / "custom").string());
    auto* box = dynamic_cast<DIALOG_BASE*>(wm_state.popups.at(int32_t(wm_state.popups.count()) - 1));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "User data folder changed");
}

// Ctrl+F8 over the dialog opens the toolkit's debugging tools; F8 alone
// opens nothing.
TEST_F(PreferencesDialog, ControlF8OpensTheDebuggingTools)
{
    open();
    const auto debug_tools_open = [] {
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (dynamic_cast<WM_DEBUG_TOOLS_DIALOG*>(wm_state.popups.at(i)) != nullptr)
                return true;
        return false;
    };
    // F8 alone is tried first; once the tools are open, they would hide a wrong answer to it.
    key(SDLK_F8);
    EXPECT_FALSE(debug_tools_open());
    wm_test::WM_TEST_BENCH::key(SDLK_LCTRL, true);
    key(SDLK_F8);
    // Control is released before the check, so a failing test does not leave it held down.
    wm_test::WM_TEST_BENCH::key(SDLK_LCTRL, false);
    EXPECT_TRUE(debug_tools_open());
    // Removes the preferences dialog only; the tools still open are left to TearDown.
    close();
}

}  // namespace
