/*
 * Drives a real client against a fake service over its URL and checks what was sent, what the
 * answer left in the client's fields, and what the user or the log was shown. A test scripts an
 * answer body for an action number, calls the client, then reads the recorded requests, the
 * client's members and the captured message boxes. Tests of actions above 10 first call log_in,
 * which writes the session fields directly and sends nothing.
 */
#include "online/online_league_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/fake_online_service_test_support.h"
#include "platform/log_file.h"
#include "platform/sys/message_box.h"

namespace {

// Kept outside the fixture because record_box is a free function without access to it. SetUp
// empties it, so boxes of one test don't count in the next.
std::vector<std::string> boxes;
// Stores caption and text joined by a bar, so one comparison checks both, and answers OK in the
// user's place.
int record_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

class OnlineService : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        set_message_box_answer_provider(record_box);
        client.service_url.set(service.url().c_str());
    }
    void TearDown() override { set_message_box_answer_provider(nullptr); }
    void log_in()
    {
        client.user_id = 7;
        client.session_key.set("SK");
        client.league_key.set("LK");
    }
    // Puts the declaration in front and a root element around the given elements, so a test needs
    // to write only what it is about.
    std::string xml(const std::string& inner) { return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>"; }

    // Declared before client and therefore destroyed after it: the client's destructor logs out,
    // and the service is still there to receive that.
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
};

// Covers both sides of the limit at 10. Action 12 is refused before a connection is opened, and is
// sent with sid, skey and lkey once the session is set.
TEST_F(OnlineService, ActionsAboveTenNeedASessionAndSendNothingWithout)
{
    EXPECT_FALSE(client.do_request(12, nullptr, 0));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_NOT_LOGGED_IN);
    EXPECT_STREQ(client.error_text.c_str(), "You need to log in to the online league server first");
    EXPECT_EQ(service.connections.load(), 0);

    log_in();
    const char* pairs[] = {"v1", "x"};
    ASSERT_TRUE(client.do_request(12, pairs, 1));
    ASSERT_EQ(service.requests_seen().size(), 1u);
    EXPECT_EQ(service.requests_seen()[0].path, "/duva/service.php?v=14&b=42&sid=7&skey=SK&lkey=LK&act=12");
    // The client is still logged in here, so the short path shows that the action number decides
    // whether the session is sent, not the login state.
    ASSERT_TRUE(client.do_request(3, pairs, 1));
    EXPECT_EQ(service.requests_seen()[1].path, "/duva/service.php?v=14&b=42&act=3") << "no session below 11";
}

// The code is the same 2003 as for a page that failed to load, so only the text shows that the
// missing address was recognised.
TEST_F(OnlineService, NoAddressSendsNothing)
{
    client.service_url.empty();
    EXPECT_FALSE(client.do_request(3, nullptr, 0));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_NO_PAGE);
    EXPECT_STREQ(client.error_text.c_str(),
                 "The online league service is not configured: set online_service_url in app.cfg");
}

// do_request calls load_page once, so the three connections counted here are retries made inside
// the connection object. A second server is used so that the fixture's own stays out of the count.
TEST_F(OnlineService, NoAnswerAfterThreeTriesIsCode2003)
{
    FAKE_ONLINE_SERVICE silent(true);
    client.service_url.set(silent.url().c_str());
    EXPECT_FALSE(client.do_request(3, nullptr, 0));
    EXPECT_EQ(client.error_code, ONLINE_ERROR_NO_PAGE);
    EXPECT_STREQ(client.error_text.c_str(), "Could not load data page from server");
    EXPECT_EQ(silent.connections.load(), 3);
}

// A refused answer shows one box and leaves error_code at 0, while an accepted one shows none and
// takes its code from the ERROR element. The last body has 25 characters, fewer than the 43 of the
// expected declaration, so the length test alone turns it down.
TEST_F(OnlineService, TheAnswerMustBeginWithTheDeclaration)
{
    const struct {
        std::string body;
        bool accepted;
        const char* why;
    } cases[] = {
        {"  \r\n<?XML VERSION=\"1.0\" ENCODING=\"ISO-8859-1\"?><A><ERROR code=\"5\" text=\"t\"/></A>", true,
         "upper case after leading white space"},
        {"hello", false, "not XML"},
        {"<?xml version=\"1.0\"?><A/>", false, "another declaration"},
    };
    for (const auto& row : cases) {
        // Emptied for each row, since the refused rows expect exactly one box of their own.
        boxes.clear();
        service.script(3, row.body);
        EXPECT_EQ(client.do_request(3, nullptr, 0), row.accepted) << row.why;
        if (row.accepted) {
            EXPECT_TRUE(boxes.empty()) << row.why;
            EXPECT_EQ(client.error_code, 5) << row.why;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << row.why;
            EXPECT_EQ(boxes[0], "Error|The online league server sent an error message: Internal Error.") << row.why;
            EXPECT_EQ(client.error_code, 0) << "no code: " << row.why;
        }
    }
}

// The declaration is intact and passes its check, so the box must come from the parser, which
// meets an ERROR tag that is never closed.
TEST_F(OnlineService, ADamagedAnswerIsAnErrorBoxNotACrash)
{
    service.script(3, xml("<ERROR code=\"1\"") );
    EXPECT_FALSE(client.do_request(3, nullptr, 0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("XML parsing error"), std::string::npos) << boxes[0];
}

// One answer mixes entries to keep with entries to drop. Of the four worlds, 9 enters world_list,
// 12 goes to pending_world because of single="1", and the two with id 0 or an empty title vanish.
// When USERDATA comes twice, the later values stand.
TEST_F(OnlineService, WorldsTeamsAndLatin1)
{
    service.script(100, xml("<TEAM datteamid=\"1\" name=\"Stray\"/>"
                            "<WORLD worldid=\"0\" title=\"No id\"/>"
                            "<WORLD worldid=\"4\" title=\"\"/>"
                            "<WORLD worldid=\"9\" title=\"Caf\xE9 League\" sims_per_week=\"3\" batter_dev_speed=\"1.5\">"
                            "<TEAM datteamid=\"2\" name=\"Oaks\"/><TEAM datteamid=\"0\" name=\"Zero\"/>"
                            "<TEAM datteamid=\"3\" name=\"\"/></WORLD>"
                            "<WORLD worldid=\"12\" title=\"Alone\" single=\"1\"/>"
                            "<USERDATA username=\"first\"/><USERDATA username=\"second\" userid=\"5\"/>"));
    log_in();
    ASSERT_TRUE(client.do_request(100, nullptr, 0));
    ASSERT_EQ(client.world_list.size(), 1u) << "id 0 and an empty title are dropped";
    const ONLINE_WORLD_ENTRY* world = client.get_world(0);
    EXPECT_EQ(world->worldid, 9);
    EXPECT_STREQ(world->title.c_str(), "Caf\xE9 League") << "Latin-1 arrives as the program's 8-bit text";
    EXPECT_EQ(world->sims_per_week, 3);
    EXPECT_DOUBLE_EQ(world->batter_dev_speed, 1.5);
    ASSERT_EQ(world->teams.size(), 1u) << "a team outside a world, with id 0 or no name is ignored";
    EXPECT_STREQ(world->teams[0].name.c_str(), "Oaks");
    // The list holds one world, so index 1 is the first one out of range.
    EXPECT_EQ(client.get_world(1), nullptr);
    ASSERT_TRUE(client.pending_world);
    EXPECT_EQ(client.pending_world->worldid, 12);
    EXPECT_STREQ(client.user_name.c_str(), "second");
    EXPECT_EQ(client.user_data_user_id, 5);
}

// The rows cover a table text that differs from its key, keys that serve as their own text, two
// keys sharing code 2007, and a key the table lacks.
TEST_F(OnlineService, ErrorKeys)
{
    const struct {
        const char* key;
        int32_t code;
        const char* text;
    } cases[] = {
        {"could not load page from server", 2003, "Could not load data page from server"},
        {"not logged in", 2004, "You need to log in to the online league server first"},
        {"db or team object missing", 2007, "db or team object missing"},
        {"crc32 checksum test failed", 2007, "crc32 checksum test failed"},
        {"No GM request found for this user name", 3003, "No GM request found for this user name."},
        {"something else", 9998, "!!!UNKNOWNERROR!!!"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(client.set_error(row.key), row.code) << row.key;
        EXPECT_EQ(client.error_code, row.code) << row.key;
        EXPECT_STREQ(client.error_text.c_str(), row.text) << row.key;
    }
    // Relies on the loop's last row having left 9998 behind: an empty or null key returns -1
    // without touching it.
    EXPECT_EQ(client.set_error(""), -1);
    EXPECT_EQ(client.set_error(nullptr), -1);
    EXPECT_EQ(client.error_code, 9998) << "an empty key keeps the code";
}

TEST_F(OnlineService, AnAddressMissingOrWithoutSchemeIsSaidPlainly)
{
    struct CASE {
        const char* address;
        const char* text;
    };
    const CASE cases[] = {
        {"", "The online league service is not configured: set online_service_url in app.cfg"},
        {"service.example.org/duva.php", "Could not load data page from server"},
    };
    for (const CASE& each : cases) {
        // A new client for each row, so the null connection checked below can't be affected by an
        // earlier row. Login is action 1 and needs no session, so the call gets as far as the
        // address check.
        ONLINE_LEAGUE_INTERFACE fresh;
        fresh.service_url.set(each.address);
        EXPECT_FALSE(fresh.login("casey", "secret1")) << each.address;
        EXPECT_EQ(fresh.error_code, 2003);
        EXPECT_STREQ(fresh.error_text.c_str(), each.text);
        EXPECT_EQ(fresh.connection, nullptr) << "no connection was even made";
    }
}

TEST_F(OnlineService, SecretsAreMaskedInTheLog)
{
    // Both quote characters and an upper-case name are covered, and the id between the two secrets
    // must come through unchanged.
    EXPECT_EQ(mask_answer_keys("<S sessionkey=\"abc\" id='1' KEYDB='zz'/>"),
              std::string("<S sessionkey=\"") + HTTP_LOG_MASK + "\" id='1' KEYDB='" + HTTP_LOG_MASK + "'/>");

    DEBUG_STREAM* saved_stream = gs_trace_stream;
    const bool saved_mode = gs_trace_mode;
    gs_trace_mode = true;
    // With tracing on and no stream set, the lines collect in gs_startup_log, which is read back
    // below. The previous mode and stream are put back before the log is examined.
    gs_trace_stream = nullptr;
    gs_startup_log.empty();
    service.script(1, xml("<SUCCESS sessionid=\"3\" sessionkey=\"TOPSECRET\"/>"));
    ASSERT_TRUE(client.login("ann", "pa55word"));
    log_in();
    const char* pairs[] = {"v1", "77", "v2", "WORLDKEY", "v3", "SERVERKEY", "v4", "5"};
    // Action 121 is in the list of actions that send keys, so v2 and v3 must be masked while v1
    // and v4 stay readable. The outcome of the request doesn't matter here, only what it logs.
    client.do_request(121, pairs, 4);
    const std::string log = gs_startup_log.c_str();
    gs_trace_mode = saved_mode;
    gs_trace_stream = saved_stream;
    const KELM_STRING digest = online_password_digest("pa55word");
    for (const char* secret : {"TOPSECRET", "WORLDKEY", "SERVERKEY", digest.c_str()})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    // Guards the checks above: an empty log would pass them too, so a plain field must be found to
    // show that the form was logged at all.
    EXPECT_NE(log.find("v4 = '5'"), std::string::npos) << log;
}

}  // namespace
