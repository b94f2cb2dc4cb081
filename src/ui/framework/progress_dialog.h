#pragma once
// DUVA_PROGRESS_BAR_DIALOG: the window long operations (saving, loading,
// imports, reports) show while they run. A title, a message line, a bar when
// the work has a number of steps, a box of hints below, and, when the work
// may stop early, a "Hit ESC to Cancel" button.
//
// Those operations run inside one frame, so nothing redraws the screen
// meanwhile: with draw at once set, every change paints the dialog and
// presents the screen before it returns. Plain redraws (`show`) are held to
// one every 500 ms across all progress dialogs, so a loop that reports every
// record still spends its time on the work.
//
// The application owns one of these (src/ui/app/progress_functions.h) and
// reaches it from the model through the platform's progress hooks.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/wm/dialog.h"

class WM_BUTTON;
class WM_PROGRESS_BAR;
class TEXT_BOX_BASE;
class WM_SCRIPT;
class WM_STYLE_SET;

// The callback code of the cancel button.
constexpr int32_t PROGRESS_DIALOG_CANCEL_CODE = 1;
// Plain redraws of a shown progress dialog come at most this often.
constexpr uint32_t PROGRESS_DIALOG_REDRAW_MS = 500;
// The cancel poll pumps the window messages at most this often.
constexpr uint32_t PROGRESS_DIALOG_PUMP_MS = 300;
// The strip at the bottom that holds the cancel button.
constexpr int16_t PROGRESS_DIALOG_CANCEL_STRIP = 40;

class DUVA_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    // Centred; 40 pixels higher when cancellable. A null or empty message
    // gives no message line; a maximum below 1 gives no bar. A null bar
    // style takes the toolkit's default bar look.
    DUVA_PROGRESS_BAR_DIALOG(const WM_STYLE_SET* title_style, int16_t width, int16_t height, const char* title,
                             const char* message, const char* hint_text, int32_t maximum,
                             const WM_STYLE_SET* bar_style, const WM_STYLE_SET* background_style,
                             bool cancellable);
    // With draw at once, the screen is presented once more as it goes.
    ~DUVA_PROGRESS_BAR_DIALOG() override;

    // The title in capitals; on the screen at once with draw at once.
    void set_title(const char* text) override;
    // Shows a hidden dialog; a shown one is redrawn only when more than
    // 500 ms passed since the last immediate draw of any progress dialog.
    void show(bool with_children) override;

    // The message line's text. Now: painted and presented before it
    // returns. Then, when shown, one input step of the dialog, so a click on
    // the cancel button counts during the work.
    void set_message(const char* text, bool now);
    // The hint text, shown in the hint box; drawn as set_message draws.
    void set_text(const char* text, bool now);
    const char* get_hint_text() const { return hint_text.c_str(); }

    // Marks it shown, paints it at once, presents the screen and records
    // the time of this immediate draw.
    void draw_now();

    // The cancel button's callback: code 1 asks to cancel.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* dialog, int32_t code);

    WM_SCRIPT* message_label = nullptr;  // children of the client area, or null
    TEXT_BOX_BASE* hint_box = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    uint8_t draw_at_once = 1;
    KELM_STRING hint_text;
    WM_BUTTON* cancel_button = nullptr;
    uint8_t cancellable = 0;
    uint8_t cancel_requested = 0;
};

// The one progress dialog the application keeps open, or null.
extern DUVA_PROGRESS_BAR_DIALOG* progress_bar_dialog;
// Tick count of the last immediate draw of any progress dialog.
extern uint32_t progress_dialog_redraw_tick;

// The global dialog shown, painted and presented now; nothing without one.
void draw_progress_dialog_now();
// The long loop's poll: true once after a click on the cancel button; else,
// for a cancellable dialog, pumps the window messages (at most every 300
// ms) and takes an Escape pressed since. False without a dialog.
bool progress_bar_dialog_cancelled();
