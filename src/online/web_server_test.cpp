#include "online/web_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string last_query;
bool last_had_query = false;
int calls = 0;

bool echo_page(const char* query, bool has_query, char* output, int32_t* length)
{
    ++calls;
    last_query = query;
    last_had_query = has_query;
    *length = std::snprintf(output, WEB_SERVER_OUTPUT_SIZE, "page");
    return true;
}

bool silent_page(const char*, bool, char*, int32_t* length)
{
    *length = 0;
    return false;
}

// Only a request that carries the run's token as its first query field
// reaches a page; the click position follows the token behind a second "?".
TEST(WebServer, OnlyRequestsWithTheTokenReachAPage)
{
    const std::string token = "abcdefghijklmnopqrstuvwxyz012345";
    web_server_close();
    web_server_set_token(token.c_str());
    ASSERT_TRUE(web_server_add_page("text/html", "index.html", &echo_page));
    ASSERT_TRUE(web_server_add_page("image/jpg", "silent.jpg", &silent_page));
    const struct {
        std::string target;
        int32_t status;
        bool called;
        const char* query;
        bool had_query;
    } cases[] = {
        {"/index.html", 403, false, "", false},
        {"/index.html?5,6", 403, false, "", false},
        {"/index.html?k=", 403, false, "", false},
        {"/index.html?k=" + token.substr(0, 31), 403, false, "", false},
        {"/index.html?k=" + token + "x", 403, false, "", false},
        {"/index.html?k=ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 403, false, "", false},
        {"/index.html?q=" + token, 403, false, "", false},
        {"/index.html?k=" + token, 200, true, "", false},
        {"/index.html?k=" + token + "?12,34", 200, true, "12,34", true},
        {"/other.html?k=" + token, 404, false, "", false},
        {"/silent.jpg?k=" + token, 500, false, "", false},
        {"index.html?k=" + token, 404, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        calls = 0;
        last_query = "unset";
        last_had_query = false;
        std::string body, content_type;
        EXPECT_EQ(web_server_answer(c.target.c_str(), &body, &content_type), c.status);
        EXPECT_EQ(calls, c.called ? 1 : 0);
        if (c.called) {
            EXPECT_EQ(body, "page");
            EXPECT_EQ(content_type, "text/html");
            EXPECT_EQ(last_query, c.query);
            EXPECT_EQ(last_had_query, c.had_query);
        } else {
            EXPECT_NE(body, "page");
        }
    }
    // Without a token nothing is answered, whatever the request carries.
    web_server_set_token("");
    std::string body, content_type;
    EXPECT_EQ(web_server_answer("/index.html?k=", &body, &content_type), 403);
    web_server_close();
}

}  // namespace
