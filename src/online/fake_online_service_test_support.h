/*
 * Answers HTTP requests from a thread of its own, so that client code can be tested against real
 * sockets. The constructor binds the port and starts the loop, which takes one connection at a
 * time: handle reads the request, records it, picks the answer and sends it. Tests may add answers
 * and read the records while the loop runs, because the lock guards the maps and the list they
 * share. The loop ends when the destructor sets stop or the lifetime is over.
 */
#pragma once
// For tests: our own online-league service on 127.0.0.1 (a port the system
// picks). It takes any number of requests on a thread of its own, answers
// each with the answer scripted for its act (a SUCCESS element when none
// is), and records every request's query and form fields. A service made
// silent closes each connection without a word.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One request as it was received: the path stays encoded, while the names and values of the form
// fields are decoded. The act is 0 when the path names none.
struct FAKE_SERVICE_REQUEST {
    std::string path;  // with the query
    int act = 0;
    std::map<std::string, std::string> fields;
};

class FAKE_ONLINE_SERVICE {
public:
    // It answers for lifetime_seconds (a program run in a child process
    // asks for longer than a test of the client does).
    explicit FAKE_ONLINE_SERVICE(bool silent = false, int lifetime_seconds = 30)
        : silent(silent), lifetime_seconds(lifetime_seconds)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The bind uses port 0, which lets the system choose, and getsockname then tells which
        // port it was. If a step fails, port stays 0 and no thread is started.
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        // Started last, when the listener is ready. All members are initialised before the
        // constructor's body runs, so the thread may use those declared below worker.
        worker = std::thread([this] { serve(); });
    }
    ~FAKE_ONLINE_SERVICE()
    {
        // The order matters: the loop sees stop after its current poll or request, and the
        // listener is closed only once no thread uses it.
        stop = true;
        if (worker.joinable())
            worker.join();
        if (listener >= 0)
            close(listener);
    }

    static std::string declaration() { return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"; }
    static std::string http_answer(const std::string& body, int status = 200)
    {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/xml\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    // The act's answer body (status 200 unless given).
    void script(int act, const std::string& body, int status = 200)
    {
        std::lock_guard<std::mutex> guard(lock);
        answers[act] = http_answer(body, status);
    }
    // A file for GET requests of this path (as sent, with its encoding);
    // a path neither served nor scripted gets the act's answer.
    void serve(const std::string& path, const std::string& bytes, int status = 200)
    {
        // The complete answer, headers included, is built here, so the worker only has to copy it.
        // Serving a path again replaces its answer.
        std::lock_guard<std::mutex> guard(lock);
        files[path] = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/octet-stream\r\n"
                      "Content-Length: " + std::to_string(bytes.size()) + "\r\nConnection: close\r\n\r\n" + bytes;
    }
    std::string url(const char* script_path = "/duva/service.php") const
    {
        return "http://127.0.0.1:" + std::to_string(port) + script_path;
    }
    std::vector<FAKE_SERVICE_REQUEST> requests_seen()
    {
        // The caller gets a copy, which stays unchanged while further requests arrive.
        std::lock_guard<std::mutex> guard(lock);
        return requests;
    }

    uint16_t port = 0;
    std::atomic<int> connections{0};

private:
    // Undoes form encoding: "a+b%26c" becomes "a b&c". A "%" with fewer than two characters after
    // it is kept as it is.
    static std::string decode(const std::string& text)
    {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+')
                out += ' ';
            else if (text[i] == '%' && i + 2 < text.size()) {
                out += char(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else
                out += text[i];
        }
        return out;
    }

    void serve()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(lifetime_seconds);
        while (!stop && std::chrono::steady_clock::now() < until) {
            pollfd entry{listener, POLLIN, 0};
            // accept alone would block until a client came; polling for 20 ms at a time lets the
            // loop notice stop and the end of the lifetime.
            if (poll(&entry, 1, 20) <= 0)
                continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            // Counted before the silent case, so connections closed without an answer are
            // included.
            ++connections;
            if (silent) {
                close(client);
                continue;
            }
            handle(client);
            close(client);
        }
    }

    void handle(int client)
    {
        std::string received;
        char buffer[4096];
        size_t header_end = std::string::npos, wanted = 0;
        // A client that never completes its request holds up the loop for about five seconds at
        // most.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            pollfd entry{client, POLLIN, 0};
            if (poll(&entry, 1, 20) <= 0)
                continue;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            received.append(buffer, size_t(got));
            // The end of the headers is searched in all that has arrived, as it may be split
            // between two reads. A Content-Length found behind it belongs to the body and is
            // ignored; 16 is the length of the field's name with colon and blank.
            if (header_end == std::string::npos && (header_end = received.find("\r\n\r\n")) != std::string::npos) {
                const size_t field = received.find("Content-Length: ");
                wanted = field == std::string::npos || field > header_end
                             ? 0
                             : size_t(std::atol(received.c_str() + field + 16));
            }
            // Four bytes are the blank line's: with the headers ending at 100 and a body of 9
            // bytes, the request is complete at 113.
            if (header_end != std::string::npos && received.size() >= header_end + 4 + wanted)
                break;
        }
        if (header_end == std::string::npos)
            return;
        FAKE_SERVICE_REQUEST request;
        const size_t space = received.find(' ');
        // The text between the first two blanks: in "GET /missing.xml HTTP/1.1" they are at 3 and
        // 16, which gives 12 characters from 4 on.
        request.path = received.substr(space + 1, received.find(' ', space + 1) - space - 1);
        const size_t act = request.path.find("&act=");
        request.act = act == std::string::npos ? 0 : std::atoi(request.path.c_str() + act + 5);
        const std::string body = received.substr(header_end + 4, wanted);
        size_t from = 0;
        // The body is split before decoding, so an encoded "&" or "=" stays part of its value.
        // "a=1&b=x+y" gives a as "1" and b as "x y"; a piece without "=" is skipped, and a
        // repeated name keeps its last value.
        while (from < body.size()) {
            size_t end = body.find('&', from);
            if (end == std::string::npos)
                end = body.size();
            const std::string pair = body.substr(from, end - from);
            const size_t equals = pair.find('=');
            if (equals != std::string::npos)
                request.fields[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
            from = end + 1;
        }
        std::string answer;
        {
            std::lock_guard<std::mutex> guard(lock);
            // Recorded before the answer goes out, so a client that has its answer will find its
            // request in requests_seen.
            requests.push_back(request);
            const auto found = answers.find(request.act);
            const auto file = files.find(request.path);
            // A served path wins over the act's script, and the SUCCESS answer is the last resort.
            answer = file != files.end()    ? file->second
                     : found != answers.end() ? found->second
                                              : http_answer(declaration() + "<ANSWER><SUCCESS code=\"ok\"/></ANSWER>");
        }
        // Sent after the lock is released, so a slow client does not block the test's thread.
        // MSG_NOSIGNAL turns a connection the client has closed into an error instead of a
        // SIGPIPE, which would end the program.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    bool silent = false;
    int lifetime_seconds = 30;
    int listener = -1;
    std::atomic<bool> stop{false};
    std::thread worker;
    std::mutex lock;
    std::map<int, std::string> answers;
    std::map<std::string, std::string> files;
    std::vector<FAKE_SERVICE_REQUEST> requests;
};
