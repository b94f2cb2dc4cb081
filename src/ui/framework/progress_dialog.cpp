#include "ui/framework/progress_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/skin_names.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

DUVA_PROGRESS_BAR_DIALOG* progress_bar_dialog = nullptr;
uint32_t progress_dialog_redraw_tick = 0;

namespace {

constexpr const char* cancel_caption = "Hit ESC to Cancel";
// Without a message line the bar (or the hint box) starts this far down.
constexpr int32_t top_without_message = 8;
// The message line is one text line and this much higher.
constexpr int32_t message_padding = 16;
// The hint box's top lies this far above the client's bottom, and this much
// further per font-size step.
constexpr int32_t hint_rise = 124;
constexpr int32_t hint_rise_per_step = 30;

// The hint box: a read-only text box in the dialogs' message look; hints
// wrap over its lines and scroll when they are more than it shows.
constexpr const char* hint_box_styles = "DIALOG_MESSAGE";

}  // namespace

DUVA_PROGRESS_BAR_DIALOG::DUVA_PROGRESS_BAR_DIALOG(const WM_STYLE_SET* title_style, int16_t dialog_width,
                                                   int16_t dialog_height, const char* title, const char* message,
                                                   const char* hint, int32_t maximum,
                                                   const WM_STYLE_SET* bar_style,
                                                   const WM_STYLE_SET* background, bool can_cancel)
    : WM_DIALOG(background, -1, -1, dialog_width,
                clamp16(int32_t(dialog_height) + (can_cancel ? PROGRESS_DIALOG_CANCEL_STRIP : 0)), title,
                title_style, nullptr, nullptr),
      hint_text(hint ? hint : "")
{
    cancellable = can_cancel ? 1 : 0;
    draw_at_once = 1;

    const IMAGE* screen = screen_pointer;
    const int32_t client_width = client_area ? client_area->width : width;
    const int32_t client_height = client_area ? client_area->height : height;
    const int32_t inset = screen->text_width / 2;
    const uint8_t font = client_style.font_id == 255 ? screen->font_id : client_style.font_id;
    const int16_t font_x = client_style.font_x_sz == -1 ? screen->text_width : client_style.font_x_sz;
    const int16_t font_y = client_style.font_y_sz == -1 ? screen->text_height : client_style.font_y_sz;

    static int32_t button_style_index = -1;
    const WM_STYLE_SET* button_style = get_style_set(nullptr, STYLE_DIALOG_BUTTON, &wm_skin, &button_style_index);

    int32_t next_top = top_without_message;
    if (message && *message) {
        const int32_t label_height = client_style.get_text_height(screen) + message_padding;
        message_label = new (std::nothrow)
            WM_SCRIPT(message, clamp16(inset), clamp16(inset), clamp16(client_width - inset - 1),
                      clamp16(inset + label_height - 1), font, font_x, font_y, background_style.fg_colour,
                      background_style.bg_colour, true, 0);
        if (!message_label)
            fatal_error(99);
        add_child(message_label, true);
        next_top = inset + label_height;
    }

    // Where the bar goes; without one the hint box takes its place.
    const int32_t bar_top = next_top;
    if (maximum >= 1) {
        static const WM_STYLE_SET default_bar_style;
        const WM_STYLE_SET* style = bar_style ? bar_style : &default_bar_style;
        const int32_t thickness = wm_frame_thickness(frame_style);
        const int32_t bar_height = style->get_text_height(screen) + (style->y_spacing > 0 ? 2 * style->y_spacing : 0);
        bar = new (std::nothrow) WM_PROGRESS_BAR(style, clamp16(thickness), clamp16(bar_top),
                                                 clamp16(client_width - 2 * thickness), clamp16(bar_height), maximum);
        if (!bar)
            fatal_error(99);
        add_child(bar, true);
        next_top = bar_top + bar_height;
    }

    // The hint box ends at the client's bottom, above the cancel strip. Its
    // top stands a fixed height above that, but never over the bar: a small
    // dialog gives the hints what room is left under it.
    const int32_t strip = cancellable ? PROGRESS_DIALOG_CANCEL_STRIP : 0;
    const int32_t hint_bottom = client_height - 1 - (cancellable ? strip + 1 : 0);
    const int32_t step = std::clamp<int32_t>(wm_font_size_modifier, 0, 2);
    int32_t hint_top = bar ? std::max(client_height - hint_rise - hint_rise_per_step * step - strip, next_top)
                           : bar_top;
    hint_top = std::min(hint_top, hint_bottom);
    hint_box = new (std::nothrow) TEXT_BOX_BASE(&wm_skin, clamp16(inset), clamp16(hint_top), clamp16(client_width - 1),
                                                clamp16(hint_bottom), hint_text.c_str(), 0, nullptr, TEXT_BOX_MULTI_LINE,
                                                hint_box_styles, nullptr, nullptr, 0);
    if (!hint_box)
        fatal_error(99);
    add_child(hint_box, true);
    // Laid out now: the dialog draws itself before any frame runs.
    hint_box->set_text(hint_text.c_str());

    if (cancellable) {
        cancel_button = new (std::nothrow) WM_BUTTON(button_style, 0, 0, -1, -1, cancel_caption, nullptr,
                                                     &DUVA_PROGRESS_BAR_DIALOG::handle_callback, this,
                                                     PROGRESS_DIALOG_CANCEL_CODE, WM_BUTTON_EVENT_CLICK);
        if (!cancel_button)
            fatal_error(99);
        cancel_button->x = clamp16((client_width - cancel_button->width) / 2);
        cancel_button->y = clamp16(client_height - strip + (strip - cancel_button->height) / 2);
        add_child(cancel_button, true);
    }
    cancel_requested = 0;

    kind |= WM_KIND_PROGRESS_BAR_DIALOG;
    if (draw_at_once)
        draw_now();
}

DUVA_PROGRESS_BAR_DIALOG::~DUVA_PROGRESS_BAR_DIALOG()
{
    if (progress_bar_dialog == this)
        progress_bar_dialog = nullptr;
    if (draw_at_once) {
        shown = 1;
        wm_present(int16_t(wm_canvas_of(x, y)));
        progress_dialog_redraw_tick = get_tick_count();
    }
}

void DUVA_PROGRESS_BAR_DIALOG::draw_now()
{
    shown = 1;
    drawn = 1;
    wm_draw_object_now(this);
    wm_present(int16_t(wm_canvas_of(x, y)));
    progress_dialog_redraw_tick = get_tick_count();
}

void DUVA_PROGRESS_BAR_DIALOG::set_title(const char* text)
{
    if (text == nullptr)
        return;
    KELM_STRING capitals(text);
    capitals.to_upper();
    WM_DIALOG::set_title(capitals.c_str());
    if (draw_at_once)
        draw_now();
    else if (shown)
        show(false);
}

void DUVA_PROGRESS_BAR_DIALOG::show(bool with_children)
{
    // A hidden dialog always comes up; only redraws are held back.
    if (shown) {
        const uint32_t now = get_tick_count();
        if (now - progress_dialog_redraw_tick <= PROGRESS_DIALOG_REDRAW_MS)
            return;
        progress_dialog_redraw_tick = now;
    }
    WM_DIALOG::show(with_children);
}

void DUVA_PROGRESS_BAR_DIALOG::set_message(const char* text, bool now)
{
    if (message_label == nullptr || text == nullptr)
        return;
    message_label->set_text(text, false);
    if (now)
        draw_now();
    else if (shown)
        show(false);
    if (shown) {
        // Called outside the frame: the dialog's own input step, not the
        // routing to the topmost popup (which would be this dialog again).
        const uint8_t routing = wm_state.popup_routing;
        wm_state.popup_routing = 0;
        monitor();
        wm_state.popup_routing = routing;
    }
}

void DUVA_PROGRESS_BAR_DIALOG::set_text(const char* text, bool now)
{
    hint_text.set(text ? text : "");
    if (hint_box == nullptr)
        return;
    hint_box->set_text(hint_text.c_str());
    if (now)
        draw_now();
    else if (shown)
        show(false);
}

int32_t DUVA_PROGRESS_BAR_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, void* dialog, int32_t code)
{
    if (object == nullptr) {
        error_msgbox("DUVA_PROGRESS_BAR_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("DUVA_PROGRESS_BAR_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    if (code == PROGRESS_DIALOG_CANCEL_CODE)
        static_cast<DUVA_PROGRESS_BAR_DIALOG*>(dialog)->cancel_requested = 1;
    return 0;
}

void draw_progress_dialog_now()
{
    if (progress_bar_dialog)
        progress_bar_dialog->draw_now();
}

bool progress_bar_dialog_cancelled()
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    if (dialog == nullptr)
        return false;
    if (dialog->cancel_requested) {
        dialog->cancel_requested = 0;
        return true;
    }
    if (!dialog->cancellable)
        return false;
    // The pump records the last key pressed whether or not anyone reads
    // typed characters.
    if (get_tick_count() - last_pump_tick > PROGRESS_DIALOG_PUMP_MS) {
        // The work goes on at once; the pump only takes what is waiting.
        skip_next_wait = true;
        pump_messages();
    }
    const bool escape = last_key == VK_ESCAPE;
    if (escape)
        last_key = -1;
    return escape;
}
