#include "online/web_server.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/sys/sockets.h"

namespace {

struct WEB_PAGE {
    std::string content_type;
    std::string name;
    WEB_PAGE_HANDLER handler;
};

std::string token;
std::vector<WEB_PAGE> pages;
TCPIP_HOLDER holder;
TCPIP* layer = nullptr;
char* output = nullptr;

// Compares without stopping at the first difference, so the answer's time
// tells nothing about how much of a guess was right.
bool same_token(const char* given, size_t length)
{
    if (token.empty() || length != token.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < length; ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

void send_answer(int16_t slot, int32_t status, const std::string& body, const std::string& content_type)
{
    const char* reason = status == 200 ? "OK" : status == 403 ? "Forbidden" : status == 404 ? "Not Found" : "Error";
    char head[256];
    const int n = std::snprintf(head, sizeof head,
                                "HTTP/1.0 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\n"
                                "Cache-Control: no-store\r\nConnection: close\r\n\r\n",
                                int(status), reason, content_type.c_str(), body.size());
    if (send_all(slot, &holder, head, n) >= 0 && !body.empty())
        send_all(slot, &holder, body.data(), int32_t(body.size()));
    layer->close_connection_when_sent(slot);
}

}  // namespace

void web_server_set_token(const char* text)
{
    token = text ? text : "";
}

bool web_server_add_page(const char* content_type, const char* name, WEB_PAGE_HANDLER handler)
{
    if (!content_type || !name || !handler)
        return false;
    pages.push_back(WEB_PAGE{content_type, name, handler});
    return true;
}

bool web_server_open(uint16_t port)
{
    if (layer)
        return true;
    layer = new (std::nothrow) TCPIP(1, &holder, 0);
    if (!layer)
        return false;
    // 127.0.0.1 alone: no listen addresses of the settings are taken.
    if (!open_listen_sockets(&holder, port, nullptr, 0)) {
        web_server_close();
        return false;
    }
    return true;
}

void web_server_close()
{
    delete layer;
    layer = nullptr;
    holder = TCPIP_HOLDER{};
    pages.clear();
    delete[] output;
    output = nullptr;
}

int32_t web_server_answer(const char* target, std::string* body, std::string* content_type)
{
    body->clear();
    *content_type = "text/plain";
    if (!target || *target != '/')
        return 404;
    const char* name = target + 1;
    const char* question = std::strchr(name, '?');
    const size_t name_length = question ? size_t(question - name) : std::strlen(name);
    // "k=TOKEN", then the page's own query after a second "?".
    if (!question || std::strncmp(question + 1, "k=", 2) != 0)
        return 403;
    const char* given = question + 3;
    const char* rest = std::strchr(given, '?');
    const size_t given_length = rest ? size_t(rest - given) : std::strlen(given);
    if (!same_token(given, given_length))
        return 403;
    for (const WEB_PAGE& page : pages) {
        if (page.name.size() != name_length || page.name.compare(0, name_length, name, name_length) != 0)
            continue;
        if (!output)
            output = new (std::nothrow) char[WEB_SERVER_OUTPUT_SIZE];
        if (!output)
            return 500;
        int32_t length = 0;
        if (!page.handler(rest ? rest + 1 : "", rest != nullptr, output, &length) || length <= 0 ||
            length > WEB_SERVER_OUTPUT_SIZE)
            return 500;
        body->assign(output, size_t(length));
        *content_type = page.content_type;
        return 200;
    }
    return 404;
}

void web_server_handle_request()
{
    if (!layer)
        return;
    send_queued_data(&holder);
    int16_t accepted = -1;
    uint16_t port = 0;
    accept_connection(&holder, &accepted, &port);
    // A request may come after its connection: each open connection that is
    // not answered yet is read again on the next turns.
    for (int16_t slot = 0; slot < layer->connection_count; ++slot) {
        CONNECTION_SLOT& connection = layer->connections[slot];
        if (connection.socket < 0 || connection.close_when_sent)
            continue;
        char request[TCPIP_BUFFER_SIZE] = {};
        const ssize_t received = recv(connection.socket, request, sizeof request - 1, MSG_PEEK);
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            layer->close_connection(slot);
            continue;
        }
        // Only a whole request line is answered; a line longer than the
        // buffer is refused.
        if (received < 0 || (!std::strstr(request, "\r\n") && !std::strchr(request, '\n') &&
                             received < ssize_t(sizeof request - 1)))
            continue;
        recv(connection.socket, request, size_t(received), 0);
        char method[8] = {}, target[TCPIP_BUFFER_SIZE] = {};
        std::string body, content_type;
        int32_t status = 400;
        if (std::sscanf(request, "%7s %2047s", method, target) == 2 && std::strcmp(method, "GET") == 0)
            status = web_server_answer(target, &body, &content_type);
        send_answer(slot, status, body, content_type);
    }
}
