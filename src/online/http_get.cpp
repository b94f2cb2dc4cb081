/*
 * Fetches an address into memory through HTTP_PROGRESS and turns a failed transfer, a status
 * outside 2xx or an oversized answer into -1.
 */
#include "online/http_get.h"

#include "online/http_progress.h"

int32_t http_get(const char* address, int32_t max_bytes, std::string* answer, bool* timed_out)
{
    if (answer)
        answer->clear();
    if (timed_out)
        *timed_out = false;
    if (address == nullptr || *address == '\0')
        return -1;
    HTTP_PROGRESS connection;
    if (!connection.load_file(nullptr, address, nullptr)) {
        // The cause comes only as text, so a time-out is known by its wording; without the first
        // letter, "Timed out" and "timed out" both match.
        if (timed_out)
            *timed_out = connection.last_error.find("imed out") != std::string::npos ||
                         connection.last_error.find("too slow") != std::string::npos;
        return -1;
    }
    if (max_bytes >= 0 && connection.received_bytes.size() > size_t(max_bytes))
        return -1;
    const int32_t length = int32_t(connection.received_bytes.size());
    if (answer)
        *answer = std::move(connection.received_bytes);
    return length;
}
