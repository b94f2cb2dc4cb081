// The league's set-up dialogs over a league made through the new-game road
// and played for a few weeks: the expansion wizard, the league's colours,
// its playoffs and an association's playoffs over it, and the choice of
// its managers, each with the league's own names and looked at as its
// golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/random_logos.h"
#include "model/season/custom_playoff_format.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/association_playoff_dialog.h"
#include "pages/setup_dialogs/expansion_dialog.h"
#include "pages/setup_dialogs/league_color_dialog.h"
#include "pages/setup_dialogs/playoff_dialog.h"
#include "pages/setup_dialogs/select_manager_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/sys/message_box.h"
#include "ui/app/app_helpers.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// The cell of the grid with that code: a list by its own code, another
// object by its callback's.
WM_SCREEN_OBJECT* find_code(WM_GRID* grid, int32_t code)
{
    for (int32_t r = 0; grid && r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
            WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c];
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list && list->code == code)
                return cell;
            if (cell && !dynamic_cast<WM_LIST_BOX*>(cell) && cell->callback_code == code)
                return cell;
        }
    return nullptr;
}

// The texts of the labels, buttons and lists of the grid.
std::vector<std::string> grid_texts(WM_GRID* grid)
{
    std::vector<std::string> texts;
    for (int32_t r = 0; grid && r < grid->row_count; ++r)
        for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
            WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c];
            if (auto* label = dynamic_cast<WM_SCRIPT*>(cell); label && label->get_text())
                texts.emplace_back(label->get_text());
            else if (auto* list = dynamic_cast<WM_LIST_BOX*>(cell); list && list->get_text())
                texts.emplace_back(list->get_text());
            else if (auto* button = dynamic_cast<WM_BUTTON*>(cell); button && button->get_text())
                texts.emplace_back(button->get_text());
        }
    return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string hex_code(uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", colour & 0xFFFFFFu);
    return text;
}

class LeagueDialogsPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        kit = page_test_league();
        ASSERT_TRUE(kit);
        database = kit->database;
        league = kit->league;
        ASSERT_TRUE(database && league);
        // The league's set-up is the commissioner's: the new-game road's
        // manager takes the office.
        manager = database->active_human_manager;
        ASSERT_NE(manager, nullptr);
        manager->set_commissioner_mode(true);
    }
    void TearDown() override
    {
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_state.popups.last(), true);
        frames(2);
        league_color_dialog = nullptr;
        kit.reset();
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    template <class DIALOG>
    DIALOG* top_dialog()
    {
        auto* dialog = dynamic_cast<DIALOG*>(wm_state.popups.last());
        EXPECT_NE(dialog, nullptr);
        frames(3);
        wm_test::WM_TEST_BENCH::move_mouse(0, 0);
        frames(2);
        return dialog;
    }
    // The league's sub-leagues and divisions by name.
    std::vector<std::string> division_names() const
    {
        std::vector<std::string> names;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
            const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(s));
            for (int32_t d = 0; d < sub->divisions.count; ++d)
                names.emplace_back(static_cast<const DIVISION*>(sub->divisions.get(d))->name.c_str());
        }
        return names;
    }
    std::string sub_league_name(int32_t s) const
    {
        return static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(s))->name.c_str();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

// The wizard names the league, and each new club's target list offers the
// league's own divisions.
TEST_F(LeagueDialogsPlayed, TheExpansionWizardOffersTheLeaguesDivisions)
{
    ASSERT_TRUE(open_expansion_dialog(league->league_id));
    auto* dialog = top_dialog<EXPANSION_DIALOG>();
    ASSERT_NE(dialog, nullptr);
    auto* target = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->team_grid, EXPANSION_CODE_TARGET + 1));
    ASSERT_TRUE(target && target->popup);
    std::vector<std::string> offered;
    for (int32_t i = 0; i < target->popup->item_count; ++i)
        if (const WM_BUTTON* item = target->popup->get_item(i))
            offered.emplace_back(item->get_text());
    const std::vector<std::string> divisions = division_names();
    ASSERT_FALSE(divisions.empty());
    for (const std::string& division : divisions)
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                                [&](const std::string& item) { return item.find(division) != std::string::npos; }))
            << division;
    EXPECT_TRUE(dialog_test::snapshot("expansion_dialog", dialog_test::rect_of(dialog)));
}

// The league's two colours in its code fields; the road paints no league
// logo, and Regenerate answered Yes paints one from the league's name.
TEST_F(LeagueDialogsPlayed, TheLeagueColoursAreTheLeaguesAndRegeneratePaintsItsLogo)
{
    register_logo_font_lookup();
    ASSERT_TRUE(open_league_color_dialog(league->league_id));
    auto* dialog = top_dialog<LEAGUE_COLOR_DIALOG>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->rows.code_edits[0]->get_text()), hex_code(league->background_color));
    EXPECT_EQ(std::string(dialog->rows.code_edits[1]->get_text()), hex_code(league->text_color));
    EXPECT_EQ(dialog->handle(LEAGUE_COLOR_REGENERATE), WM_RESULT_NONE);
    frames(2);
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(question, nullptr);
    press_dialog_button(question, "Yes");
    frames(2);
    ASSERT_NE(dialog->logo, nullptr);
    EXPECT_GT(dialog->logo->picture.width, 0) << "the painted logo";
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("league_color_dialog", dialog_test::rect_of(dialog)));
    set_logo_font_lookup(nullptr);
}

// The qualifiers are picked under the league's sub-leagues and divisions;
// the first round's slots are named by their abbreviations.
TEST_F(LeagueDialogsPlayed, ThePlayoffsPickQualifiersOfTheLeaguesDivisions)
{
    league->custom_playoffs = 1;
    league->set_default_playoff_format();
    ASSERT_TRUE(open_playoff_dialog(league->league_id));
    auto* dialog = top_dialog<PLAYOFF_DIALOG>();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> texts = grid_texts(dialog->qualifier_grid);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        EXPECT_TRUE(has(texts, sub_league_name(s))) << sub_league_name(s);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        for (int32_t row : {0, int32_t(CUSTOM_PLAYOFF_WILDCARD_ROW)}) {
            const int32_t code = playoff_qualifier_code(s, row, 1);
            auto* box = dynamic_cast<WM_CHECK_BOX*>(find_code(dialog->qualifier_grid, code));
            ASSERT_NE(box, nullptr) << s << " " << row;
            box->set_checked(true);
            dialog->handle(box, code, 0);
            frames(2);
        }
    ASSERT_NE(dialog->matchup_grid, nullptr);
    auto* first = dynamic_cast<WM_LIST_BOX*>(find_code(dialog->matchup_grid, PLAYOFF_CODE_SLOT + 0));
    ASSERT_NE(first, nullptr);
    const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(0));
    EXPECT_EQ(std::string(first->get_text()).rfind(std::string(sub->abbr.c_str()) + " ", 0), 0u) << first->get_text();
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("playoff_dialog", dialog_test::rect_of(dialog)));
}

// The league's managers, each by his name and his club's; the one the
// game runs is starred.
TEST_F(LeagueDialogsPlayed, TheManagersOfTheLeagueAreListedWithTheirClubs)
{
    // Named as the users name themselves on the road; the kit leaves its
    // manager without a name. A second user runs another club.
    struct USER {
        const char* first;
        const char* last;
        TEAM* club;
    };
    TEAM* first_club = database->get_team(1);
    TEAM* second_club = database->get_team(4);
    ASSERT_TRUE(first_club && second_club);
    auto* friend_manager = new HUMAN_MANAGER();
    database->add_human_manager(friend_manager);
    const USER users[] = {{"Rhea", "Ostrander", first_club}, {"Tobias", "Whitcombe", second_club}};
    HUMAN_MANAGER* managers[] = {manager, friend_manager};
    for (int32_t i = 0; i < 2; ++i) {
        DATABASE::add_first_name(database, users[i].first);
        DATABASE::add_last_name(database, users[i].last);
        managers[i]->set_first_name(database, users[i].first);
        managers[i]->set_last_name(database, users[i].last);
        managers[i]->team_id = users[i].club->team_id;
    }
    auto* dialog = new SELECT_MANAGER_DIALOG(false);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    std::vector<std::string> rows;
    for (int32_t r = 0; r < dialog->grid->row_count; ++r) {
        std::string row;
        for (int32_t c = 0; c < 3; ++c)
            if (auto* cell = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                row += std::string(c ? "|" : "") + cell->get_text();
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        const std::string name = std::string(users[i].first) + " " + users[i].last;
        const std::string club = users[i].club->get_team_name(true);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.find("|" + name + "|" + club) != std::string::npos;
        })) << name << " of " << club;
    }
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("select_manager_dialog", dialog_test::rect_of(dialog)));
}

// An association formed over the league: its qualifiers are picked by
// position under the league's own sub-leagues and divisions.
TEST_F(LeagueDialogsPlayed, TheAssociationsPlayoffsPickTheLeaguesQualifiers)
{
    PTRARRAY members;
    members.add(league);
    const int32_t id = database->world->create_default_association(&members);
    members.clear();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(open_association_playoff_dialog(id));
    auto* dialog = top_dialog<ASSOCIATION_PLAYOFF_DIALOG>();
    ASSERT_NE(dialog, nullptr);
    dialog->handle(nullptr, ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE, ASSOCIATION_QUALIFY_BY_POSITION);
    frames(2);
    const std::vector<std::string> texts = grid_texts(dialog->qualifier_grid);
    EXPECT_TRUE(has(texts, league->name.c_str()));
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        EXPECT_TRUE(has(texts, sub_league_name(s))) << sub_league_name(s);
    // The first of each sub-league's division and its first wild card.
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        for (int32_t row : {0, 1}) {
            const int32_t code = association_qualifier_code(0, s, row, 1);
            auto* box = dynamic_cast<WM_CHECK_BOX*>(find_code(dialog->qualifier_grid, code));
            ASSERT_NE(box, nullptr) << s << " " << row;
            box->set_checked(true);
            dialog->handle(box, code, 0);
            frames(2);
        }
    EXPECT_EQ(count_association_qualifiers(dialog->format), 4);
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("association_playoff_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
