#include "online/smtp_mail.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <vector>

#include "platform/encoders.h"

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

// A header text as an encoded word when it is not plain ASCII, so that no
// byte of it can be read as header syntax.
std::string header_text(const char* text)
{
    bool plain = true;
    for (const char* c = text; *c && plain; ++c)
        plain = static_cast<unsigned char>(*c) >= ' ' && static_cast<unsigned char>(*c) < 127 && *c != '"' &&
                *c != '\\';
    if (plain)
        return text;
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    std::vector<char> encoded(static_cast<size_t>((length + 2) / 3 * 4 + 1));
    base64_encode(text, encoded.data(), length, static_cast<int32_t>(encoded.size()));
    return std::string("=?UTF-8?B?") + encoded.data() + "?=";
}

std::string crlf_lines(const char* body)
{
    std::string out;
    for (const char* c = body; *c; ++c) {
        if (*c == '\r')
            continue;
        if (*c == '\n')
            out += "\r\n";
        else
            out += *c;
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

bool curl_transport(const SMTP_REQUEST& request, std::string* error)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* curl = initialised ? curl_easy_init() : nullptr;
    if (!curl) {
        *error = "The mail library could not be started.";
        return false;
    }
    UPLOAD upload{&request.message, 0};
    char reason[CURL_ERROR_SIZE] = "";
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + request.to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, request.require_tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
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
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        *error = reason[0] ? reason : curl_easy_strerror(result);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

SMTP_TRANSPORT transport = curl_transport;

}  // namespace

void set_smtp_transport(SMTP_TRANSPORT given)
{
    transport = given ? given : curl_transport;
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
    request.require_tls = use_ssl;
    request.user = smtp_user ? smtp_user : "";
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
    m += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    m += crlf_lines(body);
    m += "\r\n";

    std::string error;
    if (transport(request, &error))
        return true;
    out->append(error.c_str());
    return false;
}
