#include "platform/startup_arguments.h"

#include <cstdlib>

namespace {
char** merged = nullptr;
}

void process_startup_arguments(int count, char** args, int* out_count, char*** out_args)
{
    std::free(merged);
    merged = nullptr;
    if (!args)
        return;
    merged = static_cast<char**>(std::calloc(size_t(count) + 1, sizeof(char*)));
    if (!merged) {
        *out_count = count;
        *out_args = args;
        return;
    }
    for (int i = 0; i < count; ++i)
        merged[i] = args[i];
    *out_count = count;
    *out_args = merged;
}
