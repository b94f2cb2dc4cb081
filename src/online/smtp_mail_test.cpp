/*
 * Checks my_send_email in two ways. First, a recording transport replaces libcurl and keeps each
 * request in file-level variables, where the tests compare URL, TLS demand, headers and error
 * text; small decoders turn the encoded message back into what went in. Second,
 * set_smtp_transport(nullptr) brings libcurl back to talk to loopback sockets, one answered by a
 * thread, one left silent. Transport and options are global, so the fixture sets the transport
 * before each test and restores it afterwards. The server thread's record may be read once
 * finish() has joined it.
 */
#include "online/smtp_mail.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/encoders.h"

namespace {

// Nothing leaves the machine: the transport records what it was given.
int sends = 0;
// A full copy of the latest request; its strings stay readable after the send has returned.
SMTP_REQUEST last;
// Stays set until a test or SetUp clears it, so it fails each send in between, not just one.
bool fail_next = false;
// SMTP_TRANSPORT is a plain function pointer and can carry no object, which is why the record
// lives in file-level variables.
bool recording_transport(const SMTP_REQUEST& request, std::string* error)
{
    ++sends;
    last = request;
    // The request is recorded before the failure, so a refused send still counts in sends.
    if (fail_next) {
        *error = "Login denied";
        return false;
    }
    return true;
}

class SmtpMail : public ::testing::Test {
protected:
    // The variables outlive the fixture object, so what one test left there would otherwise show
    // up in the next.
    void SetUp() override
    {
        sends = 0;
        last = SMTP_REQUEST();
        fail_next = false;
        set_smtp_transport(recording_transport);
    }
    // Null selects libcurl again; without it the recorder would stay installed for whatever runs
    // next in this program.
    void TearDown() override { set_smtp_transport(nullptr); }

    // Sends an HTML body with a login. The defaults are valid, so a test can spoil one argument
    // and know which one caused the refusal. The body's bare line feed lets a test see the
    // conversion to CRLF.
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
    // A null server and port 0 both count as missing. The null user and password are not reported,
    // since a login is optional.
    EXPECT_FALSE(my_send_email(nullptr, 0, false, nullptr, nullptr, "Ann", "ann@x.test", 2, "S", "B", "Office",
                               "office@x.test", &out));
    EXPECT_STREQ(out.c_str(),
                 "my_send_email - cannot send email:\nMissing parameter smtp_server\nMissing parameter smtp_port\n");
    // Server and port are given here, and the six null values are reported in parameter order. The
    // out text still holds the first call's report, so the exact comparison also shows that a call
    // does not add to old text.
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
    // Each row spoils exactly one value: first a line break in the name, recipient, subject and
    // sender in turn, as CRLF or a lone line feed, even at the very end. Then come recipients that
    // are not one plain address: a list, a name with brackets, no @, two @, and empty.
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
        // Compares the heading alone, because the line after it depends on the row.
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
    EXPECT_NE(m.find("Content-Transfer-Encoding: quoted-printable\r\n"), std::string::npos);
    // The blank line that ends the headers, then the body with its line feed turned into CRLF and
    // one CRLF added at the end. The text has no character that quoted-printable must escape, so
    // it appears unchanged.
    EXPECT_NE(m.find("\r\n\r\n<p>Hi</p>\r\nline\r\n"), std::string::npos);
    // The password belongs in the request's own field and must not slip into the mail's text.
    EXPECT_EQ(m.find("secret"), std::string::npos);

    ASSERT_TRUE(send("Ann", "ann@x.test", "S", "gm@league.test", true, 465));
    EXPECT_EQ(last.url, "smtps://smtp.league.test:465");

    // The transport's error arrives as the whole out text, without the "cannot send email" heading
    // used for refused arguments.
    fail_next = true;
    EXPECT_FALSE(send("Ann", "ann@x.test", "S"));
    EXPECT_STREQ(out.c_str(), "Login denied");
}

// A login is never sent over a connection that may stay unencrypted: with
// a user name TLS is required whatever the SSL flag; without one the SSL
// flag decides.
TEST_F(SmtpMail, TlsIsRequiredWheneverAUserIsSet)
{
    struct CASE {
        bool ssl;
        int32_t port;
        const char* user;
        bool tls_required;
    };
    // An empty user counts like null: with port 25 and no SSL neither demands TLS, although a
    // password is passed. The last row shows the SSL flag demanding it without any user.
    const CASE cases[] = {
        {false, 25, "user", true}, {false, 587, "user", true}, {true, 587, "user", true},
        {true, 465, "user", true}, {false, 25, nullptr, false}, {false, 25, "", false},
        {true, 25, nullptr, true},
    };
    for (const CASE& c : cases) {
        const std::string what = std::string(c.ssl ? "ssl " : "plain ") + std::to_string(c.port) + " " +
                                 (c.user ? c.user : "null");
        ASSERT_TRUE(my_send_email("smtp.league.test", c.port, c.ssl, c.user, "secret", "Ann", "ann@x.test", 1, "S",
                                  "B", "Office", "gm@league.test", &out))
            << what;
        EXPECT_EQ(last.require_tls, c.tls_required) << what;
        // Null is mapped to an empty string first, because comparing a std::string with a null
        // pointer is undefined.
        EXPECT_EQ(last.user, c.user ? c.user : "") << what;
    }
}

// Quoted-printable and encoded words read back, as a mail program would.
std::string decode_quoted_printable(const std::string& body)
{
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        // A soft line break, which adds nothing to the text. It must be tested before the escape
        // below, or std::stoi would be given CRLF as hex digits and throw.
        if (body.compare(i, 3, "=\r\n") == 0) {
            i += 2;
        } else if (body[i] == '=' && i + 2 < body.size()) {
            // Two hex digits make one byte: "=3D" gives 0x3D, the equals sign itself. Adding 2
            // here and 1 in the loop passes all three characters.
            out += char(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (body.compare(i, 2, "\r\n") == 0) {
            // A real line end goes back to the single line feed the caller's body had.
            out += '\n';
            ++i;
        } else {
            out += body[i];
        }
    }
    return out;
}

// Joins the bytes of successive encoded words and skips whatever stands between them. A value that
// does not begin with an encoded word is returned as it is.
std::string decode_header(const std::string& value)
{
    if (value.rfind("=?UTF-8?B?", 0) != 0)
        return value;
    std::string out;
    for (size_t at = 0; (at = value.find("=?UTF-8?B?", at)) != std::string::npos;) {
        // The prefix is 10 characters long, and base64 contains no question mark, so the next "?="
        // closes this word.
        const size_t end = value.find("?=", at + 10);
        const std::string word = value.substr(at + 10, end - at - 10);
        // Base64 yields three bytes for four characters, so a buffer as long as the word is large
        // enough.
        std::vector<char> bytes(word.size());
        const int32_t n = base64_decode(word.c_str(), bytes.data(), int32_t(bytes.size()));
        EXPECT_GE(n, 0) << word;
        // A negative result has already failed the check above; the clamp keeps it from becoming a
        // huge size_t.
        out.append(bytes.data(), size_t(std::max(n, 0)));
        // Counts the word with its frame of 12 characters. That leaves 63 for base64, so 60 in
        // whole groups of four, or 45 bytes.
        EXPECT_LE(end + 2 - at, 75u) << "an encoded word is at most 75 characters";
        at = end + 2;
    }
    return out;
}

TEST_F(SmtpMail, NoLineOfTheMessagePasses998OctetsAndTheTextReadsBack)
{
    // One run of 5,000 characters with no place to break. The text added after it covers the
    // equals sign, a tab, spaces before a line end and bytes above 127; the 300 equals signs grow
    // to 900 characters once escaped.
    std::string body(5000, 'x');
    body += "\nA = sign, a tab\tand spaces at the end   \n\xC3\xA9t\xC3\xA9 ";
    body += std::string(300, '=');
    std::string subject;
    for (int i = 0; i < 400; ++i)
        subject += "\xC3\xA9t\xC3\xA9 ";  // "ete " with accents, 2,800 bytes
    // Plain ASCII above the limit and without a space, so it offers no natural place to fold.
    const std::string long_plain(1500, 's');
    for (const std::string& s : {subject, long_plain}) {
        ASSERT_TRUE(my_send_email("smtp.league.test", 587, true, "user", "secret", "Ann", "ann@x.test", 1, s.c_str(),
                                  body.c_str(), "Office", "gm@league.test", &out));
        const std::string& m = last.message;
        size_t longest = 0;
        // Measures each line without its CRLF, as the 998 limit does. The assertion also guards
        // the loop: with no CRLF found, end + 2 would wrap round to 1 and the scan would start
        // over.
        for (size_t at = 0; at < m.size();) {
            const size_t end = m.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
            longest = std::max(longest, end - at);
            at = end + 2;
        }
        EXPECT_LE(longest, 998u);

        // The first blank line ends the headers; the 4 skips its two CRLFs.
        const size_t body_at = m.find("\r\n\r\n") + 4;
        std::string decoded = decode_quoted_printable(m.substr(body_at));
        ASSERT_EQ(decoded.back(), '\n');
        decoded.pop_back();  // the message's closing line end
        EXPECT_EQ(decoded, body);

        // The 11 is the length of the searched text: CRLF and "Subject: ". The value is cut at the
        // MIME-Version header, which must therefore follow directly, because the first CRLF may be
        // just a fold.
        const size_t subject_at = m.find("\r\nSubject: ") + 11;
        std::string header = m.substr(subject_at, m.find("\r\nMIME-Version") - subject_at);
        for (size_t fold; (fold = header.find("\r\n ")) != std::string::npos;)
            header.erase(fold, 3);
        EXPECT_EQ(decode_header(header), s);
    }
}

// A mail server on the loopback address that offers no encryption: it
// greets, answers EHLO without STARTTLS, takes one mail and records every
// line the client sends. It serves one connection and stops by itself at
// QUIT, a closed connection or after five seconds.
class PLAIN_SMTP_SERVER {
public:
    // Binds to port 0, so the system picks a free port, and getsockname reads it back. Listening
    // starts before the thread does, so a client can connect at once. If any step fails, port
    // stays 0 and no thread runs.
    PLAIN_SMTP_SERVER()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }
    // Destroying a std::thread that is still joinable ends the program, so a test that returns
    // early needs this join too.
    ~PLAIN_SMTP_SERVER() { finish(); }
    // Waits for the exchange to end; the record is complete afterwards.
    void finish()
    {
        // After a first call the thread is no longer joinable and listener is -1, so the
        // destructor's second call does nothing and closes no reused descriptor.
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            close(listener);
        listener = -1;
    }

    int32_t port = 0;
    // Written by the worker without a lock; read it after finish().
    std::string received;

private:
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program. The result is dropped on purpose.
    static void say(int client, const char* text) { (void)!send(client, text, std::strlen(text), MSG_NOSIGNAL); }

    void serve()
    {
        pollfd waiting{listener, POLLIN, 0};
        // The wait is bounded because finish() would otherwise hang when no client ever connects.
        const int client = poll(&waiting, 1, 5000) > 0 ? accept(listener, nullptr, nullptr) : -1;
        if (client < 0)
            return;
        say(client, "220 mail.test ESMTP\r\n");
        // TCP keeps no line boundaries: a read may end in mid-line, and the rest waits here for
        // the next one. "EHLO a", CRLF, "MA" handles the EHLO and leaves "MA".
        std::string pending;
        bool in_data = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (bool open = true; open && std::chrono::steady_clock::now() < deadline;) {
            // Short waits let the loop look at the deadline even when the client is silent.
            pollfd in{client, POLLIN, 0};
            if (poll(&in, 1, 100) <= 0)
                continue;
            char buffer[1024];
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received.append(buffer, size_t(n));
            pending.append(buffer, size_t(n));
            for (size_t end; open && (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                // Tested before the commands, so a mail line reading QUIT is taken as text. Text
                // lines get no answer until the single dot.
                if (in_data) {
                    if (line == ".") {
                        in_data = false;
                        say(client, "250 queued\r\n");
                    }
                } else if (line.rfind("EHLO", 0) == 0) {
                    // The hyphen after 250 marks a line with more to follow. A login is on offer
                    // but STARTTLS is not, so a client that ignored the missing encryption could
                    // try AUTH.
                    say(client, "250-mail.test\r\n250 AUTH PLAIN LOGIN\r\n");
                } else if (line == "DATA") {
                    in_data = true;
                    say(client, "354 go on\r\n");
                } else if (line == "QUIT") {
                    say(client, "221 bye\r\n");
                    open = false;
                } else {
                    // Accepts anything else, AUTH included, so a wrongly sent login would go
                    // through and show in the record.
                    say(client, "250 ok\r\n");
                }
            }
        }
        close(client);
    }

    int listener = -1;
    std::thread worker;
};

// The mail library itself, against a server on this machine that offers no
// encryption: with a login nothing is sent past the greeting, and the
// reason is clear; without one the mail goes out as it is.
TEST_F(SmtpMail, ServerWithoutEncryptionGetsNoLoginAndNoMail)
{
    // SetUp installed the recorder; this test needs the real dialogue.
    set_smtp_transport(nullptr);
    {
        PLAIN_SMTP_SERVER server;
        ASSERT_GT(server.port, 0);
        EXPECT_FALSE(my_send_email("127.0.0.1", server.port, false, "user", "secret", "Ann", "ann@x.test", 1, "S",
                                   "The body", "Office", "gm@league.test", &out));
        server.finish();
        EXPECT_STREQ(out.c_str(),
                     "The mail server offers no encrypted connection; neither the login nor the mail was sent.");
        // The client did get as far as asking what the server offers, so the absences below are
        // not due to a failed connection.
        EXPECT_NE(server.received.find("EHLO"), std::string::npos);
        EXPECT_EQ(server.received.find("AUTH"), std::string::npos);
        EXPECT_EQ(server.received.find("MAIL FROM"), std::string::npos);
        EXPECT_EQ(server.received.find("The body"), std::string::npos);
    }
    {
        PLAIN_SMTP_SERVER server;
        ASSERT_GT(server.port, 0);
        const std::string long_line(3000, 'y');
        EXPECT_TRUE(my_send_email("127.0.0.1", server.port, false, nullptr, nullptr, "Ann", "ann@x.test", 1, "S",
                                  long_line.c_str(), "Office", "gm@league.test", &out))
            << out.c_str();
        server.finish();
        EXPECT_EQ(server.received.find("AUTH"), std::string::npos);
        EXPECT_NE(server.received.find("MAIL FROM:<gm@league.test>"), std::string::npos);
        EXPECT_NE(server.received.find("Content-Transfer-Encoding: quoted-printable"), std::string::npos);
        // Quoted-printable lines hold at most 76 characters, so a run of 80 would mean the body
        // went out unfolded.
        EXPECT_EQ(server.received.find(std::string(80, 'y')), std::string::npos) << "the long line is folded";
    }
}

// A server that takes the connection and never answers ends the send when
// the answer is overdue: the program is not held for ever.
TEST_F(SmtpMail, ASilentServerEndsTheSendInTime)
{
    set_smtp_transport(nullptr);
    SMTP_TRANSPORT_OPTIONS options;
    // The default of 60 seconds would overrun the limit checked below.
    options.response_seconds = 1;
    set_smtp_transport_options(options);
    // The system completes connections to a listening socket nobody serves.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(my_send_email("127.0.0.1", ntohs(address.sin_port), false, nullptr, nullptr, "Ann", "ann@x.test", 1,
                               "S", "B", "Office", "gm@league.test", &out));
    // Leaves ample room above the one-second wait, yet fails if the option is ignored.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(out.is_empty());
    close(listener);
    // TearDown resets the transport but not these options, which would otherwise carry over to
    // later sends.
    set_smtp_transport_options({});
}

}  // namespace
