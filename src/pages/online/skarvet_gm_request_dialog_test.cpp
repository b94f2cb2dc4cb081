/*
 * Drives the GM request dialog against a scripted fake service and a small hand-built league of
 * three teams. The fixture fills the client with a request as if the opener had fetched it, opens
 * the dialog, and replaces message boxes with a recorder. Tests then send button codes straight to
 * handle() and run a few frames, since the dialog does its follow-up work in its monitor and not
 * in the click. What they check is the recorded boxes, the teams offered, the popup list and the
 * number of requests the service saw per act: 126 fetches the next request, 127 assigns, 128
 * rejects.
 */
#include "pages/online/skarvet_gm_request_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

// Title and text of each box raised, in order. It sits outside the fixture because the answer
// provider is a plain function without a pointer to the test.
std::vector<std::pair<std::string, std::string>> boxes;

// Stands in for the real box: it notes the call and answers OK at once, so no test waits for a
// click. A null title or text is stored as an empty string.
int record_box(const char* title, const char* text)
{
    boxes.emplace_back(title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Wraps the inner elements in the declaration and the root element "A" that the scripted answers
// share.
std::string xml(const std::string& inner)
{
    return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>";
}

using BOX = std::pair<std::string, std::string>;

// Holds the globals the dialog reads (database, online interface, box provider) for the length of
// one test and puts them back afterwards.
class SkarvetGmRequestDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = online_league_interface;
        earlier_database = current_database;
        // The database must be complete and current, and the client installed as the online
        // interface, before the dialog is made further down, because the dialog takes its teams
        // and its request from them.
        database = new DATABASE("Requests.lg");
        database->world = new WORLD(database);
        database->world->settings.online_league_mode = 1;
        database->world->current_date.set_date(5, 2014, 3);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Valley League");
        league->league_level = 1;
        database->world->leagues.add(league);
        // In id order: the database finds a team by its place.
        add_team(1, "Austin");
        add_team(2, "Boston")->human_id = 9;  // already has his manager
        add_team(3, "Chicago");
        current_database = database;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        // What the opener fetched.
        client.gm_request_id = 12;
        client.user_data_user_id = 31;
        client.user_info.set("casey (Casey Stone), member since 2011");
        client.user_message.set("I ran a team in the Ohio league for three seasons.");
        online_league_interface = &client;
        boxes.clear();
        set_message_box_answer_provider(record_box);
        dialog = new SKARVET_GM_REQUEST_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    // The dialog goes before the database, since its team list points at teams the database holds.
    // The popup check comes first because a test may have seen the dialog close itself, which
    // leaves this pointer stale.
    void TearDown() override
    {
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        set_message_box_answer_provider(nullptr);
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier;
        current_database = earlier_database;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Ids have to be added as 1, 2, 3 without a gap. With Chicago added third, get_team(3) finds
    // it.
    TEAM* add_team(int32_t id, const char* name)
    {
        TEAM* team = new TEAM();
        team->team_id = id;
        team->league_id = 1;
        team->name.set(name);
        database->teams.add(team);
        return team;
    }
    // The order matters as well as the names: a team's place here is the index its "Assign" button
    // adds to GM_REQUEST_FIRST_ASSIGN.
    std::vector<std::string> team_names() const
    {
        std::vector<std::string> names;
        for (const TEAM* team : dialog->teams)
            names.emplace_back(team->name.c_str());
        return names;
    }
    // Counts over the whole test, so a later expectation includes the earlier requests of the same
    // act.
    size_t sent(int act)
    {
        size_t count = 0;
        for (const auto& r : service.requests_seen())
            count += r.act == act ? 1 : 0;
        return count;
    }

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    DATABASE* database = nullptr;
    // The globals as they were before the test, for TearDown to restore.
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
    DATABASE* earlier_database = nullptr;
    SKARVET_GM_REQUEST_DIALOG* dialog = nullptr;
};

TEST_F(SkarvetGmRequestDialog, ShowsTheFetchedRequestAndTheTeamsWithoutAManager)
{
    EXPECT_EQ(sent(126), 0u) << "the opener's request is shown, not fetched again";
    EXPECT_EQ(team_names(), (std::vector<std::string>{"Austin", "Chicago"}));
}

// A null message and an empty one both leave out the "It contains" part. Angle brackets in either
// text come out as round ones, so "<casey:...>" is shown as "(casey:...)".
TEST(GmRequestMessageText, ShowsTheMessageOnlyWhenThereIsOne)
{
    struct CASE {
        const char* info;
        const char* message;
        const char* text;
    };
    const CASE cases[] = {
        {"casey", "", "You have a GM request for a team in this league!\n\ncasey"},
        {"casey", nullptr, "You have a GM request for a team in this league!\n\ncasey"},
        {"casey", "Pick me",
         "You have a GM request for a team in this league!\n\ncasey\nIt contains the following message:\nPick me"},
        // Another user's text never becomes a link.
        {"<casey:url#http://example.org>", "see <here:file#/etc/passwd>",
         "You have a GM request for a team in this league!\n\n(casey:url#http://example.org)\nIt contains the "
         "following message:\nsee (here:file#/etc/passwd)"},
    };
    for (const CASE& each : cases)
        EXPECT_EQ(gm_request_message_text(each.info, each.message), each.text) << each.info;
}

// Two teams are offered, so index 0 is Austin and index 1 Chicago. FIRST_ASSIGN + 2 is the first
// index past the end; it must fail before the service is asked, which is why its act is 0 and no
// answer is scripted.
TEST_F(SkarvetGmRequestDialog, AFailedAnswerKeepsTheSameRequestOnScreen)
{
    struct CASE {
        int32_t code;
        int act;
        BOX box;
    };
    const CASE cases[] = {
        {GM_REQUEST_FIRST_ASSIGN + 1, 127, {"Error", "Could not assign user to team."}},
        {GM_REQUEST_REJECT, 128, {"Error", "Could not reject gm request."}},
        {GM_REQUEST_FIRST_ASSIGN + 2, 0, {"Error", "Wrong team index, could not load team to assign the GM."}},
    };
    for (const CASE& each : cases) {
        boxes.clear();
        if (each.act)
            service.script(each.act, xml("<ERROR code='1003' text='refused'/>"));
        dialog->handle(dialog, each.code);
        frames(2);
        ASSERT_EQ(boxes.size(), 1u) << each.box.second;
        EXPECT_EQ(boxes[0], each.box);
        EXPECT_FALSE(dialog->refresh_pending);
        EXPECT_EQ(team_names(), (std::vector<std::string>{"Austin", "Chicago"}));
    }
    // A failure must neither move on to the next request nor give Chicago a manager locally.
    EXPECT_EQ(sent(126), 0u);
    EXPECT_EQ(database->get_team(3)->human_id, 0);
}

// Answers are scripted before the click because the assignment is sent inside handle() and the
// fetch of the next request follows in the frames after it.
TEST_F(SkarvetGmRequestDialog, ShowsTheNextRequestAndClosesAfterTheLast)
{
    service.script(127, xml("<SUCCESS code='ok'/><USERDATA userid='31' username='casey' firstname='Casey'"
                            " lastname='Stone'/>"));
    service.script(126, xml("<SUCCESS code='ok'/><GMREQUEST id='13' userid='32' username='dana'"
                            " userinfo='dana (Dana Reyes)'/>"));
    dialog->handle(dialog, GM_REQUEST_FIRST_ASSIGN + 1);  // Chicago
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], BOX("Success", "GM assigned to team."));
    frames(2);
    ASSERT_TRUE(wm_state.popups.contains(dialog));
    EXPECT_EQ(client.gm_request_id, 13);
    EXPECT_EQ(team_names(), (std::vector<std::string>{"Austin"})) << "Chicago has its manager now";
    EXPECT_NE(database->get_team(3)->human_id, 0);

    service.script(128, xml("<SUCCESS code='ok'/>"));
    // A success without a GMREQUEST element means that no request is waiting, and this is what
    // makes the dialog close.
    service.script(126, xml("<SUCCESS code='ok'/>"));
    boxes.clear();
    dialog->handle(dialog, GM_REQUEST_REJECT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], BOX("Success", "GM request rejected."));
    frames(4);
    EXPECT_FALSE(wm_state.popups.contains(dialog)) << "no request left: closed without a click";
    EXPECT_EQ(sent(126), 2u);
}

TEST_F(SkarvetGmRequestDialog, TheTopBarsCheckOpensTheDialogOnlyForARequest)
{
    // The fixture's own dialog is taken away first, so that the popup count and the last popup
    // speak only for the opener.
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    service.script(126, xml("<SUCCESS code='ok'/>"));
    const int32_t before = wm_state.popups.count();
    EXPECT_FALSE(open_gm_request_dialog_if_pending());
    EXPECT_EQ(wm_state.popups.count(), before);

    service.script(126, xml("<SUCCESS code='ok'/><GMREQUEST id='14' userid='33' userinfo='erin'/>"));
    ASSERT_TRUE(open_gm_request_dialog_if_pending());
    dialog = dynamic_cast<SKARVET_GM_REQUEST_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    frames(2);
    EXPECT_EQ(sent(126), 2u) << "the dialog shows what the check fetched";

    // Outside online league mode the check must return before it asks the service, so the count of
    // fetches stays at two.
    database->world->settings.online_league_mode = 0;
    EXPECT_FALSE(open_gm_request_dialog_if_pending());
    EXPECT_EQ(sent(126), 2u);
}

}  // namespace
