#include "online/smtp_mail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nothing leaves the machine: the transport records what it was given.
int sends = 0;
SMTP_REQUEST last;
bool fail_next = false;
bool recording_transport(const SMTP_REQUEST& request, std::string* error)
{
    ++sends;
    last = request;
    if (fail_next) {
        *error = "Login denied";
        return false;
    }
    return true;
}

class SmtpMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        sends = 0;
        last = SMTP_REQUEST();
        fail_next = false;
        set_smtp_transport(recording_transport);
    }
    void TearDown() override { set_smtp_transport(nullptr); }

    bool send(const char* to_name, const char* to, const char* subject, const char* from = "gm@league.test",
              bool ssl = true, int32_t port = 587)
    {
        return my_send_email("smtp.league.test", port, ssl, "user", "secret", to_name, to, 2, subject,
                             "<p>Hi</p>\nline", "League Office", from, &out);
    }

    KELM_STRING out;
};

TEST_F(SmtpMail, MissingServerAndPortAreReportedInOrderAndNothingIsSent)
{
    EXPECT_FALSE(my_send_email(nullptr, 0, false, nullptr, nullptr, "Ann", "ann@x.test", 2, "S", "B", "Office",
                               "office@x.test", &out));
    EXPECT_STREQ(out.c_str(),
                 "my_send_email - cannot send email:\nMissing parameter smtp_server\nMissing parameter smtp_port\n");
    EXPECT_FALSE(my_send_email("s", 25, false, nullptr, nullptr, nullptr, nullptr, 2, nullptr, nullptr, nullptr,
                               nullptr, &out));
    EXPECT_STREQ(out.c_str(),
                 "my_send_email - cannot send email:\nMissing parameter recipient name\nMissing parameter "
                 "recipient\nMissing parameter subject\nMissing parameter message body\nMissing parameter sender "
                 "name\nMissing parameter sender address\n");
    EXPECT_EQ(sends, 0);
}

TEST_F(SmtpMail, HeaderInjectionAndUnplainAddressesAreRefusedUnsent)
{
    struct CASE {
        const char* name;
        const char* to;
        const char* subject;
        const char* from;
    };
    const CASE cases[] = {
        {"Ann\r\nBcc: x@evil.test", "ann@x.test", "S", "gm@league.test"},
        {"Ann", "ann@x.test\nBcc: x@evil.test", "S", "gm@league.test"},
        {"Ann", "ann@x.test", "Results\r\nBcc: x@evil.test", "gm@league.test"},
        {"Ann", "ann@x.test", "S", "gm@league.test\n"},
        {"Ann", "ann@x.test, bob@x.test", "S", "gm@league.test"},
        {"Ann", "Ann <ann@x.test>", "S", "gm@league.test"},
        {"Ann", "ann", "S", "gm@league.test"},
        {"Ann", "ann@@x.test", "S", "gm@league.test"},
        {"Ann", "", "S", "gm@league.test"},
    };
    for (const CASE& c : cases) {
        EXPECT_FALSE(send(c.name, c.to, c.subject, c.from)) << c.to << " " << c.subject;
        EXPECT_NE(out.find("my_send_email - cannot send email:\n"), -1);
    }
    EXPECT_EQ(sends, 0);
}

TEST_F(SmtpMail, MessageAndTransportSettings)
{
    ASSERT_TRUE(send("Ann \"Ace\" Lee", "ann@x.test", "Results: June"));
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(last.url, "smtp://smtp.league.test:587");
    EXPECT_TRUE(last.require_tls);
    EXPECT_EQ(last.user, "user");
    EXPECT_EQ(last.from, "gm@league.test");
    EXPECT_EQ(last.to, "ann@x.test");
    const std::string& m = last.message;
    EXPECT_NE(m.find("\r\nSubject: Results: June\r\n"), std::string::npos);
    EXPECT_NE(m.find("From: \"League Office\" <gm@league.test>\r\n"), std::string::npos);
    EXPECT_NE(m.find("To: \"=?UTF-8?B?"), std::string::npos) << "a quote in a name is encoded";
    EXPECT_NE(m.find("Content-Type: text/html; charset=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(m.find("\r\n\r\n<p>Hi</p>\r\nline\r\n"), std::string::npos);
    EXPECT_EQ(m.find("secret"), std::string::npos);

    ASSERT_TRUE(send("Ann", "ann@x.test", "S", "gm@league.test", true, 465));
    EXPECT_EQ(last.url, "smtps://smtp.league.test:465");
    ASSERT_TRUE(send("Ann", "ann@x.test", "S", "gm@league.test", false, 25));
    EXPECT_FALSE(last.require_tls) << "STARTTLS only when offered";

    fail_next = true;
    EXPECT_FALSE(send("Ann", "ann@x.test", "S"));
    EXPECT_STREQ(out.c_str(), "Login denied");
}

}  // namespace
