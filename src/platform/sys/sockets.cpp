#include "platform/sys/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fatal_error.h"
#include "platform/sys/pump.h"

namespace {

int16_t live_tcpip_count = 0;
bool sockets_started = false;

constexpr int MAX_HOST_ADDRESSES = 32;
// A client that takes nothing for this long has gone; waiting longer would
// freeze the program.
constexpr int SEND_STALL_LIMIT_MS = 10000;
constexpr int SEND_POLL_MS = 50;

void* allocate_zeroed(size_t count, size_t size)
{
    if (count == 0)
        return nullptr;
    void* block = std::calloc(count, size);
    if (block == nullptr)
        fatal_error(11);
    return block;
}

void close_socket(int* socket)
{
    if (*socket >= 0)
        close(*socket);
    *socket = -1;
}

void close_groups(SOCKET_GROUP* groups, int16_t count)
{
    for (int16_t g = 0; groups != nullptr && g < count; ++g) {
        for (int16_t s = 0; s < groups[g].count; ++s)
            close_socket(&groups[g].sockets[s]);
        std::free(groups[g].sockets);
        groups[g].sockets = nullptr;
        groups[g].count = 0;
    }
}

// Four decimal numbers of 0 to 255 between dots, nothing else.
bool parse_dotted_address(const char* text, uint32_t* address)
{
    uint8_t bytes[4];
    const char* p = text;
    for (int n = 0; n < 4; ++n) {
        if (*p < '0' || *p > '9')
            return false;
        int value = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            if (++digits > 3 || value > 255)
                return false;
        }
        bytes[n] = uint8_t(value);
        if (n < 3 && *p++ != '.')
            return false;
    }
    if (*p != '\0')
        return false;
    std::memcpy(address, bytes, 4);
    return true;
}

// The host's IPv4 addresses in the order the resolver gives them.
int32_t lookup_addresses(const char* host, uint32_t* addresses, int32_t size)
{
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host == nullptr || host[0] == '\0' || getaddrinfo(host, nullptr, &hints, &found) != 0)
        return 0;
    int32_t count = 0;
    for (addrinfo* entry = found; entry != nullptr && count < size; entry = entry->ai_next)
        addresses[count++] = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return count;
}

const char* dotted_text(uint32_t address)
{
    static char text[20];
    const auto* bytes = reinterpret_cast<const uint8_t*>(&address);
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

bool set_option(int socket, int level, int name, const void* value, socklen_t size)
{
    return setsockopt(socket, level, name, value, size) == 0;
}

// Non-blocking, keep-alive and the holder's buffer sizes; a linger time of
// 0 only for bound sockets, so closing them resets at once.
void set_socket_options(int socket, int32_t mode, const TCPIP_HOLDER* holder)
{
    int flags = fcntl(socket, F_GETFL, 0);
    if (flags >= 0)
        fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    if (mode == SOCKET_MODE_BIND) {
        linger value = {1, 0};
        set_option(socket, SOL_SOCKET, SO_LINGER, &value, sizeof value);
    }
    int on = 1;
    set_option(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    int size = holder != nullptr ? holder->buffer_size : TCPIP_BUFFER_SIZE;
    set_option(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    set_option(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

SOCKET_GROUP* first_free_listen_group(TCPIP* tcpip)
{
    for (int16_t g = 0; g < tcpip->listen_group_count; ++g)
        if (tcpip->listen_groups[g].sockets == nullptr)
            return &tcpip->listen_groups[g];
    return nullptr;
}

}  // namespace

bool start_sockets()
{
    sockets_started = true;
    return true;
}

// ---------------------------------------------------------------------------

TCPIP::TCPIP(int16_t listen_group_count, TCPIP_HOLDER* holder, int16_t other_group_count)
{
    if (listen_group_count < 0)
        listen_group_count = 0;
    if (other_group_count < 0)
        other_group_count = 0;
    listen_groups = static_cast<SOCKET_GROUP*>(allocate_zeroed(size_t(listen_group_count), sizeof(SOCKET_GROUP)));
    this->listen_group_count = listen_group_count;
    other_groups = static_cast<SOCKET_GROUP*>(allocate_zeroed(size_t(other_group_count), sizeof(SOCKET_GROUP)));
    this->other_group_count = other_group_count;
    connections = static_cast<CONNECTION_SLOT*>(allocate_zeroed(1, sizeof(CONNECTION_SLOT)));
    connection_count = 1;
    for (int16_t n = 0; n < connection_count; ++n) {
        connections[n].socket = -1;
        connections[n].receive_buffer = static_cast<char*>(allocate_zeroed(TCPIP_BUFFER_SIZE, 1));
    }
    if (holder != nullptr)
        holder->tcpip = this;
    ++live_tcpip_count;
}

TCPIP::~TCPIP()
{
    close_connection(-1);
    for (int16_t n = 0; n < connection_count; ++n)
        std::free(connections[n].receive_buffer);
    std::free(connections);
    close_groups(listen_groups, listen_group_count);
    close_groups(other_groups, other_group_count);
    std::free(listen_groups);
    std::free(other_groups);
    --live_tcpip_count;
    if (live_tcpip_count == 0 && sockets_started)
        sockets_started = false;
}

void TCPIP::close_connection(int16_t slot)
{
    if (slot < -1 || slot >= connection_count)
        return;
    int16_t first = slot == -1 ? 0 : slot;
    int16_t last = slot == -1 ? int16_t(connection_count - 1) : slot;
    for (int16_t n = first; n <= last; ++n) {
        CONNECTION_SLOT& connection = connections[n];
        close_socket(&connection.socket);
        std::free(connection.data);
        connection.data = nullptr;
        connection.data_size = 0;
        connection.received = 0;
    }
}

// ---------------------------------------------------------------------------

bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port)
{
    if (holder == nullptr || holder->tcpip == nullptr)
        return false;
    start_sockets();
    char host[256];
    if (gethostname(host, sizeof host) != 0)
        return false;
    host[sizeof host - 1] = '\0';
    if (first_free_listen_group(holder->tcpip) == nullptr)
        return false;
    // A host name the resolver does not know is common on Linux machines;
    // the server then still listens on 127.0.0.1.
    uint32_t addresses[MAX_HOST_ADDRESSES];
    int32_t count = lookup_addresses(host, addresses, MAX_HOST_ADDRESSES);
    return open_listen_sockets(holder, port, addresses, count);
}

bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port, const uint32_t* addresses, int32_t address_count)
{
    if (holder == nullptr || holder->tcpip == nullptr || address_count < 0
        || address_count >= INT16_MAX || (address_count > 0 && addresses == nullptr))
        return false;
    start_sockets();
    SOCKET_GROUP* group = first_free_listen_group(holder->tcpip);
    if (group == nullptr)
        return false;
    group->sockets = static_cast<int*>(allocate_zeroed(size_t(address_count) + 1, sizeof(int)));
    group->count = int16_t(address_count + 1);
    group->port = port;
    bool listening = false;
    for (int32_t n = 0; n < address_count; ++n) {
        char text[20];
        std::snprintf(text, sizeof text, "%s", dotted_text(addresses[n]));
        listening |= open_socket(SOCKET_MODE_LISTEN, text, port, holder, &group->sockets[n]);
    }
    listening |= open_socket(SOCKET_MODE_LISTEN, "127.0.0.1", port, holder, &group->sockets[address_count]);
    skip_next_wait = true;
    return listening;
}

bool open_socket(int32_t mode, const char* address, uint16_t port, TCPIP_HOLDER* holder, int* socket_slot)
{
    if (socket_slot == nullptr || address == nullptr || mode < SOCKET_MODE_CONNECT || mode > SOCKET_MODE_LISTEN)
        return false;
    *socket_slot = -1;
    start_sockets();
    uint32_t resolved = resolve_address(address);
    if (resolved == 0)
        return false;
    sockaddr_in target = {};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = resolved;

    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    int on = 1;
    if (!set_option(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on)) {
        close(s);
        return false;
    }
    if (mode == SOCKET_MODE_CONNECT && connect(s, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        close(s);
        return false;
    }
    set_socket_options(s, mode, holder);
    if (mode != SOCKET_MODE_CONNECT) {
        int backlog = holder != nullptr && holder->tcpip != nullptr ? holder->tcpip->connection_count : 1;
        if (bind(s, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0
            || (mode == SOCKET_MODE_LISTEN && listen(s, backlog) != 0)) {
            close(s);
            return false;
        }
    }
    *socket_slot = s;
    return true;
}

bool accept_connection(TCPIP_HOLDER* holder, int16_t* slot, uint16_t* port)
{
    if (holder == nullptr || holder->tcpip == nullptr)
        return false;
    TCPIP* tcpip = holder->tcpip;
    for (int16_t g = 0; g < tcpip->listen_group_count; ++g) {
        SOCKET_GROUP& group = tcpip->listen_groups[g];
        for (int16_t s = 0; s < group.count; ++s) {
            if (group.sockets[s] < 0)
                continue;
            // Non-blocking like the socket it came from.
            int accepted = accept4(group.sockets[s], nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (accepted < 0)
                continue;
            int16_t free_slot = -1;
            for (int16_t n = 0; n < tcpip->connection_count && free_slot < 0; ++n)
                if (tcpip->connections[n].socket < 0)
                    free_slot = n;
            if (free_slot < 0) {
                close(accepted);
                continue;
            }
            CONNECTION_SLOT& connection = tcpip->connections[free_slot];
            connection.socket = accepted;
            connection.received = 0;
            if (slot != nullptr)
                *slot = free_slot;
            if (port != nullptr)
                *port = group.port;
            skip_next_wait = true;
            return true;
        }
    }
    return false;
}

int32_t send_all(int16_t slot, TCPIP_HOLDER* holder, const void* data, int32_t length)
{
    if (holder == nullptr || holder->tcpip == nullptr || slot < 0 || slot >= holder->tcpip->connection_count
        || holder->tcpip->connections[slot].socket < 0 || data == nullptr || length <= 0)
        return -1;
    int s = holder->tcpip->connections[slot].socket;
    const auto* bytes = static_cast<const uint8_t*>(data);
    int32_t sent = 0;
    int stalled_ms = 0;
    while (sent < length) {
        // No SIGPIPE: a client that went away is a failed send, not the end
        // of the program.
        ssize_t n = send(s, bytes + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += int32_t(n);
            stalled_ms = 0;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A full send buffer is retried as soon as it has room again.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && stalled_ms < SEND_STALL_LIMIT_MS) {
            pollfd waiting = {s, POLLOUT, 0};
            if (poll(&waiting, 1, SEND_POLL_MS) <= 0)
                stalled_ms += SEND_POLL_MS;
            continue;
        }
        holder->tcpip->close_connection(slot);
        return -2;
    }
    skip_next_wait = true;
    return sent;
}

uint32_t resolve_address(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return 0;
    uint32_t address = 0;
    if (parse_dotted_address(name, &address))
        return address;
    uint32_t found = 0;
    return lookup_addresses(name, &found, 1) == 1 ? found : 0;
}

const char* get_host_address_text(const char* host_name)
{
    static char text[20];
    uint32_t address = 0;
    text[0] = '\0';
    if (lookup_addresses(host_name, &address, 1) == 1)
        std::snprintf(text, sizeof text, "%s", dotted_text(address));
    return text;
}
