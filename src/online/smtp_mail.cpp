#include "online/smtp_mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/encoders.h"
#include "platform/log_file.h"

namespace {

bool has_line_break(const char* text)
{
    return text && std::strpbrk(text, "\r\n") != nullptr;
}

// One plain address: local@domain, printable, without spaces, angle
// brackets, commas, quotes or a second "@".
bool plain_address(const char* address)
{
    const char* at = std::strchr(address, '@');
    if (!at || at == address || at[1] == '\0' || std::strchr(at + 1, '@'))
        return false;
    for (const char* c = address; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u <= ' ' || u >= 127 || std::strchr("<>,;:\"()[]\\", u))
            return false;
    }
    return true;
}

// The longest header text kept as it is; a longer one is folded.
constexpr size_t PLAIN_HEADER_MAX = 900;
// Bytes of text in one encoded word: 45 bytes are 60 characters of base64,
// 72 with the word's frame, within the 75 an encoded word may have.
constexpr size_t ENCODED_WORD_BYTES = 45;
// A quoted-printable line: 75 characters and the soft break's "=".
constexpr size_t QP_LINE_MAX = 75;

// A header text as one or more encoded words when it is not plain ASCII or
// too long for one line, so that no byte of it can be read as header
// syntax and no header line passes the 998 octets mail allows. The words
// are folded onto lines of their own and never split a UTF-8 character.
std::string header_text(const char* text)
{
    const size_t length = std::strlen(text);
    bool plain = length <= PLAIN_HEADER_MAX;
    for (const char* c = text; *c && plain; ++c)
        plain = static_cast<unsigned char>(*c) >= ' ' && static_cast<unsigned char>(*c) < 127 && *c != '"' &&
                *c != '\\';
    if (plain)
        return text;
    std::string out;
    char encoded[(ENCODED_WORD_BYTES + 2) / 3 * 4 + 1];
    for (size_t at = 0; at < length;) {
        size_t n = std::min(ENCODED_WORD_BYTES, length - at);
        // Back off to the start of a character.
        while (n > 1 && at + n < length && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            --n;
        base64_encode(text + at, encoded, static_cast<int32_t>(n), static_cast<int32_t>(sizeof encoded));
        if (!out.empty())
            out += "\r\n ";
        out += std::string("=?UTF-8?B?") + encoded + "?=";
        at += n;
    }
    return out;
}

// The body as quoted-printable text: every line ends in CRLF and none is
// longer than 76 characters, whatever the length of the lines given (mail
// allows 998 octets a line). Line feeds end lines; carriage returns are
// dropped.
std::string quoted_printable(const char* body)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    size_t line = 0;  // characters on the output line so far
    for (const char* c = body; *c; ++c) {
        if (*c == '\r')
            continue;
        if (*c == '\n') {
            out += "\r\n";
            line = 0;
            continue;
        }
        const unsigned char u = static_cast<unsigned char>(*c);
        // A space or tab right before a line end would be lost on the way.
        const char* next = c + 1;
        while (*next == '\r')
            ++next;
        const bool line_ends = *next == '\0' || *next == '\n';
        const bool literal = (u >= 33 && u <= 126 && u != '=') || ((u == ' ' || u == '\t') && !line_ends);
        char token[4] = {static_cast<char>(u), 0, 0, 0};
        if (!literal) {
            token[0] = '=';
            token[1] = digits[u >> 4];
            token[2] = digits[u & 15];
        }
        const size_t width = literal ? 1 : 3;
        if (line + width > QP_LINE_MAX) {
            out += "=\r\n";
            line = 0;
        }
        out += token;
        line += width;
    }
    return out;
}

struct UPLOAD {
    const std::string* text;
    size_t at;
};

size_t read_message(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<UPLOAD*>(user);
    const size_t room = size * count;
    const size_t left = upload->text->size() - upload->at;
    const size_t n = left < room ? left : room;
    std::memcpy(buffer, upload->text->data() + upload->at, n);
    upload->at += n;
    return n;
}

SMTP_TRANSPORT_OPTIONS transport_options;
std::string session_log;
// Enough for any dialogue of one mail; a longer one is cut.
constexpr size_t SESSION_LOG_MAX = 64 * 1024;

struct SESSION {
    // The server asked for a login step ("334"): the client's next line
    // carries a name or a password.
    bool challenged = false;
};

bool starts_with_word(const std::string& line, const char* word)
{
    const size_t n = std::strlen(word);
    if (line.size() < n || (line.size() > n && line[n] != ' '))
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    return true;
}

int session_debug(CURL*, curl_infotype kind, char* data, size_t size, void* user)
{
    if (kind != CURLINFO_HEADER_IN && kind != CURLINFO_HEADER_OUT && kind != CURLINFO_TEXT)
        return 0;
    auto* session = static_cast<SESSION*>(user);
    const char* prefix = kind == CURLINFO_HEADER_IN ? "< " : kind == CURLINFO_HEADER_OUT ? "> " : "* ";
    const std::string text(data, size);
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (kind == CURLINFO_HEADER_OUT) {
            // A whole AUTH line goes: its argument may be the login itself.
            if (starts_with_word(line, "AUTH"))
                line = "AUTH ****";
            else if (session->challenged)
                line = "****";
            session->challenged = false;
        } else if (kind == CURLINFO_HEADER_IN) {
            session->challenged = line.rfind("334", 0) == 0;
        }
        if (session_log.size() + line.size() < SESSION_LOG_MAX)
            session_log += prefix + line + "\n";
    }
    return 0;
}

bool curl_transport(const SMTP_REQUEST& request, std::string* error)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    session_log.clear();
    CURL* curl = initialised ? curl_easy_init() : nullptr;
    if (!curl) {
        *error = "The mail library could not be started.";
        return false;
    }
    UPLOAD upload{&request.message, 0};
    SESSION session;
    char reason[CURL_ERROR_SIZE] = "";
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + request.to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, request.require_tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!transport_options.ca_file.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, transport_options.ca_file.c_str());
    if (!request.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + request.from + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_message);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, session_debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &session);
    // A server that stops answering, after the greeting or in the middle of
    // the mail, ends the send rather than holding the program.
    const long response = std::max<int32_t>(transport_options.response_seconds, 1);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::max<int32_t>(transport_options.connect_seconds, 1)));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, response);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, response);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_USE_SSL_FAILED)
        *error = "The mail server offers no encrypted connection; neither the login nor the mail was sent.";
    else if (result != CURLE_OK)
        *error = reason[0] ? reason : curl_easy_strerror(result);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (gs_trace_mode)
        add_to_log_file("my_send_email", ("SMTP session:\n" + session_log).c_str());
    if (result != CURLE_OK)
        add_to_log_file("my_send_email", ("The e-mail was not sent: " + *error).c_str(), true);
    return result == CURLE_OK;
}

SMTP_TRANSPORT transport = curl_transport;

}  // namespace

void set_smtp_transport(SMTP_TRANSPORT given)
{
    transport = given ? given : curl_transport;
}

void set_smtp_transport_options(const SMTP_TRANSPORT_OPTIONS& options)
{
    transport_options = options;
}

const std::string& smtp_session_log()
{
    return session_log;
}

bool my_send_email(const char* smtp_server, int32_t smtp_port, bool use_ssl, const char* smtp_user,
                   const char* smtp_password, const char* recipient_name, const char* recipient_address,
                   int32_t body_kind, const char* subject, const char* body, const char* sender_name,
                   const char* sender_address, KELM_STRING* out)
{
    KELM_STRING scratch;
    if (!out)
        out = &scratch;
    out->empty();
    const struct {
        bool missing;
        const char* line;
    } checks[] = {
        {smtp_server == nullptr, "Missing parameter smtp_server\n"},
        {smtp_port <= 0, "Missing parameter smtp_port\n"},
        {recipient_name == nullptr, "Missing parameter recipient name\n"},
        {recipient_address == nullptr, "Missing parameter recipient\n"},
        {subject == nullptr, "Missing parameter subject\n"},
        {body == nullptr, "Missing parameter message body\n"},
        {sender_name == nullptr, "Missing parameter sender name\n"},
        {sender_address == nullptr, "Missing parameter sender address\n"},
    };
    for (const auto& check : checks)
        if (check.missing)
            out->append(check.line);
    if (!out->is_empty()) {
        KELM_STRING text("my_send_email - cannot send email:\n");
        text.append(out->c_str());
        out->set(text.c_str());
        return false;
    }
    // Names, addresses and the subject come from outside: a line break
    // would add headers or recipients of its own.
    if (has_line_break(smtp_server) || has_line_break(recipient_name) || has_line_break(recipient_address) ||
        has_line_break(subject) || has_line_break(sender_name) || has_line_break(sender_address) ||
        has_line_break(smtp_user)) {
        out->set("my_send_email - cannot send email:\nA line break in a name, an address or the subject\n");
        return false;
    }
    if (!plain_address(recipient_address) || !plain_address(sender_address)) {
        out->set("my_send_email - cannot send email:\nNot one plain e-mail address\n");
        return false;
    }

    SMTP_REQUEST request;
    const bool implicit_tls = use_ssl && smtp_port == 465;
    request.url = std::string(implicit_tls ? "smtps://" : "smtp://") + smtp_server + ":" + std::to_string(smtp_port);
    request.user = smtp_user ? smtp_user : "";
    // A login never crosses the network in the clear: with a user name the
    // connection must be encrypted, SSL flag or not.
    request.require_tls = use_ssl || !request.user.empty();
    request.password = smtp_password ? smtp_password : "";
    request.from = sender_address;
    request.to = recipient_address;

    char date[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    std::string& m = request.message;
    m = std::string("Date: ") + date + "\r\n";
    m += "From: \"" + header_text(sender_name) + "\" <" + sender_address + ">\r\n";
    m += "To: \"" + header_text(recipient_name) + "\" <" + recipient_address + ">\r\n";
    m += "Subject: " + header_text(subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += body_kind == 2 ? "Content-Type: text/html; charset=UTF-8\r\n" : "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    m += quoted_printable(body);
    m += "\r\n";

    std::string error;
    if (transport(request, &error))
        return true;
    out->append(error.c_str());
    return false;
}
