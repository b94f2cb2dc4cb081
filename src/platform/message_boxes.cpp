/*
 * Shows message boxes through a registered game handler when one is set and no provider answers
 * for the user, and through the system box otherwise. msgbox makes that choice after repairing its
 * arguments; error_msgbox adds logging to it, while fatal_error_exit makes a similar choice itself
 * before ending the program. The printf-style boxes go straight to the system box. Messages that
 * begin with a function name are recognised by names_failing_code and matched against an ordered
 * table of plain sentences.
 */
#include "platform/message_boxes.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/log_file.h"
#include "platform/sys/window.h"

namespace {

// Null means there is no game box; setting null again sends later boxes back to the system box.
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
    // A set outside the known range becomes OK alone, so 7 or -1 still gives a box that can be
    // answered.
    if (button_set < MESSAGE_BOX_BUTTONS_OK || button_set > MESSAGE_BOX_BUTTONS_YES_NO_CANCEL)
        button_set = MESSAGE_BOX_BUTTONS_OK;
    // This must follow the null check of the title, since the name borrows that pointer. An empty
    // name counts as missing too.
    if (is_empty(box_name))
        box_name = title;
    // A provider answers for the user: the game's box would wait for one.
    if (game_message_box != nullptr && !message_box_answer_provider_installed()) {
        int answer = game_message_box(title, text, button_set, second_text, box_name, auto_close_seconds);
        // An answer the set does not offer, such as -1 for a box that could not be shown, never
        // reaches the caller: the question goes on to the system box.
        if (message_box_set_offers(button_set, answer))
            return answer;
    }
    // The system box offers the same buttons, so a question keeps its answers
    // even before the game's dialogs exist.
    std::string whole = text;
    // The system box takes a single text, so the second one is joined on after a blank line; the
    // game's box gets the two apart.
    if (!is_empty(second_text))
        whole.append("\n\n").append(second_text);
    return system_message_box_ask(title, whole.c_str(), MESSAGE_BOX_WARNING, button_set);
}

bool names_failing_code(const char* message)
{
    if (message == nullptr)
        return false;
    // A name is one word of identifier characters and "::" (a destructor's
    // "~" too); a plain word ("Warning - ...") names no function.
    bool function_like = false;
    const char* c = message;
    // The scan ends at the first space or at the end of the text. Looking at c[1] is within bounds
    // because c[0] is not the terminator here. A single ":" is allowed but does not make the word
    // a function name.
    for (; *c != '\0' && *c != ' '; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (!std::isalnum(byte) && *c != '_' && *c != ':' && *c != '~')
            return false;
        function_like = function_like || *c == '_' || (c[0] == ':' && c[1] == ':');
    }
    // A true result promises that " - " follows the name, and plain_error_of relies on that.
    return function_like && c != message && std::strncmp(c, " - ", 3) == 0;
}

namespace {

// What a failure's own words tell: the first row whose words all begin a
// word of the message after the name ("writ" is "write", "written" and
// "writing") says what happened and what the user may do.
struct PLAIN_ERROR {
    // Both words must be found; a null entry asks for nothing, so a row can work with one word.
    const char* words[2];
    const char* happened;
    const char* advice;
};
constexpr const char* TRY_AGAIN = "Please try again; if it happens again, restart the game.";
constexpr const char* CHECK_FILES = "Please check that the game's files are in place, then try again.";
// The order decides: "unable to read the id from page link" fits the first, second and "read"
// rows, and the first one wins. Put a narrower row above the broader ones.
constexpr PLAIN_ERROR plain_errors[] = {
    {{"page link", "read"}, "This screen could not be opened: the address it was kept under is damaged.",
     "Please open it again from the menus."},
    {{"page link", nullptr}, "This screen could not be kept in the history and the bookmarks.",
     "You can go on; open it again from the menus when you need it."},
    {{"creat", "page"}, "The screen could not be opened.", TRY_AGAIN},
    {{"creat", nullptr}, "A window of the game could not be opened.", TRY_AGAIN},
    {{"writ", nullptr}, "The game could not write its data, so it was not saved.",
     "Please check that the disk has room and that the game's folders may be written to, then try again."},
    {{"sav", nullptr}, "The game could not write its data, so it was not saved.",
     "Please check that the disk has room and that the game's folders may be written to, then try again."},
    {{"cop", nullptr}, "The game could not copy some of its files.",
     "Please check that the disk has room and that the game's folders may be written to, then try again."},
    {{"read", nullptr}, "The game could not read some of its data.", CHECK_FILES},
    {{"load", nullptr}, "The game could not read some of its data.", CHECK_FILES},
    {{"open", nullptr}, "The game could not open some of its data.", CHECK_FILES},
};
constexpr PLAIN_ERROR PLAIN_ERROR_OTHERWISE = {
    {nullptr, nullptr}, "Something went wrong, and the game could not finish what it was doing.", TRY_AGAIN};

std::string lower_case(const char* text)
{
    std::string lower = text;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Tries each occurrence in turn, since an early one may lie inside a word: in "already read" the
// first "read" follows an "l" and is passed over, the second follows a space and counts.
bool begins_a_word(const std::string& text, const char* word)
{
    for (std::string::size_type at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1])))
            return true;
    }
    return false;
}

// The row for a message that names the code that failed.
const PLAIN_ERROR& plain_error_of(const char* message)
{
    // Call this only for a message that names_failing_code accepts; otherwise strstr may return
    // null. The name holds no space, so the first " - " is the one right after it.
    const std::string what = lower_case(std::strstr(message, " - ") + 3);
    for (const PLAIN_ERROR& row : plain_errors) {
        bool all = true;
        for (const char* word : row.words)
            all = all && (word == nullptr || begins_a_word(what, word));
        if (all)
            return row;
    }
    return PLAIN_ERROR_OTHERWISE;
}

}  // namespace

std::string plain_error_text(const char* message)
{
    if (!names_failing_code(message))
        return message != nullptr ? message : "";
    const PLAIN_ERROR& row = plain_error_of(message);
    return std::string(row.happened) + " " + row.advice;
}

void error_msgbox(const char* message, const char* extra)
{
    // Without a message the extra text is neither shown nor logged.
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
    // A null format ends here, whereas system_error_msgbox still shows its box with an empty text.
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
    std::string shown = text;
    if (names_failing_code(text)) {
        // The box shows only the plain sentence, so the named form is logged here. The row's
        // advice gives way to the closing words, as the program is about to end.
        add_to_log_file("fatal_error_exit", text, true);
        shown = std::string(plain_error_of(text).happened) + " The game must close now; please start it again.";
    }
    // The handler is called only if it exists and no provider is installed; a negative answer then
    // brings up the system box, so the text is shown before the exit.
    if (game_message_box == nullptr || message_box_answer_provider_installed() ||
        game_message_box("Error", shown.c_str(), MESSAGE_BOX_BUTTONS_OK, nullptr, "Error", -1) < 0)
        system_message_box("Error", shown.c_str(), MESSAGE_BOX_WARNING);
    close_main_window();
    // The exit call gets the caller's own text, not the sentence shown.
    fatal_application_exit(text);
}
