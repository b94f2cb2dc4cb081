#include "platform/message_boxes.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/log_file.h"
#include "platform/sys/window.h"

namespace {

GAME_MESSAGE_BOX_HANDLER game_message_box = nullptr;

bool is_empty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

}  // namespace

void set_game_message_box_handler(GAME_MESSAGE_BOX_HANDLER handler)
{
    game_message_box = handler;
}

GAME_MESSAGE_BOX_HANDLER game_message_box_handler()
{
    return game_message_box;
}

int msgbox(const char* title, const char* text, int button_set, const char* second_text,
           const char* box_name, int auto_close_seconds)
{
    if (title == nullptr)
        title = "";
    if (text == nullptr)
        text = "";
    if (button_set < MESSAGE_BOX_BUTTONS_OK || button_set > MESSAGE_BOX_BUTTONS_YES_NO_CANCEL)
        button_set = MESSAGE_BOX_BUTTONS_OK;
    if (is_empty(box_name))
        box_name = title;
    // A provider answers for the user: the game's box would wait for one.
    if (game_message_box != nullptr && !message_box_answer_provider_installed()) {
        int answer = game_message_box(title, text, button_set, second_text, box_name, auto_close_seconds);
        if (message_box_set_offers(button_set, answer))
            return answer;
    }
    // The system box offers the same buttons, so a question keeps its answers
    // even before the game's dialogs exist.
    std::string whole = text;
    if (!is_empty(second_text))
        whole.append("\n\n").append(second_text);
    return system_message_box_ask(title, whole.c_str(), MESSAGE_BOX_WARNING, button_set);
}

void error_msgbox(const char* message, const char* extra)
{
    if (is_empty(message)) {
        system_error_msgbox("error_msgbox() called with invalid parameters!");
        return;
    }
    msgbox("Error", message, MESSAGE_BOX_BUTTONS_OK, extra);
    add_to_log_file("error_msgbox", message, true);
    if (!is_empty(extra))
        add_to_log_file("error_msgbox", extra, true);
}

namespace {

// A system box with the warning icon; the text is cut at 4095 characters
// and empty for a null format.
void show_system_box(const char* title, const char* format, va_list args)
{
    char text[4096];
    text[0] = '\0';
    if (format != nullptr)
        std::vsnprintf(text, sizeof text, format, args);
    system_message_box(title, text, MESSAGE_BOX_WARNING);
}

}  // namespace

void system_error_msgbox(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    show_system_box("Error", format, args);
    va_end(args);
}

void info_msgbox(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    show_system_box("Info", format, args);
    va_end(args);
}

void fatal_error_exit(const char* text)
{
    if (text == nullptr)
        text = "";
    if (game_message_box == nullptr || message_box_answer_provider_installed() ||
        game_message_box("Error", text, MESSAGE_BOX_BUTTONS_OK, nullptr, "Error", -1) < 0)
        system_message_box("Error", text, MESSAGE_BOX_WARNING);
    close_main_window();
    fatal_application_exit(text);
}
