#pragma once
// Sending one e-mail over SMTP (libcurl).

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

// What one send hands the transport: the server's URL, the login, the TLS
// demand, the envelope and the whole message with its headers.
struct SMTP_REQUEST {
    std::string url;        // smtp://server:port, smtps:// for port 465 with SSL
    // With the SSL flag or a login: the connection must be encrypted (TLS
    // from the start or STARTTLS) or nothing is sent. Otherwise STARTTLS
    // when the server offers it.
    bool require_tls = false;
    std::string user;          // empty: no login
    std::string password;
    std::string from;          // the sender address
    std::string to;            // the recipient address
    std::string message;       // headers, a blank line and the body, lines ending in CRLF
};
// Sends the request; false with the reason in error when it failed. The
// default is libcurl, which always verifies the server's certificate.
using SMTP_TRANSPORT = bool (*)(const SMTP_REQUEST& request, std::string* error);
void set_smtp_transport(SMTP_TRANSPORT transport);  // null: libcurl again

// body_kind 2: an HTML body, otherwise plain text. user and password may be
// null. On failure the out text holds why: missing values as
// "my_send_email - cannot send email:\n" and one line each, nothing sent;
// a name, address or subject with a line break, or an address that is not
// one plain address, is refused likewise; a failed send appends the
// transport's error (a server without encryption refuses a send with a
// login). The password never reaches a log. The body goes out
// quoted-printable, so no line of the message passes 998 octets.
bool my_send_email(const char* smtp_server, int32_t smtp_port, bool use_ssl, const char* smtp_user,
                   const char* smtp_password, const char* recipient_name, const char* recipient_address,
                   int32_t body_kind, const char* subject, const char* body, const char* sender_name,
                   const char* sender_address, KELM_STRING* out);
