#include "pages/online/skarvet_league_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "online/fake_online_service_test_support.h"
#include "online/league_browser_filter.h"
#include "online/online_league_interface.h"
#include "platform/local_user.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

std::vector<std::pair<std::string, std::string>> boxes;

int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

std::string xml(const std::string& inner)
{
    return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
}

// Two leagues: the first open for requests, the second not, with values
// past the known ones.
const std::string TWO_LEAGUES = xml(
    "<SUCCESS code='ok'/>"
    "<WORLD worldid='41' title='Ohio Valley League' league_link='http://ohio.example.org/'"
    " league_description='Weekly sims, active chat' league_export_deadlines='Sun 18:00' use_scouts='1'"
    " use_coaches='0' injuries='1' financials='1' number_of_teams='16' openforgmrequests='1' league_format='2'"
    " league_rosters='0' sims_per_week='3' days_per_sim='2'/>"
    "<WORLD worldid='42' title='Harbor Town Classic' league_link='http://harbor.example.org/'"
    " league_description='Replays of old seasons' league_export_deadlines='daily' number_of_teams='24'"
    " openforgmrequests='0' league_format='5' league_rosters='7' sims_per_week='7' days_per_sim='1'/>");

class SkarvetLeagueBrowser : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = online_league_interface;
        earlier_user = local_user;
        earlier_database = current_database;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        online_league_interface = &client;
        current_database = &database;
        boxes.clear();
        set_message_box_answer_provider(record_box);
        open();
    }
    void TearDown() override
    {
        close();
        set_message_box_answer_provider(nullptr);
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier;
        current_database = earlier_database;
        local_user = earlier_user;
        SKINNED_BENCH::TearDown();
    }
    void open()
    {
        dialog = new SKARVET_LEAGUE_BROWSER();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void close()
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    std::vector<FAKE_SERVICE_REQUEST> of_act(int act)
    {
        std::vector<FAKE_SERVICE_REQUEST> found;
        for (const auto& r : service.requests_seen())
            if (r.act == act)
                found.push_back(r);
        return found;
    }
    void search_with_results()
    {
        service.script(100, TWO_LEAGUES);
        dialog->handle(dialog, LEAGUE_BROWSER_START_SEARCH);
        frames(2);
        ASSERT_TRUE(dialog->results_shown);
    }

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    DATABASE database{"Browse.lg"};
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
    DATABASE* earlier_database = nullptr;
    LOCAL_USER earlier_user;
    SKARVET_LEAGUE_BROWSER* dialog = nullptr;
};

TEST_F(SkarvetLeagueBrowser, SendsTheFormAsTheFilterAndShowsTheLeaguesFound)
{
    ASSERT_NE(dialog->name_field, nullptr);
    type_into(dialog->name_field, " A \"B\" & C ");
    type_into(dialog->teams_min_field, "-3");
    choose_list_item(dialog->menus[1], "Mixed");
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    const WM_BUTTON* new_search = dialog->find_button(LEAGUE_BROWSER_NEW_SEARCH);
    ASSERT_NE(new_search, nullptr);
    EXPECT_FALSE(new_search->shown) << "only with the result table";
    EXPECT_TRUE(dialog_test::snapshot("skarvet_league_browser_form", dialog_test::rect_of(dialog)));

    service.script(100, TWO_LEAGUES);
    ASSERT_NE(dialog->grid, nullptr);
    WM_SCREEN_OBJECT* start = dialog->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{9});
    ASSERT_NE(start, nullptr);
    click_centre(start);
    const auto sent = of_act(100);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields.at("v2"), "browser");
    EXPECT_EQ(sent[0].fields.at("v1"),
              "<?xml version='1.0'?><worldsfilter><conditions leaguename=\"A &quot;B&quot; &amp; C\""
              " league_rosters=\"3\" /></worldsfilter>");
    frames(2);
    ASSERT_TRUE(dialog->results_shown);
    ASSERT_EQ(dialog->results.size(), 2u);
    EXPECT_EQ(dialog->name_field, nullptr) << "the form made room for the table";
    EXPECT_TRUE(new_search->shown);
    EXPECT_TRUE(dialog_test::snapshot("skarvet_league_browser_results", dialog_test::rect_of(dialog)));
}

TEST_F(SkarvetLeagueBrowser, StartSearchWhileResultsShowDoesNothing)
{
    search_with_results();
    dialog->handle(dialog, LEAGUE_BROWSER_START_SEARCH);
    frames(2);
    EXPECT_EQ(of_act(100).size(), 1u);

    // "New Search" brings the form back with the kept criteria.
    dialog->handle(dialog, LEAGUE_BROWSER_NEW_SEARCH);
    EXPECT_TRUE(dialog->results_shown) << "the switch waits for the next frame";
    frames(2);
    EXPECT_FALSE(dialog->results_shown);
    ASSERT_NE(dialog->name_field, nullptr);
}

TEST_F(SkarvetLeagueBrowser, AnEmptyOrFailedAnswerKeepsTheForm)
{
    const std::string answers[] = {xml("<SUCCESS code='ok'/>"), xml("<ERROR code='1003' text='nope'/>"),
                                   "garbage"};
    for (const std::string& answer : answers) {
        boxes.clear();
        service.script(100, answer);
        dialog->handle(dialog, LEAGUE_BROWSER_START_SEARCH);
        frames(2);
        // A damaged answer gets the client's own error box first.
        ASSERT_GE(boxes.size(), 1u) << answer;
        EXPECT_EQ(boxes.back(), std::make_pair(std::string("Browse Leagues"),
                                           std::string("No leagues found for this search!")));
        EXPECT_FALSE(dialog->results_shown);
        EXPECT_NE(dialog->name_field, nullptr);
    }
}

TEST_F(SkarvetLeagueBrowser, TheCriteriaComeBackAtTheNextOpeningAndAfterARestart)
{
    choose_list_item(dialog->menus[0], "Fictional");
    choose_list_item(dialog->menus[2], "No scouts");
    choose_list_item(dialog->menus[4], "Finances enabled");
    const int16_t expected[LEAGUE_BROWSER_CRITERIA] = {2, -1, 0, -1, 1};
    for (int32_t i = 0; i < LEAGUE_BROWSER_CRITERIA; ++i)
        EXPECT_EQ(local_user.league_browser_criteria[i], expected[i]) << i;
    close();

    // The profile written at shutdown and read at the next start.
    MEMORY_DEVICE written;
    ASSERT_TRUE(local_user.put_to_data_device(&written));
    LOCAL_USER restarted;
    MEMORY_DEVICE reading(written.data(), written.size());
    ASSERT_TRUE(restarted.get_from_data_device(&reading));
    local_user = restarted;
    open();
    for (int32_t i = 0; i < LEAGUE_BROWSER_CRITERIA; ++i) {
        ASSERT_NE(dialog->menus[i], nullptr);
        EXPECT_EQ(dialog->menus[i]->selected_value, expected[i]) << i;
    }
    EXPECT_EQ(dialog->current_filter(),
              "<?xml version='1.0'?><worldsfilter><conditions league_format=\"2\" use_scouts=\"0\""
              " financials=\"1\" /></worldsfilter>");
}

TEST_F(SkarvetLeagueBrowser, JoinRequestsTellHowTheyWent)
{
    search_with_results();
    struct CASE {
        const char* answer;  // null: nothing scripted
        bool with_game;
        int32_t row;
        const char* title;
        const char* text;
    };
    const CASE cases[] = {
        {"<SUCCESS code='ok'/>", true, 0, "Success",
         "Request sent. The commish of the league will get your request when he logs in to his league next time."},
        {"<ERROR code='1061' text='too many'/>", true, 0, "Failure",
         "You reached the maximum number of requests for this online league."},
        {"<ERROR code='1003' text='closed'/>", true, 0, "Error", "Could not send request."},
        // The start screen, where the browser opens, has no game loaded.
        {"<SUCCESS code='ok'/>", false, 0, "Success",
         "Request sent. The commish of the league will get your request when he logs in to his league next time."},
        {"<ERROR code='1061' text='too many'/>", false, 0, "Failure",
         "You reached the maximum number of requests for this online league."},
        {"<SUCCESS code='ok'/>", true, 5, "Error", "Invalid world object index or missing object."},
    };
    size_t sent_before = 0;
    for (const CASE& each : cases) {
        boxes.clear();
        service.script(125, xml(each.answer));
        current_database = each.with_game ? &database : nullptr;
        dialog->handle(dialog, LEAGUE_BROWSER_FIRST_JOIN + each.row);
        frames(2);
        ASSERT_NE(dialog->join_dialog, nullptr);
        ENTER_TEXT_DIALOG* entry = dialog->join_dialog;
        ASSERT_NE(entry->input, nullptr);
        entry->input->set_text("Count me in");
        EXPECT_EQ(dialog->handle(entry, LEAGUE_BROWSER_JOIN_OK), WM_RESULT_REMOVE_POPUP);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], entry, true);
        ASSERT_EQ(boxes.size(), 1u) << each.text;
        EXPECT_EQ(boxes[0], std::make_pair(std::string(each.title), std::string(each.text)));
        const auto sent = of_act(125);
        if (sent.size() > sent_before) {
            // The row still names its league after the client's list was
            // emptied by the last request.
            EXPECT_EQ(sent.back().fields.at("v1"), "41");
            EXPECT_EQ(sent.back().fields.at("v2"), "Count me in");
        }
        EXPECT_EQ(sent.size() - sent_before, each.row == 0 ? 1u : 0u) << each.text;
        sent_before = sent.size();
    }
}

TEST_F(SkarvetLeagueBrowser, HelpAndCloseGoToTheOwnerWhenThereIsOne)
{
    static std::vector<int32_t> answered;
    answered.clear();
    close();
    dialog = new SKARVET_LEAGUE_BROWSER([](WM_SCREEN_OBJECT*, void*, int32_t code) {
        answered.push_back(code);
        return 0;
    });
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    press_dialog_button(dialog, "Close");
    press_dialog_button(dialog, "Help");
    EXPECT_EQ(answered, (std::vector<int32_t>{LEAGUE_BROWSER_CLOSE, LEAGUE_BROWSER_HELP}));
}

}  // namespace
