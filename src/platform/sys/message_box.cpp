/*
 * Puts a message or question to the user and always comes back with an answer the button set
 * offers, unless the process is being ended. An installed provider decides first; otherwise an SDL
 * box is tried if a display can show it, and standard error is the last resort. The table of
 * button sets ties these routes together, since it supplies the labels, the default answer and the
 * answer for a box closed without a choice.
 */
#include "platform/sys/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/log_file.h"
#include "platform/sys/window.h"

namespace {

// Null means that no provider is installed. It is shared by the whole process.
MESSAGE_BOX_ANSWER_PROVIDER answer_provider = nullptr;

// A box can only be shown, and answered, on a real display.
bool headless_driver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool display_can_show_boxes()
{
    if (server_mode_no_display)
        return false;
    if (main_window_handle()) {
        // With a window open, the driver SDL really uses decides, not the environment. No driver
        // at all counts as no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && !headless_driver(driver);
    }
    // Before the window opens (a second copy, a start-up that fails early)
    // a box needs no window, only the desktop's display.
    return session_has_display(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"),
                               std::getenv("WAYLAND_DISPLAY"));
}

Uint32 sdl_icon_flags(MESSAGE_BOX_ICON icon)
{
    return icon == MESSAGE_BOX_ERROR     ? SDL_MESSAGEBOX_ERROR
           : icon == MESSAGE_BOX_WARNING ? SDL_MESSAGEBOX_WARNING
                                         : SDL_MESSAGEBOX_INFORMATION;
}

struct BUTTON_SET {
    int count;
    int answers[3];
    const char* labels[3];
};

// Indexed by the MESSAGE_BOX_BUTTONS number, so the rows must stay in the order of that enum. The
// first answer in a row is the Enter button and the fallback for an answer the set does not offer.
const BUTTON_SET button_sets[] = {
    {1, {MESSAGE_BOX_ANSWER_OK}, {"OK"}},
    {2, {MESSAGE_BOX_ANSWER_OK, MESSAGE_BOX_ANSWER_CANCEL}, {"OK", "Cancel"}},
    {2, {MESSAGE_BOX_ANSWER_YES, MESSAGE_BOX_ANSWER_NO}, {"Yes", "No"}},
    {3, {MESSAGE_BOX_ANSWER_YES, MESSAGE_BOX_ANSWER_NO, MESSAGE_BOX_ANSWER_CANCEL}, {"Yes", "No", "Cancel"}},
};

const BUTTON_SET& get_button_set(int button_set)
{
    if (button_set < 0 || button_set >= int(std::size(button_sets)))
        button_set = MESSAGE_BOX_BUTTONS_OK;
    return button_sets[button_set];
}

bool set_has(const BUTTON_SET& set, int answer)
{
    for (int i = 0; i < set.count; ++i)
        if (set.answers[i] == answer)
            return true;
    return false;
}

// Closing the box without a button agrees to nothing: Cancel where there is
// one, else No, else OK.
int closed_answer(const BUTTON_SET& set)
{
    if (set_has(set, MESSAGE_BOX_ANSWER_CANCEL))
        return MESSAGE_BOX_ANSWER_CANCEL;
    if (set_has(set, MESSAGE_BOX_ANSWER_NO))
        return MESSAGE_BOX_ANSWER_NO;
    return MESSAGE_BOX_ANSWER_OK;
}

const char* answer_name(int answer)
{
    switch (answer) {
    case MESSAGE_BOX_ANSWER_CANCEL:
        return "Cancel";
    case MESSAGE_BOX_ANSWER_YES:
        return "Yes";
    case MESSAGE_BOX_ANSWER_NO:
        return "No";
    default:
        return "OK";
    }
}

// Nobody can see the box: the text goes to standard error, and a question
// gets the answer of a box closed without a choice, logged with it, so a
// headless run never agrees to what nobody read.
int answer_unseen_box(const char* caption, const char* text, const BUTTON_SET& set)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    const int answer = closed_answer(set);
    // A box with OK alone asks nothing, so it is printed but not logged.
    if (set.count > 1) {
        std::string line = std::string(caption) + ": " + text + " (answered " + answer_name(answer) +
                           " without a display)";
        add_to_log_file("message_box", line.c_str(), true);
    }
    return answer;
}

// The SDL box; false when it could not be shown.
bool show_sdl_box(const char* caption, const char* text, MESSAGE_BOX_ICON icon, const BUTTON_SET& set,
                  int* answer)
{
    SDL_MessageBoxButtonData buttons[3] = {};
    for (int i = 0; i < set.count; ++i) {
        buttons[i].buttonid = set.answers[i];
        buttons[i].text = set.labels[i];
        if (i == 0)
            buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // Escape gives the same answer as closing the box. For Yes and No, Enter is Yes and Escape
        // is No; with OK alone, the single button carries both flags.
        if (set.answers[i] == closed_answer(set))
            buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    SDL_MessageBoxData data{};
    data.flags = sdl_icon_flags(icon);
    // Without a parent the box can also be shown before the main window exists.
    data.window = nullptr;
    data.title = caption;
    data.message = text;
    data.numbuttons = set.count;
    data.buttons = buttons;
    // Answers double as button ids and start at 0, so a negative value can only mean that no
    // button was pressed.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
        return false;
    *answer = pressed < 0 ? closed_answer(set) : pressed;
    return true;
}

}  // namespace

bool session_has_display(const char* video_driver, const char* x_display, const char* wayland_display)
{
    // A headless driver outweighs a desktop: "offscreen" gives false even when an X display is
    // set. Empty strings count as unset.
    if (video_driver && video_driver[0] != '\0' && headless_driver(video_driver))
        return false;
    return (x_display && x_display[0] != '\0') || (wayland_display && wayland_display[0] != '\0');
}

void set_message_box_answer_provider(MESSAGE_BOX_ANSWER_PROVIDER provider)
{
    answer_provider = provider;
}

bool message_box_answer_provider_installed()
{
    return answer_provider != nullptr;
}

bool message_box_set_offers(int button_set, int answer)
{
    return set_has(get_button_set(button_set), answer);
}

void system_message_box(const char* caption, const char* text, MESSAGE_BOX_ICON icon)
{
    system_message_box_ask(caption, text, icon, MESSAGE_BOX_BUTTONS_OK);
}

int system_message_box_ask(const char* caption, const char* text, MESSAGE_BOX_ICON icon, int button_set)
{
    // Null becomes an empty string here because the provider, the SDL box and the std::string
    // built for the log all receive these pointers.
    if (!caption)
        caption = "";
    if (!text)
        text = "";
    const BUTTON_SET& set = get_button_set(button_set);
    if (answer_provider) {
        int answer = answer_provider(caption, text);
        // For a Yes/No box, a provider answering Cancel yields Yes, the first button. This differs
        // from an unseen box, which would answer No.
        return message_box_set_offers(button_set, answer) ? answer : set.answers[0];
    }
    if (display_can_show_boxes()) {
        int answer = set.answers[0];
        // When SDL cannot show the box, control falls through to the standard error route, so the
        // text is not lost.
        if (show_sdl_box(caption, text, icon, set, &answer))
            return answer;
    }
    return answer_unseen_box(caption, text, set);
}

void fatal_application_exit(const char* text)
{
    std::fprintf(stderr, "%s\n", text ? text : "");
    // _Exit runs no exit handlers or static destructors and need not flush streams, so buffered
    // output must be written out first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
