/*
 * Builds and runs the common dialog: a title bar with optional help and close icons, a container
 * for the caller's widgets, and a row of buttons held in a fixed set of slots. A constructor
 * clears the slots, sets up the title icons, adds its buttons and creates the container last.
 * Adding a button only marks the layout as pending; the next monitor call sorts the slots and
 * places the row. Monitor also turns Escape and F1 into button presses, and a press that returns a
 * closing code ends the dialog.
 */
#include "ui/framework/dialog_base.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/sound.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/text_box.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

// Read while a dialog is being built, together with dialog_title_icons: both must be on for a help
// icon to be made, and the full-screen form never gets one.
bool dialog_help_icons = false;
// Read at each add_button call: in a windowed dialog it sends help buttons to the title bar and
// gives the dialog a close icon that copies one of its buttons.
bool dialog_title_icons = false;
int16_t close_icon_top = 6;
// Gets the dialog and its dialog_id when the help icon is pressed and no help button has replaced
// the default action; with a null hook that press does nothing.
DIALOG_HELP_HOOK dialog_help_hook = nullptr;

namespace {

constexpr int16_t default_width = 400;
constexpr int16_t default_height = 200;
// The usage kind of a dialog shown.
constexpr int32_t dialog_usage_kind = 2;

// The cache variable lives for this call only, so every call looks the style up afresh. A null
// skin means the global wm_skin.
const WM_STYLE_SET* style_of(WM_LYT_APP_INFO* skin, const char* name)
{
    int32_t cached = -1;
    return get_style_set(nullptr, name, skin ? skin : &wm_skin, &cached);
}

int32_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return get_skin_constant(name, &wm_skin, &cached);
}

// Both negative kinds share one style, and a type without a case of its own gets the style for
// other actions.
const char* button_style_name(uint8_t type)
{
    switch (type) {
    case DIALOG_BUTTON_NEGATIVE:
    case DIALOG_BUTTON_SECOND_NEGATIVE:
        return STYLE_DIALOG_BUTTON_NEGATIVE_ACTION;
    case DIALOG_BUTTON_POSITIVE:
        return STYLE_DIALOG_BUTTON_POSITIVE_ACTION;
    case DIALOG_BUTTON_HELP_KIND:
        return STYLE_DIALOG_BUTTON_HELP;
    default:
        return STYLE_DIALOG_BUTTON_OTHER_ACTION;
    }
}

// These types are laid out from the left edge; every other type, unknown ones included, belongs to
// the right group.
bool left_group(uint8_t type)
{
    return type == DIALOG_BUTTON_HELP_KIND || type == DIALOG_BUTTON_OTHER;
}

bool negative(uint8_t type)
{
    return type == DIALOG_BUTTON_NEGATIVE || type == DIALOG_BUTTON_SECOND_NEGATIVE;
}

// A button answers to either number. If one button has user value 5 and another has code 5, both
// match 5, and a caller that acts on every match changes both.
bool matches_value(const DIALOG_BUTTON_SLOT& slot, int32_t value)
{
    return slot.user_value == value || slot.code == value;
}

// The number itself is stored in the pointer, so the result must never be dereferenced; a callback
// gets the number back by the reverse cast.
void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

// Enabling never shows a hidden button (the close icon waits for its dialog).
void set_button_enabled(WM_BUTTON* button, bool enabled)
{
    if (!button || button->enabled == enabled)
        return;
    button->enabled = enabled;
    // A button disabled while held down must not stay in its pressed state.
    if (!enabled)
        button->pressed = false;
    if (button->shown)
        WM_SCREEN_OBJECT::invalidate(button);
}

void set_button_caption(WM_BUTTON* button, const char* text)
{
    if (!button)
        return;
    // A new caption must not reveal a hidden button, so one that was hidden before set_text is
    // hidden again after it.
    const bool was_shown = button->shown != 0;
    button->set_text(text ? text : "", false);
    if (!was_shown)
        button->hide(false, false);
}

// Only a negative value asks for the default; 0 is kept as 0.
int16_t width_or_default(int16_t width)
{
    return width < 0 ? default_width : width;
}

int16_t height_or_default(int16_t height)
{
    return height < 0 ? default_height : height;
}

int16_t upper_area_height()
{
    return clamp16(std::max(skin_constant(CONSTANT_UPPER_AREA_HEIGHT), 0));
}

}  // namespace

// ---- Shared helpers ----------------------------------------------------------------

void play_ui_sound(SOUND_BUFFER* sound)
{
    if (!sound || !sound->loaded || !sound->buffer_holder)
        return;
    // Rewinding first makes a quick second click start the sound again from its beginning.
    sound->stop_and_rewind();
    sound->start();
}

// Calls the widget's own callback with its own user data and code, and returns what that gives. A
// missing widget or callback gives 0 and no sound. `enabled` is not looked at here, so a caller
// that cares must test it first, as press_button does.
int32_t press_widget(WM_SCREEN_OBJECT* widget, bool with_sound)
{
    if (!widget || !widget->event_callback)
        return 0;
    if (with_sound && wm_click_sound_enabled)
        play_ui_sound(wm_click_sound);
    return widget->event_callback(widget, widget->user_data, widget->callback_code);
}

// Serves the title bar's help icon, whose user data is the dialog and not a number. A help button
// added later overwrites the help slot but not the icon, so the press still arrives here and is
// passed on with that button's user value and code.
int32_t dialog_button_callback(WM_SCREEN_OBJECT* icon, void* user_data, int32_t)
{
    auto* dialog = static_cast<DIALOG_BASE*>(user_data);
    if (!dialog)
        return 0;
    const DIALOG_BUTTON_SLOT& help = dialog->help_icon;
    // The slot still holds the default action, whose callback is this very function; calling it
    // through the slot would only come back here, so the hook is asked instead.
    if (help.code == DIALOG_HELP_ICON_CODE && help.callback == &dialog_button_callback) {
        if (dialog_help_hook)
            dialog_help_hook(dialog, dialog->dialog_id);
        return 0;
    }
    return help.callback ? help.callback(icon, as_user_data(help.user_value), help.code) : 0;
}

// ---- Building ----------------------------------------------------------------------------

DIALOG_BASE::DIALOG_BASE(const char* title, int16_t dialog_width, int16_t dialog_height)
    : WM_DIALOG(style_of(nullptr, STYLE_DIALOG_BACKGROUND), -1, -1, width_or_default(dialog_width),
                height_or_default(dialog_height), title, style_of(nullptr, STYLE_DIALOG_TITLE), nullptr, nullptr)
{
    // Must come before anything that fills a slot, since it empties them all.
    reset();
    init_title_icons(nullptr);
    create_client_area();
}

DIALOG_BASE::DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t left, int16_t top, int16_t dialog_width,
                         int16_t dialog_height, const char* title, const DIALOG_BUTTON_LAYOUT& button,
                         WM_EVENT_CALLBACK callback)
    : WM_DIALOG(style_of(skin, STYLE_DIALOG_BACKGROUND), left, top, width_or_default(dialog_width),
                height_or_default(dialog_height), title, style_of(skin, STYLE_DIALOG_TITLE), nullptr, nullptr)
{
    reset();
    init_title_icons(skin);
    add_button(skin, button.type, button.caption, button.user_value, button.code, callback, nullptr);
    // Comes after the button, because client_room takes the height of the first slot's button off
    // the container.
    create_client_area();
}

DIALOG_BASE::DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t left, int16_t top, int16_t dialog_width,
                         int16_t dialog_height, const char* title, const DIALOG_BUTTON_LAYOUT& first,
                         const DIALOG_BUTTON_LAYOUT& second, WM_EVENT_CALLBACK callback)
    : WM_DIALOG(style_of(skin, STYLE_DIALOG_BACKGROUND), left, top, width_or_default(dialog_width),
                height_or_default(dialog_height), title, style_of(skin, STYLE_DIALOG_TITLE), nullptr, nullptr)
{
    reset();
    init_title_icons(skin);
    add_button(skin, first.type, first.caption, first.user_value, first.code, callback, nullptr);
    add_button(skin, second.type, second.caption, second.user_value, second.code, callback, nullptr);
    create_client_area();
}

// The second and third callbacks fall back to the first when null, so one handler can serve all
// three buttons and tell them apart by user value or code. A layout of type DIALOG_BUTTON_FREE
// adds no button.
DIALOG_BASE::DIALOG_BASE(WM_LYT_APP_INFO* skin, int16_t dialog_width, int16_t dialog_height, const char* title,
                         const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second,
                         const DIALOG_BUTTON_LAYOUT& third, WM_EVENT_CALLBACK first_callback,
                         WM_EVENT_CALLBACK second_callback, WM_EVENT_CALLBACK third_callback)
    : WM_DIALOG(style_of(skin, STYLE_DIALOG_BACKGROUND), -1, -1, width_or_default(dialog_width),
                height_or_default(dialog_height), title, style_of(skin, STYLE_DIALOG_TITLE), nullptr, nullptr)
{
    reset();
    init_title_icons(skin);
    add_button(skin, first.type, first.caption, first.user_value, first.code, first_callback, nullptr);
    add_button(skin, second.type, second.caption, second.user_value, second.code,
               second_callback ? second_callback : first_callback, nullptr);
    add_button(skin, third.type, third.caption, third.user_value, third.code,
               third_callback ? third_callback : first_callback, nullptr);
    create_client_area();
}

// Starts below the upper area and takes the rest of the screen: on a 1024 x 768 screen with an
// upper area of 50, the base gets top 50, width 1023 and height 718. `fullscreen` is set in the
// initialiser list because the calls in the body already depend on it.
DIALOG_BASE::DIALOG_BASE(FULLSCREEN, const char* title)
    : WM_DIALOG(style_of(nullptr, STYLE_FULLSCREEN_DIALOG_BACKGROUND), 0, upper_area_height(),
                clamp16(std::max(screen_image.width - 1, 0)),
                clamp16(std::max(screen_image.height - upper_area_height(), 0)), title,
                style_of(nullptr, STYLE_FULLSCREEN_DIALOG_TITLE), nullptr, nullptr),
      fullscreen(true)
{
    reset();
    init_title_icons(nullptr);
    create_client_area();
}

DIALOG_BASE::~DIALOG_BASE() = default;

void DIALOG_BASE::reset()
{
    // The slots are overwritten and no button is destroyed, so this is only fit for the start of a
    // build, before any slot holds a button.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        each = DIALOG_BUTTON_SLOT{};
    help_icon = DIALOG_BUTTON_SLOT{};
    close_icon = DIALOG_BUTTON_SLOT{};
    // A key typed before the dialog opened is not the dialog's.
    while (key_queue_count() > 0)
        get_next_key();
}

void DIALOG_BASE::init_title_icons(WM_LYT_APP_INFO* skin)
{
    // client_room and layout_buttons need both gaps in every dialog, so they are set before the
    // return that dialogs without a help icon take. Negative spacing counts as 0.
    button_gap = std::max<int16_t>(background_style.x_spacing, 0);
    bar_gap = std::max<int16_t>(background_style.y_spacing, 0);
    if (fullscreen || !dialog_help_icons || !dialog_title_icons)
        return;
    auto* icon = new (std::nothrow)
        WM_BUTTON(style_of(skin, STYLE_DIALOG_BUTTON_ICON_HELP), clamp16(width - 28), 0, clamp16(width - 4), 23, "?",
                  nullptr, &dialog_button_callback, this, DIALOG_HELP_ICON_CODE, WM_BUTTON_EVENT_CLICK);
    // Filled in even when the icon could not be allocated; the code that uses the slot tests
    // `button` for null.
    help_icon.type = DIALOG_BUTTON_HELP_KIND;
    help_icon.code = DIALOG_HELP_ICON_CODE;
    help_icon.callback = &dialog_button_callback;
    help_icon.button = icon;
    if (icon)
        WM_SCREEN_OBJECT::add_child(icon, true);
    // The corner is given relative to the dialog: for a width of 400 it runs from 376 to 399
    // across and from 0 to 23 down.
    no_drag_left = clamp16(width - 24);
    no_drag_top = 0;
    no_drag_right = clamp16(width - 1);
    no_drag_bottom = 23;
}

// The height left for the container above the button row, never below 0. Slot 0 stands for the
// whole row: an area of 150 with a gap of 8 and a button 24 high leaves 118. Without a button
// there the gap is still taken off.
int16_t DIALOG_BASE::client_room() const
{
    if (!client_area)
        return 0;
    const int32_t first_height = buttons[0].button ? buttons[0].button->height : 0;
    return clamp16(std::max(client_area->height - bar_gap - first_height, 0));
}

void DIALOG_BASE::create_client_area()
{
    // If this allocation fails, `client` stays null and add_child puts widgets straight into the
    // dialog.
    client = new (std::nothrow) WM_MANAGER;
    if (client && client_area) {
        // The full-screen form leaves 4 pixels at the bottom and does not allow for the button row
        // here.
        const int16_t room = fullscreen ? clamp16(std::max(client_area->height - 4, 0)) : client_room();
        client->resize(client_area->width, room, false);
        // The call is qualified because this class's own add_child would try to put the container
        // into itself.
        WM_DIALOG::add_child(client, true);
    } else if (client) {
        WM_DIALOG::add_child(client, true);
    }
    layout_pending = 1;
}

// ---- Buttons -------------------------------------------------------------------------------

void DIALOG_BASE::add_button(WM_LYT_APP_INFO* skin, uint8_t type, const char* caption, int32_t user_value,
                             int32_t code, WM_EVENT_CALLBACK callback, const char* tool_tip)
{
    // This type marks an unused slot, so a button stored under it would count as absent and its
    // slot would be given away again.
    if (type == DIALOG_BUTTON_FREE)
        return;
    const bool icons = dialog_title_icons && !fullscreen;
    if (icons && type == DIALOG_BUTTON_HELP_KIND) {
        // Help lives in the title bar: the icon (when there is one) runs it.
        help_icon.caption = caption;
        help_icon.user_value = user_value;
        help_icon.code = code;
        help_icon.callback = callback;
        help_icon.type = DIALOG_BUTTON_HELP_KIND;
        // No row button is made and no layout is needed: the icon already calls
        // dialog_button_callback, which reads this slot at each press.
        return;
    }
    DIALOG_BUTTON_SLOT* slot = nullptr;
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == DIALOG_BUTTON_FREE) {
            slot = &each;
            break;
        }
    }
    // With every slot taken the button is dropped, and the caller gets no sign of it.
    if (!slot)
        return;
    slot->caption = caption;
    slot->user_value = user_value;
    slot->code = code;
    slot->type = type;
    slot->callback = callback;
    slot->button = new (std::nothrow) WM_BUTTON(style_of(skin, button_style_name(type)), 0, 0, -1, -1, caption,
                                                tool_tip, callback, as_user_data(user_value), code,
                                                WM_BUTTON_EVENT_CLICK);
    if (slot->button) {
        slot->button->focusable = 1;
        // Goes to the dialog itself; the override would place the button inside the container,
        // which ends above the row.
        WM_DIALOG::add_child(slot->button, true);
        if (type == DIALOG_BUTTON_POSITIVE)
            slot->button->take_focus();
    }
    layout_pending = 1;

    if (!icons)
        return;
    // The close icon copies one button, chosen by rank and not by order of arrival: negative,
    // second negative, positive, other. After OK, an added Cancel takes the icon over; after
    // Cancel, an added OK leaves it alone. A later button of the same rank replaces the earlier
    // one. Help buttons are never copied.
    const uint8_t mirrored = close_icon.mirrored_type;
    bool binds = false;
    switch (type) {
    case DIALOG_BUTTON_NEGATIVE:
        binds = true;
        break;
    case DIALOG_BUTTON_SECOND_NEGATIVE:
        binds = mirrored != DIALOG_BUTTON_NEGATIVE;
        break;
    case DIALOG_BUTTON_POSITIVE:
        binds = mirrored != DIALOG_BUTTON_NEGATIVE && mirrored != DIALOG_BUTTON_SECOND_NEGATIVE;
        break;
    case DIALOG_BUTTON_OTHER:
        binds = mirrored != DIALOG_BUTTON_NEGATIVE && mirrored != DIALOG_BUTTON_POSITIVE &&
                mirrored != DIALOG_BUTTON_SECOND_NEGATIVE;
        break;
    default:
        break;
    }
    if (!binds)
        return;
    close_icon.mirrored_type = type;
    // Set to negative whichever button is copied, so enable_buttons for the negative type reaches
    // the icon even when it stands for a positive button; the real type is kept in mirrored_type.
    close_icon.type = DIALOG_BUTTON_NEGATIVE;
    close_icon.caption = caption;
    close_icon.user_value = user_value;
    close_icon.code = code;
    close_icon.callback = callback;
    // An icon that exists is pointed at the new button's action instead of being made a second
    // time.
    if (close_icon.button) {
        close_icon.button->user_data = as_user_data(user_value);
        close_icon.button->callback_code = code;
        close_icon.button->event_callback = callback;
    } else {
        // Sits at the left end of the title bar; with close_icon_top at 6 it is placed from 6 to
        // 29 down.
        close_icon.button = new (std::nothrow)
            WM_BUTTON(style_of(skin, STYLE_DIALOG_BUTTON_ICON_CLOSE), 0, close_icon_top, 23, clamp16(close_icon_top + 23),
                      "x", nullptr, callback, as_user_data(user_value), code, WM_BUTTON_EVENT_CLICK);
        if (close_icon.button)
            WM_SCREEN_OBJECT::add_child(close_icon.button, true);
    }
    // Shown with the dialog and its children.
    if (close_icon.button)
        close_icon.button->hide(false, false);
}

// Several buttons may share a type, and each of them is changed. The title icons are not in
// `buttons`, so they are dealt with after the loop.
void DIALOG_BASE::enable_buttons(bool enabled, uint8_t type)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type != DIALOG_BUTTON_FREE && each.type == type)
            set_button_enabled(each.button, enabled);
    }
    if (type == DIALOG_BUTTON_HELP_KIND)
        set_button_enabled(help_icon.button, enabled);
    if (type == DIALOG_BUTTON_NEGATIVE && close_icon.type == DIALOG_BUTTON_NEGATIVE)
        set_button_enabled(close_icon.button, enabled);
}

void DIALOG_BASE::enable_buttons_by_code(bool enabled, int32_t value)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type != DIALOG_BUTTON_FREE && matches_value(each, value))
            set_button_enabled(each.button, enabled);
    }
    if (help_icon.type != DIALOG_BUTTON_FREE && matches_value(help_icon, value))
        set_button_enabled(help_icon.button, enabled);
    // The icon carries the user value and code of the button it copies, so the two are switched
    // together.
    if (close_icon.type != DIALOG_BUTTON_FREE && matches_value(close_icon, value))
        set_button_enabled(close_icon.button, enabled);
}

void DIALOG_BASE::enable_buttons_by_caption(bool enabled, const char* caption)
{
    if (!caption)
        return;
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        // Compares the text the button has now, ignoring case, and not the slot's caption, which
        // set_button_text leaves as it was.
        if (each.button && strcasecmp(each.button->get_text(), caption) == 0)
            set_button_enabled(each.button, enabled);
    }
}

// The first positive slot decides, even if a later one differs; a slot whose button could not be
// allocated counts as disabled.
bool DIALOG_BASE::is_positive_enabled() const
{
    for (const DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == DIALOG_BUTTON_POSITIVE)
            return each.button && each.button->enabled;
    }
    return false;
}

void DIALOG_BASE::track_dialog_usage(DIALOG_BASE* dialog, int32_t id)
{
    if (!dialog)
        return;
    // The id is the dialog's help topic too, so it is kept with tracking off.
    dialog->dialog_id = id;
    app_track_usage(dialog_usage_kind, id);
}

void DIALOG_BASE::set_button_text(int32_t value, const char* text)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type != DIALOG_BUTTON_FREE && matches_value(each, value))
            set_button_caption(each.button, text);
    }
}

void DIALOG_BASE::set_positive_text(const char* text)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == DIALOG_BUTTON_POSITIVE)
            set_button_caption(each.button, text);
    }
}

// Presses the first enabled button of the type, passing over disabled ones. The callback's result
// comes back as it is: unlike in monitor, a closing code does not end the dialog here. A 0 may
// also mean that nothing was pressed.
int32_t DIALOG_BASE::press_button(uint8_t type)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == type && each.type != DIALOG_BUTTON_FREE && each.button && each.button->enabled)
            return press_widget(each.button, true);
    }
    return 0;
}

// Returns only the first match in slot order, and sort_buttons can change that order.
WM_BUTTON* DIALOG_BASE::find_button(int32_t value)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type != DIALOG_BUTTON_FREE && each.button && matches_value(each, value))
            return each.button;
    }
    return nullptr;
}

// A hidden button keeps its slot, and layout_buttons does not test `shown`, so its space in the
// row stays empty.
void DIALOG_BASE::show_buttons_by_code(bool show_them, int32_t value)
{
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == DIALOG_BUTTON_FREE || !each.button || !matches_value(each, value))
            continue;
        if (show_them)
            each.button->show(true);
        else
            each.button->hide(false, true);
    }
}

// ---- Layout -------------------------------------------------------------------------------

void DIALOG_BASE::sort_buttons()
{
    // The indices of the slots in use. The sorted buttons go back into exactly these, so a free
    // slot between them stays free.
    std::vector<int32_t> used;
    std::vector<DIALOG_BUTTON_SLOT> help, other, rest;
    for (int32_t i = 0; i < DIALOG_BUTTON_SLOTS; ++i) {
        const DIALOG_BUTTON_SLOT& each = buttons[i];
        if (each.type == DIALOG_BUTTON_FREE)
            continue;
        used.push_back(i);
        if (each.type == DIALOG_BUTTON_HELP_KIND)
            help.push_back(each);
        else if (each.type == DIALOG_BUTTON_OTHER)
            other.push_back(each);
        else
            rest.push_back(each);
    }
    // Among the rest every positive button comes before the negative ones;
    // a button of any other type keeps its place.
    std::vector<DIALOG_BUTTON_SLOT> ranked;
    // Both passes keep the order in which buttons of a kind were added.
    for (const DIALOG_BUTTON_SLOT& each : rest) {
        if (each.type == DIALOG_BUTTON_POSITIVE)
            ranked.push_back(each);
    }
    for (const DIALOG_BUTTON_SLOT& each : rest) {
        if (negative(each.type))
            ranked.push_back(each);
    }
    // Deals the ranked buttons out again around those of other types: negative, unknown, positive
    // becomes positive, unknown, negative. The test here matches the ones that filled `ranked`, so
    // it holds exactly enough.
    size_t next_ranked = 0;
    for (DIALOG_BUTTON_SLOT& each : rest) {
        if (each.type == DIALOG_BUTTON_POSITIVE || negative(each.type))
            each = ranked[next_ranked++];
    }
    std::vector<DIALOG_BUTTON_SLOT> order;
    order.insert(order.end(), help.begin(), help.end());
    order.insert(order.end(), other.begin(), other.end());
    order.insert(order.end(), rest.begin(), rest.end());
    // Each used slot put one button into one of the three groups, so `order` is as long as `used`.
    for (size_t k = 0; k < used.size(); ++k)
        buttons[used[k]] = order[k];
}

void DIALOG_BASE::layout_buttons()
{
    if (!client_area)
        return;
    const int32_t area_left = client_area->x;
    const int32_t area_top = client_area->y;
    const int32_t area_width = client_area->width;
    const int32_t area_height = client_area->height;
    // The container keeps clear of the row, whenever buttons came; the
    // full-screen form keeps its first size until it is resized.
    if (client && !fullscreen)
        client->resize(clamp16(area_width), client_room(), false);

    // Lines the buttons up by their bottom edges, even if their heights differ. Full screen
    // measures from the dialog's own bottom, 4 pixels up; the other form uses the bottom of the
    // client area.
    auto top_for = [&](const WM_BUTTON* button) {
        if (fullscreen)
            return y + height - 4 - button->height;
        return area_top + area_height - button->height;
    };
    // Starts 6 pixels in: with the area at 10, a button 60 wide and a gap of 8, the first button
    // stands at 16 and the next at 84.
    int32_t left_x = area_left + 6;
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.type == DIALOG_BUTTON_FREE || !each.button || !left_group(each.type))
            continue;
        each.button->move_to(clamp16(left_x), clamp16(top_for(each.button)));
        left_x += each.button->width + button_gap;
    }
    // The right group ends inside the client area's right edge.
    int32_t right_edge = area_left + area_width - (fullscreen ? 1 : 2);
    // Goes backwards so that the last slot ends up furthest right, which puts the negative buttons
    // to the right of the positive ones.
    for (int32_t i = DIALOG_BUTTON_SLOTS - 1; i >= 0; --i) {
        DIALOG_BUTTON_SLOT& each = buttons[i];
        if (each.type == DIALOG_BUTTON_FREE || !each.button || left_group(each.type))
            continue;
        // right_edge is the last pixel the button may cover, hence the 1 added here and taken off
        // below: an edge of 398, a width of 80 and a gap of 8 put the button at 319 and the next
        // edge at 310.
        const int32_t left = right_edge - each.button->width + 1;
        each.button->move_to(clamp16(left), clamp16(top_for(each.button)));
        right_edge = left - button_gap - 1;
    }
    // The icon was placed for the width at construction, so after a resize it must be moved to
    // stay 28 pixels from the right edge.
    if (help_icon.button)
        help_icon.button->move_to(clamp16(x + width - 28), y);
}

void DIALOG_BASE::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    // A width of 0 or less leaves the dialog's size alone and only lays out its contents again.
    if (new_width > 0)
        WM_DIALOG::resize(new_width, new_height, with_children);
    // layout_buttons leaves the full-screen container alone, so this is where that form gets room
    // for its button row.
    if (client && client_area)
        client->resize(client_area->width, client_room(), false);
    layout_buttons();
}

// Sends callers' widgets into the container without their knowing of it. Code here that wants a
// child on the dialog itself names the base class in the call.
void DIALOG_BASE::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    if (client)
        client->add_child(child, relative);
    else
        WM_DIALOG::add_child(child, relative);
}

void DIALOG_BASE::remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    // A child can be in either place: callers' widgets in the container, the row buttons and the
    // container itself in the dialog.
    if (client && client->children.contains(child))
        client->remove_child(child, destroy, relative);
    else
        WM_DIALOG::remove_child(child, destroy, relative);
}

// ---- Keys -----------------------------------------------------------------------------------

int32_t DIALOG_BASE::press_slot(const DIALOG_BUTTON_SLOT& pressed)
{
    return pressed.button ? press_widget(pressed.button, true) : 0;
}

int32_t DIALOG_BASE::closing_result(int32_t result)
{
    // The rebuild codes ask for two things. Closing is done here, and the rest goes up as a plain
    // rebuild request; a mere close leaves nothing to do and becomes WM_RESULT_NONE. Any other
    // result passes through unchanged.
    if (result == WM_RESULT_CLOSE_DIALOG || result == WM_RESULT_CLOSE_AND_REBUILD_PAGE ||
        result == WM_RESULT_CLOSE_AND_REBUILD_PAGES) {
        // Only the local `result` is used after this call, so the code holds even if ending the
        // dialog destroys it. Keep members out of the lines below.
        end_dialog(this, 0);
        if (result == WM_RESULT_CLOSE_AND_REBUILD_PAGE)
            return WM_RESULT_REBUILD_PAGE;
        return result == WM_RESULT_CLOSE_AND_REBUILD_PAGES ? WM_RESULT_REBUILD_PAGES : WM_RESULT_NONE;
    }
    return result;
}

int32_t DIALOG_BASE::monitor()
{
    // Several added buttons cost one layout pass. Sorting has to come first, since the placing
    // goes by slot order.
    if (layout_pending) {
        swallow_key = 1;
        layout_pending = 0;
        sort_buttons();
        layout_buttons();
    }
    // A hidden or closing dialog takes no keys.
    if (!shown || target_alpha == 0 || dragging)
        return monitor_window();

    if (last_key == VK_ESCAPE) {
        const DIALOG_BUTTON_SLOT* found = nullptr;
        // The outer loop goes by type, so a negative button is preferred to a second negative one
        // even if it stands in a later slot; `found` keeps the first hit.
        for (uint8_t wanted : {DIALOG_BUTTON_NEGATIVE, DIALOG_BUTTON_SECOND_NEGATIVE}) {
            for (const DIALOG_BUTTON_SLOT& each : buttons) {
                if (!found && each.type == wanted && each.button)
                    found = &each;
            }
        }
        // Without a negative button, a windowed dialog is searched by current caption, so Escape
        // can press the lone OK of a message box. The full-screen form has no such fallback, and
        // its Escape goes on to the base class.
        if (!found && !fullscreen) {
            for (const DIALOG_BUTTON_SLOT& each : buttons) {
                if (found || each.type == DIALOG_BUTTON_FREE || !each.button)
                    continue;
                const char* caption = each.button->get_text();
                if (strcasecmp(caption, "OK") == 0 || strcasecmp(caption, "Cancel") == 0 ||
                    strcasecmp(caption, "Close") == 0)
                    found = &each;
            }
        }
        if (found) {
            // Cleared before the callback runs, so the same key press is not acted on twice.
            last_key = -1;
            return closing_result(press_slot(*found));
        }
    } else if (last_key == VK_F1) {
        // A help button in the row comes before the title icon.
        for (const DIALOG_BUTTON_SLOT& each : buttons) {
            if (each.type == DIALOG_BUTTON_HELP_KIND && each.button) {
                last_key = -1;
                return closing_result(press_slot(each));
            }
        }
        if (help_icon.button && help_icon.callback) {
            last_key = -1;
            int32_t result;
            // The default handler takes its user data for the dialog, while any other callback
            // expects the slot's number; giving it the number would have it read as a DIALOG_BASE
            // pointer.
            if (help_icon.callback == &dialog_button_callback)
                result = dialog_button_callback(help_icon.button, this, help_icon.code);
            else
                result = help_icon.callback(help_icon.button, as_user_data(help_icon.user_value), help_icon.code);
            return closing_result(result);
        }
    }
    return monitor_window();
}

int32_t DIALOG_BASE::monitor_window()
{
    // The title icons lie on the dialog's own surface, where a press would
    // start a drag of the dialog; a press on an icon is the icon's.
    const uint8_t was_draggable = draggable;
    for (const DIALOG_BUTTON_SLOT* icon : {&close_icon, &help_icon}) {
        if (icon->button && icon->button->shown && icon->button->hit_test(mouse_x, mouse_y))
            draggable = 0;
    }
    const int32_t result = WM_DIALOG::monitor();
    // Put back at once, so the block lasts for this call only and a press elsewhere on the title
    // can still drag the dialog.
    draggable = was_draggable;
    return result;
}

// ---- The message paragraph ---------------------------------------------------------------------

TEXT_BOX_BASE* DIALOG_BASE::make_text_box(const char* style_name, int32_t user_value, WM_EVENT_CALLBACK callback,
                                          WM_LYT_APP_INFO* skin, int16_t box_width, int16_t box_height,
                                          const char* text, int32_t maximum_length, const char* allowed_characters,
                                          uint16_t flags)
{
    // The box takes its extent as size less one, so a width of 200 is passed as 199, and a size of
    // 0 or less becomes 0.
    auto* box = new (std::nothrow)
        TEXT_BOX_BASE(skin ? skin : &wm_skin, 0, 0, clamp16(std::max(box_width - 1, 0)),
                      clamp16(std::max(box_height - 1, 0)), text ? text : "", maximum_length, allowed_characters, flags,
                      style_name, callback, as_user_data(user_value), 0);
    // Laid out now, so the dialog can size itself to the text.
    if (box)
        box->set_text(text);
    // Lines nobody answers are no choices: no band follows the mouse over
    // them, nor over the empty line after a final line break.
    if (box && box->lines && callback == nullptr)
        box->lines->style.mouse_over_colour = 0;
    // Null when the allocation failed. The box has no parent yet, so the caller has to add it to
    // one or delete it.
    return box;
}

bool DIALOG_BASE::text_box_has_grid(WM_SCREEN_OBJECT* text_box)
{
    // The cast accepts null and any kind of widget; whatever is not a text box gives false.
    auto* box = dynamic_cast<TEXT_BOX_BASE*>(text_box);
    return box && box->lines;
}

bool DIALOG_BASE::text_box_needs_scrolling(WM_SCREEN_OBJECT* text_box)
{
    auto* box = dynamic_cast<TEXT_BOX_BASE*>(text_box);
    // The order of the tests matters: `lines` may be null, and a grid without rows needs no
    // scrolling whatever is_scrollable says.
    return box && box->lines && box->lines->row_count > 0 && box->lines->is_scrollable();
}
