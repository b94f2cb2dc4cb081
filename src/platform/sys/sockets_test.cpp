#include "platform/sys/sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
