#pragma once
// For tests: a one-request HTTP server on 127.0.0.1 (a port the system
// picks) run on a thread of its own. It takes one connection, reads the
// request and its body, and sends the answer it was given; a server made to
// hang reads the request and never answers until the test ends. It stops by
// itself after a few seconds in any case.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

class LOCAL_HTTP_SERVER {
public:
    // answer: the whole HTTP answer (status line, headers, body); hang:
    // never answer.
    LOCAL_HTTP_SERVER(std::string answer, bool hang = false) : answer(std::move(answer)), hang(hang)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }
    ~LOCAL_HTTP_SERVER()
    {
        stop = true;
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            close(listener);
    }

    // An answer of status 200 with the body as XML.
    static std::string ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    std::string host() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Waits for the request to be read in full (or the server to give up).
    bool wait_for_request(int32_t milliseconds = 5000) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!request_read && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return request_read;
    }

    uint16_t port = 0;
    std::atomic<int32_t> connections{0};
    std::atomic<bool> request_read{false};
    // After the request: the client hung up while the server held the answer.
    std::atomic<bool> client_left{false};
    std::string headers;  // as received, up to the blank line
    std::string body;

private:
    // Waits for the socket to be readable, giving up with the deadline or
    // the stop flag.
    bool readable(int socket_fd, std::chrono::steady_clock::time_point until) const
    {
        while (!stop && std::chrono::steady_clock::now() < until) {
            pollfd entry{socket_fd, POLLIN, 0};
            if (poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void serve()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        if (!readable(listener, until))
            return;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        ++connections;
        std::string received;
        char buffer[4096];
        size_t header_end = std::string::npos;
        size_t wanted = 0;
        while (readable(client, until)) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            received.append(buffer, size_t(got));
            if (header_end == std::string::npos && (header_end = received.find("\r\n\r\n")) != std::string::npos) {
                headers = received.substr(0, header_end);
                const size_t field = headers.find("Content-Length: ");
                wanted = field == std::string::npos ? 0 : size_t(std::atol(headers.c_str() + field + 16));
            }
            if (header_end != std::string::npos && received.size() >= header_end + 4 + wanted) {
                body = received.substr(header_end + 4, wanted);
                break;
            }
        }
        request_read = true;
        if (hang) {
            // Held until the client gives up (the peer closes) or the test ends.
            while (readable(client, until)) {
                if (recv(client, buffer, sizeof buffer, 0) <= 0) {
                    client_left = true;
                    break;
                }
            }
        } else {
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    std::string answer;
    bool hang = false;
    int listener = -1;
    std::atomic<bool> stop{false};
    std::thread worker;
};
