#include "platform/csv_fields.h"

namespace {

// The next field starts here; null when the last field ended the line.
const char* cursor = nullptr;

}  // namespace

bool csv_next_field(const char* line, char* out, bool start, int32_t out_size)
{
    if (start)
        cursor = line;
    if (cursor == nullptr)
        return false;
    const char* at = cursor;
    int32_t written = 0;
    for (; *at != '\0' && *at != ','; ++at) {
        if (out == nullptr || *at == '"')
            continue;
        if (out_size > 0 && written >= out_size - 1)
            continue;  // cut: the rest of the field is passed over
        out[written++] = *at;
    }
    if (out != nullptr)
        out[written] = '\0';
    cursor = *at == ',' ? at + 1 : nullptr;
    return true;
}
