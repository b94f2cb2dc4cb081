/*
 * Checks the form encoding on its own and the background request against a small server on this
 * machine. The request tests start a POST, wait for its end with a limit well above what it should
 * need, and only then read the result, since the getters give empty texts while the request runs.
 * Refused addresses need no server, because start_post turns them down before a thread exists.
 */
#include "online/async_http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "online/local_http_server_test_support.h"

namespace {

TEST(AsyncHttpForm, KeysAndValuesAreUrlEncoded)
{
    // In the first row "=" and ";" inside a value become %3D and %3B, so they cannot be taken for
    // separators. The byte 0xE9 and the line feed show that every byte is encoded by itself, with
    // two digits even for small values: %0A.
    const struct {
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"u", "v=1;s=0;m=0;p=0;eol", "u=v%3D1%3Bs%3D0%3Bm%3D0%3Bp%3D0%3Beol"},
        {"k", "aZ09-._~", "k=aZ09-._~"},
        {"t", "a b&c", "t=a+b%26c"},
        {"x y", "\xE9\n", "x+y=%E9%0A"},
        {"e", "", "e="},
    };
    for (const auto& row : cases) {
        std::string body;
        append_form_field(&body, row.key, row.value);
        EXPECT_EQ(body, row.expected) << row.key;
    }
    // Eight texts make four pairs; the second lacks its key and the third its value, so only a and
    // d remain, with a single "&" between them.
    const char* pairs[] = {"a", "1", nullptr, "2", "c", nullptr, "d", "4"};
    EXPECT_EQ(build_form_body(pairs, 4), "a=1&d=4") << "pairs with a missing half are left out";
}

TEST(AsyncHttp, APostIsAnsweredInTheBackground)
{
    LOCAL_HTTP_SERVER server(LOCAL_HTTP_SERVER::ok("<NEWS/>"));
    ASYNC_HTTP request;
    ASSERT_TRUE(request.start_post((server.host() + "/reqnews.php").c_str(), "a=1&b=x+y"));
    EXPECT_FALSE(request.start_post((server.host() + "/reqnews.php").c_str(), "")) << "one request per object";
    ASSERT_TRUE(request.wait(5000));
    EXPECT_TRUE(request.succeeded());
    KELM_STRING text;
    request.get_response_body(&text);
    EXPECT_STREQ(text.c_str(), "<NEWS/>");
    request.get_error_text(&text);
    EXPECT_STREQ(text.c_str(), "");
    // The server fills its fields on its own side, so they are read only after it reports the
    // request.
    ASSERT_TRUE(server.wait_for_request());
    EXPECT_EQ(server.body, "a=1&b=x+y");
    EXPECT_EQ(server.headers.rfind("POST /reqnews.php HTTP/1.1", 0), 0u) << server.headers;
    EXPECT_NE(server.headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

TEST(AsyncHttp, FailuresLeaveNoBodyAndSayWhy)
{
    // The large answer is 262154 bytes, ten over the limit. The error needs to contain only the
    // given part, such as the status number.
    const struct {
        const char* what;
        std::string answer;
        const char* error_part;
    } cases[] = {
        {"a server error", "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope", "500"},
        {"an answer far too large",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(ASYNC_HTTP_MAX_BODY + 10) +
             "\r\nConnection: close\r\n\r\n" + std::string(size_t(ASYNC_HTTP_MAX_BODY + 10), 'x'),
         "too large"},
        {"a redirect is not followed", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
         "302"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        LOCAL_HTTP_SERVER server(row.answer);
        ASYNC_HTTP request;
        ASSERT_TRUE(request.start_post(server.host().c_str(), "a=1"));
        ASSERT_TRUE(request.wait(5000));
        EXPECT_FALSE(request.succeeded());
        KELM_STRING text;
        request.get_response_body(&text);
        EXPECT_STREQ(text.c_str(), "");
        request.get_error_text(&text);
        EXPECT_NE(std::string(text.c_str()).find(row.error_part), std::string::npos) << text.c_str();
    }
}

TEST(AsyncHttp, OnlyWebAddressesAreFetched)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "127.0.0.1"}) {
        ASYNC_HTTP request;
        EXPECT_FALSE(request.start_post(url, "a=1")) << url;
        EXPECT_FALSE(request.is_running());
    }
}

TEST(AsyncHttp, ASilentServerIsAbandonedOnAbortAndOnTimeOut)
{
    {
        LOCAL_HTTP_SERVER server("", true);
        auto* request = new ASYNC_HTTP;
        ASSERT_TRUE(request->start_post(server.host().c_str(), "a=1"));
        // Waiting until the request has arrived makes the abort hit a transfer under way, not one
        // still connecting.
        ASSERT_TRUE(server.wait_for_request());
        EXPECT_TRUE(request->is_running());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(request->abort());
        // The destructor joins the worker, so the time measured includes the transfer's end. Three
        // seconds is well below the default time-out of ten, so the abort must have ended it.
        delete request;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "an abort ends the transfer";
        // Gives the server up to 200 times 10 ms, two seconds, to notice the closed connection.
        for (int i = 0; i < 200 && !server.client_left; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(server.client_left) << "the connection was closed";
    }
    {
        LOCAL_HTTP_SERVER server("", true);
        ASYNC_HTTP request(300, 300);
        ASSERT_TRUE(request.start_post(server.host().c_str(), "a=1"));
        ASSERT_TRUE(request.wait(5000)) << "the time-out ends the request by itself";
        EXPECT_FALSE(request.succeeded());
        KELM_STRING error;
        request.get_error_text(&error);
        EXPECT_FALSE(error.is_empty());
    }
}

}  // namespace
