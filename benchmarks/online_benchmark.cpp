// Benchmark of the built-in web server over loopback, with the program's own
// two pages:
// - BM_index_page: one GET of /index.html, from the request's send to the
//   answer's last byte (goal: at most 2 ms).
// - BM_screen_picture: one GET of /screen.jpg with a 1024 x 768 screen of
//   changing content, the JPEG made in memory (goal: at most 30 ms).

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "online/web_server.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/app/app_framework.h"

namespace {

const char token[] = "benchmarkbenchmarkbenchmark01234";

class LOOPBACK_SERVER {
public:
    LOOPBACK_SERVER()
    {
        const char* home = std::getenv("DUVA_HOME");
        prefs = std::filesystem::path(home && *home ? home : "/tmp") / "online_benchmark";
        std::filesystem::create_directories(prefs);
        FOLDER folder;
        if (!folder.set_path_if_exists(prefs.c_str()))
            return;
        add_path_macro("$MYPREFDATA", &folder);
        screen_image.set_size(1024, 768);
        web_server_set_token(token);
        if (!web_server_open(0))
            return;
        web_server_add_page("text/html", "index.html", &web_server_page_handler);
        web_server_add_page("image/jpg", "screen.jpg", &web_server_screen_handler);
        client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(web_server_bound_port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ready = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~LOOPBACK_SERVER()
    {
        if (client >= 0)
            close(client);
        web_server_close();
        std::filesystem::remove_all(prefs);
    }

    // One request on the open connection, the main loop's turns run until
    // the whole answer is in; the answer's length, 0 when it did not come.
    size_t fetch(const char* target)
    {
        const std::string request = std::string("GET ") + target + "?k=" + token +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: bench\r\nAccept: */*\r\n\r\n";
        if (send(client, request.data(), request.size(), 0) != ssize_t(request.size()))
            return 0;
        answer.clear();
        size_t wanted = 0;
        for (int turn = 0; turn < 100000; ++turn) {
            web_server_handle_request();
            pollfd p{client, POLLIN, 0};
            while (poll(&p, 1, 0) > 0) {
                char buffer[65536];
                const ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    return 0;
                answer.append(buffer, size_t(n));
            }
            const size_t head_end = answer.find("\r\n\r\n");
            if (!wanted && head_end != std::string::npos) {
                const size_t at = answer.find("Content-Length: ");
                wanted = head_end + 4 + size_t(std::atol(answer.c_str() + at + 16));
            }
            if (wanted && answer.size() >= wanted)
                return answer.size();
        }
        return 0;
    }

    bool ready = false;
    int client = -1;
    std::string answer;
    std::filesystem::path prefs;
};

void BM_index_page(benchmark::State& state)
{
    LOOPBACK_SERVER server;
    if (!server.ready) {
        state.SkipWithError("no loopback server");
        return;
    }
    for (auto _ : state)
        if (!server.fetch("/index.html")) {
            state.SkipWithError("no answer");
            return;
        }
    state.SetLabel(std::to_string(server.answer.size()) + " bytes");
}
BENCHMARK(BM_index_page)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_screen_picture(benchmark::State& state)
{
    LOOPBACK_SERVER server;
    if (!server.ready) {
        state.SkipWithError("no loopback server");
        return;
    }
    uint32_t shade = 0;
    for (auto _ : state) {
        // A screen that changes, with detail, as a game's does.
        state.PauseTiming();
        for (int32_t y = 0; y < 768; ++y)
            for (int32_t x = 0; x < 1024; ++x)
                *screen_image.pixel_at(x, y) = 0xFF000000u | ((uint32_t(x) * 7 + shade) & 0xFF) << 16 |
                                               ((uint32_t(y) * 3) & 0xFF) << 8 | ((uint32_t(x ^ y) + shade) & 0xFF);
        shade += 17;
        state.ResumeTiming();
        if (!server.fetch("/screen.jpg")) {
            state.SkipWithError("no answer");
            return;
        }
    }
    state.SetLabel(std::to_string(server.answer.size()) + " bytes");
}
BENCHMARK(BM_screen_picture)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
