/*
 * Checks which addresses count as this machine, then checks that the transfer acts on that answer.
 * A table pairs each address with the expected verdict, and a second test hands one of the
 * rejected names to run_http_transfer with plain http limited to loopback.
 */
#include "online/http_transfer.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpLoopback, OnlyAddressesThatCannotLeaveThisMachine)
{
    struct CASE {
        const char* url;
        bool loopback;
        const char* why;
    };
    const CASE cases[] = {
        {"http://127.0.0.1/", true, "the usual loopback address"},
        {"http://127.0.0.1:8080/s.php", true, "a port changes nothing"},
        {"http://127.255.3.4/", true, "all of 127.0.0.0/8 is this machine"},
        {"http://localhost/", true, "the loopback name"},
        {"https://LOCALHOST:99/", true, "host names carry no case"},
        {"http://[::1]:8080/", true, "the IPv6 loopback address"},
        {"http://[0:0:0:0:0:0:0:1]/", true, "the same address written out"},
        {"http://127.evil.example.com/", false, "a DNS name that begins with 127."},
        {"http://127.0.0.1.example.com/", false, "a DNS name that begins with an address"},
        {"http://localhost.example.com/", false, "a DNS name that begins with localhost"},
        {"http://128.0.0.1/", false, "outside 127.0.0.0/8"},
        {"http://[::2]/", false, "not the IPv6 loopback address"},
        {"http://[::ffff:192.0.2.1]/", false, "a mapped outside address"},
        {"ftp://127.0.0.1/", false, "not a web address"},
        {"", false, "nothing at all"},
        {nullptr, false, "no address"},
    };
    // The reason is part of the failure message, so a broken row explains itself.
    for (const CASE& c : cases)
        EXPECT_EQ(is_loopback_address(c.url), c.loopback) << (c.url ? c.url : "(null)") << ": " << c.why;
}

TEST(HttpLoopback, PlainHttpToALookalikeHostIsNeverSent)
{
    std::string body;
    HTTP_TRANSFER transfer;
    transfer.url = "http://127.evil.example.com/s.php";
    transfer.http_only_to_loopback = true;
    transfer.body = &body;
    // A false result alone would also come from a failed host lookup; the refused flag shows that
    // the request was stopped before sending, and the error has to mention https.
    EXPECT_FALSE(run_http_transfer(&transfer));
    EXPECT_TRUE(transfer.refused);
    EXPECT_NE(transfer.error.find("https"), std::string::npos) << transfer.error;
}

}  // namespace
