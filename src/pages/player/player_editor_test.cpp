// The player editor's left grid on a small league: what a commissioner
// sees of a pitcher and of a fielder, edits typed and chosen as a user
// makes them, and a user without the rights, who sees and changes nothing.

#include "pages/player/player_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/injury_tables.h"
#include "model/player/player.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/player/player_editor_row_writer.h"
#include "pages/player/player_editor_rows.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "platform/label_texts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using wm_test::WM_TEST_BENCH;

// The control of the editor code among the holder's widgets and the cells
// of its grids, or null; with a value, the one that carries it.
template <class T>
T* control_in(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);

// Depth-first search that takes turns with control_in: this half walks what a holder contains, the
// other tests one object and comes back here for its contents. A null holder gives null, so a
// search on a page that is not open fails quietly. The default value of -1 accepts whatever value
// the control carries.
template <class T>
T* control(WM_SCREEN_OBJECT* holder, int32_t code, int32_t value = -1)
{
    if (!holder)
        return nullptr;
    // A grid's widgets are reached through its cells, row by row, and the search ends there; its
    // plain children are not walked.
    if (auto* grid = dynamic_cast<WM_GRID*>(holder)) {
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (T* found = control_in<T>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}), code, value))
                    return found;
        return nullptr;
    }
    for (int32_t i = 0; i < holder->children.count(); ++i)
        if (T* found = control_in<T>(holder->children.at(i), code, value))
            return found;
    return nullptr;
}

// Tests the object itself before its contents, so an outer match wins over an inner one. An object
// of the wrong type or code is still searched inside.
template <class T>
T* control_in(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (!object)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(object)) {
        void* data = object->user_data;
        int32_t carried = object->callback_code;
        // A list box keeps its editor code and its value in fields of its own, so both are read
        // from there instead of from the common ones.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
            data = list->list_user_data;
            carried = list->code;
        }
        // The editor code travels as a pointer-sized user datum, so it is compared in the form
        // widget_code gives it. A value of 0 or more must match exactly; a negative one matches
        // all.
        if (data == widget_code(code) && (value < 0 || carried == value))
            return found;
    }
    return control<T>(object, code, value);
}

// A commissioner in a one-league world with a pitcher and a fielder of the same shape. Tests
// change the league or the player first and call open after, because the page's rows are built
// from the state at that moment.
class PlayerEditor : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base bench comes first: the database and the montreal and denver clubs used below
        // are its own.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The kept scroll place and the picture's player outlive a page and a test, so both are
        // saved here and put back in TearDown. The keep then starts from its defaults, with no
        // place waiting.
        keep_before = player_editor_keep();
        picture_before = player_picture_player_id;
        player_editor_keep() = PLAYER_EDITOR_KEEP();
        league = database->get_league(1);
        league->league_level = 1;
        // With 172 days to the service year, 350 days read as 2 years and 6 days (2 * 172 = 344).
        league->rules_min_service_days = 172;
        league->rules_financials = 1;
        // The order is month, year, day: this is 2 April 2014, the day that ages and injury dates
        // are measured against.
        database->world->current_date.set_date(4, 2014, 2);
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        database->active_human_manager = manager;
        manager->set_commissioner_mode(true);
        make_places();
        auto* sprain = new INJURY();
        sprain->id = 1;
        sprain->diagnosis.set("sprained ankle");
        database->injuries.add(sprain);

        // The id is one past the current count, worked out again for the second player, so the two
        // never share one.
        pitcher = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, POSITION_PITCHER);
        pitcher->role = ROLE_STARTER;
        shape(pitcher);
        fielder = add_player(int32_t(database->players.count) + 1, "Ray", "Dunn", montreal, POSITION_SHORTSTOP);
        shape(fielder);
        register_player_pages();
    }
    void TearDown() override
    {
        // Put back before the base bench is taken down, so the next test finds the values that
        // stood before this one.
        player_editor_keep() = keep_before;
        player_picture_player_id = picture_before;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The order of the cities matters: Trois-Rivières is added third and the city search expects
    // id 3. It is also the one name that "trois" matches. The \xE8 is a single-byte è, the
    // encoding the game's texts use.
    void make_places()
    {
        auto* nation = static_cast<NATION*>(database->world->nations.get(0));
        nation->name.set("Canada");
        nation->short_name.set("Canada");
        nation->baseball_quality = 3;
        auto* state = new STATE();
        database->world->add_state(state, nation);
        for (const char* name : {"Ottawa", "Oshawa", "Trois-Rivi\xE8res"}) {
            auto* city = new CITY();
            city->name.set(name);
            database->world->add_city(nation, city, state);
        }
    }
    // Gives a player known starting values that the tests compare against, such as loyalty 120,
    // uniform 21 and facial type 4. A test that changes one of them here must change its
    // expectations too.
    void shape(PLAYER* player)
    {
        player->nation_id = nation_id;
        player->city_of_birth_id = 1;
        player->date_of_birth.set_date(5, 1988, 17);
        player->age = 25;
        player->height = 188;
        player->weight = 205;
        player->bats = 1;
        player->throws = 1;
        player->ethnicity = 4;
        player->uniform_number = 21;
        player->personality_loyalty = 120;
        player->mlb_service_days = 350;
        player->contract.is_major = 1;
        // Three years from 2013, with the salary of year n in slot n - 1: year 2 pays salary[1],
        // 750000.
        player->contract.years = 3;
        player->contract.season_year = 2013;
        player->contract.salary[0] = 500000;
        player->contract.salary[1] = 750000;
        player->contract.salary[2] = 1000000;
    }

    // Each call shows a new page and makes it the current one. Controls found earlier belong to
    // the page before and must be looked up again.
    PLAYER_PAGE* open(PLAYER* player) { return page = show(new PLAYER_PAGE(player->id, PLAYER_TAB_EDITOR)); }
    WM_GRID* left_grid() const { return page ? page->editor.left_grid : nullptr; }
    std::vector<std::string> left_rows() const { return grid_rows(left_grid()); }
    // Compares the start of each row's text, so a caller can give the label and leave out the
    // value behind it.
    bool has_row(const std::string& text) const
    {
        for (const std::string& row : left_rows())
            if (row.compare(0, text.size(), text) == 0)
                return true;
        return false;
    }
    template <class T>
    T* find(int32_t code, int32_t value = -1) const
    {
        return control<T>(page ? page->frame : nullptr, code, value);
    }
    // Scrolls the left grid to the row that holds the control, as a user
    // does before he uses it.
    void reveal(const WM_SCREEN_OBJECT* object)
    {
        // Looks in the left grid alone and compares addresses; an object that is not directly in
        // one of its cells leaves the scroll as it was.
        WM_GRID* grid = left_grid();
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}) == object) {
                    grid->scroll_to_row(r);
                    WM_TEST_BENCH::frame();
                    return;
                }
    }
    // The whole of a typed edit: the field takes the focus, the text is
    // typed key by key, and ENTER ends it.
    void type_into(int32_t code, const char* text)
    {
        WM_TEXT_EDIT* field = find<WM_TEXT_EDIT>(code);
        // A failed ASSERT leaves this helper and not the test that called it, so the expectations
        // that follow still run and fail as well. The streamed code tells which field was missing.
        ASSERT_NE(field, nullptr) << code;
        reveal(field);
        field->take_focus();
        // Emptied first, so the typed text replaces the old value. With an empty text the loop
        // sends nothing and ENTER commits an empty field.
        field->set_text("");
        for (const char* p = text; *p; ++p) {
            // The braces zero the event, so the one byte set below is followed by a terminator and
            // reads as a one-character string.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::press(SDLK_RETURN);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // A choice in a list as the user makes it, reported on the next frame.
    void choose(int32_t code, int32_t value)
    {
        WM_LIST_BOX* list = find<WM_LIST_BOX>(code);
        ASSERT_NE(list, nullptr) << code;
        reveal(list);
        // Items are matched by the value they carry, not by position or text. If none carries it,
        // nothing is selected and the caller's expectation fails.
        for (int32_t i = 0; i < list->item_count; ++i)
            if (const WM_BUTTON* item = list->popup->get_item(i); item && item->callback_code == value) {
                list->select_index(i, false);
                break;
            }
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }

    PLAYER_EDITOR_KEEP keep_before;
    int32_t picture_before = -1;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    PLAYER* pitcher = nullptr;
    PLAYER* fielder = nullptr;
    // The page of the latest open; null until then, which left_grid and find both allow for.
    PLAYER_PAGE* page = nullptr;
};

// A place kept at the left grid's end (its roster status and contract)
// scrolls the next build there once.
TEST_F(PlayerEditor, TheKeptPlaceAtTheGridsEndIsUsedOnce)
{
    // Option type 3 is the vesting option; with its 550 needed it is part of the contract at the
    // grid's end.
    fielder->contract.option_type[1] = 3;
    fielder->contract.vesting_needed[1] = 550;
    player_editor_keep().left_scroll = 100000;
    open(fielder);
    WM_TEST_BENCH::frame();
    // -1 stands for no kept place. Were the slot left filled, each later build would jump to the
    // same spot.
    EXPECT_EQ(player_editor_keep().left_scroll, -1) << "the slot is used once";
}

TEST_F(PlayerEditor, WithoutTheRightsTheViewIsEmptyAndCommandsChangeNothing)
{
    // The mode goes before open, because the rights decide whether the grids are built at all.
    manager->set_commissioner_mode(false);
    open(fielder);
    EXPECT_EQ(left_grid(), nullptr);
    EXPECT_EQ(page->editor.right_grid, nullptr);
    EXPECT_EQ(find<WM_TEXT_EDIT>(PLAYER_EDITOR_LOYALTY), nullptr);
    // Commands sent anyway, as a stale widget or another page might.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_EDITOR_TEAM, 0), WM_RESULT_NONE);
    EXPECT_EQ(fielder->team_id, montreal->team_id);
    EXPECT_EQ(fielder->contract.years, 3);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_EDITOR_LOYALTY, 0), WM_RESULT_NONE);
    EXPECT_EQ(fielder->personality_loyalty, 120);
}

// Loyalty runs from 0 to 200 with both ends allowed. A number outside is refused, not pulled to
// the nearest end: "201" leaves 120 and "-5" leaves 200.
TEST_F(PlayerEditor, TypedNumbersOutsideTheirRangeAreIgnored)
{
    open(fielder);
    struct CASE {
        int32_t code;
        const char* typed;
        int32_t expected;
    };
    const CASE cases[] = {
        {PLAYER_EDITOR_LOYALTY, "201", 120},
        {PLAYER_EDITOR_LOYALTY, "200", 200},
        {PLAYER_EDITOR_LOYALTY, "-5", 200},
        {PLAYER_EDITOR_LOYALTY, "", 200},
    };
    // The cases build on each other: once "200" is taken, it is the value that the refused entries
    // after it must leave alone. Reordering them changes the expected numbers.
    for (const CASE& c : cases) {
        type_into(c.code, c.typed);
        EXPECT_EQ(fielder->personality_loyalty, c.expected) << c.typed;
    }
    type_into(PLAYER_EDITOR_MORALE_TEAM_PERFORMANCE, "501");
    EXPECT_EQ(fielder->morale_team_performance, 0);
    // 300 is refused before it is stored; in eight bits it would become 300 - 256 = 44.
    type_into(PLAYER_EDITOR_UNIFORM, "300");
    EXPECT_EQ(fielder->uniform_number, 21) << "a uniform of 300 would wrap to 44";
}

// The reader takes blanks around the number and a sign, but the whole text must be a number:
// "12abc" is refused, not read as 12. Too many digits still count as read, with the value held at
// 2^62 or its negative, so a field's range check can refuse it.
TEST_F(PlayerEditor, TypedNumbersAreWholeDecimalNumbersHeldAtTheirEnds)
{
    struct CASE {
        const char* text;
        bool read;
        int64_t value;
    };
    const CASE cases[] = {
        {"42", true, 42},
        {" -17 ", true, -17},
        {"+5", true, 5},
        {"", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"-", false, 0},
        // Fifty digits would wrap a 64-bit sum many times over.
        {"99999999999999999999999999999999999999999999999999", true, int64_t(1) << 62},
        {"-99999999999999999999999999999999999999999999999999", true, -(int64_t(1) << 62)},
    };
    for (const CASE& c : cases) {
        int64_t value = 0;
        EXPECT_EQ(read_editor_number(c.text, &value), c.read) << c.text;
        // After a refusal the value is not compared, so the test promises nothing about what it
        // holds then.
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(PlayerEditor, ChoicesAndInjuries)
{
    open(fielder);
    // The position list also carries the pitching roles. Choosing the closer sets two fields,
    // making the shortstop a pitcher and giving him the role.
    choose(PLAYER_EDITOR_POSITION, ROLE_CLOSER);
    EXPECT_EQ(fielder->position, POSITION_PITCHER);
    EXPECT_EQ(fielder->role, ROLE_CLOSER);

    open(fielder);
    // Days typed for a healthy player also mark him injured and date the injury to the current
    // day.
    type_into(PLAYER_EDITOR_INJURY_DAYS, "10");
    EXPECT_TRUE(fielder->injury_is_injured);
    EXPECT_TRUE(fielder->injury_date.equals(database->world->current_date));

    // The injury from the typed days is cleared, so the flag checked at the end can come from the
    // career-ending box alone.
    fielder->injury_left = 0;
    fielder->injury_is_injured = 0;
    open(fielder);
    WM_CHECK_BOX* career = find<WM_CHECK_BOX>(PLAYER_EDITOR_CAREER_ENDING);
    ASSERT_NE(career, nullptr);
    reveal(career);
    click_centre(career);
    // A career-ending injury is stored as 999 days left.
    EXPECT_EQ(fielder->injury_left, 999);
    EXPECT_TRUE(fielder->injury_is_injured);
}

TEST_F(PlayerEditor, ServiceDaysShowTheirYears)
{
    // Starts from no service, so the 2 years below must come from the edit, which writes the years
    // along with the days.
    fielder->mlb_service_days = 0;
    open(fielder);
    type_into(PLAYER_EDITOR_SERVICE_DAYS, "350");
    EXPECT_EQ(fielder->mlb_service_years, 2);
    ASSERT_NE(page->editor.service_text, nullptr);
    EXPECT_STREQ(page->editor.service_text->get_text(), " => 2 Years, 6 Days");
    // With no days to the year the section goes; the handler counts 172.
    league->rules_min_service_days = 0;
    open(fielder);
    EXPECT_FALSE(has_row("Roster Status Data"));
    EXPECT_TRUE(has_row("Salary Data"));
    // The text is asked for directly, since the row is gone. A league value of 0 falls back to
    // 172, which gives the same 2 years and 6 days and avoids a division by zero.
    EXPECT_EQ(service_time_text(350, league), " => 2 Years, 6 Days");
}

// A veteran's days (two-digit years, three-digit days) and a tall, heavy
// man's conversions stand whole beside their fields.
TEST_F(PlayerEditor, TheLongestConversionsStandWhole)
{
    // 171 is the largest remainder of a 172-day year, so this gives the widest text: 1891 days, or
    // 10 years and 171 days.
    fielder->mlb_service_days = 10 * 172 + 171;
    fielder->secondary_service_days = 12 * 172 + 171;
    fielder->height = 211;
    fielder->weight = 305;
    // The two fields stand in different parts of the grid, so each is scrolled into view for a
    // screen check of its own.
    for (const int32_t code : {PLAYER_EDITOR_HEIGHT, PLAYER_EDITOR_SERVICE_DAYS}) {
        SCOPED_TRACE(code);
        open(fielder);
        WM_TEXT_EDIT* field = find<WM_TEXT_EDIT>(code);
        ASSERT_NE(field, nullptr);
        reveal(field);
        ASSERT_STREQ(page->editor.service_text->get_text(), " => 10 Years, 171 Days");
        // The conversions share the " => " mark, so a record of the screen check that contains it
        // means that one of them does not stand whole.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_EQ(record.text.find(" => "), std::string::npos) << record.line();
    }
}

TEST_F(PlayerEditor, TheOptionalBoxesFollowTheContract)
{
    // The years whose salary row holds an "Optional" box.
    auto optional_years = [&] {
        std::vector<int32_t> years;
        WM_GRID* grid = left_grid();
        const std::vector<std::string> rows = left_rows();
        // The same index serves the grid's rows and their texts. A row counts when its third cell
        // holds the box and its text starts with the salary label, whose 16 characters are skipped
        // to read the year.
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            if (control_in<WM_CHECK_BOX>(grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{r}), PLAYER_EDITOR_OPTIONAL,
                                         -1) &&
                rows[size_t(r)].rfind("Salary in Year #", 0) == 0)
                years.push_back(std::stoi(rows[size_t(r)].substr(16)));
        return years;
    };
    // The box stands on the last year, provided the contract has more than one. Once that year is
    // an option, the year before it gets a box too: {3} becomes {2, 3}.
    fielder->contract.years = 1;
    open(fielder);
    EXPECT_TRUE(optional_years().empty()) << "a one-year deal";
    fielder->contract.years = 2;
    open(fielder);
    EXPECT_EQ(optional_years(), std::vector<int32_t>({2}));
    fielder->contract.years = 3;
    open(fielder);
    EXPECT_EQ(optional_years(), std::vector<int32_t>({3}));
    // Slot 1 of the option arrays belongs to the contract's last year, here year 3; the box
    // carries the slot as its value.
    WM_CHECK_BOX* last = find<WM_CHECK_BOX>(PLAYER_EDITOR_OPTIONAL, 1);
    ASSERT_NE(last, nullptr);
    reveal(last);
    click_centre(last);
    EXPECT_EQ(fielder->contract.option_type[1], 2) << "a team option";
    open(fielder);
    EXPECT_EQ(optional_years(), std::vector<int32_t>({2, 3}));
    EXPECT_TRUE(has_row("Option Type: "));
}

TEST_F(PlayerEditor, ShorteningTheContractAndAVestingCloser)
{
    pitcher->role = ROLE_CLOSER;
    pitcher->contract.years = 5;
    // The current year counts from 0, so 3 is the fourth of five. A three-year contract has years
    // 0 to 2, and the edit sets it back to 0.
    pitcher->contract.current_year = 3;
    pitcher->contract.option_type[1] = 2;
    open(pitcher);
    choose(PLAYER_EDITOR_CONTRACT_LENGTH, 3);
    EXPECT_EQ(pitcher->contract.years, 3);
    EXPECT_EQ(pitcher->contract.current_year, 0);
    open(pitcher);
    // Type 3 turns the team option into a vesting one. The pitcher's role picks the statistic it
    // vests on, and a closer gets number 4.
    choose(PLAYER_EDITOR_OPTION_TYPE, 3);
    EXPECT_EQ(pitcher->contract.option_type[1], 3);
    EXPECT_EQ(pitcher->contract.vesting_stat[1], 4) << "games finished";
    // An empty major-league contract is shown, and stored, as one year.
    pitcher->contract.years = 0;
    // No edit is made after this: building the page writes the year into the player's contract.
    open(pitcher);
    EXPECT_EQ(pitcher->contract.years, 1);
}

TEST_F(PlayerEditor, AnEditKeepsTheLeftGridsPlaceForTheNextBuild)
{
    open(fielder);
    left_grid()->set_scroll_position(200);
    // Read back instead of trusting 200, since the grid may settle elsewhere. The comparison below
    // also needs the greed row to be in view here, as type_into would otherwise scroll the grid
    // before the edit.
    const int32_t place = left_grid()->scroll_position();
    type_into(PLAYER_EDITOR_GREED, "150");
    EXPECT_EQ(player_editor_keep().left_scroll, place);
    // The new build takes the kept place and empties the slot, so the build after it starts
    // without one.
    open(fielder);
    EXPECT_EQ(left_grid()->scroll_position(), place);
    EXPECT_EQ(player_editor_keep().left_scroll, -1);
}

TEST_F(PlayerEditor, TheTeamListOffersTheChosenLeaguesClubs)
{
    // Makes Denver a farm club of Montreal, which gives its item the parent's name and its
    // contract the minor-league form.
    denver->parent_team_id = montreal->team_id;
    open(fielder);
    WM_LIST_BOX* teams = find<WM_LIST_BOX>(PLAYER_EDITOR_TEAM);
    ASSERT_NE(teams, nullptr);
    EXPECT_FALSE(teams->enabled) << "no league chosen";
    choose(PLAYER_EDITOR_TEAM_LEAGUE, 1);
    EXPECT_EQ(page->editor.team_list_league, 1);
    // The page was built again with the league's clubs.
    teams = find<WM_LIST_BOX>(PLAYER_EDITOR_TEAM);
    ASSERT_NE(teams, nullptr);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < teams->item_count; ++i)
        texts.push_back(teams->popup->get_item(i)->get_text());
    // The all-star and the deleted clubs are not offered; a farm club names
    // its parent and its level.
    const std::string farm = std::string("Denver Peaks (Montr\xE9" "al, Northern League - ") +
                             league_level_text(denver->level, true) + ")";
    // The literal is split after \xE9 because a hex escape runs on through hex digits and would
    // swallow the "a" of "al". The order is checked too: free agency, the parent club, then its
    // farm.
    EXPECT_EQ(texts, std::vector<std::string>({"None (Free Agent)", "Montr\xE9" "al Lynx (Northern League)", farm}));
    choose(PLAYER_EDITOR_TEAM, denver->team_id);
    EXPECT_EQ(fielder->team_id, denver->team_id);
    EXPECT_FALSE(fielder->contract.is_major) << "a farm club's contract is a minor-league one";
}

TEST_F(PlayerEditor, ACitySearchWithOneMatchTakesTheCity)
{
    open(fielder);
    // Matches the start of "Trois" whatever the case. A single hit replaces birth city 1 at once
    // and clears the search text, with no choice from a list.
    type_into(PLAYER_EDITOR_CITY_SEARCH, "trois");
    EXPECT_EQ(fielder->city_of_birth_id, 3);
    EXPECT_TRUE(page->editor.city_search_text.is_empty());
}

TEST_F(PlayerEditor, AFacialTypeOtherThanNotSetDropsThePicture)
{
    open(fielder);
    // Stands in for a picture already made for this player, so that dropping it can be seen.
    player_picture_player_id = fielder->id;
    choose(PLAYER_EDITOR_FACIAL_TYPE, 0);
    EXPECT_EQ(fielder->ethnicity, 4) << "\"(Not set)\" changes nothing";
    EXPECT_EQ(player_picture_player_id, fielder->id);
    choose(PLAYER_EDITOR_FACIAL_TYPE, 2);
    EXPECT_EQ(fielder->ethnicity, 2);
    EXPECT_EQ(player_picture_player_id, -1) << "his picture is made again";
}

TEST_F(PlayerEditor, MoneyIsReadAsTheGameShowsIt)
{
    // The option gives the contract a buyout to edit, and the 100000 makes a stored 0 visible as a
    // change.
    fielder->contract.option_type[1] = 2;
    fielder->contract.option_buyout[1] = 100000;
    open(fielder);
    // The code for a salary field is the first one plus the slot, so + 1 is year 2. The dollar
    // sign and the commas are accepted. Money below zero is raised to 0, unlike the ratings, where
    // it is refused.
    type_into(PLAYER_EDITOR_SALARY_FIRST + 1, "$1,250,000");
    EXPECT_EQ(fielder->contract.salary[1], 1250000);
    type_into(PLAYER_EDITOR_BUYOUT, "-5000");
    EXPECT_EQ(fielder->contract.option_buyout[1], 0) << "a negative buyout is stored as 0";
    type_into(PLAYER_EDITOR_SALARY_FIRST + 2, "");
    EXPECT_EQ(fielder->contract.salary[2], 1000000) << "an empty field changes nothing";
}

TEST_F(PlayerEditor, NamesApplyOnEnterAndTheDateSetsTheAge)
{
    open(fielder);
    type_into(PLAYER_EDITOR_FIRST_NAME, "Zeke");
    EXPECT_STREQ(fielder->get_first_name().c_str(), "Zeke");
    type_into(PLAYER_EDITOR_LAST_NAME, "");
    EXPECT_STREQ(fielder->get_last_name().c_str(), "Dunn") << "an empty last name is not taken";
    type_into(PLAYER_EDITOR_NICKNAME, "Dusty");
    EXPECT_STREQ(fielder->get_nick_name().c_str(), "Dusty");

    auto* selector = find<DATE_SELECTOR>(PLAYER_EDITOR_BIRTH_DATE);
    ASSERT_NE(selector, nullptr);
    CALENDAR_DATE birth;
    birth.set_date(8, 1990, 1);
    selector->set_date(birth);
    // The date is set in code and not by clicks, so the page is told by hand, with the selector as
    // the sender.
    page->handle_page(selector, PLAYER_EDITOR_BIRTH_DATE, 0);
    EXPECT_TRUE(fielder->date_of_birth.equals(birth));
    // 2014 - 1990 is 24, but on 2 April the birthday of 1 August is still to come, so the age
    // drops from 25 to 23.
    EXPECT_EQ(fielder->age, 23);
}

TEST_F(PlayerEditor, TheRoleLeagueAndTheNameStayWithThePage)
{
    open(fielder);
    // 513 is the page's own choice of the league a role is judged in; the
    // editor's handler never sees it (nor 303, the name's regeneration).
    page->handle_page(nullptr, PLAYER_EDITOR_ROLE_LEAGUE, 1);
    EXPECT_EQ(page->league_id, 1);
    // A command that reached the editor's handler would have stored the grid's place here, as the
    // edit of greed does.
    EXPECT_EQ(player_editor_keep().left_scroll, -1) << "the editor's common steps did not run";
}

}  // namespace
