/*
 * Looks up numbered messages in two fixed tables and shows them in a box. Warnings return to the
 * caller, while a fatal error closes the main window and ends the process. Both build their text
 * first and hand it to show_error_box, except for an unknown error code, which goes straight to
 * the system box.
 */
#include "platform/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sys/message_box.h"
#include "platform/sys/window.h"

namespace {

struct ERROR_ENTRY {
    // Written in decimal here but shown as four hexadecimal digits: code 14 appears as 000E and
    // 108 as 006C.
    int code;
    const char* text;
    // Makes fatal_error add the question about more information to the box.
    bool has_further_information;
};

// Searched from the top with the first match winning, so the order is free but each code should
// appear once.
const ERROR_ENTRY error_table[] = {
    {2, "OpenGraphics() not called", true},
    {3, "COLOUR_INVISIBLE was passed as an invalid argument", true},
    {11, "Unable to allocate dynamic memory for TCP/IP layer", true},
    {12, "Path type constant passed to function FOLDER::set() was invalid", false},
    {14, "Attempted to read data from a file that was opened for writing", false},
    {15, "Attempted to write to a file that was opened for reading", false},
    {21, "Unable to allocate dynamic memory for data file cache", true},
    {32, "Unable to allocate dynamic memory for image", true},
    {33, "Unable to startup the font system", false},
    {34, "Unable to load font from disk", true},
    {35, "Unable to allocate dynamic memory for font", true},
    {36, "Unable to set the font pixel size", false},
    {37, "Unable to render font glyph", false},
    {80, "Unable to allocate dynamic memory for http", true},
    {81, "Unable to open sockets", true},
    {97, "Unable to allocate memory for button title", false},
    {99, "Unable to allocate memory for dialog title", false},
    {106, "Two page managers declared", true},
    {107, "Unable to allocate memory for page manager areas", false},
    {108, "Two page tool managers declared", true},
};

// Warning codes are numbered apart from error codes: 3 stands in both tables with different texts.
const ERROR_ENTRY warning_table[] = {
    {3, "Sound layer was unable to start", false},
};

constexpr int sound_layer_warning = 3;

// Taking the array by reference keeps its size N, so one function serves both tables without a
// count or an end marker.
template <size_t N>
const ERROR_ENTRY* find_entry(const ERROR_ENTRY (&table)[N], int code)
{
    for (const ERROR_ENTRY& e : table)
        if (e.code == code)
            return &e;
    return nullptr;
}

const ERROR_ENTRY* find_error(int code)
{
    return find_entry(error_table, code);
}

}  // namespace

const char* fatal_error_text(int code)
{
    const ERROR_ENTRY* e = find_error(code);
    // The text is a literal in the table, so the caller may keep the pointer and must not free it.
    return e ? e->text : nullptr;
}

void show_error_box(const char* text, const char* caption, const char* further_information)
{
    char box[4096];
    if (text == nullptr)
        text = "";
    // Only whether the pointer is null matters; its text is not shown. This is why fatal_error can
    // pass an empty string to ask for the question.
    if (further_information)
        std::snprintf(box, sizeof box, "%s\n\nDo you require more information?", text);
    else
        std::snprintf(box, sizeof box, "%s", text);
    system_message_box(caption, box, MESSAGE_BOX_WARNING);
}

void show_warning(const char* detail)
{
    char text[4096];
    // A null detail becomes an empty string, which leaves a space at the end of the line.
    if (const ERROR_ENTRY* e = find_entry(warning_table, sound_layer_warning))
        std::snprintf(text, sizeof text, "WARNING: %04X:\n%s %s", sound_layer_warning, e->text, detail ? detail : "");
    else
        std::snprintf(text, sizeof text, "WARNING: Undefined warning encountered");
    show_error_box(text, "Warning", nullptr);
}

void fatal_error(int code)
{
    const ERROR_ENTRY* e = find_error(code);
    if (e) {
        char text[1024];
        std::snprintf(text, sizeof text, "ERROR: %04X:\n%s ", code, e->text);
        show_error_box(text, "Error", e->has_further_information ? "" : nullptr);
    } else {
        system_message_box("Error", "ERROR: Undefined error encountered", MESSAGE_BOX_WARNING);
    }
    // The box comes before this, so the message has been shown by the time the window goes. The
    // last call must not return, because the function is declared noreturn.
    close_main_window();
    fatal_application_exit("Application was unable to continue");
}
