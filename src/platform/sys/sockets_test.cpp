#include "platform/sys/sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/sys/pump.h"

// Everything here stays on the loopback addresses with ports the system
// picks.

namespace {

uint32_t address_of(const char* dotted)
{
    in_addr address;
    EXPECT_EQ(inet_pton(AF_INET, dotted, &address), 1);
    return address.s_addr;
}

uint16_t bound_port(int socket)
{
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

std::string bound_address(int socket)
{
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return "";
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
}

// What the peer receives until nothing comes for the wait: the bytes, then
// "<eof>" once it was closed or "<timeout>".
std::string receive(int socket, int wait_ms = 1000)
{
    std::string text;
    for (;;) {
        pollfd waiting = {socket, POLLIN, 0};
        if (poll(&waiting, 1, wait_ms) <= 0)
            return text + "<timeout>";
        char buffer[256];
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return text + "<eof>";
        text.append(buffer, size_t(n));
    }
}

// The listening socket accepts a pending connection only once it is polled.
bool accept_within(TCPIP_HOLDER* holder, int16_t* slot, uint16_t* port)
{
    for (int tries = 0; tries < 100; ++tries) {
        if (accept_connection(holder, slot, port))
            return true;
        usleep(10000);
    }
    return false;
}

TEST(Sockets, ResolveAddress)
{
    const struct {
        const char* name;
        const char* expected;  // null: unknown
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"10.20.30.40", "10.20.30.40"},
        {"255.255.255.254", "255.255.255.254"},
        {"localhost", "127.0.0.1"},
        {"", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve_address(c.name), c.expected ? address_of(c.expected) : 0u) << c.name;
    EXPECT_EQ(resolve_address(nullptr), 0u);
    EXPECT_STREQ(get_host_address_text("localhost"), "127.0.0.1");
}

// The web server listens on this machine only, unless app.cfg names more
// addresses.
class ListenAddresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        prefs = std::string(home && home[0] ? home : "/tmp") + "/sockets_test";
        std::filesystem::create_directories(prefs);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(prefs.c_str()));
        add_path_macro("$MYPREFDATA", &folder);
        std::filesystem::remove(prefs / "app.cfg");
    }
    void TearDown() override { std::filesystem::remove_all(prefs); }

    std::vector<std::string> listening_addresses(const TCPIP& tcpip)
    {
        std::vector<std::string> addresses;
        const SOCKET_GROUP& group = tcpip.listen_groups[0];
        for (int n = 0; n < group.count; ++n)
            addresses.push_back(group.sockets[n] >= 0 ? bound_address(group.sockets[n]) : "-");
        return addresses;
    }

    std::filesystem::path prefs;
};

TEST_F(ListenAddresses, OnlyLoopbackUnlessTheSettingNamesMore)
{
    {
        TCPIP_HOLDER holder;
        TCPIP tcpip(1, &holder, 0);
        ASSERT_TRUE(open_listen_sockets(&holder, 0));
        EXPECT_EQ(listening_addresses(tcpip), std::vector<std::string>{"127.0.0.1"});
    }
    // Other settings, and a file without this one, change nothing.
    std::ofstream(prefs / "app.cfg") << "voice_rate\n\t2\n";
    {
        TCPIP_HOLDER holder;
        TCPIP tcpip(1, &holder, 0);
        ASSERT_TRUE(open_listen_sockets(&holder, 0));
        EXPECT_EQ(listening_addresses(tcpip), std::vector<std::string>{"127.0.0.1"});
    }
    // Loopback by any name and repeats count once; what is no address to
    // listen on is left out.
    std::ofstream(prefs / "app.cfg") << "voice_rate\n\t2\n" << TCPIP_LISTEN_ADDRESSES_KEY
                                      << "\n\t127.0.0.2, 127.0.0.1 localhost 0.0.0.0,127.0.0.3 127.0.0.2\n";
    {
        TCPIP_HOLDER holder;
        TCPIP tcpip(1, &holder, 0);
        ASSERT_TRUE(open_listen_sockets(&holder, 0));
        EXPECT_EQ(listening_addresses(tcpip), (std::vector<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.1"}));
    }
}

TEST(Sockets, TwoHostAddressesGiveThreeListeningSockets)
{
    TCPIP_HOLDER holder;
    TCPIP tcpip(2, &holder, 0);
    ASSERT_EQ(holder.tcpip, &tcpip);
    const uint32_t addresses[] = {address_of("127.0.0.2"), address_of("127.0.0.3")};
    skip_next_wait = false;
    ASSERT_TRUE(open_listen_sockets(&holder, 0, addresses, 2));
    EXPECT_TRUE(skip_next_wait);
    const SOCKET_GROUP& group = tcpip.listen_groups[0];
    ASSERT_EQ(group.count, 3);
    const char* expected[] = {"127.0.0.2", "127.0.0.3", "127.0.0.1"};
    for (int n = 0; n < 3; ++n) {
        ASSERT_GE(group.sockets[n], 0) << n;
        EXPECT_EQ(bound_address(group.sockets[n]), expected[n]);
    }
    // The next call takes the second group; then none is left.
    ASSERT_TRUE(open_listen_sockets(&holder, 0, nullptr, 0));
    EXPECT_EQ(tcpip.listen_groups[1].count, 1);
    EXPECT_FALSE(open_listen_sockets(&holder, 0, nullptr, 0));
    EXPECT_FALSE(open_listen_sockets(&holder, 0));
}

class SocketConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_listen_sockets(&holder, 0, nullptr, 0));
        ASSERT_EQ(tcpip.listen_groups[0].count, 1);
        port = bound_port(tcpip.listen_groups[0].sockets[0]);
        ASSERT_NE(port, 0);
    }

    void TearDown() override
    {
        for (int client : clients)
            close(client);
    }

    // A client with the system's own buffer sizes, as a browser has.
    int connect_plain_client()
    {
        int client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        clients.push_back(client);
        return client;
    }

    int connect_client()
    {
        int client = -1;
        EXPECT_TRUE(open_socket(SOCKET_MODE_CONNECT, "127.0.0.1", port, &holder, &client));
        if (client >= 0)
            clients.push_back(client);
        return client;
    }

    TCPIP_HOLDER holder;
    TCPIP tcpip{1, &holder, 1};
    uint16_t port = 0;
    std::vector<int> clients;
};

TEST_F(SocketConnection, AcceptsOneClientAndClosesTheSecond)
{
    int first = connect_client();
    int16_t slot = -1;
    uint16_t group_port = 1;
    skip_next_wait = false;
    ASSERT_TRUE(accept_within(&holder, &slot, &group_port));
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(group_port, 0);  // the port the group was opened with
    EXPECT_TRUE(skip_next_wait);

    // A finished connect is already waiting in the accept queue.
    int second = connect_client();
    int16_t other_slot = -1;
    EXPECT_FALSE(accept_connection(&holder, &other_slot, nullptr));
    EXPECT_EQ(other_slot, -1);
    EXPECT_EQ(receive(second), "<eof>");

    // The first client is still served.
    skip_next_wait = false;
    EXPECT_EQ(send_all(slot, &holder, "hello", 5), 5);
    EXPECT_TRUE(skip_next_wait);
    tcpip.close_connection(slot);
    EXPECT_EQ(tcpip.connections[0].socket, -1);
    EXPECT_EQ(receive(first), "hello<eof>");

    // The slot is free again for the next client.
    int third = connect_client();
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));
    EXPECT_EQ(send_all(slot, &holder, "x", 1), 1);
    EXPECT_EQ(receive(third, 100), "x<timeout>");
}

TEST_F(SocketConnection, SendAllRejectsBadArgumentsAndClosesAFailedConnection)
{
    const char data[] = "abc";
    EXPECT_EQ(send_all(0, &holder, data, 3), -1);  // free slot
    connect_client();
    int16_t slot = -1;
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));
    EXPECT_EQ(send_all(-1, &holder, data, 3), -1);
    EXPECT_EQ(send_all(1, &holder, data, 3), -1);
    EXPECT_EQ(send_all(slot, &holder, nullptr, 3), -1);
    EXPECT_EQ(send_all(slot, &holder, data, 0), -1);
    EXPECT_EQ(send_all(slot, nullptr, data, 3), -1);

    // The client goes away without reading: the send fails instead of
    // raising SIGPIPE, and the slot is closed.
    close(clients.back());
    clients.pop_back();
    std::vector<char> big(4 << 20, 'z');
    EXPECT_EQ(send_all(slot, &holder, big.data(), int32_t(big.size())), -2);
    EXPECT_EQ(tcpip.connections[slot].socket, -1);
}

int64_t milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

int32_t queued(const TCPIP& tcpip, int16_t slot)
{
    return tcpip.connections[slot].queue_end - tcpip.connections[slot].queue_start;
}

// The client's end: everything that has arrived, without waiting; true once
// the server closed the connection.
bool drain(int client, std::string* text)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            text->append(buffer, size_t(n));
            continue;
        }
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

TEST_F(SocketConnection, AClientThatNeverReadsCostsTheCallerNothing)
{
    tcpip.send_deadline_ms = 1000;
    const int client = connect_plain_client();
    int16_t slot = -1;
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));

    // Far more than the socket buffers hold: the rest waits in the queue and
    // the caller has control back at once, long before the deadline (the
    // send used to wait up to 10 seconds).
    const std::string answer(1 << 20, 'a');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(send_all(slot, &holder, answer.data(), int32_t(answer.size())), int32_t(answer.size()));
    EXPECT_EQ(send_all(slot, &holder, "tail", 4), 4);
    tcpip.close_connection_when_sent(slot);
    EXPECT_LT(milliseconds_since(start), 500);
    EXPECT_GT(queued(tcpip, slot), 0);
    EXPECT_GE(tcpip.connections[slot].socket, 0);

    // The pumps go on sending what fits; past the deadline the slot closes.
    while (tcpip.connections[slot].socket >= 0 && milliseconds_since(start) < 6000) {
        const auto pump_start = std::chrono::steady_clock::now();
        pump_messages();
        EXPECT_LT(milliseconds_since(pump_start), 500);  // far below the deadline, with room for a loaded machine
        usleep(5000);
    }
    EXPECT_EQ(tcpip.connections[slot].socket, -1);
    EXPECT_GE(milliseconds_since(start), tcpip.send_deadline_ms);
    EXPECT_EQ(tcpip.connections[slot].queue, nullptr);
    // The client finds the connection gone before the answer's end.
    const std::string received = receive(client);
    EXPECT_LT(received.size(), answer.size());
    EXPECT_EQ(received.substr(received.size() - 5), "<eof>");

    // The slot serves the next client.
    const int next = connect_client();
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));
    EXPECT_EQ(send_all(slot, &holder, "ok", 2), 2);
    EXPECT_EQ(receive(next, 100), "ok<timeout>");
}

TEST_F(SocketConnection, QueuedAnswersReachAReadingClientInOrderAndThenClose)
{
    const int client = connect_plain_client();
    int16_t slot = -1;
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));
    std::string expected;
    for (int part = 0; part < 3; ++part) {
        std::string bytes(200000 + part * 1000, char('a' + part));
        bytes[0] = char('0' + part);
        expected += bytes;
        EXPECT_EQ(send_all(slot, &holder, bytes.data(), int32_t(bytes.size())), int32_t(bytes.size()));
    }
    EXPECT_GT(queued(tcpip, slot), 0);
    tcpip.close_connection_when_sent(slot);
    EXPECT_GE(tcpip.connections[slot].socket, 0);

    std::string received;
    bool closed = false;
    const auto start = std::chrono::steady_clock::now();
    while (!closed && milliseconds_since(start) < 10000) {
        send_queued_data(&holder);
        closed = drain(client, &received);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected);
    EXPECT_EQ(tcpip.connections[slot].socket, -1);
}

TEST_F(SocketConnection, AQueuePastItsLimitClosesTheConnection)
{
    tcpip.send_queue_limit = 64 << 10;
    connect_client();
    int16_t slot = -1;
    ASSERT_TRUE(accept_within(&holder, &slot, nullptr));
    const std::string part(40 << 10, 'q');
    // The first part fits the socket and the queue; the second would pass the
    // limit behind it.
    EXPECT_EQ(send_all(slot, &holder, part.data(), int32_t(part.size())), int32_t(part.size()));
    ASSERT_GE(tcpip.connections[slot].socket, 0);
    const std::string big(1 << 20, 'q');
    EXPECT_EQ(send_all(slot, &holder, big.data(), int32_t(big.size())), -2);
    EXPECT_EQ(tcpip.connections[slot].socket, -1);
    EXPECT_EQ(tcpip.connections[slot].queue, nullptr);
}

TEST(Sockets, ConnectingGivesUpAfterAShortTimeout)
{
    // A port nothing listens on refuses at once.
    int free_port_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(free_port_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const uint16_t unused_port = bound_port(free_port_socket);
    close(free_port_socket);
    int client = -1;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(open_socket(SOCKET_MODE_CONNECT, "127.0.0.1", unused_port, nullptr, &client));
    EXPECT_EQ(client, -1);
    EXPECT_LT(milliseconds_since(start), 1000);

    // A server whose accept queue is full never answers a further connect;
    // the connect gives up after its time-out instead of minutes later.
    int server = socket(AF_INET, SOCK_STREAM, 0);
    address.sin_port = 0;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(server, 0), 0);
    const uint16_t port = bound_port(server);
    std::vector<int> waiting;
    int64_t took = 0;
    for (int n = 0; n < 8; ++n) {
        start = std::chrono::steady_clock::now();
        const bool connected = open_socket(SOCKET_MODE_CONNECT, "127.0.0.1", port, nullptr, &client);
        took = milliseconds_since(start);
        if (!connected)
            break;
        waiting.push_back(client);
    }
    EXPECT_FALSE(waiting.empty());
    EXPECT_LT(waiting.size(), 8u);
    EXPECT_GE(took, TCPIP_CONNECT_TIMEOUT_MS - 50);
    EXPECT_LT(took, TCPIP_CONNECT_TIMEOUT_MS + 2000);
    for (int s : waiting)
        close(s);
    close(server);
}

TEST(Sockets, DestroyingTheLayerClosesItsSockets)
{
    uint16_t port = 0;
    {
        TCPIP_HOLDER holder;
        TCPIP tcpip(1, &holder, 0);
        ASSERT_TRUE(open_listen_sockets(&holder, 0, nullptr, 0));
        port = bound_port(tcpip.listen_groups[0].sockets[0]);
        ASSERT_NE(port, 0);
    }
    int client = -1;
    EXPECT_FALSE(open_socket(SOCKET_MODE_CONNECT, "127.0.0.1", port, nullptr, &client));
    EXPECT_EQ(client, -1);
}

}  // namespace
