// The nation page on the content bench: its link, the nation a stale link
// shows, the title flag, the profile figures, the states and cities tables
// with their sorting and filters, the state and city dialogs and the
// editor, each change checked against the world, and the commissioner's
// rights asked at every command.

#include "pages/world/nation_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/world/nation_edits.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/startup_settings.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Both colours are opaque and differ, so one pixel of the title picture tells whether it came from
// the nation's own flag file or from unknown.png.
constexpr uint32_t FLAG_COLOUR = 0xFF2040C0;
constexpr uint32_t UNKNOWN_COLOUR = 0xFF808080;

// Puts two nations into the bench's world: the bench's own nation, named Canada, with one state,
// and a USA with id 7, two states and four cities. Tests open a page with open(), drive it with
// click() or command(), and then read the page again through shown() and the world directly.
class NationPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_nation_page();
        world = database->world;
        canada = world->get_nation(nation_id);
        canada->name.set("Canada");
        canada->abbreviation.set("CAN");
        usa = new NATION;
        // The gap between the ids matters: with 1 and 7 taken, the editor test expects a new
        // nation to get id 2.
        usa->id = 7;
        usa->name.set("The United States");
        usa->abbreviation.set("USA");
        // The mark decides which nation a page shows when its own id is not found; the stale
        // nation test switches it off and on.
        usa->this_is_the_usa = 1;
        usa->population = 331000000;
        usa->baseball_quality = 5;
        // The nation is handed to the world here, and TearDown does not delete it.
        world->add_nation(usa);
        ohio = add_state(usa, "Ohio");
        oregon = add_state(usa, "Oregon");
        add_state(canada, "Ontario");
        // Dayton and Tiny stand on either side of the limit for a large city: 1001 counts and 1000
        // does not, so the USA has three large cities with Portland and Salem.
        dayton = add_city(usa, "Ohio", "Dayton", 1001);
        add_city(usa, "Ohio", "Tiny", 1000);
        portland = add_city(usa, "Oregon", "Portland", 650000);
        add_city(usa, "Oregon", "Salem", 175000);
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        // The state, city and editor commands need this right. The test without rights takes it
        // away again before it opens its page.
        manager->set_commissioner_mode(true);
        database->active_human_manager = manager;
    }
    void TearDown() override
    {
        // Undoes the registration made in SetUp, so that the page id does not stay bound to this
        // page after the test.
        register_page_class(NATION_PAGE_ID, nullptr);
        register_page_constructor(NATION_PAGE_ID, nullptr);
        // Popups go before the bench is taken down. The call also clears the two global dialog
        // pointers, which would otherwise carry over into the next test.
        close_popups();
        if (made_flags)
            remove_flags_folder();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Goes through the same checked edit as the page. A refused edit is recorded as a failure and
    // gives null; EXPECT is used because gtest's ASSERT macros cannot stand in a function that
    // returns a value.
    STATE* add_state(NATION* nation, const char* name)
    {
        STATE* state = nullptr;
        EXPECT_EQ(add_state_to_nation(*world, *nation, STATE_FIELDS{.name = name}, &state), GEOGRAPHY_EDIT_DONE);
        return state;
    }
    // Every city gets the same place and altitude. 40.5 and -80.25 are exact in binary, so their
    // printed forms carry no rounding, and altitude step 3 is shown as 3 * 500 = 1500 m.
    CITY* add_city(NATION* nation, const char* state, const char* name, int32_t population)
    {
        CITY* city = nullptr;
        EXPECT_EQ(add_city_to_nation(*world, *nation,
                                     CITY_FIELDS{.name = name, .state_name = state, .population = population,
                                                 .latitude = 40.5, .longitude = -80.25, .altitude_step = 3},
                                     &city),
                  GEOGRAPHY_EDIT_DONE);
        return city;
    }

    // Returns the page that the content area shows after the switch, not the pointer just
    // constructed, so the result is null when another page came up.
    NATION_PAGE* open(int32_t nation, int32_t tab)
    {
        show(new NATION_PAGE(nation, tab));
        frames();
        return shown();
    }
    // Runs two frames and then applies the content area's pending switch, so that a page opened by
    // a click or command is the one shown() finds next.
    static void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    // Null when the content area shows nothing or a page of another class. Call it again after a
    // command, as the command may have put a new page there.
    static NATION_PAGE* shown()
    {
        return dynamic_cast<NATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Presses and releases at the object's centre, with a frame after each step so that the move,
    // the press and the release are handled one by one. A null object is a failure that ends only
    // this helper; the calling test goes on.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        ASSERT_NE(object, nullptr);
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frames();
    }
    // A command as the page's widgets send it; a dialog the answer closes
    // goes as the framework takes it down.
    int32_t command(int32_t code, int32_t value = 0, WM_SCREEN_OBJECT* sender = nullptr)
    {
        // The open dialog is noted before the command runs, because the handler may change the
        // global pointers. A dialog that the command itself opens is therefore not the one taken
        // down below.
        WM_SCREEN_OBJECT* dialog = nation_page_dialog;
        if (!dialog)
            dialog = nation_page_filter_dialog;
        // The handler is called directly, so nothing else acts on its result; the lines below
        // carry out the removal or rebuild that it asks for. A nation page must be shown, as the
        // pointer is used unchecked.
        const int32_t result = shown()->handle_page(sender, code, value);
        if (result == WM_RESULT_REMOVE_POPUP || result == WM_RESULT_REBUILD_PAGES_DROP_POPUPS) {
            // The handler may have taken the dialog down already. The noted pointer is only
            // compared with the popup list until it is found there.
            if (dialog && wm_state.popups.contains(dialog))
                wm_remove_popup(nullptr, dialog, true);
            if (result == WM_RESULT_REBUILD_PAGES_DROP_POPUPS || result == WM_RESULT_REBUILD_PAGE)
                shown()->request_refresh();
        }
        if (result == WM_RESULT_REBUILD_PAGE)
            shown()->request_refresh();
        frames();
        return result;
    }
    // Fills the open dialog's fields in order; "" leaves one as it is.
    static void fill(const std::vector<std::string>& values)
    {
        ENTER_MULTI_TEXT_DIALOG* dialog = nation_page_dialog;
        ASSERT_NE(dialog, nullptr);
        // The shorter of the two lists ends the loop, so later fields keep their content:
        // {"Dayton", "oregon", "2001"} touches the first three of the city dialog's eight fields.
        for (size_t i = 0; i < values.size() && int32_t(i) < dialog->fields.count; ++i) {
            auto* field = static_cast<MULTI_TEXT_FIELD*>(dialog->fields.get(int32_t(i)));
            // Only "<keep>" skips a field. An empty string is typed in as empty text, which is how
            // the cases without a name reach the page's checks.
            if (values[i] == "<keep>")
                continue;
            if (field->edit)
                field->edit->set_text(values[i].c_str());
            else if (field->check_box)
                field->check_box->set_checked(values[i] == "1");
        }
    }
    // Reads the fields in dialog order, a check box as "0" or "1". Without an open dialog the list
    // is empty, so a comparison with expected values fails instead of crashing.
    static std::vector<std::string> dialog_values()
    {
        std::vector<std::string> values;
        ENTER_MULTI_TEXT_DIALOG* dialog = nation_page_dialog;
        for (int32_t i = 0; dialog && i < dialog->fields.count; ++i) {
            KELM_STRING value;
            dialog->get_value(i, &value);
            values.push_back(value.c_str());
        }
        return values;
    }
    // Gives each message box as "title|text". Other popups are passed over, so a state or city
    // dialog that stays open under an error does not disturb an exact comparison.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // For pages constructed only to look at their fields: they wait in the content area's pending
    // slot and are never shown. The tests read nothing from such a page after this call.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Takes popups down from the top until none is shown. The pointers are cleared afterwards
    // because command() and fill() would otherwise use a dialog that is gone.
    static void close_popups()
    {
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
        nation_page_dialog = nullptr;
        nation_page_filter_dialog = nullptr;
    }
    // The profile's rows: the label and the value (or button) of each.
    static std::vector<std::string> profile_rows(const NATION_PAGE* page)
    {
        std::vector<std::string> rows;
        const auto* profile = dynamic_cast<const DUVA_PROFILE_PANEL_GRID*>(page->profile_grid);
        if (!profile)
            return rows;
        // Row 0 is the panel's title. In the other rows the cell is the value or button and the
        // label is a child of it, so a row gives "Name: The United States", a button its caption
        // alone and a spacer row "".
        for (int32_t r = 1; r < profile->grid->row_count; ++r) {
            const WM_SCREEN_OBJECT* cell = profile->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
            std::string line;
            for (int32_t i = 0; cell && i < cell->children.count(); ++i)
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell->children.at(i)))
                    line += std::string(label->get_text()) + ": ";
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
                line += button->get_text();
            else if (const auto* value = dynamic_cast<const WM_SCRIPT*>(cell))
                line += value->get_text();
            rows.push_back(line);
        }
        return rows;
    }
    // Each row's cells are joined by '|' and row 0 holds the headings, so
    // "Portland|Oregon|650,000|..." gives "Portland".
    static std::vector<std::string> city_names(const NATION_PAGE* page)
    {
        std::vector<std::string> names;
        const std::vector<std::string> rows = rows_of(page->cities_grid);
        for (size_t r = 1; r < rows.size(); ++r)
            names.push_back(rows[r].substr(0, rows[r].find('|')));
        return names;
    }
    // Searches depth first and returns the first button whose caption matches exactly; null when
    // the root is null or no button matches.
    static WM_BUTTON* find_button(WM_SCREEN_OBJECT* root, const char* caption)
    {
        if (!root)
            return nullptr;
        if (auto* button = dynamic_cast<WM_BUTTON*>(root); button && std::string(button->get_text()) == caption)
            return button;
        for (int32_t i = 0; i < root->children.count(); ++i)
            if (WM_BUTTON* found = find_button(root->children.at(i), caption))
                return found;
        return nullptr;
    }
    // A static list, because the address opener is a plain function pointer and its lambda cannot
    // capture anything. It outlives a test, so a user clears it first.
    static std::vector<std::string>& opened_addresses()
    {
        static std::vector<std::string> addresses;
        return addresses;
    }
    // Null when the heading cell is not a button; click() then reports the failure.
    WM_BUTTON* heading(const NATION_PAGE* page, int32_t column)
    {
        return dynamic_cast<WM_BUTTON*>(page->cities_grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{0}));
    }

    // Flags folder: a flag of the size in the colour for each name.
    void make_flags(const std::vector<std::pair<std::string, std::pair<int32_t, int32_t>>>& flags)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_to_macro("$MYCUSTDATA", true));
        ASSERT_TRUE(folder.enter_sub_folder("database", true));
        ASSERT_TRUE(folder.enter_sub_folder("nation_flags_large", true));
        // Set before the flags are written: a failed save leaves this function early, and TearDown
        // must still remove the folder.
        made_flags = true;
        for (const auto& [name, size] : flags) {
            IMAGE flag(size.first, size.second);
            flag.clear(name == "unknown.png" ? UNKNOWN_COLOUR : FLAG_COLOUR, true);
            ASSERT_TRUE(save_png_image_file(&flag, &folder, name.c_str())) << name;
        }
    }
    // Deletes the flags folder alone and leaves the rest of the database folder in place.
    static void remove_flags_folder()
    {
        FOLDER folder;
        if (folder.set_to_macro("$MYCUSTDATA", false) && folder.enter_sub_folder("database", false))
            delete_folder_tree(folder, true, "nation_flags_large");
    }

    WORLD* world = nullptr;
    NATION* canada = nullptr;
    NATION* usa = nullptr;
    STATE* ohio = nullptr;
    STATE* oregon = nullptr;
    CITY* dayton = nullptr;
    CITY* portland = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    // Tells TearDown that this test wrote flag files; tests without flags do not touch the folder.
    bool made_flags = false;
};

TEST_F(NationPage, TheLinkCarriesUserNationAndTab)
{
    NATION_PAGE* page = open(usa->id, NATION_TAB_COACHES);
    // The user id and the coaches tab both differ from the page's defaults of 0 and the profile
    // tab, so equal values in the copy can only have come through the link.
    page->user_id = 5;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link is written and read at one position, which has to go back to the start before the
    // copy reads it.
    link.seek(0, false);
    const NATION_PAGE* copy = new NATION_PAGE(&link);
    EXPECT_EQ(copy->user_id, 5);
    EXPECT_EQ(copy->nation_id, usa->id);
    EXPECT_EQ(copy->tab, NATION_TAB_COACHES);
    drop_pending();

    // A cut link is reported and still shows a nation.
    PAGE_LINK cut;
    // One number is too short for a whole link. The page reports the failed read in an error box,
    // and with no nation read it falls back to the marked USA.
    write_long(&cut, 5);
    cut.seek(0, false);
    const NATION_PAGE* damaged = new NATION_PAGE(&cut);
    EXPECT_EQ(damaged->nation_id, usa->id);
    ASSERT_FALSE(boxes.errors().empty());
    EXPECT_EQ(boxes.errors().back(), "NATION_PAGE::NATION_PAGE - unable to read user id from page link");
    drop_pending();
}

TEST_F(NationPage, AStaleNationShowsTheUsaElseTheFirstNation)
{
    // Id 99 belongs to no nation and forces the fallback. The last case shows that a nation that
    // exists is kept even though a USA is marked.
    struct CASE {
        int32_t asked;
        bool usa_marked;
        int32_t expected;
    } cases[] = {
        {7, true, 7},
        {99, true, 7},
        {99, false, 1},  // no USA: the first nation of the list
        {1, true, 1},
    };
    for (const CASE& c : cases) {
        usa->this_is_the_usa = c.usa_marked ? 1 : 0;
        const NATION_PAGE* page = new NATION_PAGE(c.asked, NATION_TAB_PROFILE);
        EXPECT_EQ(page->nation_id, c.expected) << c.asked;
        drop_pending();
    }
}

TEST_F(NationPage, FlagsAreCentredAndNamedFromTheAbbreviation)
{
    // The offset is half of what the side leaves free of 150: (150 - 120) / 2 = 15 and (150 - 80)
    // / 2 = 35. A side of 200 would give a negative number and is held at 0.
    struct OFFSET {
        int32_t side;
        int32_t offset;
    } offsets[] = {{120, 15}, {80, 35}, {200, 0}, {100, 25}, {150, 0}};
    for (const OFFSET& o : offsets)
        EXPECT_EQ(flag_offset(o.side), o.offset) << o.side;
    // An abbreviation with a path separator gives no file name, as does an empty one.
    struct NAME {
        const char* abbreviation;
        const char* file;
    } names[] = {{"USA", "usa.png"}, {"", ""}, {"../x", ""}, {"a/b", ""}};
    for (const NAME& n : names)
        EXPECT_EQ(flag_file_name(n.abbreviation), n.file) << n.abbreviation;

    // The 120 by 80 flag covers x 15 to 134 and y 35 to 114 of the title picture. The checks read
    // two opposite corners and the pixels just outside, so a shift by one pixel fails.
    make_flags({{"usa.png", {120, 80}}, {"unknown.png", {200, 100}}});
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    ASSERT_NE(page->title_picture, nullptr);
    EXPECT_EQ(page->title_picture->width, NATION_FLAG_PICTURE_SIZE);
    EXPECT_EQ(page->title_picture->get_pixel(15, 35), FLAG_COLOUR);
    EXPECT_EQ(page->title_picture->get_pixel(134, 114), FLAG_COLOUR);
    EXPECT_NE(page->title_picture->get_pixel(14, 35), FLAG_COLOUR);
    EXPECT_NE(page->title_picture->get_pixel(15, 115), FLAG_COLOUR);
    // Canada falls back to unknown.png, 200 by 100. It starts at x 0 and is cut at the picture's
    // 150, and lies (150 - 100) / 2 = 25 down, which covers rows 25 to 124.
    page = open(canada->id, NATION_TAB_PROFILE);  // no can.png
    ASSERT_NE(page->title_picture, nullptr);
    EXPECT_EQ(page->title_picture->get_pixel(0, 25), UNKNOWN_COLOUR);
    EXPECT_EQ(page->title_picture->get_pixel(149, 124), UNKNOWN_COLOUR);
    EXPECT_NE(page->title_picture->get_pixel(0, 24), UNKNOWN_COLOUR);
}

TEST_F(NationPage, TheProfileCountsWhatTheNationHas)
{
    usa->capital_id = portland->id;
    // Four players of the nation, of whom only Al, who has a team, counts as an active
    // professional. The draftee, the one under exclusive rights and the retired one must not raise
    // that figure.
    add_player(40, "Al", "Active", montreal, 6)->nation_id = usa->id;
    PLAYER* drafted = add_player(41, "Dee", "Draftee", nullptr, 6);
    drafted->nation_id = usa->id;
    drafted->draft_eligible = 1;
    PLAYER* waiting = add_player(42, "Wes", "Waiting", nullptr, 6);
    waiting->nation_id = usa->id;
    waiting->exclusive_rights_days = 14;
    PLAYER* retired = add_player(43, "Ray", "Retired", nullptr, 6);
    retired->nation_id = usa->id;
    retired->retired = 1;
    montreal->nation_id = usa->id;
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    const std::vector<std::string> expected = {
        "Name: The United States",
        "Abbreviation: USA",
        "Estimated Population: 331,000,000",
        "Cities > 1000 Inhabitants: 3",  // Tiny has exactly 1000
        "Capital: Portland",
        "",
        "Baseball Program Quality: Excellent",
        "Number of Leagues: 0",
        "Number of Teams: 1",
        "Active Professional Players: 1",
        "View Players on a Map",
    };
    EXPECT_EQ(profile_rows(page), expected);

    // A capital that is no city of the nation gives no row; a quality
    // outside the words gives an empty value.
    usa->capital_id = 999;
    // Without the capital's row the later rows move up by one: the spacer from index 5 to 4 and
    // the map button from 10 to 9.
    usa->baseball_quality = 9;
    page = open(usa->id, NATION_TAB_PROFILE);
    const std::vector<std::string> rows = profile_rows(page);
    ASSERT_GE(rows.size(), 10u);
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(rows[5], "Baseball Program Quality: ");
    EXPECT_EQ(rows[9], "View Players on a Map");

    // Developer tools add the count of the nation's hidden players.
    usa->player_ids = {40, 41, 42};
    gs_developer_tools = true;
    page = open(usa->id, NATION_TAB_PROFILE);
    // The setting is global but is needed only while open() builds the rows, so it goes back off
    // before any check.
    gs_developer_tools = false;
    EXPECT_EQ(profile_rows(page).back(), "Hidden players: 3");
    EXPECT_EQ(profile_rows(page).size(), expected.size());  // 13 rows with the title, one capital row less

    // The players tab lists the draftee too, never the waiting or retired.
    page = open(usa->id, NATION_TAB_PLAYERS);
    std::vector<int32_t> listed;
    for (int32_t i = 0; i < page->player_list.count; ++i)
        listed.push_back(static_cast<PLAYER*>(page->player_list.get(i))->id);
    EXPECT_EQ(listed, (std::vector<int32_t>{40, 41}));
}

TEST_F(NationPage, CitiesSortByTheirHeadings)
{
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    // With no heading clicked yet, the table starts with the largest city.
    EXPECT_EQ(city_names(page), (std::vector<std::string>{"Portland", "Salem", "Dayton", "Tiny"}));
    const std::vector<std::string> rows = rows_of(page->cities_grid);
    EXPECT_EQ(rows[0], "Cities|State|Population|Long.|Lat.|Alt.|Time");
    // Longitude stands before latitude in the table, while the sort keys have latitude first, so a
    // column number cannot serve as a sort key.
    EXPECT_EQ(rows[1], "Portland|Oregon|650,000|-80.25|40.50|~1500 m|UTC+0");
    // The page starts ascending with no sort key. The first click brings a new key and keeps
    // ascending; the second brings the same key and flips to descending, which the name heading
    // then takes over.
    click(heading(page, 2));  // Population: smallest first
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Tiny", "Dayton", "Salem", "Portland"}));
    click(heading(shown(), 2));  // and back to the largest
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Portland", "Salem", "Dayton", "Tiny"}));
    click(heading(shown(), 0));  // a new key keeps the direction: Z to A
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Tiny", "Salem", "Portland", "Dayton"}));
    click(heading(shown(), 0));
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Dayton", "Portland", "Salem", "Tiny"}));
    // Neither the order nor the direction changes: a flip would have put Tiny first.
    click(heading(shown(), 6));  // Time sorts nothing
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Dayton", "Portland", "Salem", "Tiny"}));
}

TEST_F(NationPage, CitiesAreFilteredByNameAndState)
{
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    command(NATION_CODE_FILTER_BY_NAME);
    ASSERT_NE(nation_page_filter_dialog, nullptr);
    // The typed text is trimmed and matched without regard to case, so "  port " finds Portland.
    nation_page_filter_dialog->input->set_text("  port ");
    EXPECT_EQ(command(NATION_CODE_FILTER_OK), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Portland"}));
    command(NATION_CODE_FILTER_BY_NAME);
    // An empty text lifts the filter, and all four cities are listed again.
    nation_page_filter_dialog->input->set_text("");
    command(NATION_CODE_FILTER_OK);
    EXPECT_EQ(city_names(shown()).size(), 4u);

    // The state filter needs a selected state.
    page = shown();
    // No state is selected yet, so the command leaves the filter off. Once Ohio is selected the
    // same command works as a switch, on and then off.
    command(NATION_CODE_FILTER_BY_STATE);
    EXPECT_FALSE(shown()->state_filter);
    command(NATION_CODE_STATE_ROW, ohio->id);
    EXPECT_EQ(shown()->selected_state_id, ohio->id);
    command(NATION_CODE_FILTER_BY_STATE);
    EXPECT_TRUE(shown()->state_filter);
    EXPECT_EQ(city_names(shown()), (std::vector<std::string>{"Dayton", "Tiny"}));
    command(NATION_CODE_FILTER_BY_STATE);
    EXPECT_EQ(city_names(shown()).size(), 4u);
    (void)page;
}

TEST_F(NationPage, ATableListsAtMost1024Rows)
{
    // Populations run from 2000 to 3099, and the largest town is the last one added. Finding it in
    // the first row shows that the cities are sorted before the list is cut, so the 76 smallest
    // drop out.
    for (int32_t i = 0; i < 1100; ++i)
        add_city(canada, "Ontario", ("Town " + std::to_string(i)).c_str(), 2000 + i);
    NATION_PAGE* page = open(canada->id, NATION_TAB_PROFILE);
    EXPECT_EQ(page->cities_grid->row_count, 1 + NATION_TABLE_ROW_LIMIT);
    EXPECT_EQ(city_names(page).front(), "Town 1099");  // the largest first
}

TEST_F(NationPage, CommandsReachTheWorldThroughItsEdits)
{
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    struct CASE {
        int32_t code;
        int32_t value;
        int32_t result;
        const char* why;
    } cases[] = {
        {NATION_CODE_CITY_ROW, 0, WM_RESULT_REBUILD_PAGE, "a city row selects"},
        {NATION_CODE_SORT_BY_LATITUDE, 0, WM_RESULT_REBUILD_PAGE, "a heading sorts"},
        {NATION_CODE_ALTITUDE_HEADING, 0, WM_RESULT_NONE, "altitude sorts nothing"},
        {NATION_CODE_ADD_STATE_HELP, 0, WM_RESULT_NONE, "the dialogs' help does nothing"},
        {NATION_CODE_FILTER_CANCEL, 0, WM_RESULT_REMOVE_POPUP, "a cancelled filter"},
        {NATION_CODE_PLAYERS_MAP, 0, WM_RESULT_NONE, "the map opens nothing here"},
        {12345, 0, WM_RESULT_NONE, "an unknown code"},
    };
    // Each value in the table is 0, so every command is sent with Portland's id, which the city
    // row needs to select it. The handler is called without acting on its results, and the page
    // keeps its state from case to case.
    for (const CASE& c : cases)
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value == 0 ? portland->id : c.value), c.result) << c.why;
    EXPECT_EQ(page->selected_city_id, portland->id);
    EXPECT_EQ(page->sort_key, CITY_SORT_LATITUDE);
    // Still the three states and two nations of SetUp: none of the commands above may add one.
    EXPECT_EQ(world->states.count, 3);
    EXPECT_EQ(world->nations.count, 2);

    // A tab opens a new page on that tab.
    page->frame->selected_id = NATION_TAB_COACHES;
    EXPECT_EQ(page->handle_page(page->frame, 0, 0), WM_RESULT_SWITCH);
    frames();
    ASSERT_NE(shown(), page);
    EXPECT_EQ(shown()->tab, NATION_TAB_COACHES);
    EXPECT_EQ(shown()->nation_id, usa->id);
}

TEST_F(NationPage, ShowCityOnMapOpensTheSelectedCity)
{
    std::vector<std::string>& opened = opened_addresses();
    // The opener and the map address are global, so both are kept here and put back at the end of
    // the test.
    void (*saved_opener)(const char*) = outside_address_opener;
    outside_address_opener = [](const char* address) { opened_addresses().push_back(address); };
    const std::string saved_template = gs_startup_settings.online_map_url.c_str();
    // Latitude goes in first and longitude second, each with the six decimals of %f: 40.5 becomes
    // 40.500000.
    gs_startup_settings.online_map_url.set("https://maps.example.org/?q=%f,%f&z=6");
    opened.clear();
    NATION_PAGE* page = open(usa->id, NATION_TAB_PROFILE);
    WM_BUTTON* map = find_button(page->frame, "SHOW CITY ON MAP");
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->enabled) << "no city selected yet";
    click(page->cities_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));  // Portland, the largest
    EXPECT_EQ(shown()->selected_city_id, portland->id);
    // The button is looked up again because selecting a city rebuilds the page, and the earlier
    // pointer may belong to a widget that is gone.
    map = find_button(shown()->frame, "SHOW CITY ON MAP");
    ASSERT_NE(map, nullptr);
    click(map);
    EXPECT_EQ(opened, std::vector<std::string>{"https://maps.example.org/?q=40.500000,-80.250000&z=6"});
    gs_startup_settings.online_map_url.set(saved_template.c_str());
    outside_address_opener = saved_opener;
}

TEST_F(NationPage, TheStateDialogsCheckWhatIsTyped)
{
    open(usa->id, NATION_TAB_PROFILE);
    // An empty abbreviation is made from the name's first three letters, "Indiana" to "IND", but
    // the two letters of "Ga" are too few and it stays empty. A zone of 99 or 15 leaves the state
    // without one of its own.
    struct CASE {
        std::vector<std::string> typed;  // name, abbreviation, zone, DST
        const char* error;
        const char* abbreviation;
        bool zone_set;
    } cases[] = {
        {{"Indiana", "", "99", "0"}, nullptr, "IND", false},
        {{"  Ga  ", "", "-5", "1"}, nullptr, "", true},
        {{"Alaska", "AK", "15", "0"}, nullptr, "AK", false},  // outside the day: inherited
        {{"", "XX", "0", "0"}, "Error|Please enter a name for the state.", nullptr, false},
    };
    for (const CASE& c : cases) {
        const int32_t before = world->states.count;
        command(NATION_CODE_ADD_STATE);
        EXPECT_EQ(dialog_values(), (std::vector<std::string>{"", "", "99", "0"}));
        fill(c.typed);
        const int32_t result = command(NATION_CODE_ADD_STATE_OK);
        if (c.error) {
            EXPECT_EQ(result, WM_RESULT_NONE);
            EXPECT_EQ(shown_boxes(), std::vector<std::string>{c.error});
            EXPECT_EQ(world->states.count, before);
            // A refused entry leaves the dialog open beneath the error box, so both are closed
            // before the next case opens a new one.
            close_popups();
            continue;
        }
        EXPECT_EQ(result, WM_RESULT_REMOVE_POPUP);
        ASSERT_EQ(world->states.count, before + 1);
        // The page selects the state it has just added, which is how the test finds the new
        // record.
        const STATE* state = world->get_state(shown()->selected_state_id);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->nation, usa);
        EXPECT_STREQ(state->abbreviation.c_str(), c.abbreviation);
        EXPECT_EQ(state->has_valid_time_zone(), c.zone_set);
    }

    // Editing fills the dialog with the state's zone, its own or inherited.
    usa->set_time_zone(-5.0f);
    command(NATION_CODE_STATE_ROW, ohio->id);
    command(NATION_CODE_EDIT_STATE);
    EXPECT_EQ(dialog_values(), (std::vector<std::string>{"Ohio", "OHI", "-5.00", "0"}));
    fill({"Ohio", "OH", "<keep>"});
    EXPECT_EQ(command(NATION_CODE_EDIT_STATE_OK), WM_RESULT_REMOVE_POPUP);
    EXPECT_STREQ(ohio->abbreviation.c_str(), "OH");
    EXPECT_FLOAT_EQ(ohio->time_zone, -5.0f);  // the inherited zone is now its own
}

TEST_F(NationPage, TheCityDialogsCheckWhatIsTyped)
{
    open(usa->id, NATION_TAB_PROFILE);
    // The state is looked up by name within the shown nation and without regard to case: "OHIO"
    // finds Ohio, while Canada's Ontario is refused. The altitude is counted in steps of 500 m and
    // must lie within -128 to 127.
    struct CASE {
        std::vector<std::string> typed;  // name, state, population, lat, long, alt, zone, DST
        const char* error;
        const char* why;
    } cases[] = {
        {{"Akron", "OHIO", "190000", "41.08", "-81.52", "1", "99", "0"}, nullptr, "a state in another case"},
        {{"Akron", "", "1", "0", "0", "0", "99", "0"},
         "Error|State not found! Please enter the name of an existing state or cancel.", "no state"},
        {{"Akron", "Ontario", "1", "0", "0", "0", "99", "0"},
         "Error|State not found! Please enter the name of an existing state or cancel.", "Canada's state"},
        {{"", "Ohio", "1", "0", "0", "0", "99", "0"}, "Error|Please enter a name for the city.", "no name"},
        {{"High", "Ohio", "1", "0", "0", "200", "99", "0"},
         "Error|Please enter an altitude from -128 to 127 (in steps of 500 m).", "200 does not fit"},
    };
    for (const CASE& c : cases) {
        const int32_t before = usa->cities.count;
        // Taken before the edit, as the nation's total has to grow by exactly the new city's
        // population.
        const int32_t total = usa->city_population_total;
        command(NATION_CODE_ADD_CITY);
        fill(c.typed);
        const int32_t result = command(NATION_CODE_ADD_CITY_OK);
        if (c.error) {
            EXPECT_EQ(result, WM_RESULT_NONE) << c.why;
            EXPECT_EQ(shown_boxes(), std::vector<std::string>{c.error}) << c.why;
            EXPECT_EQ(usa->cities.count, before) << c.why;
            close_popups();
            continue;
        }
        EXPECT_EQ(result, WM_RESULT_REMOVE_POPUP) << c.why;
        ASSERT_EQ(usa->cities.count, before + 1) << c.why;
        EXPECT_EQ(usa->city_population_total, total + 190000);
        const CITY* city = world->find_city_by_id(shown()->selected_city_id);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->state, ohio);
        EXPECT_FALSE(city->has_valid_time_zone());
    }

    // Editing a city keeps it in its nation and moves the total.
    ohio->set_time_zone(-5.0f);
    command(NATION_CODE_CITY_ROW, dayton->id);
    command(NATION_CODE_EDIT_CITY);
    EXPECT_EQ(dialog_values(),
              (std::vector<std::string>{"Dayton", "Ohio", "1001", "40.50", "-80.25", "3", "-5.00", "0"}));
    const int32_t total = usa->city_population_total;
    // The population goes from 1001 to 2001, so the nation's total must move by the difference of
    // 1000 and not by the whole new figure.
    fill({"Dayton", "oregon", "2001"});
    EXPECT_EQ(command(NATION_CODE_EDIT_CITY_OK), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(dayton->state, oregon);
    EXPECT_EQ(dayton->nation, usa);
    EXPECT_FLOAT_EQ(dayton->time_zone, -5.0f);
    EXPECT_EQ(usa->city_population_total, total + 1000);
    // Dayton is still selected, so the dialog opens for it again. A state of another nation is
    // refused and the city stays in Oregon.
    command(NATION_CODE_EDIT_CITY);
    fill({"<keep>", "Ontario"});
    command(NATION_CODE_EDIT_CITY_OK);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error|Please enter a valid state."});
    EXPECT_EQ(dayton->state, oregon);
}

TEST_F(NationPage, WithoutRightsNothingIsEdited)
{
    manager->set_commissioner_mode(false);
    NATION_PAGE* page = open(usa->id, NATION_TAB_EDITOR);
    EXPECT_EQ(page->tab, NATION_TAB_PROFILE);
    EXPECT_EQ(page->editor_grid, nullptr);
    const int32_t states = world->states.count;
    const int32_t nations = world->nations.count;
    // Runs through every editor and dialog code from 0 to 26, including 7, which has no name, and
    // sends them straight to the page as if its widgets existed. Neither a dialog nor a change in
    // the world may result.
    for (int32_t code = NATION_CODE_NAME; code <= NATION_CODE_EDIT_STATE_HELP; ++code)
        page->handle_page(nullptr, code, 0);
    EXPECT_EQ(nation_page_dialog, nullptr);
    EXPECT_EQ(world->states.count, states);
    EXPECT_EQ(world->nations.count, nations);
    EXPECT_EQ(usa->language_count(), 0);
}

TEST_F(NationPage, TheEditorChangesTheNation)
{
    NATION_PAGE* page = open(usa->id, NATION_TAB_EDITOR);
    ASSERT_NE(page->editor_grid, nullptr);
    // A text edit without a parent, sent in place of the editor's own field. The test owns it and
    // deletes it after its last use.
    auto edit_with = [](const char* text) {
        auto* edit = make_widget<WM_TEXT_EDIT>(nullptr, WM_TEXT_EDIT_LAYOUT{.text = text, .maximum_length = 50});
        return edit;
    };
    WM_TEXT_EDIT* typed = edit_with("abc");
    command(NATION_CODE_POPULATION, 0, typed);
    // Text without a number is taken as 0 and opens no error box: the check after the empty name
    // finds only that name's error.
    EXPECT_EQ(usa->population, 0);
    typed->set_text("");
    command(NATION_CODE_NAME, 0, typed);
    EXPECT_STREQ(usa->name.c_str(), "The United States");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error|Please enter a name for the nation."});
    close_popups();
    typed->set_text("-5");
    command(NATION_CODE_POPULATION, 0, typed);
    EXPECT_EQ(usa->population, 0);
    close_popups();
    delete typed;

    // Each command adds one more language to the nation, here id 0 and then id 1.
    EXPECT_EQ(command(NATION_CODE_ADD_LANGUAGE), WM_RESULT_REBUILD_PAGE);
    EXPECT_TRUE(usa->has_language(0));
    command(NATION_CODE_ADD_LANGUAGE);
    EXPECT_TRUE(usa->has_language(1));

    // This command only asks; the nation is added by the separate code sent below, after the
    // question has been closed.
    command(NATION_CODE_ASK_NEW_NATION);
    ASSERT_EQ(shown_boxes().size(), 1u);
    EXPECT_EQ(shown_boxes()[0],
              "Question|ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!");
    close_popups();
    command(NATION_CODE_ADD_NEW_NATION);
    EXPECT_EQ(shown()->nation_id, 2);  // 1 and 7 are taken
    const NATION* added = world->get_nation(2);
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->name.c_str(), "New Nation");
    // The page has moved to the new nation and stays on the editor tab, ready for its fields to be
    // filled in.
    EXPECT_EQ(shown()->tab, NATION_TAB_EDITOR);
}

}  // namespace
