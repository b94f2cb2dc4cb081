#pragma once
// The built-in web server of web-server mode: a remote view of the game
// window for a browser on this machine. It listens on 127.0.0.1 only and
// answers only requests that carry the run's access token as the first query
// field ("/index.html?k=TOKEN"), so no other local user or web page can see
// the screen or click into the game. Each main-loop turn serves at most one
// waiting request.

#include <cstdint>
#include <string>

constexpr uint16_t WEB_SERVER_PORT = 8008;
// Characters of an access token.
constexpr int32_t WEB_SERVER_TOKEN_LENGTH = 32;
// Room a page handler has for its output.
constexpr int32_t WEB_SERVER_OUTPUT_SIZE = 8 << 20;

// A page: (query after the token, whether one came, output buffer of
// WEB_SERVER_OUTPUT_SIZE bytes, output length) -> true when it wrote.
using WEB_PAGE_HANDLER = bool (*)(const char* query, bool has_query, char* output, int32_t* length);

// The token every request must carry; an empty one refuses every request.
void web_server_set_token(const char* token);
// Registers a page under its name ("index.html") with its content type.
bool web_server_add_page(const char* content_type, const char* name, WEB_PAGE_HANDLER handler);
// Opens the listening socket on 127.0.0.1; false when it cannot.
bool web_server_open(uint16_t port);
// Closes the sockets and forgets the pages.
void web_server_close();

// The answer to one request target ("/screen.jpg?k=..."): the HTTP status
// (200, 403 without the right token, 404 for an unknown page, 500 when the
// handler wrote nothing), the body and its content type.
int32_t web_server_answer(const char* target, std::string* body, std::string* content_type);

// The main loop's step: accept a waiting connection, answer it and close it.
void web_server_handle_request();
