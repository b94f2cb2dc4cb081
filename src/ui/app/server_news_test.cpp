/*
 * Tests the news item from the answer's text up to the whole start-up request. The first tests
 * feed parse_news_xml and news_request_url directly. The NewsRequest tests run start_news_request
 * and collect_news_request against a local HTTP server, with settings chosen by each test, and
 * check the form body the server received, the lines in gs_startup_log and the resulting
 * gs_server_news. These globals are shared by all the tests, so each test or its fixture clears
 * the item again.
 */
#include "ui/app/server_news.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "online/async_http.h"
#include "online/local_http_server_test_support.h"
#include "platform/log_file.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/usage_tracker.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// The texts go in unescaped, so a caller can pass markup: links takes whole elements, which land
// behind msg as further children of NEWS.
std::string news_xml(const char* id, const char* title, const char* message, const char* links = "")
{
    return std::string("<?xml version=\"1.0\"?><NEWS><newsid>") + id + "</newsid><title>" + title +
           "</title><msg>" + message + "</msg>" + links + "</NEWS>";
}

TEST(ServerNews, AnItemIsAcceptedOnlyWithAnIdATitleAndAMessage)
{
    // Each refused row expects id 0 and an empty title, because a refusal clears the item. In the
    // entity row every level repeats the one before ten times: a is 10 characters, h is 100
    // million, and the message with six of them would reach 600 million.
    const struct {
        const char* what;
        std::string answer;
        bool accepted;
        int32_t id;
        const char* title;
    } cases[] = {
        {"a full item", news_xml("12", "  Patch 3 ", "Download it now."), true, 12, "Patch 3"},
        {"newsid 0", news_xml("0", "Patch", "Text"), false, 0, ""},
        {"a negative id", news_xml("-4", "Patch", "Text"), false, 0, ""},
        {"an id that is no number", news_xml("x", "Patch", "Text"), false, 0, ""},
        {"a blank message", news_xml("5", "Patch", " \t\n "), false, 0, ""},
        {"a blank title", news_xml("5", "   ", "Text"), false, 0, ""},
        {"no NEWS element", "<OTHER><newsid>5</newsid><title>T</title><msg>M</msg></OTHER>", false, 0, ""},
        {"broken XML", "<NEWS><newsid>5</newsid><title>T</title><msg>M</msg><<", false, 0, ""},
        {"not XML at all", "Service unavailable", false, 0, ""},
        {"nothing", "", false, 0, ""},
        {"an entity bomb is refused",
         "<!DOCTYPE NEWS [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
         "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
         "<NEWS><newsid>5</newsid><title>T</title><msg>&h;&h;&h;&h;&h;&h;</msg></NEWS>",
         false, 0, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        gs_server_news.clear();
        // A title from before the parse shows whether a refusal really clears the item; without it
        // an untouched item would pass as a cleared one.
        gs_server_news.title.set("left over");
        EXPECT_EQ(parse_news_xml(row.answer.c_str()), row.accepted);
        EXPECT_EQ(gs_server_news.id, row.id);
        EXPECT_STREQ(gs_server_news.title.c_str(), row.title);
    }
    // A null answer must be refused before its length is taken.
    EXPECT_FALSE(parse_news_xml(nullptr));
    gs_server_news.clear();
}

TEST(ServerNews, TheLinksAreReadByName)
{
    // link2url comes after link3 and has no label, so a reader that went by position instead of by
    // name would pair the wrong texts.
    ASSERT_TRUE(parse_news_xml(news_xml("7", "T", "M",
                                        "<link1>Site</link1><link1url>https://example.org/a</link1url>"
                                        "<link3>Only a label</link3><link2url>https://example.org/b</link2url>")
                                   .c_str()));
    EXPECT_TRUE(gs_server_news.has_link(0));
    EXPECT_STREQ(gs_server_news.link_addresses[0].c_str(), "https://example.org/a");
    EXPECT_FALSE(gs_server_news.has_link(1)) << "an address without a label";
    EXPECT_FALSE(gs_server_news.has_link(2)) << "a label without an address";
    gs_server_news.clear();
}

TEST(ServerNews, TheHostSettingGivesTheRequestsAddress)
{
    // The rows cover a bare host, a trailing slash that must not be doubled, a port and a path
    // that must be kept, other schemes, and a blank or line break anywhere in the text.
    const struct {
        const char* host;
        const char* url;
    } cases[] = {
        {"", ""},
        {"news.example.org", "https://news.example.org/reqnews.php"},
        {"news.example.org/", "https://news.example.org/reqnews.php"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/reqnews.php"},
        {"https://a.example/news", "https://a.example/news/reqnews.php"},
        {"ftp://a.example", ""},
        {"file:///etc", ""},
        {"a.example; rm -rf /", ""},
        {"a.example\n", ""},
    };
    for (const auto& row : cases)
        EXPECT_STREQ(news_request_url(row.host).c_str(), row.url) << row.host;
}

// The deferred start-up's request against a server on this machine.
class NewsRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("news_request");
        ASSERT_FALSE(root.empty());
        // The tracking flag and the trace's mode and stream are globals of the whole program; they
        // are kept here and put back in TearDown, so that other tests find them unchanged.
        tracking = usage_tracking_enabled;
        trace = gs_trace_mode;
        stream = gs_trace_stream;
        gs_trace_mode = true;
        gs_trace_stream = nullptr;
        // The tests look for trace lines in this log, so lines left by an earlier test must not be
        // found in it.
        gs_startup_log.set("");
        gs_server_news.clear();
        gs_total_play_seconds = 0;
        // The request sends this text as its field "k", which the test of the eighteen fields
        // compares.
        ASSERT_TRUE(set_app_setting("inst_key", "abcdefghij0123456789"));
    }
    void TearDown() override
    {
        usage_tracking_enabled = tracking;
        gs_trace_mode = trace;
        gs_trace_stream = stream;
        gs_startup_log.set("");
        gs_server_news.clear();
        // Usage counts live outside the fixture too; without the reset one test's counts could
        // reach the next test's request.
        reset_usage_data();
        fs::remove_all(root);
    }
    static bool logged(const char* line) { return std::string(gs_startup_log.c_str()).find(line) != std::string::npos; }
    // The form's keys in order, and the value of one key as sent.
    static std::vector<std::string> keys_of(const std::string& body)
    {
        // Splits at each '&' and keeps what stands before the first '='. After the last pair, end
        // is the body's size and start passes it, which ends the loop: for "a=1&b=2" start goes 0,
        // 4, 8 with a size of 7.
        std::vector<std::string> keys;
        size_t start = 0;
        while (start <= body.size()) {
            const size_t end = std::min(body.find('&', start), body.size());
            const std::string pair = body.substr(start, end - start);
            keys.push_back(pair.substr(0, pair.find('=')));
            start = end + 1;
        }
        return keys;
    }
    static std::string value_of(const std::string& body, const std::string& key)
    {
        // The added '&' lets the first key match like the others and keeps "rx" from matching
        // inside "maxrx". It also shifts positions by one, so at is where the key itself begins in
        // body: for "v" in "p=1&v=14" at is 4, from is 6 and the value is "14".
        const size_t at = ("&" + body).find("&" + key + "=");
        if (at == std::string::npos)
            return "<missing>";
        // Skips the key and its '='. The value is returned as sent, with its percent codes.
        const size_t from = at + key.size() + 1;
        return body.substr(from, body.find('&', from) == std::string::npos ? std::string::npos
                                                                            : body.find('&', from) - from);
    }

    fs::path root;
    bool tracking = false;
    bool trace = false;
    DEBUG_STREAM* stream = nullptr;
};

TEST_F(NewsRequest, WithoutAHostNothingIsMadeAndNothingConnects)
{
    LOCAL_HTTP_SERVER server(LOCAL_HTTP_SERVER::ok(news_xml("3", "T", "M")));
    // The tracker is allowed here, so the missing host setting alone must stop the request.
    ASSERT_TRUE(set_app_setting_int("confirmed_usage_tracker", 1));
    ASYNC_HTTP* request = start_news_request();
    EXPECT_EQ(request, nullptr);
    EXPECT_TRUE(logged("No async_http object available. Usage tracker is disabled. No news requested."));
    EXPECT_FALSE(server.wait_for_request(300));
    EXPECT_EQ(server.connections, 0);
    // Collecting must also cope with the null request that start_news_request gave, and leave the
    // item empty.
    collect_news_request(&request);
    EXPECT_EQ(gs_server_news.id, 0);
}

TEST_F(NewsRequest, WhenNoRequestIsMadeTheTraceSaysSo)
{
    LOCAL_HTTP_SERVER server(LOCAL_HTTP_SERVER::ok(news_xml("3", "T", "M")));
    ASSERT_TRUE(set_app_setting(NEWS_SERVER_HOST_KEY, server.host().c_str()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so the mark runs from 1 to 12 and 0 stays free to mean no crash.
    const int32_t this_month = local.tm_mon + 1;
    const struct {
        const char* what;
        int32_t news, tracker, marker;
    } cases[] = {
        {"news and tracker off", 0, 0, 0},
        {"the crash mark is this month's", 1, 1, this_month},
        {"the crash mark is this month's, tracker off", 1, 0, this_month},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Every row expects the same line, so the line of the row before must be gone first.
        gs_startup_log.set("");
        ASSERT_TRUE(set_app_setting_int("load_news_from_server", row.news));
        ASSERT_TRUE(set_app_setting_int("confirmed_usage_tracker", row.tracker));
        ASSERT_TRUE(set_app_setting_int("news_system_error", row.marker));
        ASYNC_HTTP* request = start_news_request();
        EXPECT_EQ(request, nullptr);
        EXPECT_TRUE(logged("No async_http object available. Usage tracker is disabled. No news requested."))
            << gs_startup_log.c_str();
        collect_news_request(&request);
    }
    // Checked once after all rows: the host is set this time, so a connection would be counted if
    // any row had made one.
    EXPECT_EQ(server.connections, 0);
}

TEST_F(NewsRequest, TheRequestCarriesItsEighteenFieldsAndTheItemComesBack)
{
    LOCAL_HTTP_SERVER server(LOCAL_HTTP_SERVER::ok(news_xml("9", "New season", "Rosters updated.")));
    ASSERT_TRUE(set_app_setting(NEWS_SERVER_HOST_KEY, server.host().c_str()));
    ASSERT_TRUE(set_app_setting_int("confirmed_usage_tracker", 1));
    // The number of the last item seen; the request must send it as "id=8".
    ASSERT_TRUE(set_app_setting_int("last_news_id", 8));
    {
        // Last run's counts: three runs, 120 minutes, page 1 seen 4 times.
        std::ofstream out(root / "prefs" / "usage.dat", std::ios::binary);
        const int32_t fields[] = {3, 120, 3, 0, 1, 1, 1, 4};
        // The file must exist before the request starts, since the expected usage text is made
        // from it. It holds 39 bytes: the 4-byte version, 7 bytes, and seven 4-byte numbers
        // beginning with the 120.
        const int32_t version = 4;
        out.write(reinterpret_cast<const char*>(&version), 4);
        out.write("\x02\x03\xE0\x07\x0A\x14\x1E", 7);
        out.write(reinterpret_cast<const char*>(fields + 1), 4 * 7);
    }
    ASYNC_HTTP* request = start_news_request();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(server.wait_for_request());
    ASSERT_TRUE(request->wait(5000));
    // Eighteen keys, as many as NEWS_REQUEST_PAIRS. A pair without a value is left out of the
    // form, so the full list also shows that each field had one.
    const std::vector<std::string> expected_keys = {"p",  "v", "m",  "b",  "id", "os",    "osv",   "cpu", "mem",
                                                    "u",  "k", "rx", "ry", "fm", "maxrx", "maxry", "d",   "a"};
    EXPECT_EQ(keys_of(server.body), expected_keys) << server.body;
    // Searching backwards from position 0 can match at the start alone, so this tests how the body
    // begins. The 33 is NEWS_DEFAULT_OS_CODE, as no other code was set.
    EXPECT_EQ(server.body.rfind("p=1&v=14&m=7&b=42&id=8&os=33&", 0), 0u) << server.body;
    // Without the percent codes this reads v=1;s=3;m=120;p=0;1:1=4;eol, with the three runs, the
    // 120 minutes and the four views of page 1 from the file above.
    EXPECT_EQ(value_of(server.body, "u"), "v%3D1%3Bs%3D3%3Bm%3D120%3Bp%3D0%3B1%3A1%3D4%3Beol");
    EXPECT_EQ(value_of(server.body, "k"), "abcdefghij0123456789");
    EXPECT_NE(server.body.find("&d=0&a=0"), std::string::npos);
    EXPECT_EQ(server.headers.rfind("POST /reqnews.php ", 0), 0u);

    // Collecting reads the answer into gs_server_news, gives up the request and sets the pointer
    // to null.
    collect_news_request(&request);
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(gs_server_news.id, 9);
    EXPECT_STREQ(gs_server_news.message.c_str(), "Rosters updated.");
    EXPECT_TRUE(logged("News article loaded."));
    EXPECT_TRUE(logged("Usage tracker and/or news system run successful."));
    // Starts at a value the setting should not hold, so the 0 below must come from the setting. A
    // finished run has to leave 0, as a mark equal to the current month would block the next
    // request.
    int32_t marker = -1;
    EXPECT_TRUE(get_app_setting_int("news_system_error", &marker));
    EXPECT_EQ(marker, 0);
}

TEST_F(NewsRequest, WithoutConsentNoUsageIsSent)
{
    // The answer carries id 0, so the transfer itself succeeds while the item is still refused.
    LOCAL_HTTP_SERVER server(LOCAL_HTTP_SERVER::ok(news_xml("0", "T", "M")));
    ASSERT_TRUE(set_app_setting(NEWS_SERVER_HOST_KEY, server.host().c_str()));
    ASSERT_TRUE(set_app_setting_int("confirmed_usage_tracker", 0));
    ASYNC_HTTP* request = start_news_request();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(server.wait_for_request());
    // Without consent the news is still asked for: the key "u" is sent with an empty value, where
    // a missing key would give "<missing>".
    EXPECT_EQ(value_of(server.body, "u"), "");
    EXPECT_TRUE(logged("Usage tracker is disabled. No usage data string created."));
    ASSERT_TRUE(request->wait(5000));
    collect_news_request(&request);
    EXPECT_EQ(gs_server_news.id, 0) << "newsid 0 shows nothing";
    EXPECT_FALSE(logged("News article loaded."));
}

TEST_F(NewsRequest, AServerThatNeverAnswersIsAbandoned)
{
    LOCAL_HTTP_SERVER server("", true);
    ASSERT_TRUE(set_app_setting(NEWS_SERVER_HOST_KEY, server.host().c_str()));
    ASYNC_HTTP* request = start_news_request();
    ASSERT_NE(request, nullptr);
    // The request must have reached the server before it is collected, so that a transfer under
    // way is what gets stopped.
    ASSERT_TRUE(server.wait_for_request());
    // Called without waiting for the request first, so collect_news_request has to give up by
    // itself.
    collect_news_request(&request);
    EXPECT_EQ(request, nullptr);
    EXPECT_TRUE(logged("Usage tracker needed too much time and was stopped."));
    EXPECT_TRUE(logged("Stopped data transfer"));
    EXPECT_TRUE(logged("Data transfer object closed."));
    // The server may notice the closed connection a little later than the client closes it, so
    // this polls for up to 300 times 10 milliseconds, 3 seconds in all, and stops as soon as it
    // has.
    for (int i = 0; i < 300 && !server.client_left; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(server.client_left) << "the transfer was aborted";
    EXPECT_EQ(gs_server_news.id, 0);
}

}  // namespace
