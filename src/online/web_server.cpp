#include "online/web_server.h"

#include <strings.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <new>
#include <vector>

#include "online/http_progress.h"
#include "platform/debug_stream.h"
#include "platform/encoders.h"
#include "platform/sys/sockets.h"

namespace {

struct WEB_PAGE {
    std::string content_type;
    std::string name;
    WEB_PAGE_HANDLER handler;
    uint8_t methods = 255;  // bit 1: parameters for GET, bit 2: for POST
    bool exact = true;
    bool no_cache = true;
};

// The parts of one request, pointing into the received text.
struct WEB_REQUEST {
    std::string method, path, query, accept, user_agent, host;
    const char* body = nullptr;
};

constexpr const char* NOT_FOUND_HTML =
    "<html>\n\n<head>\n\t<title>HTTP Error - Not Found</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tPage cannot be "
    "found<br>\n\t</strong>\n\n\t<br>\n\t\"%s\" was not found on this server.<br>\n\tPlease check your request and "
    "try again.\n\n</body>\n\n</html>\n";
constexpr const char* NOT_FOUND_WML =
    "<?xml version = \"1.0\"?>\n"
    "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\">\n"
    "<wml>\n<card id=\"card1\" title=\"System Error\">\n<p>\n<strong>Page cannot be found<br/></strong>\n<br/>\n"
    "\"%s\" was not found on this server.<br/>\nPlease check your request and try again.\n</p>\n</card>\n</wml>\n";
constexpr const char* FORBIDDEN_HTML = "<html><body>Forbidden</body></html>\n";

std::string token;
std::vector<WEB_PAGE> pages;
TCPIP_HOLDER holder;
TCPIP* layer = nullptr;
char* output = nullptr;
char* receive_buffer = nullptr;
// A request whose head has not all come yet waits in the receive buffer:
// its bytes so far and the socket they came from.
int32_t pending_length = 0;
int pending_socket = -1;

// Whether the head has ended, or carries every text the answer needs (a
// POST without its empty line is answered without parameters).
bool head_is_whole(const char* text)
{
    if (std::strstr(text, "\r\n\r\n") || std::strstr(text, "\n\n"))
        return true;
    return std::strstr(text, "HTTP/") && std::strstr(text, "Accept:") && std::strstr(text, "User-Agent:") &&
           std::strstr(text, "Host:");
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every "%XX" becomes its byte; a "%" without two hexadecimal digits stays
// as typed, and "+" stays "+". The new length.
int32_t decode_escapes(char* text, int32_t length)
{
    int32_t out = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (text[i] == '%' && i + 2 < length && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            text[out++] = char(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            text[out++] = text[i];
        }
    }
    return out;
}

// The value after the label up to the end of its line (and, for the host,
// before a port), leading blanks skipped.
std::string header_value(const char* label_at, size_t label_length, bool stop_at_colon)
{
    const char* c = label_at + label_length;
    while (*c == ' ' || *c == '\t')
        ++c;
    const char* end = c;
    while (*end && *end != '\r' && *end != '\n' && !(stop_at_colon && *end == ':'))
        ++end;
    return std::string(c, size_t(end - c));
}

bool parse_request(const char* text, WEB_REQUEST* request)
{
    const char* protocol = std::strstr(text, "HTTP/");
    const char* accept = std::strstr(text, "Accept:");
    const char* agent = std::strstr(text, "User-Agent:");
    const char* host = std::strstr(text, "Host:");
    if (!protocol || !accept || !agent || !host)
        return false;
    request->accept = header_value(accept, 7, false);
    request->user_agent = header_value(agent, 11, false);
    request->host = header_value(host, 5, true);
    const size_t method_end = std::strcspn(text, " \r\n");
    if (text[method_end] == '\0')
        return false;
    request->method.assign(text, method_end);
    const char* path = text + method_end + 1;
    if (*path == '/')
        ++path;
    const size_t path_length = std::strcspn(path, " ?\r\n");
    request->path.assign(path, path_length);
    if (path[path_length] == '?') {
        const char* query = path + path_length + 1;
        request->query.assign(query, std::strcspn(query, " \r\n"));
    }
    const char* blank_line = std::strstr(text, "\r\n\r\n");
    request->body = blank_line ? blank_line + 4 : nullptr;
    return true;
}

// Splits at "&" up to a blank or the end; the name runs to the first "=",
// the value is what follows the last one. At most 50 are kept.
struct PARAMETERS {
    std::vector<std::string> texts;  // names and values, kept alive
    std::vector<int32_t> value_of;   // index into texts, -1: no value
    std::vector<const char*> names, values;
    int32_t count = 0;
};

void split_parameters(const std::string& source, PARAMETERS* parameters)
{
    const std::string text = source.substr(0, source.find(' '));
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t amp = text.find('&', start);
        pieces.push_back(text.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    const size_t last_name_length = pieces.back().find('=') == std::string::npos ? pieces.back().size()
                                                                                  : pieces.back().find('=');
    const size_t count = pieces.size() - 1 + (last_name_length > 0 ? 1 : 0);
    const size_t kept = std::min<size_t>(count, WEB_SERVER_MAX_PARAMETERS);
    parameters->texts.reserve(kept * 2);
    for (size_t i = 0; i < kept; ++i) {
        const std::string& piece = pieces[i];
        const size_t first = piece.find('='), last = piece.rfind('=');
        parameters->texts.push_back(piece.substr(0, first));
        parameters->texts.push_back(first == std::string::npos ? std::string() : piece.substr(last + 1));
        parameters->value_of.push_back(first == std::string::npos ? -1 : int32_t(parameters->texts.size() - 1));
    }
    for (size_t i = 0; i < kept; ++i) {
        parameters->names.push_back(parameters->texts[i * 2].c_str());
        parameters->values.push_back(parameters->value_of[i] < 0 ? nullptr : parameters->texts[i * 2 + 1].c_str());
    }
    parameters->count = int32_t(kept);
}

// Compares without stopping at the first difference, so the answer's time
// tells nothing about how much of a guess was right.
bool same_token(const std::string& given)
{
    if (token.empty() || given.size() != token.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

// "k=TOKEN" opens the query; what follows its "?" or "&" is the page's.
bool take_token(std::string* query)
{
    if (query->compare(0, 2, "k=") != 0)
        return false;
    const size_t end = query->find_first_of("?&", 2);
    if (!same_token(query->substr(2, end == std::string::npos ? std::string::npos : end - 2)))
        return false;
    *query = end == std::string::npos ? std::string() : query->substr(end + 1);
    return true;
}

// What the HTTP channel shows: the token opens every page of the game to
// whoever holds it, so it never reaches a log, in a request or in the
// links of an answer.
void log_without_token(const char* label, const char* text, size_t length)
{
    DEBUG_STREAM* http_debug = get_debug_stream(DEBUG_HTTP_PROTOCOL);
    if (!http_debug || !http_debug->flags)
        return;
    std::string shown(text, length);
    if (!token.empty())
        for (size_t at = shown.find(token); at != std::string::npos;
             at = shown.find(token, at + std::strlen(HTTP_LOG_MASK)))
            shown.replace(at, token.size(), HTTP_LOG_MASK);
    debug_printf(http_debug, "%s%s", label, shown.c_str());
}

bool binary_type(const std::string& type)
{
    return type == "image/jpg" || type == "image/png" || type == "image/vnd.wap.wbmp";
}

void build_answer(const char* status, const std::string& content_type, bool no_cache, const char* body,
                  int32_t length, std::string* answer)
{
    const time_t now = std::time(nullptr);
    char line[256];
    std::snprintf(line, sizeof line, "HTTP/1.1 %s\r\n", status);
    *answer = line;
    *answer += std::string("Last-Modified: ") + get_http_date(now) + "\r\n";
    if (no_cache) {
        *answer += std::string("Expires: ") + get_http_date(now - 60) + "\r\n";
        *answer += "Cache-Control: no-cache, must-revalidate\r\n";
        *answer += "Pragma: no-cache\r\n";
    }
    std::snprintf(line, sizeof line, "Content-Length: %d\r\nContent-Type: %s%s\r\n\r\n", int(length),
                  content_type.c_str(), binary_type(content_type) ? "\r\nAccept-Ranges: bytes" : "");
    *answer += line;
    answer->append(body, size_t(length));
}

}  // namespace

std::string web_server_escape(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

void web_server_set_token(const char* text)
{
    token = text ? text : "";
}

bool web_server_add_page(const char* content_type, const char* name, WEB_PAGE_HANDLER handler)
{
    if (!content_type || !name || !handler)
        return false;
    pages.push_back(WEB_PAGE{content_type, name[0] == '/' ? name + 1 : name, handler});
    return true;
}

bool web_server_open(uint16_t port)
{
    if (layer)
        return true;
    layer = new (std::nothrow) TCPIP(1, &holder, 0);
    if (!layer)
        return false;
    // A screen picture is some hundred kilobytes: with the layer's small
    // socket buffers it would trickle out over dozens of frames.
    holder.buffer_size = WEB_SERVER_SOCKET_BUFFER_SIZE;
    if (!open_listen_sockets(&holder, port)) {
        web_server_close();
        return false;
    }
    return true;
}

uint16_t web_server_bound_port()
{
    if (!layer || layer->listen_group_count < 1)
        return 0;
    const SOCKET_GROUP& group = layer->listen_groups[0];
    for (int16_t i = 0; i < group.count; ++i) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (group.sockets[i] >= 0 && getsockname(group.sockets[i], reinterpret_cast<sockaddr*>(&address), &size) == 0)
            return ntohs(address.sin_port);
    }
    return 0;
}

void web_server_close()
{
    delete layer;
    layer = nullptr;
    holder = TCPIP_HOLDER{};
    pages.clear();
    delete[] output;
    output = nullptr;
    delete[] receive_buffer;
    receive_buffer = nullptr;
    pending_length = 0;
    pending_socket = -1;
}

bool web_server_answer(char* text, int32_t length, std::string* answer)
{
    answer->clear();
    if (!text || length <= 0)
        return false;
    length = decode_escapes(text, length);
    text[length] = '\0';
    log_without_token("HTTP Got:", text, size_t(length));
    WEB_REQUEST request;
    if (!parse_request(text, &request))
        return false;
    const bool wml = request.accept.find("text/vnd.wap.wml") != std::string::npos;
    if (!request.path.empty() && request.path.back() == '/')
        request.path.pop_back();
    const bool post = strcasecmp(request.method.c_str(), "post") == 0;
    std::string query = request.query;
    if (!take_token(&query)) {
        build_answer("403 Forbidden", "text/html", false, FORBIDDEN_HTML, int32_t(std::strlen(FORBIDDEN_HTML)),
                     answer);
        return true;
    }
    PARAMETERS parameters;
    if (post ? request.body != nullptr : !query.empty())
        split_parameters(post ? std::string(request.body) : query, &parameters);
    if (!output)
        output = new (std::nothrow) char[WEB_SERVER_OUTPUT_SIZE];
    if (!output)
        return false;
    for (const WEB_PAGE& page : pages) {
        const bool matches =
            page.exact ? strcasecmp(request.path.c_str(), page.name.c_str()) == 0
                       : request.path.size() >= page.name.size() &&
                             strncasecmp(request.path.c_str(), page.name.c_str(), page.name.size()) == 0;
        if (!matches)
            continue;
        const char m = request.method.empty() ? '\0' : request.method[0];
        const bool pass = (m == 'G' && (page.methods & 1)) || (m == 'P' && (page.methods & 2));
        int32_t body_length = 0;
        if (page.handler(parameters.names.data(), parameters.values.data(), pass ? parameters.count : 0, output,
                         &body_length) &&
            body_length >= 0 && body_length <= WEB_SERVER_OUTPUT_SIZE) {
            build_answer("200 OK", page.content_type, page.no_cache, output, body_length, answer);
            return true;
        }
    }
    // The path is the visitor's text: escaped, it cannot become markup.
    const std::string path = web_server_escape(request.path);
    const int n = std::snprintf(output, WEB_SERVER_OUTPUT_SIZE, wml ? NOT_FOUND_WML : NOT_FOUND_HTML, path.c_str());
    build_answer("404 Not Found", wml ? "text/vnd.wap.wml" : "text/html", false, output,
                 std::min<int32_t>(n, WEB_SERVER_OUTPUT_SIZE - 1), answer);
    return true;
}

void web_server_handle_request()
{
    if (!layer)
        return;
    send_queued_data(&holder);
    // A browser that has hung up no longer holds the slot: without this
    // check its next connection, made before this turn saw the close, would
    // be turned away.
    for (int16_t slot = 0; slot < layer->connection_count; ++slot) {
        CONNECTION_SLOT& connection = layer->connections[slot];
        char byte = 0;
        if (connection.socket >= 0 && recv(connection.socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
            layer->close_connection(slot);
    }
    int16_t accepted = -1;
    uint16_t port = 0;
    // A connection that finds the one slot taken is closed at once.
    accept_connection(&holder, &accepted, &port);
    if (!receive_buffer)
        receive_buffer = new (std::nothrow) char[WEB_SERVER_RECEIVE_BUFFER_SIZE];
    if (!receive_buffer)
        return;
    for (int16_t slot = 0; slot < layer->connection_count; ++slot) {
        CONNECTION_SLOT& connection = layer->connections[slot];
        if (connection.socket < 0 || connection.close_when_sent)
            continue;
        if (connection.socket != pending_socket) {
            pending_socket = connection.socket;
            pending_length = 0;
        }
        const ssize_t received = recv(connection.socket, receive_buffer + pending_length,
                                      size_t(WEB_SERVER_RECEIVE_LIMIT - pending_length), 0);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (received <= 0) {
            layer->close_connection(slot);
            pending_socket = -1;
            continue;
        }
        // A client may send its head in pieces (a line per write): it is
        // answered once the head is whole or the buffer full.
        pending_length += int32_t(received);
        receive_buffer[pending_length] = '\0';
        if (!head_is_whole(receive_buffer) && pending_length < WEB_SERVER_RECEIVE_LIMIT)
            continue;
        const int32_t length = pending_length;
        pending_length = 0;
        std::string answer;
        if (!web_server_answer(receive_buffer, length, &answer))
            continue;
        // Too big for the queue: send_all closes the connection.
        send_all(slot, &holder, answer.data(), int32_t(answer.size()));
        log_without_token("HTTP Sending:", answer.data(), answer.size());
    }
}
