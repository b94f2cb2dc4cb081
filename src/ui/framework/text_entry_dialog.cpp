/*
 * Builds two kinds of dialog for typed values: one with a single text box, and a form with a grid
 * of captions, edits and check boxes. The constructors of the single-value dialog create their
 * buttons first and then run setup, which sizes the window around the message, the label and the
 * input. From then on the input's callback keeps the positive button in step with the text and
 * lets Enter press it. The form is driven by its list of fields: they are added first,
 * create_fields turns them into grid rows, and get_value then reads the widgets.
 */
#include "ui/framework/text_entry_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/text_box.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

// The form that add_dst_field appends to; null means there is none. It does not own the dialog,
// whose destructor clears it.
ENTER_MULTI_TEXT_DIALOG* nation_page_dialog = nullptr;

namespace {

// Used when the caller passes a width or height of 0 or less.
constexpr int16_t multi_text_default_width = 500;
constexpr int16_t multi_text_default_height = 400;
// The message paragraph grows this much a step, the dialog this much more.
constexpr int32_t paragraph_step = 8;
constexpr int32_t dialog_step = 12;
// Gap between the paragraph and the label and input row.
constexpr int32_t row_gap = 12;
constexpr const char* digits = "0123456789";
constexpr const char* input_style = "DIALOG_INPUT";

// Input flags: one line, one line in plain text, multi-line.
constexpr uint16_t one_line_flags = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                    TEXT_BOX_REPORT_CHANGES | TEXT_BOX_ENTER_SUBMITS;
// TEXT_BOX_PLAIN makes "<" an ordinary character, so typed text is not read as tags.
constexpr uint16_t plain_one_line_flags = one_line_flags | TEXT_BOX_UNUSED | TEXT_BOX_PLAIN;
// TEXT_BOX_ENTER_SUBMITS is left out, and input_callback presses no button for a multi-line box
// either. The text is plain whatever the dialog's mode.
constexpr uint16_t multi_line_flags = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE |
                                      TEXT_BOX_MENU | TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN;

// Reads from the general skin, even for a dialog that has a skin of its own. Negative results
// become 0, so the size sums in setup can add them without a test.
int32_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return std::max(get_skin_constant(name, &wm_skin, &cached), 0);
}

// A null skin falls back to the general one, which is what the filter box and the form rely on.
WM_STYLE_SET* style_of(WM_LYT_APP_INFO* skin, const char* name)
{
    int32_t cached = -1;
    return get_style_set(nullptr, name, skin ? skin : &wm_skin, &cached);
}

// The range test needs ENTER_TEXT_NEEDED to stay the lowest mode and ENTER_TEXT_DIGITS the
// highest. An unknown value becomes ENTER_TEXT_NEEDED, so it never allows an empty text.
int32_t known_mode(int32_t mode)
{
    return mode >= ENTER_TEXT_NEEDED && mode <= ENTER_TEXT_DIGITS ? mode : ENTER_TEXT_NEEDED;
}

void discard_typed_keys()
{
    while (key_queue_count() > 0)
        get_next_key();
}

// The array holds void pointers, so the cast back to the real type is needed for the field's
// destructor to run.
void free_field(void* item)
{
    delete static_cast<MULTI_TEXT_FIELD*>(item);
}

}  // namespace

// ---- One value -----------------------------------------------------------------------

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(WM_LYT_APP_INFO* skin, const char* title, const char* message,
                                     const char* label_text, const char* initial_text, int32_t maximum_length,
                                     int32_t mode_value, const DIALOG_BUTTON_LAYOUT& first,
                                     const DIALOG_BUTTON_LAYOUT& second, WM_EVENT_CALLBACK callback,
                                     int32_t height)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, first, second, callback)
{
    // The base gets -1 for its position and size because setup works them out. The height is that
    // of the input, not of the dialog: 120 gives a multi-line box 120 pixels high, 0 or less gives
    // a one-line box.
    setup(height, skin, message, label_text, initial_text, maximum_length, mode_value, 0);
}

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(WM_LYT_APP_INFO* skin, const char* title, const char* message,
                                     const char* label_text, const char* initial_text, int32_t maximum_length,
                                     int32_t mode_value, const DIALOG_BUTTON_LAYOUT& first,
                                     const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT& third,
                                     WM_EVENT_CALLBACK callback, int32_t dialog_width)
    : DIALOG_BASE(skin, -1, -1, title, first, second, third, callback, nullptr, nullptr)
{
    // A line height of 0 makes this form of the dialog one-line in every case; a dialog_width
    // below 1 takes the skin's width.
    setup(0, skin, message, label_text, initial_text, maximum_length, mode_value, dialog_width);
}

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(FILTER_BOX, const char* current_filter, const char* first_preset,
                                     const char* second_preset, int32_t user_value, WM_EVENT_CALLBACK callback)
    : DIALOG_BASE("Set Filter", 400, 200)
{
    for (const auto& [word, code] : {std::pair{first_preset, FILTER_BOX_FIRST_PRESET_CODE},
                                     std::pair{second_preset, FILTER_BOX_SECOND_PRESET_CODE}}) {
        // A preset without a word gets no button, so the row may have two, three or four buttons.
        if (word && *word)
            add_button(nullptr, DIALOG_BUTTON_OTHER, word, user_value, code, callback, nullptr);
    }
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", user_value, FILTER_BOX_CANCEL_CODE, callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", user_value, FILTER_BOX_OK_CODE, callback, nullptr);
    // The buttons came after the client area: it keeps clear of their row.
    layout_buttons();
    // ENTER_TEXT_NEEDED means that OK cannot be chosen while the filter is empty; Cancel and the
    // presets do not depend on the text.
    setup(0, nullptr,
          "Set a new filter for file names. Only files which names include the search word will be displayed.",
          "Filter", current_filter, FILTER_BOX_MAXIMUM, ENTER_TEXT_NEEDED, 0);
}

ENTER_TEXT_DIALOG::~ENTER_TEXT_DIALOG() = default;

// Works from the outside in: a first size, the message, the label, the room still needed, and last
// the input. The children are attached only at the end, when the sizes are final. The buttons must
// exist before the call, since the client area has to keep clear of them.
void ENTER_TEXT_DIALOG::setup(int32_t line_height, WM_LYT_APP_INFO* skin, const char* message, const char* label_text,
                              const char* initial_text, int32_t maximum_length, int32_t mode_value,
                              int32_t dialog_width)
{
    const int32_t base_width = skin_constant(CONSTANT_ENTER_TEXT_DIALOG_WIDTH);
    const int32_t base_height = skin_constant(CONSTANT_ENTER_TEXT_DIALOG_HEIGHT);
    const int32_t control_width = skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_WIDTH);
    const int32_t control_height = skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT);
    const int32_t x_spacing = std::max<int32_t>(background_style.x_spacing, 0);
    const int32_t y_spacing = std::max<int32_t>(background_style.y_spacing, 0);

    multi_line = line_height >= 1;
    multi_line_height = multi_line ? line_height : 0;
    mode = known_mode(mode_value);
    dialog_id = ENTER_TEXT_DIALOG_ID;
    maximum_length = std::max(maximum_length, 0);

    int32_t wanted_width = dialog_width >= 1 ? dialog_width : base_width;
    int32_t wanted_height = base_height + multi_line_height;
    // Captures by reference, so each call uses the current wanted size. The move comes last
    // because centring reads the new width and height: a dialog 400 wide on a screen 1000 wide
    // goes to x 300.
    auto apply_size = [&]() {
        resize(clamp16(wanted_width), clamp16(wanted_height), true);
        layout_buttons();
        move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
    };
    apply_size();

    // Read anew at each call, because apply_size can change the client area. Without a client area
    // the room counts as 0.
    auto room_width = [&]() { return client ? int32_t(client->width) : 0; };
    auto room_height = [&]() { return client ? int32_t(client->height) : 0; };

    // The paragraph grows until its text fits, below two thirds of the
    // screen; the dialog grows with it.
    int32_t paragraph_bottom = 0;
    if (message && *message) {
        // Two pixels narrower than the room, as the paragraph is placed at (1, 1) and keeps one
        // pixel free on each side.
        message_box = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, skin,
                                    clamp16(std::max(room_width() - 2, 1)), clamp16(control_height + 4), message);
        if (message_box) {
            // The dialog also stays on the screen: it grows faster than the
            // paragraph, and a long text would push it past the bottom edge
            // well before the paragraph reached its own limit.
            const int32_t limit = screen_image.height * 2 / 3;
            int32_t grown = 0, extra = 0;
            // A box without a grid counts as not fitting yet. With a wanted height of 150 on a
            // screen 600 high, the loop ends after at most 37 steps: the paragraph has gained 296
            // pixels and the dialog 444, and one more step would make it 606.
            while ((!text_box_has_grid(message_box) || text_box_needs_scrolling(message_box)) &&
                   grown + paragraph_step < limit && wanted_height + extra + dialog_step <= screen_image.height) {
                message_box->resize(message_box->width, clamp16(message_box->height + paragraph_step), false);
                grown += paragraph_step;
                extra += dialog_step;
            }
            // The dialog takes all the growth in one go, so it is laid out once and not at every
            // step.
            wanted_height += extra;
            apply_size();
            // The 1 is the paragraph's top edge. A value of 0 means "no paragraph" in all the
            // placing below.
            paragraph_bottom = 1 + message_box->height;
        }
    }

    // Made before the input because its measured size decides the height needed and where the
    // input goes.
    label = new (std::nothrow) WM_SCRIPT(style_of(skin, STYLE_DIALOG_LABEL), 0, 0, -1, -1, label_text ? label_text : "");
    const int32_t label_width = label ? label->width : 0;
    const int32_t label_height = label ? label->height : 0;
    const int32_t input_height = multi_line ? multi_line_height : control_height + 4;

    // Enough room below the paragraph for the row (one line) or the label
    // and the box (multi-line), so nothing overlaps the buttons.
    const int32_t needed = multi_line
                               ? paragraph_bottom + y_spacing + label_height + y_spacing + input_height + y_spacing
                               : (paragraph_bottom > 0 ? paragraph_bottom + y_spacing + row_gap : 0) + input_height +
                                     y_spacing;
    // Only the shortfall is added. For one line with a paragraph ending at 45, a spacing of 10 and
    // an input 24 high, needed is 45 + 10 + 12 + 24 + 10 = 101; a room of 80 makes the dialog 21
    // higher.
    if (room_height() < needed) {
        wanted_height += needed - room_height();
        apply_size();
    }

    if (multi_line) {
        const int32_t label_top = paragraph_bottom > 0 ? paragraph_bottom + y_spacing : 1;
        if (label)
            label->move_to(1, clamp16(label_top));
        // The multi-line box has its own maximum and starts empty: initial_text and maximum_length
        // apply to the one-line input only.
        const int32_t maximum = ENTER_TEXT_MULTI_LINE_MAXIMUM;
        input = make_text_box(input_style, 0, &input_callback, skin, clamp16(std::max(room_width() - 2, 1)),
                              clamp16(input_height), "", maximum, mode == ENTER_TEXT_DIGITS ? digits : nullptr,
                              multi_line_flags);
        if (input)
            input->move_to(1, clamp16(label_top + label_height + y_spacing));
    } else {
        // Wide enough for the label beside the input.
        while (room_width() - 1 < label_width + control_width + x_spacing && wanted_width < INT16_MAX - dialog_step) {
            // The wanted width grows at every pass, so the loop ends at the INT16_MAX bound even
            // if the room never widens, as when there is no client area.
            wanted_width += dialog_step;
            apply_size();
        }
        // Centres label, gap and input as one group. With a room of 400, a spacing of 10, a
        // control of 200 and a label of 60, left is 65; the input then starts at 135 and ends 65
        // pixels before the right edge.
        const int32_t left = std::max((room_width() - x_spacing - control_width - label_width) / 2, 0);
        // Below a paragraph the row uses the same gaps that were counted in needed, so the two
        // sums must change together. Without one it is centred in the height.
        const int32_t top = paragraph_bottom > 0 ? paragraph_bottom + y_spacing + row_gap
                                                 : std::max((room_height() - input_height) / 2, 0);
        if (label)
            label->move_to(clamp16(left), clamp16(top + (input_height - label_height) / 2));
        input = make_text_box(input_style, 0, &input_callback, skin, clamp16(control_width), clamp16(input_height),
                              initial_text, maximum_length, mode == ENTER_TEXT_DIGITS ? digits : nullptr,
                              mode == ENTER_TEXT_PLAIN ? plain_one_line_flags : one_line_flags);
        if (input)
            input->move_to(clamp16(left + label_width + x_spacing), clamp16(top));
    }
    // input_callback casts this pointer back to the dialog, so it must be exactly an
    // ENTER_TEXT_DIALOG pointer.
    if (input)
        input->user_data = this;

    // Attached after the last apply_size, which resizes with children and would otherwise reach
    // these boxes as well.
    if (message_box) {
        message_box->move_to(1, 1);
        add_child(message_box, true);
    }
    if (label)
        add_child(label, true);
    if (input) {
        add_child(input, true);
        input->take_focus();
    }
    // Keys still queued from before the dialog opened must not end up in the input that has just
    // taken the focus.
    discard_typed_keys();
    // Sets the button's first state from the initial text, before any change is reported.
    update_positive_button();
}

// Never null, so callers may read the first character without a test. The characters belong to the
// input and hold only until its text changes.
const char* ENTER_TEXT_DIALOG::get_text() const
{
    return input ? input->get_text() : "";
}

// Outside ENTER_TEXT_EMPTY_OK one character is enough, even a space; the text is not trimmed.
void ENTER_TEXT_DIALOG::update_positive_button()
{
    enable_buttons(mode == ENTER_TEXT_EMPTY_OK || *get_text() != '\0', DIALOG_BUTTON_POSITIVE);
}

int32_t ENTER_TEXT_DIALOG::input_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    // Calls from any object but the dialog's own input are ignored.
    auto* dialog = static_cast<ENTER_TEXT_DIALOG*>(user_data);
    if (!dialog || !object || object != dialog->input)
        return 0;
    // Brought up to date before the Enter test, so the button already matches the text when it is
    // pressed. The test below repeats the button's own rule; keep the two alike.
    dialog->update_positive_button();
    if (!dialog->multi_line && dialog->input->enter_pressed &&
        (dialog->mode == ENTER_TEXT_EMPTY_OK || *dialog->get_text() != '\0'))
        return dialog->press_button(DIALOG_BUTTON_POSITIVE);
    return 0;
}

// ---- A form of values ------------------------------------------------------------------

bool add_multi_text_field(const char* label, const char* description, PTRARRAY* fields, const char* value,
                          int32_t type)
{
    // True means that the array now holds the field; on false nothing was added and nothing is
    // left to free.
    if (!fields)
        return false;
    auto* field = new (std::nothrow) MULTI_TEXT_FIELD;
    if (!field)
        return false;
    field->label.set(label ? label : "");
    field->description.set(description ? description : "");
    field->value.set(value ? value : "");
    // Anything but MASKED becomes a text field, CHECK_BOX included; check boxes come from
    // add_dst_field.
    field->type = type == MULTI_TEXT_FIELD::MASKED ? MULTI_TEXT_FIELD::MASKED : MULTI_TEXT_FIELD::TEXT;
    if (!fields->add(field)) {
        delete field;
        return false;
    }
    return true;
}

// Only extends the list of fields. The check box appears when create_fields next builds the grid,
// so call this before it.
void add_dst_field(bool observes)
{
    ENTER_MULTI_TEXT_DIALOG* dialog = nation_page_dialog;
    if (!dialog)
        return;
    auto* field = new (std::nothrow) MULTI_TEXT_FIELD;
    if (!field)
        return;
    field->label.set("Observes DST");
    // The same "1" and "0" that create_fields tests and get_value returns.
    field->value.set(observes ? "1" : "0");
    field->type = MULTI_TEXT_FIELD::CHECK_BOX;
    if (!dialog->fields.add(field))
        delete field;
}

ENTER_MULTI_TEXT_DIALOG::ENTER_MULTI_TEXT_DIALOG(int16_t dialog_width, int16_t dialog_height, const char* title,
                                                 int32_t help_value, int32_t help_code, int32_t ok_value,
                                                 int32_t ok_code, int32_t cancel_value, int32_t cancel_code,
                                                 WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, dialog_width <= 0 ? multi_text_default_width : dialog_width,
                  dialog_height <= 0 ? multi_text_default_height : dialog_height, title,
                  DIALOG_BUTTON_LAYOUT{"Help", help_value, help_code, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"OK", ok_value, ok_code, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", cancel_value, cancel_code, DIALOG_BUTTON_NEGATIVE}, callback, nullptr,
                  nullptr)
{
    // Lets the list delete the fields it holds, so they must be allocated with new.
    fields.delete_callback = &free_field;
    track_dialog_usage(this, ENTER_MULTI_TEXT_DIALOG_USAGE_ID);
    // The client area's final size comes with the button row.
    layout_buttons();
}

ENTER_MULTI_TEXT_DIALOG::~ENTER_MULTI_TEXT_DIALOG()
{
    // Compared first, so that destroying another form leaves the current target in place.
    if (nation_page_dialog == this)
        nation_page_dialog = nullptr;
}

// Builds the grid from the list and may be called again after fields were added. The widgets start
// from the stored values, and typed text is not written back to them, so a second call shows the
// starting values again.
void ENTER_MULTI_TEXT_DIALOG::create_fields()
{
    if (grid) {
        remove_child(grid, true, true);
        grid = nullptr;
    }
    // The widgets went with the old grid. Their pointers are cleared before anything can return
    // early, so get_value fails instead of reading a widget that is gone.
    for (int32_t i = 0; i < fields.count; ++i) {
        auto* field = static_cast<MULTI_TEXT_FIELD*>(fields.get(i));
        if (field) {
            field->edit = nullptr;
            field->check_box = nullptr;
        }
    }
    const int32_t room_width = client ? client->width : 0;
    const int32_t room_height = client ? client->height : 0;
    grid = new (std::nothrow) WM_GRID(0, 0, clamp16(std::max(room_width - 3, 0)), clamp16(std::max(room_height - 3, 0)),
                                      0, 2, nullptr, style_of(nullptr, STYLE_DIALOG_FORM_GRID),
                                      style_of(nullptr, STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;

    WM_STYLE_SET* label_style = style_of(nullptr, STYLE_DIALOG_FORM_LABEL);
    WM_STYLE_SET* edit_style = style_of(nullptr, STYLE_DIALOG_TEXT_EDIT);
    WM_STYLE_SET* check_style = style_of(nullptr, STYLE_DIALOG_CHECK_BOX);
    // Edits and check boxes count separately. For text, check box, text the edits get the first
    // and second edit codes and the box the first check box code, so a code is not a field index.
    int32_t next_edit_code = MULTI_TEXT_FIRST_EDIT_CODE;
    int32_t next_check_code = MULTI_TEXT_FIRST_CHECK_BOX_CODE;
    // Counts grid rows, not fields: a description takes a row of its own and a field without a
    // label takes none. If the first of two fields has a description, the fields sit in rows 1 and
    // 2.
    int32_t row = 0;
    for (int32_t i = 0; i < fields.count; ++i) {
        auto* field = static_cast<MULTI_TEXT_FIELD*>(fields.get(i));
        if (!field || field->label.is_empty())
            continue;
        if (!field->description.is_empty()) {
            // The paragraph's row has one column across the grid and is as
            // tall as the wrapped text.
            auto* paragraph = new (std::nothrow) HYPER_TEXT("GRID", 0, 0, clamp16(grid->width - 1), 0);
            if (paragraph) {
                paragraph->set_text(field->description.c_str());
                // The row has to exist before its columns can be set, so an empty cell goes in
                // first and row_count is checked before rows is indexed.
                grid->set_cell_object(0, row, nullptr);
                if (row < grid->row_count && grid->rows[row]->set_columns(1, grid->width, nullptr, grid->style)) {
                    int32_t left = 0, top = 0, right = -1, bottom = 0;
                    grid->get_cell_rect(0, row, &left, &top, &right, &bottom);
                    // The width must be final before content_height is read, because it decides
                    // where the text wraps.
                    paragraph->resize(clamp16(std::max(right - left + 1, 1)), paragraph->height, true);
                    const int32_t text_height = paragraph->content_height;
                    // The row is only ever made taller. A text of 50 with cell gaps of 2 and 2 and
                    // a spacing of 1 gives a height of 55.
                    if (text_height > grid->row_height)
                        grid->rows[row]->set_height(text_height + grid->style.cell_top_gap +
                                                        grid->style.cell_bottom_gap + grid->style.y_spacing,
                                                    grid->style);
                }
                // The grid owns the paragraph once it accepts it. If it refuses, row stays and the
                // caption takes this row.
                if (grid->set_cell_object(0, row, paragraph))
                    ++row;
                else
                    delete paragraph;
            }
        }
        auto* caption = new (std::nothrow) WM_SCRIPT(label_style, 0, 0, -1, -1, field->label.c_str());
        if (caption && !grid->set_cell_object(0, row, caption))
            delete caption;
        int32_t left = 0, top = 0, right = -1, bottom = 0;
        // If the cell has no rectangle, half the grid is used: with left at 0 and a grid 500 wide,
        // right is 249 and the edit 250 wide.
        if (!grid->get_cell_rect(1, row, &left, &top, &right, &bottom))
            right = left + grid->width / 2 - 1;
        const int16_t field_width = clamp16(std::max(right - left + 1, 1));
        WM_SCREEN_OBJECT* widget = nullptr;
        if (field->type == MULTI_TEXT_FIELD::CHECK_BOX) {
            auto* box = new (std::nothrow) WM_CHECK_BOX(check_style, 0, 0, "", &handle_callback, this, next_check_code++);
            if (box) {
                // Any stored value other than "1" leaves the box unchecked.
                box->set_checked(field->value.equals("1"));
                field->check_box = box;
                widget = box;
            }
        } else {
            // A masked field is an edit made while its style shows "*".
            const uint32_t saved_flags = edit_style ? edit_style->ssef_flags : 0;
            if (edit_style && field->type == MULTI_TEXT_FIELD::MASKED)
                edit_style->ssef_flags |= WM_TEXT_EDIT_STYLE_PASSWORD;
            auto* edit = new (std::nothrow) WM_TEXT_EDIT(edit_style, 0, 0, field_width, MULTI_TEXT_FIELD_MAXIMUM,
                                                         field->value.c_str(), &handle_callback, this,
                                                         next_edit_code++);
            // The style set is shared by all the edits, so the flags go back at once, even if no
            // edit was made; otherwise the fields after a masked one would be masked too.
            if (edit_style)
                edit_style->ssef_flags = saved_flags;
            if (edit) {
                field->edit = edit;
                widget = edit;
            }
        }
        // The caption already stands in this row, so the row is used up even without a widget.
        if (!widget) {
            ++row;
            continue;
        }
        // A refused widget still belongs to this code. Both pointers are cleared because either
        // may point to the object just deleted.
        if (!grid->set_cell_object(1, row, widget)) {
            delete widget;
            field->edit = nullptr;
            field->check_box = nullptr;
        }
        ++row;
    }
    add_child(grid, true);
}

// Despite its name, row is the index in the list of fields, not the grid row; the two differ once
// there are descriptions or skipped fields. The value comes from the live widget, so the result is
// false and out is untouched until create_fields has made one.
bool ENTER_MULTI_TEXT_DIALOG::get_value(int32_t row, KELM_STRING* out) const
{
    auto* field = static_cast<const MULTI_TEXT_FIELD*>(fields.get(row));
    if (!field || !out)
        return false;
    if (field->type == MULTI_TEXT_FIELD::CHECK_BOX) {
        if (!field->check_box)
            return false;
        out->set(field->check_box->is_checked() ? "1" : "0");
        return true;
    }
    if (!field->edit)
        return false;
    out->set(field->edit->get_text());
    return true;
}

// Changes need no handling here, since get_value reads the widgets on demand; the function only
// reports missing pointers.
int32_t ENTER_MULTI_TEXT_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    if (!object)
        error_msgbox("ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid object");
    else if (!user_data)
        error_msgbox("ENTER_MULTI_TEXT_DIALOG::handle_callback - invalid dialog ptr1");
    return 0;
}

// ---- Typed characters --------------------------------------------------------------

uint8_t peek_typed_char()
{
    // The key stays in the queue, so repeated calls return the same one until it is taken. 0
    // stands for "no key".
    return key_queue_count() > 0 && key_queue ? key_queue[0] : 0;
}
