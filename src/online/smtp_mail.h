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

// How the libcurl transport checks the server and how long it waits.
struct SMTP_TRANSPORT_OPTIONS {
    // The certificates the server's is checked against; empty: the
    // system's store. Never a way around the check.
    std::string ca_file;
    int32_t connect_seconds = 30;   // the longest wait for the connection
    int32_t response_seconds = 60;  // the longest wait for one answer, or while the mail moves no byte
};
void set_smtp_transport_options(const SMTP_TRANSPORT_OPTIONS& options);  // {} restores the defaults

// The protocol dialogue of libcurl's last send, one line each: "> " what was
// sent, "< " what came back, "* " the library's notes. The login's lines
// (AUTH and the answers to the server's challenges) read "****"; the mail's
// text is not in it. In trace mode each send also logs it.
const std::string& smtp_session_log();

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
