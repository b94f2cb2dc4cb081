/*
 * Splits a command-line text into an argument array in two passes: the first counts the words to
 * size the array, the second cuts them apart by writing terminators into the text. Both passes use
 * the same two helpers, so they agree on where words end. The word pointers refer into the
 * caller's text, which must therefore outlive the array.
 */
#include "platform/sys/command_line.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The end of the word starting at p: the next blank outside quotes, or the end.
char* word_end(char* p)
{
    bool quoted = false;
    for (; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ' ' && !quoted)
            break;
    }
    return p;
}

char* skip_blanks(char* p)
{
    while (*p == ' ')
        ++p;
    return p;
}

}  // namespace

const char* program_file_path()
{
    static char path[2048];
    // readlink writes no terminator, so one byte is kept free for it. A failure returns -1 and
    // leaves an empty path.
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    path[length > 0 ? length : 0] = 0;
    return path;
}

char** split_command_line(char* text, int32_t* out_count)
{
    char empty[] = "";
    if (!text)
        text = empty;

    int32_t words = 0;
    for (char* p = skip_blanks(text); *p; p = skip_blanks(word_end(p)))
        ++words;

    // Two extra slots hold the program path and the closing null.
    auto** args = static_cast<char**>(std::calloc(size_t(words) + 2, sizeof(char*)));
    if (!args) {
        if (out_count)
            *out_count = 0;
        return nullptr;
    }
    args[0] = const_cast<char*>(program_file_path());

    char* p = skip_blanks(text);
    for (int32_t i = 1; i <= words; ++i) {
        char* start = p;
        char* end = word_end(start);
        // Worked out before any terminator is written, because the blank at end may become 0 and
        // would then look like the end of the text.
        char* next = *end ? end + 1 : end;
        char* argument = *start == '"' ? start + 1 : start;
        // For a lone quote, argument equals end, so the opening quote is not also taken as the
        // closing one and the word is empty.
        if (end > argument && end[-1] == '"')
            end[-1] = 0;
        else
            *end = 0;
        args[i] = argument;
        p = skip_blanks(next);
    }
    args[words + 1] = nullptr;
    if (out_count)
        *out_count = words + 1;
    return args;
}

bool get_logical_drives(const char** out)
{
    static const char drives[4] = {'/', 0, 0, 0};
    if (out)
        *out = drives;
    return true;
}
