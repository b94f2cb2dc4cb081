#pragma once
// Every screen of the game is a page: it registers in a screen area of the
// window manager, builds its widgets into the area when it becomes current,
// is monitored every frame and handed its widgets' events. PAGE_BASE is the
// base of the content pages of area 2, each of which can be stored and
// rebuilt as a PAGE_LINK; its monitor turns the model's requests (quit,
// questions, notices, achievements, page requests) into boxes and page
// switches.

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

class PAGE_LINK;
struct DIALOG_BUTTON_LAYOUT;
class WM_SCREEN_OBJECT;
struct BROWSER_HISTORY_ENTRY;

class WM_PAGE_BASE {
public:
    WM_PAGE_BASE(int32_t page_id, int32_t area_index);
    virtual ~WM_PAGE_BASE();
    WM_PAGE_BASE(const WM_PAGE_BASE&) = delete;
    WM_PAGE_BASE& operator=(const WM_PAGE_BASE&) = delete;

    // The hosting area's children; pages add their widgets this way.
    void add_to_area(WM_SCREEN_OBJECT* child, bool relative);
    void remove_from_area(WM_SCREEN_OBJECT* child, bool destroy, bool relative);
    int16_t get_area_width();
    int16_t get_area_height();
    // Shows a dialog or box as a popup owned by the page's area.
    void add_screen_object(bool relative, WM_SCREEN_OBJECT* popup);

    // An input event of a widget of the page: a window manager result code.
    virtual int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    // Once a frame while the page is current.
    virtual int32_t monitor();
    // Same page id.
    virtual bool is_same_page(WM_PAGE_BASE* other);
    // The page leaves its area or is rebuilt; its widgets go after it.
    virtual void on_leave();
    virtual void create() = 0;
    // Asked before create; a page that answers false is not built.
    virtual bool may_create();

    // Registered in the area (false when there was no such area: then
    // nothing owns the page).
    bool is_registered() const { return registered != 0; }

    int32_t page_id;
    int32_t area_index;  // -1: the window manager's current area

protected:
    // Registers the page with the shared callbacks; the page becomes the
    // area's pending page.
    void register_in_area(uint8_t keep, uint32_t stamp);

private:
    uint8_t registered = 0;
};

// The event callback pages give their widgets: hands (object, callback code,
// value = the user data as a number) to the current page's handle.
int32_t page_event_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);

// The optional texts and pictures of the top bar's title, passed on as given.
struct TITLE_DECORATIONS {
    const char* texts[3] = {};
    const char* images[3] = {};
};

// Codes of the framework's own boxes and buttons.
enum : int32_t {
    PAGE_CODE_QUIT_CONFIRMED = -106,
    PAGE_CODE_DISMISS = -105,
    PAGE_CODE_DISMISS_QUIT_JOB = -104,
    PAGE_CODE_CANCEL_QUESTION = -22,
    PAGE_CODE_QUIT_JOB_CONFIRMED = -21,
    PAGE_CODE_QUESTION_YES = -16,
};

// The dialogs of the game pages a monitor opens; the application registers
// them. Without one, the achievement is shown in a message box and the
// contract dialog is not opened.
struct PAGE_DIALOG_HOOKS {
    bool (*open_achievement_dialog)(int32_t value, const char* text) = nullptr;
    bool (*open_coach_contract_dialog)(int32_t coach_id, bool second_mode) = nullptr;
    // The current human manager leaves his job (and every team he runs).
    void (*quit_current_job)() = nullptr;
    // The name of the current human manager's team, for the quit-job box.
    const char* (*current_team_name)() = nullptr;
    // Builds a page for a page request: (page id, parameter, subject);
    // false when it could not. Without one a placeholder page opens.
    bool (*open_requested_page)(int32_t page_id, int32_t parameter, int32_t subject) = nullptr;
    // The short disabled list's length in days for the player's move to
    // the disabled list, and whether the 60-day list is offered too.
    // Without one: 15 days, and the 60-day list offered.
    int32_t (*disabled_list_days)(int32_t person_id, int32_t team_id, bool* sixty_day_offered) = nullptr;
};
// Replaces the whole set of hooks.
void set_page_dialog_hooks(const PAGE_DIALOG_HOOKS& hooks);
const PAGE_DIALOG_HOOKS& page_dialog_hooks();
// Registers one hook and leaves the others as they are, so that each
// library registers its own dialogs:
//   set_page_dialog_hook(&PAGE_DIALOG_HOOKS::quit_current_job, &quit_job);
template <class HOOK>
void set_page_dialog_hook(HOOK PAGE_DIALOG_HOOKS::*member, HOOK hook)
{
    PAGE_DIALOG_HOOKS hooks = page_dialog_hooks();
    hooks.*member = hook;
    set_page_dialog_hooks(hooks);
}

class PAGE_BASE : public WM_PAGE_BASE {
public:
    explicit PAGE_BASE(int32_t page_id);
    ~PAGE_BASE() override;

    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;
    // Same page id and equal parameter bytes.
    bool is_same_page(WM_PAGE_BASE* other) override;
    void on_leave() override;
    void create() override;

    virtual int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    // Writes the page's parameters into the link's bytes, user id first.
    virtual bool write_to_page_link(PAGE_LINK* link) = 0;
    virtual void create_page() = 0;
    virtual int32_t monitor_page();

    // The monitor of a page with F1 help: F1 (or the top bar's help button)
    // with no popup shown opens the help for this page with the page's own
    // value; otherwise PAGE_BASE::monitor.
    int32_t monitor_with_help(int32_t help_value);

    // Sets the top bar's title and records the page in the recent pages when
    // its link text changed. Unchanged titles do nothing unless force title
    // is set.
    bool set_title(const char* main, const char* sub, const char* history_text,
                   const TITLE_DECORATIONS* decorations = nullptr);
    // The area is rebuilt at the next frame: create runs again.
    void request_refresh();

    const char* get_main_title() const { return main_title; }
    const char* get_sub_title() const { return sub_title; }

    int32_t tab_id = 0;
    uint8_t force_title = 0;
    WM_SCREEN_OBJECT* message_box = nullptr;
    BROWSER_HISTORY_ENTRY* history_entry = nullptr;

private:
    void answer_question(int32_t code);
    void perform_pending_action();
    void ask_pending_question();
    void open_box(const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                  const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT* third);
    void keep_box(WM_SCREEN_OBJECT* shown);
    int32_t open_requested_page();

    char* main_title = nullptr;
    char* sub_title = nullptr;
};

// Navigation in one call: open_page<TEAM_PAGE>(team_id, tab) builds the page
// as its area's next page, which owns it from then on. A page that cannot
// be made, or finds no area to own it, is logged (and deleted) here, and
// false comes back; no caller holds a page.
bool adopt_opened_page(WM_PAGE_BASE* page, const char* kind);
template <class T, class... ARGS>
bool open_page(ARGS&&... args)
{
    static_assert(std::is_base_of_v<WM_PAGE_BASE, T>, "open_page opens pages");
    return adopt_opened_page(new (std::nothrow) T(std::forward<ARGS>(args)...), __PRETTY_FUNCTION__);
}

// The previous link text of set_title and the last visited page key, reset
// by a closed game and by tests.
void reset_page_tracking();

// Set by a click or drop handler so that the current page rebuilds after
// the event.
extern uint8_t page_rebuild_flag;
