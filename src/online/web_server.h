#pragma once
// The built-in web server of web-server mode: a small HTTP/1.1 server that
// lets a browser (or a WAP phone) see the game's screen and click into it.
// It listens on 127.0.0.1, and on more addresses only when the listen
// setting of the socket layer names them, and answers only requests that
// carry the run's access token as the first query field
// ("/index.html?k=TOKEN"; a page's own query follows behind "?" or "&"), so
// no other local user or web page can see the screen or click into the
// game. One connection at a time; each main-loop turn accepts at most one
// connection and answers what has arrived, never waiting for more.

#include <cstdint>
#include <string>

constexpr uint16_t WEB_SERVER_DEFAULT_PORT = 8008;
// The app.cfg setting of the port, so that a second copy or a test can pick
// another.
constexpr const char* WEB_SERVER_PORT_KEY = "web_server_port";
// Characters of an access token.
constexpr int32_t WEB_SERVER_TOKEN_LENGTH = 32;
// Room a page handler has for its body.
constexpr int32_t WEB_SERVER_OUTPUT_SIZE = 716800;
// One receive takes at most this much; the buffer also holds the answer.
constexpr int32_t WEB_SERVER_RECEIVE_LIMIT = 716900;
constexpr int32_t WEB_SERVER_RECEIVE_BUFFER_SIZE = 716928;
constexpr int32_t WEB_SERVER_MAX_PARAMETERS = 50;
// The sockets' send and receive buffers (the system may grant less).
constexpr int32_t WEB_SERVER_SOCKET_BUFFER_SIZE = 1 << 20;

// A page: (parameter names, values — null for a parameter without "=" —,
// count, body buffer of WEB_SERVER_OUTPUT_SIZE bytes, body length) -> true
// when it wrote a body for this request.
using WEB_PAGE_HANDLER = bool (*)(const char* const* names, const char* const* values, int32_t count, char* output,
                                  int32_t* length);

// The token every request must carry; an empty one refuses every request.
void web_server_set_token(const char* token);
// Registers a page under its name ("index.html"; one leading "/" dropped)
// with its content type.
bool web_server_add_page(const char* content_type, const char* name, WEB_PAGE_HANDLER handler);
// Opens the listening sockets; false when none listens.
bool web_server_open(uint16_t port);
// The port the first listening socket has (port 0 asks the system for a
// free one); 0 when none listens.
uint16_t web_server_bound_port();
// Closes the sockets and forgets the pages.
void web_server_close();

// The answer to one received request, header and body; false when the
// request gets no answer (a required header missing, no method).
bool web_server_answer(char* request, int32_t length, std::string* answer);

// The main loop's step: accept a waiting connection, answer what arrived.
void web_server_handle_request();

// The text with &, <, >, " and ' as entities, for HTML and WML pages.
std::string web_server_escape(const std::string& text);
