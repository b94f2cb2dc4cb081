// Sending through the mail library to a real mail server on this machine
// (aiosmtpd): encryption by STARTTLS, the server's certificate checked, the
// login kept out of every log.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "online/smtp_mail.h"
#include "online/smtp_test_server_test_support.h"
#include "platform/encoders.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

std::string base64(const std::string& bytes)
{
    std::vector<char> out(bytes.size() * 2 + 8);
    base64_encode(bytes.data(), out.data(), int32_t(bytes.size()), int32_t(out.size()));
    return out.data();
}

class SmtpMailLive : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_trace = gs_trace_mode;
        if (!LOCAL_SMTP_SERVER::available())
            GTEST_SKIP() << "python3-aiosmtpd is not installed (tools/install-deps installs it)";
        set_smtp_transport(nullptr);
        // The session is logged in trace mode: the log is checked with it.
        gs_trace_mode = true;
        gs_startup_log.empty();
    }
    void TearDown() override
    {
        set_smtp_transport_options({});
        gs_trace_mode = saved_trace;
    }

    bool send(const LOCAL_SMTP_SERVER& server, const char* password, const char* subject, const char* body)
    {
        return my_send_email("127.0.0.1", server.port, false, server.user.c_str(), password, "Ann Lee",
                             "ann@league.test", 1, subject, body, "League Office", "office@league.test", &out);
    }
    // Neither the password nor the forms a login carries it in (AUTH PLAIN,
    // AUTH LOGIN) in the session, the program's log or the shown text.
    void expect_secret_kept(const LOCAL_SMTP_SERVER& server, const std::string& password, const char* what)
    {
        const std::string plain = base64(std::string(1, '\0') + server.user + std::string(1, '\0') + password);
        const std::string places[] = {smtp_session_log(), gs_startup_log.c_str(), out.c_str()};
        for (const std::string& place : places)
            for (const std::string& secret : {password, plain, base64(password)})
                EXPECT_EQ(place.find(secret), std::string::npos) << what << ": " << secret << " in\n" << place;
    }
    static SMTP_TRANSPORT_OPTIONS trusting(const LOCAL_SMTP_SERVER& server)
    {
        SMTP_TRANSPORT_OPTIONS options;
        options.ca_file = server.certificate();
        return options;
    }

    KELM_STRING out;
    bool saved_trace = false;
};

TEST_F(SmtpMailLive, AMailGoesOutOverStartTlsWithTheLoginHidden)
{
    LOCAL_SMTP_SERVER server;
    ASSERT_TRUE(server.running()) << server.output();
    set_smtp_transport_options(trusting(server));
    ASSERT_TRUE(send(server, server.password.c_str(), "Week 3 results", "Dear Ann,\nthe reports are up.\n"))
        << out.c_str() << "\n" << smtp_session_log();
    const std::vector<std::string> mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("Subject: Week 3 results"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("Dear Ann,\r\nthe reports are up."), std::string::npos) << mails[0];
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"AUTH PLAIN gm ok", "MAIL office@league.test"}));

    const std::string& session = smtp_session_log();
    const size_t starttls = session.find("> STARTTLS\n");
    const size_t auth = session.find("> AUTH ****\n");
    ASSERT_NE(starttls, std::string::npos) << session;
    ASSERT_NE(auth, std::string::npos) << session;
    EXPECT_LT(starttls, auth) << "the login comes after the encryption";
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("SMTP session:"), std::string::npos);
    expect_secret_kept(server, server.password, "sent");

    // A wrong password reaches the server, is refused, and stays out of
    // the logs too, now with the failure logged.
    gs_startup_log.empty();
    const std::string wrong = "Wr0ng-Pa55word!";
    EXPECT_FALSE(send(server, wrong.c_str(), "Again", "Body"));
    EXPECT_FALSE(out.is_empty());
    EXPECT_EQ(server.commands().back(), "AUTH PLAIN gm denied");
    EXPECT_EQ(server.mails().size(), 1u);
    expect_secret_kept(server, wrong, "refused");
}

// Nothing is sent, and the login least of all, to a server that cannot be
// checked or offers no encryption.
TEST_F(SmtpMailLive, AnUncheckedOrUnencryptedServerGetsNothing)
{
    {
        // The system's store does not know the test's certificate.
        LOCAL_SMTP_SERVER server;
        ASSERT_TRUE(server.running()) << server.output();
        EXPECT_FALSE(send(server, server.password.c_str(), "S", "Body"));
        EXPECT_NE(out.find("certificate"), -1) << out.c_str();
        EXPECT_TRUE(server.commands().empty());
        EXPECT_TRUE(server.mails().empty());
        EXPECT_EQ(smtp_session_log().find("> AUTH"), std::string::npos);
        expect_secret_kept(server, server.password, "unchecked");
    }
    {
        // It offers the login in the clear.
        LOCAL_SMTP_SERVER server(false);
        ASSERT_TRUE(server.running()) << server.output();
        EXPECT_FALSE(send(server, server.password.c_str(), "S", "Body"));
        EXPECT_STREQ(out.c_str(),
                     "The mail server offers no encrypted connection; neither the login nor the mail was sent.");
        EXPECT_TRUE(server.commands().empty());
        EXPECT_TRUE(server.mails().empty());
        expect_secret_kept(server, server.password, "unencrypted");
    }
}

}  // namespace
