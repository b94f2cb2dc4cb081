#pragma once
// Test code for a drive that walks the running program as a user does:
// what the user sees is found by its caption on the screen (popups first,
// the topmost before the others, then the shown areas), every input is an
// SDL event, one a frame, and a watch tells what a user would take for a
// fault: a box of an error (titled "ERROR", or one whose text names a
// function of the code), a page still standing in for its class, a frame
// that holds the screen too long and a line of the program's log at error
// level.

#include <SDL.h>
#include <strings.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/message_boxes.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/button.h"
#include "ui/wm/dialog.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"

namespace program_road {

// ---- Finding what the user sees ------------------------------------------------------------

// The first object of the tree the test takes, grid cells included (a grid
// holds its cells apart from its children).
inline WM_SCREEN_OBJECT* find_object(WM_SCREEN_OBJECT* root, const std::function<bool(WM_SCREEN_OBJECT*)>& wanted)
{
    if (!root)
        return nullptr;
    if (wanted(root))
        return root;
    for (int32_t i = 0; i < root->children.count(); ++i)
        if (WM_SCREEN_OBJECT* found = find_object(root->children.at(i), wanted))
            return found;
    // Its rows may have more cells than its columns (a menu's entry beside
    // a picture).
    if (auto* grid = dynamic_cast<WM_GRID*>(root))
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const WM_GRID_ROW* row = grid->rows[r];
            for (int32_t c = 0; row && c < row->cell_count; ++c)
                if (WM_SCREEN_OBJECT* cell = row->cells[c])
                    if (cell != root && !root->children.contains(cell))
                        if (WM_SCREEN_OBJECT* found = find_object(cell, wanted))
                            return found;
        }
    return nullptr;
}

// The shown popups, the topmost first.
inline std::vector<WM_SCREEN_OBJECT*> shown_popups()
{
    std::vector<WM_SCREEN_OBJECT*> popups;
    for (int32_t i = wm_state.popups.count() - 1; i >= 0; --i)
        if (WM_SCREEN_OBJECT* popup = wm_state.popups.at(i); popup && popup->shown)
            popups.push_back(popup);
    return popups;
}

// What the user can reach: the shown popups, the topmost first (a tool
// tip, a menu's list), and the shown areas unless a dialog or box is up,
// which holds the input.
inline std::vector<WM_SCREEN_OBJECT*> reachable_roots()
{
    std::vector<WM_SCREEN_OBJECT*> roots = shown_popups();
    for (WM_SCREEN_OBJECT* popup : roots)
        if (dynamic_cast<WM_DIALOG*>(popup))
            return roots;
    for (int32_t area = 0; area < wm_area_count; ++area)
        if (wm_areas[area] && wm_areas[area]->shown)
            roots.push_back(wm_areas[area]);
    return roots;
}

// A shown button (a menu, a tab) of that caption, or whose caption begins
// with it when prefix is set, among what the user can reach; capitals and
// small letters count alike.
inline WM_BUTTON* find_button(const char* caption, bool prefix = false, WM_SCREEN_OBJECT* within = nullptr)
{
    const size_t length = std::strlen(caption);
    const auto wanted = [caption, prefix, length](WM_SCREEN_OBJECT* object) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        if (!button || !button->shown || button->width <= 0)
            return false;
        // A style may show a caption in capitals, and a blank at its end
        // is not seen: the user reads the words.
        std::string text = button->get_text();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return prefix ? strncasecmp(text.c_str(), caption, length) == 0 : strcasecmp(text.c_str(), caption) == 0;
    };
    const std::vector<WM_SCREEN_OBJECT*> roots = within ? std::vector<WM_SCREEN_OBJECT*>{within} : reachable_roots();
    for (WM_SCREEN_OBJECT* root : roots)
        if (WM_SCREEN_OBJECT* found = find_object(root, wanted))
            return static_cast<WM_BUTTON*>(found);
    return nullptr;
}

// Every text a popup shows (labels and captions), for a failure message and
// the error watch.
inline std::vector<std::string> texts_of(WM_SCREEN_OBJECT* root)
{
    std::vector<std::string> texts;
    find_object(root, [&texts](WM_SCREEN_OBJECT* object) {
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object); script && script->get_text() && *script->get_text())
            texts.push_back(script->get_text());
        else if (auto* button = dynamic_cast<WM_BUTTON*>(object); button && *button->get_text())
            texts.push_back(button->get_text());
        return false;
    });
    return texts;
}

inline std::string dialog_title(WM_SCREEN_OBJECT* popup)
{
    auto* dialog = dynamic_cast<WM_DIALOG*>(popup);
    return dialog && dialog->get_title() ? dialog->get_title() : "";
}

// A text that names a function of the code: "CLASS::method" anywhere, or a
// leading "name - " as error_msgbox writes its names.
inline bool names_a_function(const std::string& text)
{
    if (names_failing_code(text.c_str()))
        return true;
    for (size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at + 2)) {
        const bool before = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
        const bool after = at + 2 < text.size() &&
                           (std::isalpha(static_cast<unsigned char>(text[at + 2])) || text[at + 2] == '_' || text[at + 2] == '~');
        if (before && after)
            return true;
    }
    return false;
}

// The error a shown popup tells, "" when it tells none.
inline std::string error_box_text(WM_SCREEN_OBJECT* popup)
{
    const std::string title = dialog_title(popup);
    std::string upper = title;
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const std::vector<std::string> texts = texts_of(popup);
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : " | ") + text;
    if (upper == "ERROR" || upper == "ERROR!")
        return "a box titled \"" + title + "\": " + all;
    for (const std::string& text : texts)
        if (names_a_function(text))
            return "a box \"" + title + "\" naming a function: " + text;
    return "";
}

// The class of the page in an area, when the page only stands in for it.
inline std::string placeholder_class(int32_t area)
{
    auto* page = static_cast<WM_PAGE_BASE*>(get_area_page(area));
    if (!page)
        return "";
    const char* type = typeid(*page).name();
    if (!std::strstr(type, "PLACEHOLDER_PAGE"))
        return "";
    const char* name = page_class_name(get_area_page_id(area));
    return name ? name : "page " + std::to_string(get_area_page_id(area));
}

// ---- Input as SDL events -------------------------------------------------------------------

inline void push_mouse(int32_t x, int32_t y, int32_t kind)
{
    SDL_Event event{};
    if (kind == 0) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = kind == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == 1 ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

inline void push_key(SDL_Keycode sym)
{
    for (bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    }
}

inline void push_text(char character)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.text[0] = character;
    SDL_PushEvent(&event);
}

// What the drive does on coming frames, one input a frame, so that every
// press and release is seen on a frame of its own.
class INPUT_QUEUE {
public:
    bool empty() const { return inputs.empty(); }
    // Runs the next input; false when none waits.
    bool run_next()
    {
        if (inputs.empty())
            return false;
        const std::function<void()> input = inputs.front();
        inputs.erase(inputs.begin());
        input();
        return true;
    }
    void click_at(int32_t x, int32_t y)
    {
        inputs.push_back([x, y] { push_mouse(x, y, 0); });
        inputs.push_back([x, y] { push_mouse(x, y, 1); });
        inputs.push_back([] {});
        inputs.push_back([x, y] { push_mouse(x, y, 2); });
        inputs.push_back([] {});
    }
    void click(const WM_SCREEN_OBJECT* object) { click_at(object->x + object->width / 2, object->y + object->height / 2); }
    // Pressed on one object, moved in steps, let go over the other.
    void drag(const WM_SCREEN_OBJECT* from, const WM_SCREEN_OBJECT* to)
    {
        const int32_t x0 = from->x + from->width / 2, y0 = from->y + from->height / 2;
        const int32_t x1 = to->x + to->width / 2, y1 = to->y + to->height / 2;
        inputs.push_back([x0, y0] { push_mouse(x0, y0, 0); });
        inputs.push_back([x0, y0] { push_mouse(x0, y0, 1); });
        for (int32_t k = 1; k <= 8; ++k) {
            const int32_t x = x0 + (x1 - x0) * k / 8, y = y0 + (y1 - y0) * k / 8;
            inputs.push_back([x, y] { push_mouse(x, y, 0); });
        }
        inputs.push_back([] {});
        inputs.push_back([x1, y1] { push_mouse(x1, y1, 2); });
        inputs.push_back([] {});
    }
    void key(SDL_Keycode sym)
    {
        inputs.push_back([sym] { push_key(sym); });
        inputs.push_back([] {});
    }
    // Into a field: its old text goes, the new one is typed.
    void type_into(const WM_SCREEN_OBJECT* field, const char* text)
    {
        click(field);
        inputs.push_back([] { push_key(SDLK_END); });
        for (int32_t i = 0; i < 40; ++i)
            inputs.push_back([] { push_key(SDLK_BACKSPACE); });
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            inputs.push_back([c] { push_text(c); });
        }
        inputs.push_back([] {});
    }
    void wait_frames(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            inputs.push_back([] {});
    }

private:
    std::vector<std::function<void()>> inputs;
};

// ---- The watch -----------------------------------------------------------------------------

// The lines of the program's trace at error level ("... ERROR: ...") that
// came since the last look.
class LOG_WATCH {
public:
    void start(const std::string& trace_path)
    {
        path = trace_path;
        offset = 0;
    }
    std::vector<std::string> new_error_lines()
    {
        std::vector<std::string> lines;
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return lines;
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        if (size < offset)
            offset = 0;  // the file was started again
        file.seekg(offset);
        std::string line;
        while (std::getline(file, line)) {
            if (file.eof())
                break;  // a line still being written waits for the next look
            offset += std::streamoff(line.size() + 1);
            if (line.find(" ERROR: ") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

private:
    std::string path;
    std::streamoff offset = 0;
};

// The time of a frame, between two calls. The program's own thread's time
// tells a frame that holds the screen apart from a machine busy with other
// work, which stretches the wall-clock time of every frame alike.
class FRAME_WATCH {
public:
    // The thread time of the frame that just ended, in ms.
    int64_t lap()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        const int64_t now_ms = int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        const int64_t ms = started ? now_ms - last_ms : 0;
        last_ms = now_ms;
        started = true;
        return ms;
    }

private:
    int64_t last_ms = 0;
    bool started = false;
};

}  // namespace program_road
