/*
 * Exercises the web server by two routes: some tests hand a request's text straight to
 * web_server_answer, others send it through a loopback socket that web_server_handle_request
 * serves. Before a test the fixture registers four small page handlers and a known token, and
 * afterwards it drops them again. The handler echo_page leaves what it was given in the global
 * seen, which a test resets before a request whose parameters or call count it checks. Client and
 * server share one thread, so on the socket route the server only moves while read_during_turns
 * calls it.
 */
#include "online/web_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"

namespace {

// 32 characters, as WEB_SERVER_TOKEN_LENGTH has it. Letters and digits only, so it passes through
// escape decoding unchanged; the letters also let a test show that case matters.
const std::string token = "abcdefghijklmnopqrstuvwxyz012345";

// Global because a page handler is a plain function pointer and cannot carry a test's own state.
// The three vectors run in parallel: index i in each describes the same parameter.
struct SEEN {
    int calls = 0;
    std::vector<std::string> names;
    std::vector<bool> has_value;
    std::vector<std::string> values;
} seen;

// The lists hold the latest call only, while calls adds up until a test resets it.
bool echo_page(const char* const* names, const char* const* values, int32_t count, char* output, int32_t* length)
{
    ++seen.calls;
    seen.names.clear();
    seen.values.clear();
    seen.has_value.clear();
    for (int32_t i = 0; i < count; ++i) {
        // Copies the texts: the pointers lead into a PARAMETERS object local to web_server_answer,
        // which is gone by the time a test looks.
        seen.names.push_back(names[i]);
        seen.has_value.push_back(values[i] != nullptr);
        // A std::string must not be built from null, so a parameter without "=" is stored as empty
        // text; has_value keeps it apart from "a=", whose value really is empty.
        seen.values.push_back(values[i] ? values[i] : "");
    }
    *length = std::snprintf(output, WEB_SERVER_OUTPUT_SIZE, "page");
    return true;
}

bool picture_page(const char* const*, const char* const*, int32_t, char* output, int32_t* length)
{
    // No terminating zero is written; the length alone marks the end of a body, as with real
    // picture bytes.
    std::memcpy(output, "JPEG", 4);
    *length = 4;
    return true;
}

// A page whose links carry the token, as the game's pages do.
bool link_page(const char* const*, const char* const*, int32_t, char* output, int32_t* length)
{
    *length = std::snprintf(output, WEB_SERVER_OUTPUT_SIZE, "<a href='screen.jpg?k=%s'>screen</a>", token.c_str());
    return true;
}

// Returning false makes the server go on to the next matching page. No other page has this name,
// so the request ends in a 404.
bool silent_page(const char* const*, const char* const*, int32_t, char*, int32_t* length)
{
    *length = 0;
    return false;
}

// The default body is just the empty line that ends the head; a POST passes "\r\n" plus its
// parameters. Accept stays the last header, because the socket test cuts the text exactly before
// it.
std::string request(const std::string& method_and_target, const char* accept = "text/html",
                    bool user_agent = true, const std::string& body = "\r\n")
{
    std::string text = method_and_target + " HTTP/1.1\r\nHost: 127.0.0.1:8008\r\n";
    if (user_agent)
        text += "User-Agent: test\r\n";
    text += std::string("Accept: ") + accept + "\r\n";
    return text + body;
}

// The answer, or "(none)" when the request gets none.
std::string answer_to(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    // The spare byte is needed: web_server_answer decodes in place and then writes a zero at
    // text[length], one past the request when no escape shrank it.
    buffer.resize(text.size() + 1);
    std::string answer;
    return web_server_answer(buffer.data(), int32_t(text.size()), &answer) ? answer : "(none)";
}

std::string status_of(const std::string& answer)
{
    // Without a line end, find gives npos and the whole text comes back, so "(none)" can be
    // compared like a status.
    return answer.substr(0, answer.find("\r\n"));
}

std::string body_of(const std::string& answer)
{
    const size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

class WebServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The listen setting is read from a scratch app.cfg (there is none).
        prefs = std::filesystem::temp_directory_path() / ("web_server_" + std::to_string(::getpid()));
        // Must exist before set_path_if_exists looks for it. The process id in the name keeps test
        // processes running at the same time apart.
        std::filesystem::create_directories(prefs);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(prefs.c_str()));
        add_path_macro("$MYPREFDATA", &folder);
        // The page list outlives a single test, so it is emptied before registering; otherwise the
        // same names would pile up.
        web_server_close();
        web_server_set_token(token.c_str());
        ASSERT_TRUE(web_server_add_page("text/html", "index.html", &echo_page));
        ASSERT_TRUE(web_server_add_page("image/jpg", "/screen.jpg", &picture_page));
        ASSERT_TRUE(web_server_add_page("text/html", "silent.html", &silent_page));
        ASSERT_TRUE(web_server_add_page("text/html", "link.html", &link_page));
        seen = SEEN{};
    }
    void TearDown() override
    {
        web_server_close();
        // web_server_close leaves the token alone, so it is cleared separately.
        web_server_set_token("");
        std::filesystem::remove_all(prefs);
    }
    std::filesystem::path prefs;
    // Ends with the token, so a test appends the page's own query directly, starting with "?" or
    // "&".
    const std::string k = "?k=" + token;
};

// Which page answers which request, and with what status.
TEST_F(WebServer, RequestsFindTheirPages)
{
    const struct {
        const char* why;
        std::string text;
        const char* status;
        // Only echo_page counts its calls. The handler of silent.html does run, but leaves seen
        // untouched, so its row says false.
        bool page_called;
    } cases[] = {
        {"the index", request("GET /index.html" + k), "HTTP/1.1 200 OK", true},
        {"names ignore case and one trailing slash", request("GET /INDEX.HTML/" + k), "HTTP/1.1 200 OK", true},
        {"the empty path is no page", request("GET /" + k), "HTTP/1.1 404 Not Found", false},
        {"a page that does not answer", request("GET /silent.html" + k), "HTTP/1.1 404 Not Found", false},
        {"a longer name is another page", request("GET /index.htmlx" + k), "HTTP/1.1 404 Not Found", false},
        {"no token", request("GET /index.html"), "HTTP/1.1 403 Forbidden", false},
        {"a wrong token", request("GET /index.html?k=" + token.substr(1) + "x"), "HTTP/1.1 403 Forbidden", false},
        {"the token in another case", request("GET /index.html?k=ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
         "HTTP/1.1 403 Forbidden", false},
        {"no User-Agent", request("GET /index.html" + k, "text/html", false), "(none)", false},
        {"no method end", "GET", "(none)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        seen.calls = 0;
        const std::string answer = answer_to(c.text);
        EXPECT_EQ(status_of(answer), c.status);
        EXPECT_EQ(seen.calls, c.page_called ? 1 : 0);
    }
    // Without a token nothing is answered, whatever the request carries.
    web_server_set_token("");
    // Here the given and the expected token are both empty and would compare equal; the explicit
    // refusal of an empty token is what yields the 403.
    EXPECT_EQ(status_of(answer_to(request("GET /index.html?k="))), "HTTP/1.1 403 Forbidden");
}

// The parameters a page is given.
TEST_F(WebServer, ParametersAreSplitAndDecoded)
{
    // Becomes "p0=0&p1=1" and so on up to "p59=59", ten more than the server keeps.
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += (i ? "&p" : "p") + std::to_string(i) + "=" + std::to_string(i);
    // In "%41b+c" the escape is 4 * 16 + 1 = 65, the letter A, giving "Ab+c". In "%4G%" the G is
    // no hexadecimal digit and the last "%" has nothing behind it, so both stay. A POST still
    // needs the token in its query, but takes its parameters from the body alone.
    const struct {
        const char* why;
        std::string text;
        std::vector<std::string> names;
        std::vector<std::string> values;  // "(null)" for a parameter without "="
    } cases[] = {
        {"a click position", request("GET /index.html" + k + "?100,200"), {"100,200"}, {"(null)"}},
        {"escapes decode, plus stays", request("GET /index.html" + k + "&n=%41b+c"), {"n"}, {"Ab+c"}},
        {"a bad escape stays as typed", request("GET /index.html" + k + "&n=%4G%"), {"n"}, {"%4G%"}},
        {"the value follows the last =", request("GET /index.html" + k + "&a=b=c&d"), {"a", "d"}, {"c", "(null)"}},
        {"no query", request("GET /index.html" + k), {}, {}},
        {"a trailing & adds nothing", request("GET /index.html" + k + "&a=1&"), {"a"}, {"1"}},
        {"a POST reads its body", request("POST /index.html" + k, "text/html", true, "\r\nx=1&y=2"), {"x", "y"},
         {"1", "2"}},
        {"a POST without the empty line has none", request("POST /index.html" + k, "text/html", true, ""), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        seen = SEEN{};
        EXPECT_EQ(status_of(answer_to(c.text)), "HTTP/1.1 200 OK");
        EXPECT_EQ(seen.names, c.names);
        // Stops at the shorter list so that a wrong count cannot index past the end; the
        // comparison of the names above already reports such a mismatch.
        for (size_t i = 0; i < c.values.size() && i < seen.values.size(); ++i)
            EXPECT_EQ(seen.has_value[i] ? seen.values[i] : "(null)", c.values[i]);
    }
    seen = SEEN{};
    answer_to(request("GET /index.html" + k + "&" + sixty));
    // Ends the test on failure, since back() on an empty vector is undefined. Counting starts at
    // p0, so the 50th name is p49.
    ASSERT_EQ(seen.names.size(), 50u) << "at most 50 parameters";
    EXPECT_EQ(seen.names.back(), "p49");
}

// The answer's header set and the "not found" pages.
TEST_F(WebServer, AnswersCarryTheirHeaders)
{
    const std::string index = answer_to(request("GET /index.html" + k));
    // The 4 keeps the empty line in the head, so a search below can show that Content-Type is the
    // last header.
    const std::string head = index.substr(0, index.find("\r\n\r\n") + 4);
    // Found at offset 17, the length of the status line, which means it follows directly.
    EXPECT_EQ(head.find("Last-Modified: "), std::string("HTTP/1.1 200 OK\r\n").size());
    EXPECT_NE(head.find("\r\nExpires: "), std::string::npos);
    EXPECT_NE(head.find("\r\nCache-Control: no-cache, must-revalidate\r\nPragma: no-cache\r\n"
                        "Content-Length: 4\r\nContent-Type: text/html\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(body_of(index), "page");

    // Registered as "/screen.jpg" and found without the slash. Accept-Ranges appears because
    // image/jpg counts as a binary type.
    const std::string picture = answer_to(request("GET /screen.jpg" + k));
    EXPECT_NE(picture.find("\r\nContent-Length: 4\r\nContent-Type: image/jpg\r\nAccept-Ranges: bytes\r\n\r\nJPEG"),
              std::string::npos);

    const std::string missing = answer_to(request("GET /" + k));
    EXPECT_EQ(missing.find("Expires:"), std::string::npos) << "no no-cache headers on a 404";
    EXPECT_NE(missing.find("Content-Type: text/html\r\n\r\n"), std::string::npos);
    EXPECT_EQ(body_of(missing),
              "<html>\n\n<head>\n\t<title>HTTP Error - Not Found</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tPage "
              "cannot be found<br>\n\t</strong>\n\n\t<br>\n\t\"\" was not found on this server.<br>\n\tPlease check "
              "your request and try again.\n\n</body>\n\n</html>\n");

    // The escapes are decoded before the path is cut out, so the server really sees "<script>"
    // here and has to turn it into entities.
    const std::string script = answer_to(request("GET /%3Cscript%3Ealert(1)%3C/script%3E" + k));
    EXPECT_EQ(script.find("<script>"), std::string::npos) << "the path cannot become markup";
    EXPECT_NE(script.find("\"&lt;script&gt;alert(1)&lt;/script&gt;\" was not found"), std::string::npos);

    // The WML form is chosen when its type occurs anywhere in Accept, even beside text/html.
    const std::string wml = answer_to(request("GET /nothing.wml" + k, "text/vnd.wap.wml, text/html"));
    EXPECT_EQ(status_of(wml), "HTTP/1.1 404 Not Found");
    EXPECT_NE(wml.find("Content-Type: text/vnd.wap.wml\r\n\r\n<?xml version = \"1.0\"?>"), std::string::npos);
    EXPECT_NE(wml.find("-//WAPFORUM//DTD WML 1.1//EN"), std::string::npos);
    EXPECT_NE(wml.find("<card id=\"card1\" title=\"System Error\">"), std::string::npos);
    EXPECT_NE(wml.find("\"nothing.wml\" was not found on this server."), std::string::npos);
}

int connect_to(uint16_t port)
{
    // The system completes the connection from the listen queue, so connect returns before the
    // server has accepted. That is what lets one thread play both sides. The caller closes the
    // socket.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// What the socket gives within the turns: the bytes, or "(closed)".
std::string read_during_turns(int s, int turns)
{
    std::string got;
    for (int i = 0; i < turns; ++i) {
        web_server_handle_request();
        pollfd p{s, POLLIN, 0};
        // Waits at most 10 ms a turn, and recv runs only when something is there, so a silent
        // server cannot hang the test. The loop uses up its turns even after an answer came, which
        // would reveal surplus bytes.
        if (poll(&p, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t n = recv(s, buffer, sizeof buffer, 0);
            if (n == 0)
                return got.empty() ? "(closed)" : got;
            if (n > 0)
                got.append(buffer, size_t(n));
        }
    }
    return got;
}

// Over loopback on a port of the system's choosing: one browser at a time,
// the connection kept open between requests, no answer without User-Agent.
TEST_F(WebServer, ServesOneConnectionOnLoopback)
{
    ASSERT_TRUE(web_server_open(0));
    const uint16_t port = web_server_bound_port();
    ASSERT_NE(port, 0);
    const int first = connect_to(port);
    ASSERT_GE(first, 0);
    // These turns let the server accept the first browser, which then holds the only slot. An
    // empty result also shows that it was not closed.
    EXPECT_EQ(read_during_turns(first, 5), "");
    const std::string no_agent = request("GET /index.html" + k, "text/html", false);
    ASSERT_EQ(send(first, no_agent.data(), no_agent.size(), 0), ssize_t(no_agent.size()));
    // The head was whole but got no answer. The connection stays open and the received bytes are
    // dropped, so the next request starts from an empty buffer.
    EXPECT_EQ(read_during_turns(first, 10), "") << "no bytes back";

    const int second = connect_to(port);
    ASSERT_GE(second, 0);
    EXPECT_EQ(read_during_turns(second, 20), "(closed)") << "the second browser is turned away";
    close(second);

    // A head sent a line at a time is answered once it is whole.
    const std::string head = request("GET /index.html" + k), last_line = "Accept: text/html\r\n\r\n";
    // Sends the request line, Host and User-Agent singly. Accept is held back with the empty line,
    // because the server also takes a head as whole once the headers it needs are there. The size
    // of last_line sets the stopping point, so it must match the end of head exactly.
    for (size_t start = 0; start < head.size() - last_line.size();) {
        const size_t end = head.find('\n', start) + 1;
        ASSERT_EQ(send(first, head.data() + start, end - start, 0), ssize_t(end - start));
        start = end;
        EXPECT_EQ(read_during_turns(first, 2), "") << "nothing before the head is whole";
    }
    ASSERT_EQ(send(first, last_line.data(), last_line.size(), 0), ssize_t(last_line.size()));
    EXPECT_EQ(status_of(read_during_turns(first, 20)), "HTTP/1.1 200 OK");

    for (int i = 0; i < 2; ++i) {
        const std::string get = request("GET /index.html" + k);
        ASSERT_EQ(send(first, get.data(), get.size(), 0), ssize_t(get.size()));
        const std::string answer = read_during_turns(first, 20);
        EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << "request " << i << " on the same connection";
        EXPECT_EQ(body_of(answer), "page");
    }
    close(first);
}

// With the HTTP channel on, the requests and answers are shown, the token
// in neither.
TEST_F(WebServer, TheHttpChannelNeverShowsTheToken)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_HTTP_PROTOCOL);
    ASSERT_NE(channel, nullptr);
    // The stream belongs to the whole process, so its flags are put back for later tests.
    const uint16_t earlier = channel->flags;
    channel->flags = DEBUG_WRITE_TO_CONSOLE;
    ASSERT_TRUE(web_server_open(0));
    const int s = connect_to(web_server_bound_port());
    ASSERT_GE(s, 0);
    testing::internal::CaptureStdout();
    const std::string get = request("GET /link.html" + k);
    // Only noted here and asserted further down: a failing ASSERT returns at once and would skip
    // ending the capture and restoring the flags.
    const bool sent = send(s, get.data(), get.size(), 0) == ssize_t(get.size());
    const std::string answer = read_during_turns(s, 20);
    // The request is logged before its token is checked, so even a refused one must be masked. The
    // token is found inside the longer guess and only the "x" remains visible.
    answer_to(request("GET /index.html?k=" + token + "x"));  // a near guess is masked too
    const std::string shown = testing::internal::GetCapturedStdout();
    channel->flags = earlier;
    close(s);
    ASSERT_TRUE(sent);
    // Masking works on a copy made for the log; the bytes sent to the browser keep the token,
    // without which the link would be refused.
    EXPECT_NE(body_of(answer).find(token), std::string::npos) << "the page itself keeps its links";
    EXPECT_NE(shown.find("HTTP Got:GET /link.html?k=********"), std::string::npos) << shown;
    EXPECT_NE(shown.find("HTTP Sending:HTTP/1.1 200 OK"), std::string::npos) << shown;
    EXPECT_NE(shown.find("screen.jpg?k=********'"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(token), std::string::npos) << shown;
}

}  // namespace
