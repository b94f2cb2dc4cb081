#include "online/http_progress.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "online/fake_online_service_test_support.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/message_box.h"
#include "platform/sys/pump.h"

namespace {

TEST(ServiceUrlEncode, FollowsTheServiceTable)
{
    const struct {
        const char* text;
        const char* expected;
        const char* why;
    } cases[] = {
        {"a b&c", "a%20b%26c", "blank and ampersand"},
        {"-._~", "%2D%2E%5F%7E", "unlike the platform's encoder, these are encoded too"},
        {"\r\t", "\r\t", "CR and TAB stay"},
        {"\n", "%0A", "line feed is encoded"},
        {"\xA0", "\xA0", "0xA0 is not in the table"},
        {"\xE9", "%E9", "0xE9 is"},
        {"\x81\x8D\xD7\xDF\xF7\xFF", "\x81\x8D\xD7\xDF\xF7\xFF", "the gaps of the 8-bit ranges"},
        {"\x80\xA5\xFE", "%80%A5%FE", "range ends"},
        {"Az09", "Az09", "letters and digits"},
        {"", "", "empty"},
    };
    for (const auto& row : cases) {
        KELM_STRING out("old");
        EXPECT_TRUE(online_url_encode(&out, row.text)) << row.why;
        EXPECT_STREQ(out.c_str(), row.expected) << row.why;
    }
    KELM_STRING out("old");
    EXPECT_FALSE(online_url_encode(&out, nullptr));
    EXPECT_STREQ(out.c_str(), "");
}

TEST(UrlHelpers, HostAndJoin)
{
    const struct {
        const char* url;
        const char* host;
    } hosts[] = {
        {"http://example.org/a/b", "example.org"},
        {"example.org/x", "example.org"},
        {"http://example.org", "example.org"},
        {"  http://h.net  ", "h.net"},
        {"", ""},
    };
    for (const auto& row : hosts)
        EXPECT_STREQ(get_url_host(row.url).c_str(), row.host) << row.url;
    EXPECT_STREQ(get_url_host(nullptr).c_str(), "");
    EXPECT_STREQ(join_url("a/", "b").c_str(), "a/b");
    EXPECT_STREQ(join_url("a", "b").c_str(), "a/b");
    EXPECT_STREQ(join_url("", "b").c_str(), "/b");
    EXPECT_STREQ(join_url("a", nullptr).c_str(), "a/");
}

TEST(HttpProgressCdata, CutsTheFirstSectionOnly)
{
    HTTP_PROGRESS connection;
    connection.page_text.set("a<![CDATA[xyz]]>b");
    EXPECT_TRUE(connection.get_cdata_text());
    EXPECT_STREQ(connection.page_text.c_str(), "ab");
    EXPECT_STREQ(connection.cdata_text.c_str(), "xyz");
    connection.page_text.set("a]]>x<![CDATA[b");
    EXPECT_FALSE(connection.get_cdata_text());
    EXPECT_STREQ(connection.page_text.c_str(), "a]]>x<![CDATA[b");
    EXPECT_STREQ(connection.cdata_text.c_str(), "");
}

uint32_t scripted_tick = 0;
uint32_t scripted_clock()
{
    return scripted_tick;
}
int progress_calls = 0;
bool answer_abort = false;
bool count_progress(int32_t, int32_t)
{
    ++progress_calls;
    return answer_abort;
}

TEST(HttpProgressEvents, ThrottledOnOneTickAndAbortIsSticky)
{
    set_clock_source({scripted_clock, nullptr});
    HTTP_PROGRESS::last_progress_tick = 0;
    scripted_tick = 1000;
    HTTP_PROGRESS connection;
    connection.progress_callback = count_progress;
    connection.callback_total = 500;
    progress_calls = 0;
    answer_abort = false;
    bool abort = false;
    // Events 100 ms apart within one interval: one call.
    for (int i = 0; i < 3; ++i) {
        connection.percent_done(10 * i, &abort);
        scripted_tick += 100;
    }
    EXPECT_EQ(progress_calls, 1);
    EXPECT_FALSE(abort);

    // Another object shares the tick: not due yet.
    HTTP_PROGRESS other;
    other.progress_callback = count_progress;
    other.callback_total = 500;
    scripted_tick = HTTP_PROGRESS::last_progress_tick + 250;
    other.percent_done(1, &abort);
    EXPECT_EQ(progress_calls, 1) << "the interval is shared by every connection";

    // One true answer: that event and every later one abort.
    answer_abort = true;
    scripted_tick += 300;
    connection.percent_done(50, &abort);
    EXPECT_TRUE(abort);
    answer_abort = false;
    for (int i = 0; i < 3; ++i) {
        bool later = false;
        scripted_tick += (i == 0 ? 10 : 300);
        connection.percent_done(60, &later);
        EXPECT_TRUE(later) << "event " << i;
    }
    set_clock_source({});
}

TEST(HttpProgressPage, AnyAnswerIsAPageAndNoPathSendsNothing)
{
    FAKE_ONLINE_SERVICE service;
    service.script(0, "oops, server trouble", 500);
    HTTP_PROGRESS connection;
    const std::string host = "http://127.0.0.1:" + std::to_string(service.port);
    const HTTP_FORM_FIELD fields[] = {{"v1", "a b", false}, {nullptr, "x", false}, {"v2", "secret", true}};
    EXPECT_TRUE(connection.load_page(nullptr, "/s.php?v=14", host.c_str(), fields, 3, nullptr, nullptr));
    EXPECT_STREQ(connection.page_text.c_str(), "oops, server trouble") << "status 500 keeps its body";
    ASSERT_EQ(service.requests_seen().size(), 1u);
    EXPECT_EQ(service.requests_seen()[0].fields.at("v1"), "a b");
    EXPECT_EQ(service.requests_seen()[0].fields.size(), 2u) << "a field without a name is left out";

    EXPECT_FALSE(connection.load_page(nullptr, nullptr, host.c_str(), fields, 3, nullptr, nullptr));
    EXPECT_EQ(service.connections.load(), 1);
}

TEST(HttpProgressPage, NoAnswerIsTriedThreeTimes)
{
    FAKE_ONLINE_SERVICE service(true);
    HTTP_PROGRESS connection;
    const std::string host = "http://127.0.0.1:" + std::to_string(service.port);
    EXPECT_FALSE(connection.load_page(nullptr, "/s.php", host.c_str(), nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(service.connections.load(), 3);
    EXPECT_FALSE(connection.last_error.empty());
}

TEST(HttpProgressSafety, PlainHttpOnlyToThisMachine)
{
    HTTP_PROGRESS connection;
    const auto start = std::chrono::steady_clock::now();
    // A documentation address: a request that went out would hang until the
    // time-out instead of failing at once.
    EXPECT_FALSE(connection.load_page(nullptr, "/s.php", "http://192.0.2.1", nullptr, 0, nullptr, nullptr));
    EXPECT_FALSE(connection.load_file(nullptr, "http://192.0.2.1/a.png", nullptr));
    EXPECT_EQ(connection.get_content_length("http://192.0.2.1/a.png"), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_NE(connection.last_error.find("https"), std::string::npos) << connection.last_error;
    EXPECT_FALSE(connection.load_file(nullptr, "file:///etc/passwd", nullptr));
}

TEST(HttpProgressFile, MemoryAndHeadAnswers)
{
    FAKE_ONLINE_SERVICE service;
    std::string bytes("PNG\0data", 8);
    service.script(0, bytes);
    HTTP_PROGRESS connection;
    ASSERT_TRUE(connection.load_file(nullptr, service.url("/x.png").c_str(), nullptr));
    EXPECT_EQ(connection.received_bytes, bytes) << "the bytes after a NUL are kept";
    EXPECT_EQ(connection.get_content_length(service.url("/x.png").c_str()), 8);
    EXPECT_EQ(connection.get_content_length(""), -1);
    service.script(0, "missing", 404);
    EXPECT_EQ(connection.get_content_length(service.url("/x.png").c_str()), -1) << "only a 200 gives a length";
}

std::vector<std::string> dialog_texts;
std::vector<int32_t> bar_positions;
bool escape_pressed = false;
int box_answer = MESSAGE_BOX_ANSWER_NO;
int answer_box(const char*, const char*)
{
    return box_answer;
}

TEST(DownloadProgressDisplay, ShowsChangesOnlyAndAsksBeforeCancelling)
{
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = [] { return true; };
    hooks.set_text = [](const char* text, int32_t) { dialog_texts.push_back(text); };
    hooks.cancelled = [] { return std::exchange(escape_pressed, false); };
    hooks.set_position = [](int32_t position) { bar_positions.push_back(position); };
    const PROGRESS_DIALOG_HOOKS kept = registered_progress_dialog_hooks();
    set_progress_dialog_hooks(hooks);
    set_message_box_answer_provider(answer_box);

    EXPECT_FALSE(report_download_progress(-1, -1));
    dialog_texts.clear();
    EXPECT_FALSE(report_download_progress(2048, 10));
    ASSERT_FALSE(dialog_texts.empty());
    EXPECT_NE(dialog_texts.back().find("% loaded"), std::string::npos) << dialog_texts.back();
    EXPECT_EQ(dialog_texts.back().rfind("Downloading ", 0), 0u);
    const size_t shown = dialog_texts.size();
    EXPECT_FALSE(report_download_progress(2048, 10));
    EXPECT_EQ(dialog_texts.size(), shown) << "the same values change nothing";

    escape_pressed = true;
    box_answer = MESSAGE_BOX_ANSWER_NO;
    EXPECT_FALSE(report_download_progress(2048, 10)) << "declined: the download goes on";
    EXPECT_EQ(dialog_texts.size(), shown + 1) << "the text is shown again";
    escape_pressed = true;
    box_answer = MESSAGE_BOX_ANSWER_YES;
    EXPECT_TRUE(report_download_progress(2048, 11));

    // Another test's transfer may have left a percentage shown: begin
    // with a finished transfer and the next one's start, so the moves
    // below count from 0.
    report_ftp_download_percent(100);
    report_ftp_download_percent(0);
    bar_positions.clear();
    for (int32_t percent : {1, 3, 4, 6, 8, 9, 2})
        report_ftp_download_percent(percent);
    EXPECT_EQ(bar_positions, (std::vector<int32_t>{4, 8, 2})) << "moves of 4 or more, and a new start";

    set_message_box_answer_provider(nullptr);
    set_progress_dialog_hooks(kept);
}

class HttpProgressFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() / ("http_progress_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const char* name, const std::string& bytes) { std::ofstream(root / name, std::ios::binary) << bytes; }

    std::filesystem::path root;
    FOLDER folder;
    FAKE_ONLINE_SERVICE service;
};

TEST_F(HttpProgressFiles, UploadSendsTheFileAsBase64AndAMissingFileIsNoError)
{
    HTTP_PROGRESS connection;
    const std::string host = "http://127.0.0.1:" + std::to_string(service.port);
    const HTTP_FORM_FIELD field{"v1", "7", false};
    write("team_3.duva", std::string("ab\0c", 4));
    ASSERT_TRUE(connection.load_page("upload", "/s.php", host.c_str(), &field, 1, &folder, "team_3.duva"));
    ASSERT_TRUE(connection.load_page("upload", "/s.php", host.c_str(), &field, 1, &folder, "missing.duva"));
    const auto seen = service.requests_seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].fields.at("bindata"), "YWIAYw==");
    EXPECT_EQ(seen[1].fields.count("bindata"), 0u) << "sent without the file";
    EXPECT_EQ(seen[1].fields.at("v1"), "7");

    write("old.dat", "stale");
    ASSERT_TRUE(connection.load_page("download", "/s.php", host.c_str(), &field, 1, &folder, "old.dat"));
    EXPECT_FALSE(std::filesystem::exists(root / "old.dat")) << "download mode deletes the local file first";
}

TEST_F(HttpProgressFiles, ADownloadToAFileIsWholeOrNothing)
{
    HTTP_PROGRESS connection;
    service.script(0, "archive bytes");
    ASSERT_TRUE(connection.load_file("league.tar.gz", service.url("/f.tar.gz").c_str(), &folder));
    std::ifstream in(root / "league.tar.gz", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "archive bytes");

    service.script(0, "not here", 404);
    EXPECT_FALSE(connection.load_file("other.tar.gz", service.url("/g.tar.gz").c_str(), &folder));
    EXPECT_FALSE(std::filesystem::exists(root / "other.tar.gz"));
    EXPECT_FALSE(std::filesystem::exists(root / "other.tar.gz.part"));
    EXPECT_EQ(service.connections.load(), 2) << "a download to a file is tried once";
}

}  // namespace
