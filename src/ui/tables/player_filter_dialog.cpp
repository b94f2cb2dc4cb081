/*
 * Builds a dialog for editing a table's filter condition by condition and turns the events of its
 * controls into changes of that filter. Work is done on working_filter, filled from the table in
 * setup; the table itself gets the result when action_changes is called. Control events reach
 * handle through the static callbacks as integer codes, where the code's range names the action
 * and its offset the row. handle changes the filter and leaves a rebuild request, which the next
 * monitor call carries out. Where handle empties the filter, it puts a blank condition back, so
 * there is a row left to edit.
 */
#include "ui/tables/player_filter_dialog.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "platform/clamp16.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/tables/attribute_player_filter_dialog.h"
#include "ui/tables/table.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Bit 3 of the option bits given at construction; offers_attributes tests it, and setup makes the
// "Attributes..." button when it is set.
constexpr uint8_t attributes_option = 8;
constexpr int32_t player_age_column = 7;

const FILTER_DIALOG_KIND player_kind = {"PLAYER_FILTER_DIALOG", "Player Filter", PLAYER_FILTER_DIALOG_HELP_ID,
                                        player_filter_fields, PLAYER_FILTER_FIELD_COUNT, player_age_column};

// The cache slot is a fresh -1 on each call, so nothing is remembered here between calls. Negative
// results become 0, which spares callers a check for a missing size.
int16_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return int16_t(std::max<int32_t>(get_skin_constant(name, &wm_skin, &cached), 0));
}

// Returns a menu whose popup exists, or nullptr. A menu that came without its popup is deleted
// here, so callers need one null check before they use menu->popup. The icons flag changes just
// the two item styles; the rest is the same for both menus of the dialog.
WM_MENU* make_dialog_menu(const char* caption, bool icons)
{
    auto* menu = new (std::nothrow) WM_MENU(
        0, 0, -1, -1, skin_style(STYLE_DIALOG_MENU_BUTTON), caption, WM_MENU_BELOW, skin_style(STYLE_DIALOG_MENU_POPUP),
        skin_style(icons ? STYLE_DIALOG_MENU_ITEM_WITH_ICON : STYLE_DIALOG_MENU_ITEM),
        skin_style(icons ? STYLE_DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON : STYLE_DIALOG_MENU_ITEM_ALTERNATE),
        skin_style(STYLE_DIALOG_MENU_SEPARATOR), skin_style(STYLE_DIALOG_MENU_SCROLL_UP),
        skin_style(STYLE_DIALOG_MENU_SCROLL_DOWN), nullptr);
    if (menu != nullptr && menu->popup == nullptr) {
        delete menu;
        return nullptr;
    }
    return menu;
}

// The row a code of the range [base, base + 100) names, or -1.
int32_t row_of(int32_t code, int32_t base)
{
    // With base 500, code 500 gives 0, 599 gives 99 and 600 gives -1. Row 0 is a valid answer, so
    // callers must test for >= 0 and not for non-zero.
    return code >= base && code < base + 100 ? code - base : -1;
}

}  // namespace

// The blank row: field -1 and the not-chosen operator mean nothing is selected yet, and the
// condition is disabled. The -1.0 values and empty text are the same resets that handle writes
// when a field changes. Callers that fill in a condition from here must also set enabled.
TABLE_FILTER_CONDITION empty_filter_condition()
{
    TABLE_FILTER_CONDITION condition;
    condition.field_id = -1;
    condition.type = TABLE_OPERATOR_NOT_CHOSEN;
    condition.text.set("");
    condition.first_value = -1.0;
    condition.second_value = -1.0;
    condition.enabled = 0;
    condition.logical_or = 0;
    return condition;
}

// Reads blanks, one sign, digits and a fraction after a point, then stops at the first other
// character. "-12.5kg" gives -12.5, ".5" gives 0.5, "1,234" gives 1 and "1e3" gives 1, since
// neither commas nor exponents are read. Null or text without digits gives 0.
double read_filter_number(const char* text)
{
    if (text == nullptr)
        return 0.0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    double value = 0.0;
    bool digits = false;
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold for
    // non-ASCII text.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10.0 + (*p++ - '0');
        digits = true;
    }
    if (*p == '.') {
        ++p;
        // Each fraction digit is added at a tenth of the weight before it: for ".25" that is 2 *
        // 0.1, then 5 * 0.01.
        double scale = 0.1;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            value += (*p++ - '0') * scale;
            scale /= 10.0;
            digits = true;
        }
    }
    // Text such as "-" or "." ends here, so a lone sign gives 0.0 and not -0.0.
    if (!digits)
        return 0.0;
    return negative ? -value : value;
}

// The whole-number counterpart of read_filter_number: it stops at a point, so "12.9" gives 12, and
// it saturates at the int32_t limits where the number is too long.
int32_t read_filter_whole_number(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // The cap is one above INT32_MAX, the magnitude of INT32_MIN, so a negative number can
        // still reach the lower limit. Capping at every digit also keeps value * 10 far inside
        // int64_t however long the text is.
        value = std::min<int64_t>(value * 10 + (*p++ - '0'), int64_t(INT32_MAX) + 1);
    }
    // Only the positive side needs the tighter cap: "3000000000" becomes 2147483647, while
    // "-3000000000" becomes -2147483648.
    value = negative ? -value : std::min<int64_t>(value, INT32_MAX);
    return int32_t(std::max<int64_t>(value, INT32_MIN));
}

// ---- Building -------------------------------------------------------------------------------

PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG(TABLE* table_to_edit, uint8_t option_bits, void* ok_owner,
                                           void* cancel_owner, WM_EVENT_CALLBACK owner_callback)
    : PLAYER_FILTER_DIALOG(player_kind, skin_constant(CONSTANT_PLAYER_FILTER_DIALOG_WIDTH),
                           skin_constant(CONSTANT_PLAYER_FILTER_DIALOG_HEIGHT), ok_owner, cancel_owner, owner_callback)
{
    // The delegated constructor has finished by now, so the base dialog and its OK and Cancel
    // buttons exist before setup adds the other controls.
    start(table_to_edit, option_bits);
}

// Makes the frame with its two buttons but none of the filter controls. It does not call start, so
// a constructor that delegates here has to do that in its own body.
PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG(const FILTER_DIALOG_KIND& dialog_kind, int16_t dialog_width,
                                           int16_t dialog_height, void* ok_owner, void* cancel_owner,
                                           WM_EVENT_CALLBACK owner_callback)
    : DIALOG_BASE(nullptr, -1, -1, dialog_width, dialog_height, dialog_kind.title,
                  DIALOG_BUTTON_LAYOUT{"OK", 0, FILTER_DIALOG_OK, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", 0, FILTER_DIALOG_CANCEL, DIALOG_BUTTON_NEGATIVE}, owner_callback),
      field_count(dialog_kind.field_count),
      kind(dialog_kind)
{
    // The owners come as the buttons' user data.
    for (DIALOG_BUTTON_SLOT& each : buttons) {
        if (each.button == nullptr)
            continue;
        if (each.code == FILTER_DIALOG_OK)
            each.button->user_data = ok_owner;
        else if (each.code == FILTER_DIALOG_CANCEL)
            each.button->user_data = cancel_owner;
    }
}

PLAYER_FILTER_DIALOG::~PLAYER_FILTER_DIALOG()
{
    // The attribute dialog edits this dialog's filter: it goes first.
    if (attribute_dialog != nullptr)
        wm_remove_popup(this, attribute_dialog, true);
    attribute_dialog = nullptr;
}

// A false return from setup is reported and construction still completes. Controls that cannot be
// created do not come back this way: setup ends those cases through fail.
void PLAYER_FILTER_DIALOG::start(TABLE* table_to_edit, uint8_t option_bits)
{
    if (!setup(table_to_edit, option_bits))
        error_msgbox(message(kind.class_name, "unable to setup").c_str());
}

// Gives "PLAYER_FILTER_DIALOG::setup - text". start passes the class name as the operation, which
// yields the usual Class::Class form for a constructor. The string is returned by value, so its
// c_str() is valid just for the full expression that made it.
std::string PLAYER_FILTER_DIALOG::message(const char* operation, const char* text) const
{
    return std::string(kind.class_name) + "::" + operation + " - " + text;
}

// Callers use the pointer they have just tested straight after this call, so they depend on
// fatal_error_exit not returning.
void PLAYER_FILTER_DIALOG::fail(const char* operation, const char* text) const
{
    fatal_error_exit(message(operation, text).c_str());
}

// Notes the rows to rebuild and returns; monitor does the work. This lets handle finish inside a
// row control's callback before the row controls are replaced. There is one slot, so a second
// request before the next monitor call overwrites the first. to_end is passed as true where the
// filter may have lost rows (clear, remove, import, template, attributes) and false for added or
// edited rows.
void PLAYER_FILTER_DIALOG::request_rebuild(int32_t first, int32_t last, bool to_end)
{
    // A negative pending_first means that nothing is waiting, so a request must not store one.
    pending_first = int16_t(std::max(first, 0));
    pending_last = int16_t(last);
    pending_to_end = to_end ? 1 : 0;
}

void PLAYER_FILTER_DIALOG::append_empty_condition()
{
    working_filter.add_condition(empty_filter_condition());
}

int32_t PLAYER_FILTER_DIALOG::visible_rows() const
{
    return skin_constant(CONSTANT_PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS);
}

bool PLAYER_FILTER_DIALOG::offers_attributes() const
{
    return (options & attributes_option) != 0;
}

double PLAYER_FILTER_DIALOG::read_number(const char* text) const
{
    return read_filter_number(text);
}

// Each caption's index becomes its code offset, and apply_template uses that offset to index its
// own table. The two lists must keep the same order and length.
void PLAYER_FILTER_DIALOG::add_templates(WM_MENU* menu)
{
    static const char* const captions[] = {"Pitcher", "Starter", "Reliever", "Closer"};
    for (int32_t i = 0; i < 4; ++i)
        menu->popup->add_item(&handle_callback, this, FILTER_TEMPLATE_BASE + i, false, captions[i]);
}

// Replaces the whole working filter, name included, with one enabled condition. Offset 2 gives a
// filter named "Reliever" that tests field 17 IS 12.0. A code outside the four templates returns
// false with the filter untouched, and handle then asks for no rebuild.
bool PLAYER_FILTER_DIALOG::apply_template(int32_t code)
{
    struct TEMPLATE {
        const char* caption;
        int16_t field_id;
        double value;
    };
    // Position "Pitcher", then the three pitching roles.
    static const TEMPLATE templates[] = {
        {"Pitcher", 16, 1.0}, {"Starter", 17, 11.0}, {"Reliever", 17, 12.0}, {"Closer", 17, 13.0}};
    const int32_t n = code - FILTER_TEMPLATE_BASE;
    if (n < 0 || n >= 4)
        return false;
    working_filter.clear();
    working_filter.name.set(templates[n].caption);
    TABLE_FILTER_CONDITION condition = empty_filter_condition();
    condition.field_id = templates[n].field_id;
    condition.type = TABLE_OPERATOR_IS;
    condition.first_value = templates[n].value;
    condition.enabled = 1;
    working_filter.add_condition(condition);
    return true;
}

// The order of the steps matters, because positions come from the sizes of controls already made:
// Import sits at the right edge, Template to its left, Clear at the bottom, the check box above
// it, and the grid takes the space between. Returns false just when the condition controls cannot
// be created.
bool PLAYER_FILTER_DIALOG::setup(TABLE* table_to_edit, uint8_t option_bits)
{
    // 1.
    track_dialog_usage(this, kind.help_id);
    table = table_to_edit;
    options = option_bits;
    // 2.
    if (table != nullptr)
        working_filter.copy_from(table->current_filter);
    else
        working_filter.clear();
    working_filter.icon.set_size(0, 0);
    if (working_filter.condition_count() > FILTER_DIALOG_MOST_CONDITIONS) {
        silent_error_msg(message("setup", "filter cut to its first 99 conditions").c_str());
        // Removing from the end leaves rows 0 to 98 with their numbers and order unchanged.
        while (working_filter.condition_count() > FILTER_DIALOG_MOST_CONDITIONS)
            working_filter.conditions.remove_at(working_filter.condition_count() - 1);
    }
    // The first build is done directly at the end of setup, so monitor must find no request
    // waiting.
    pending_first = pending_last = -1;
    pending_to_end = 0;
    field_count = kind.field_count;

    // The layout uses the client area where there is one and falls back to the dialog's own size.
    const int32_t content_width = client ? client->width : width;
    const int32_t content_height = client ? client->height : height;
    const int32_t h_spacing = std::max<int32_t>(background_style.x_spacing, 0);
    const int32_t v_spacing = std::max<int32_t>(background_style.y_spacing, 0);

    // 3.
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, 0, -1, -1, "Specify Conditions");
    if (label == nullptr)
        fail("setup", "unable to create specify conditions script");
    add_child(label, true);

    // 4. Import: the default filters, then the saved ones.
    const bool icons = table != nullptr && table->has_filter_icons();
    import_menu = make_dialog_menu("Import", icons);
    if (import_menu == nullptr)
        fail("setup", "unable to create import menu");
    int32_t imports = 0;
    if (table != nullptr) {
        const PTRARRAY* lists[] = {&table->default_filters, &table->saved_filters};
        for (int32_t list = 0; list < 2; ++list) {
            const int32_t count = std::min(lists[list]->count, FILTER_DIALOG_MOST_IMPORTS);
            for (int32_t n = 0; n < count; ++n) {
                const auto* filter = static_cast<const TABLE_FILTER*>(lists[list]->get(n));
                if (filter == nullptr)
                    continue;
                // The code holds both list and index: default filter 4 gets code 4, saved filter 4
                // gets FILTER_IMPORT_SAVED_BASE + 4, and handle undoes this sum. n is the index in
                // the list, so a skipped null entry does not shift the codes after it.
                WM_BUTTON* item =
                    import_menu->popup->add_item(&handle_callback, this, list * FILTER_IMPORT_SAVED_BASE + n,
                                                 list == 1 && n == 0, filter->name.c_str());
                if (item != nullptr && filter->icon.has_pixels())
                    item->set_image(&filter->icon);
                ++imports;
            }
        }
    }
    // This covers a null table as well as two lists with nothing to offer.
    if (imports == 0)
        import_menu->set_enabled(false);
    // With a content width of 600 and a menu 80 wide, import_x is 519. A template menu 90 wide
    // with a spacing of 4 then goes to 519 - 4 - 90 = 425.
    const int32_t import_x = content_width - 1 - import_menu->width;
    import_menu->move_to(clamp16(import_x), 0);

    // 5.
    template_menu = make_dialog_menu("Template", false);
    if (template_menu == nullptr)
        fail("setup", "unable to create template menu");
    add_templates(template_menu);
    template_menu->move_to(clamp16(import_x - h_spacing - template_menu->width), 0);
    add_child(import_menu, true);
    add_child(template_menu, true);

    // 6.
    clear_button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1, "Clear", nullptr,
                                                &handle_callback, this, 0, WM_BUTTON_EVENT_CLICK);
    if (clear_button == nullptr)
        fail("setup", "unable to create clear button");
    const int32_t clear_y = content_height - 1 - clear_button->height;
    clear_button->move_to(0, clamp16(clear_y));

    // 7.
    show_columns_box = new (std::nothrow)
        WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, "Show Filter Columns", &handle_callback, this, 0);
    if (show_columns_box == nullptr)
        fail("setup", "unable to create show filtering check box");
    // The check box style is made for the light form grids; here it lies on
    // the dialog's own background, so its caption takes the labels' colour.
    if (const WM_STYLE_SET* label_style = skin_style(STYLE_DIALOG_LABEL); label_style && show_columns_box->label)
        show_columns_box->label->text_colour = label_style->fg_colour;
    // Stacked upwards from the bottom: a content height of 400 and a button 24 high put clear_y at
    // 375; a spacing of 4 and a box 16 high put box_y at 355. The grid below then ends at 350.
    const int32_t box_y = clear_y - v_spacing - show_columns_box->height;
    show_columns_box->move_to(0, clamp16(box_y));

    // 8.
    if (offers_attributes()) {
        attributes_button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1, "Attributes...",
                                                         nullptr, &handle_callback, this, 0, WM_BUTTON_EVENT_CLICK);
        if (attributes_button == nullptr)
            fail("setup", "unable to create attributes button");
        attributes_button->move_to(clamp16(content_width - 1 - attributes_button->width), clamp16(box_y));
        add_child(attributes_button, true);
    }

    // 9.
    static const int16_t weights[] = {1, 3, 6, 4, 8, 1, 1};
    const int32_t grid_top = std::max<int32_t>(label->height, import_menu->height) + v_spacing;
    // The weights array must have as many entries as the 7 columns passed here. The bottom edge is
    // kept at least one pixel below grid_top, for a dialog too low to hold the grid.
    condition_grid = new (std::nothrow) WM_GRID(
        0, clamp16(grid_top), clamp16(content_width - 2), clamp16(std::max(box_y - v_spacing - 1, grid_top + 1)), 0, 7,
        weights, skin_style(STYLE_DIALOG_LIST_GRID_BIG_BORDER), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr,
        nullptr);
    if (condition_grid == nullptr)
        fail("setup", "unable to create grid");
    // The lower limit of 1 matters: the skin value can be 0, and the next statement divides by it.
    condition_grid->rows_per_page = int16_t(std::clamp(visible_rows(), 1, 100));
    // One spacing is added because n rows have just n - 1 gaps between them. A height of 300 with
    // spacing 2, border gaps of 1 and 1 and 10 rows gives (300 + 2 - 1 - 1) / 10 = 30; a remainder
    // is dropped.
    condition_grid->apply_row_height((condition_grid->height + condition_grid->style.y_spacing -
                                      condition_grid->style.border_bottom_gap - condition_grid->style.border_top_gap) /
                                     condition_grid->rows_per_page);
    add_child(condition_grid, true);
    add_child(clear_button, true);
    add_child(show_columns_box, true);

    // 10.
    if (working_filter.condition_count() == 0)
        append_empty_condition();
    // 11.
    if (!create_condition_controls(0, working_filter.condition_count() - 1, false)) {
        wm_redraw_all();
        error_msgbox(message("setup", "unable to create condition controls").c_str());
        return false;
    }
    return true;
}

// ---- Changes -------------------------------------------------------------------------------

int32_t PLAYER_FILTER_DIALOG::list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code)
{
    return handle_callback(list_box, dialog, code);
}

// Entry point for the controls, which carry the dialog as a void pointer. It must have been passed
// as a PLAYER_FILTER_DIALOG pointer, since static_cast cannot check it. A null dialog or table is
// reported and the event is dropped.
int32_t PLAYER_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    auto* self = static_cast<PLAYER_FILTER_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("PLAYER_FILTER_DIALOG::handle_callback - invalid player filter dialog");
        return 0;
    }
    if (self->table == nullptr) {
        error_msgbox(self->message("handle_callback", "invalid table").c_str());
        return 0;
    }
    return self->handle(sender, code);
}

// Replaces the working filter with the contents of source, cut to the row limit, and leaves the
// table's stored filter as it is.
void PLAYER_FILTER_DIALOG::import_filter(const TABLE_FILTER& source)
{
    working_filter.copy_from(source);
    if (working_filter.condition_count() > FILTER_DIALOG_MOST_CONDITIONS) {
        silent_error_msg(message("handle_callback", "imported filter cut to its first 99 conditions").c_str(),
                         source.name.c_str());
        while (working_filter.condition_count() > FILTER_DIALOG_MOST_CONDITIONS)
            working_filter.conditions.remove_at(working_filter.condition_count() - 1);
    }
    // A stored filter without conditions still leaves a row to edit.
    if (working_filter.condition_count() == 0)
        append_empty_condition();
    request_rebuild(0, working_filter.condition_count() - 1, true);
}

// The order of the tests is part of the logic. Clear, the check box and Attributes send code 0,
// which is also the code of the first default filter, so they must be caught by sender before the
// import branch sees the code. The result is 0 except for the attribute dialog's OK and Cancel
// codes, which ask for the popup's removal.
int32_t PLAYER_FILTER_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    // The dialog's own buttons carry code 0: the sender tells them apart.
    if (sender != nullptr && sender == clear_button) {
        working_filter.clear();
        append_empty_condition();
        request_rebuild(0, 0, true);
        return 0;
    }
    if (sender != nullptr && sender == show_columns_box)
        return 0;  // action_changes reads the box
    if (sender != nullptr && sender == attributes_button) {
        // One attribute dialog at a time: while the pointer is set, further clicks do nothing.
        if (attribute_dialog != nullptr)
            return 0;
        // The new dialog gets the address of working_filter and not a copy, so both dialogs work
        // on the same conditions.
        auto* opened = new (std::nothrow) ATTRIBUTE_PLAYER_FILTER_DIALOG(this, &working_filter);
        if (opened == nullptr)
            fail("handle_callback", "unable to create attribute filter dialog");
        attribute_dialog = opened;
        wm_add_popup(opened, this, false);
        return 0;
    }
    if (code == ATTRIBUTE_FILTER_CANCEL)
        return WM_RESULT_REMOVE_POPUP;
    if (code == ATTRIBUTE_FILTER_OK) {
        // On failure the result is 0 and not WM_RESULT_REMOVE_POPUP, so no removal is requested
        // and no rows are rebuilt.
        if (!ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes()) {
            error_msgbox(message("handle_callback", "unable to action changes").c_str());
            return 0;
        }
        if (working_filter.condition_count() == 0)
            append_empty_condition();
        request_rebuild(0, working_filter.condition_count() - 1, true);
        return WM_RESULT_REMOVE_POPUP;
    }

    // This is the count before the event takes effect. The branches that insert or remove read
    // condition_count() again for their rebuild range.
    const int32_t count = working_filter.condition_count();
    auto condition_at = [&](int32_t r) -> TABLE_FILTER_CONDITION* {
        return r >= 0 && r < count ? working_filter.get_condition(r) : nullptr;
    };
    // Both casts give null for a null sender or another class of control. Each case below checks
    // the one it needs and returns before anything is stored.
    auto* list = dynamic_cast<WM_LIST_BOX*>(sender);
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
    int32_t r = -1;
    if ((r = row_of(code, FILTER_ROW_ADD)) >= 0) {
        // The codes leave room for 99 conditions.
        if (r >= count || count >= FILTER_DIALOG_MOST_CONDITIONS)
            return 0;
        TABLE_FILTER_CONDITION added = empty_filter_condition();
        working_filter.insert_condition(&added, r + 1);
        // The new row goes below row r and pushes the later ones down, so all from r + 1 on are
        // rebuilt. Adding at row 0 of 3 gives 4 conditions and the range 1 to 3.
        request_rebuild(r + 1, working_filter.condition_count() - 1, false);
        return 0;
    }
    if ((r = row_of(code, FILTER_ROW_REMOVE)) >= 0) {
        if (r >= count)
            return 0;
        // The last remaining condition is blanked in place, which keeps one row in the grid.
        if (count == 1)
            working_filter.set_condition(r, empty_filter_condition());
        else
            working_filter.remove_condition(r);
        // Later rows move up, so the rebuild starts at r. Removing row 2 of 3 gives first 2 and
        // last 1, an empty range, and to_end is what marks that a row has gone.
        request_rebuild(r, working_filter.condition_count() - 1, true);
        return 0;
    }
    if (code >= FILTER_ROW_ENABLED && code < FILTER_ROW_ADD) {
        // The editing codes lie in blocks of 100, one block for each kind of control.
        // FILTER_ROW_ENABLED + 203 gives row 3 and base FILTER_ROW_ENABLED + 200. Every base in
        // the switch must therefore be a multiple of 100 above FILTER_ROW_ENABLED.
        r = (code - FILTER_ROW_ENABLED) % 100;
        const int32_t base = code - r;
        TABLE_FILTER_CONDITION* stored = condition_at(r);
        if (stored == nullptr)
            return 0;
        // Edits go to a copy that is stored after the switch, so a case that returns early leaves
        // the filter unchanged.
        TABLE_FILTER_CONDITION changed = *stored;
        // Stays -1 for value edits and the enabled box, whose rows keep their present controls.
        int32_t rebuild_first = -1;
        switch (base) {
        case FILTER_ROW_SECOND_LIST:
        case FILTER_ROW_FIRST_LIST:
            if (list == nullptr)
                return 0;
            // A condition holds either text or numbers: setting a value clears the text, and the
            // text case puts both numbers back to -1.0. The other of the two values is kept, so a
            // pair can be entered one at a time.
            changed.text.set("");
            (base == FILTER_ROW_FIRST_LIST ? changed.first_value : changed.second_value) = list->selected_value;
            break;
        case FILTER_ROW_SECOND_NUMBER:
        case FILTER_ROW_FIRST_NUMBER:
            if (edit == nullptr)
                return 0;
            changed.text.set("");
            (base == FILTER_ROW_FIRST_NUMBER ? changed.first_value : changed.second_value) =
                read_number(edit->get_text());
            break;
        case FILTER_ROW_TEXT:
            if (edit == nullptr)
                return 0;
            changed.text.set(edit->get_text());
            changed.first_value = -1.0;
            changed.second_value = -1.0;
            break;
        case FILTER_ROW_OPERATOR:
            if (list == nullptr)
                return 0;
            changed.type = uint8_t(list->selected_value);
            // Choosing an operator switches the condition on, and going back to not chosen
            // switches it off, whatever the enabled box said before.
            changed.enabled = changed.type != TABLE_OPERATOR_NOT_CHOSEN ? 1 : 0;
            rebuild_first = r;
            break;
        case FILTER_ROW_FIELD:
            if (list == nullptr)
                return 0;
            changed.field_id = int16_t(list->selected_value);
            // The operator and values belonged to the former field, so they are reset along with
            // it.
            changed.type = TABLE_OPERATOR_NOT_CHOSEN;
            changed.text.set("");
            changed.first_value = -1.0;
            changed.second_value = -1.0;
            changed.enabled = changed.field_id != -1 ? 1 : 0;
            rebuild_first = r;
            break;
        case FILTER_ROW_CONNECTIVE:
            if (list == nullptr)
                return 0;
            changed.logical_or = list->selected_value != 0 ? 1 : 0;
            // Row 3 rebuilds rows 2 to 3. For row 0 this gives -1, which means no rebuild, as
            // there is no row above.
            rebuild_first = r - 1;
            break;
        case FILTER_ROW_ENABLED: {
            auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
            if (box == nullptr)
                return 0;
            changed.enabled = box->is_checked() ? 1 : 0;
            break;
        }
        default:
            return 0;
        }
        working_filter.set_condition(r, changed);
        // A new field or operator changes the row's controls; a connective
        // changes the highlight of the row above too.
        if (rebuild_first >= 0)
            request_rebuild(rebuild_first, r, false);
        return 0;
    }
    if (code >= FILTER_TEMPLATE_BASE && code < FILTER_TEMPLATE_BASE + 100) {
        if (apply_template(code))
            request_rebuild(0, working_filter.condition_count() - 1, true);
        return 0;
    }
    if (table == nullptr)
        return 0;
    // This test has no upper bound and the one after it takes every code from 0 up, so both must
    // stay behind the row and template ranges.
    if (code >= FILTER_IMPORT_SAVED_BASE) {
        const int32_t n = code - FILTER_IMPORT_SAVED_BASE;
        if (n < FILTER_DIALOG_MOST_IMPORTS)
            if (const auto* saved = static_cast<const TABLE_FILTER*>(table->saved_filters.get(n)))
                import_filter(*saved);
        return 0;
    }
    if (code >= 0) {
        if (const auto* preset = static_cast<const TABLE_FILTER*>(table->default_filters.get(code)))
            import_filter(*preset);
    }
    return 0;
}

// Passes the edited filter to the table and, if the box is ticked, shows the filter's columns too.
// Both checks come before the first change, so a false return means that the table was not
// touched.
bool PLAYER_FILTER_DIALOG::action_changes()
{
    if (table == nullptr) {
        error_msgbox(message("action_changes", "invalid table").c_str());
        return false;
    }
    if (show_columns_box == nullptr) {
        error_msgbox(message("action_changes", "invalid show filtering check box").c_str());
        return false;
    }
    table->set_filter(working_filter);
    if (show_columns_box->is_checked()) {
        // The columns are added to a copy of the current view, which set_view then puts in place
        // as a whole.
        TABLE_VIEW view;
        view.copy_from(table->current_view);
        view.show_filter_columns(working_filter);
        table->set_view(view);
    }
    return true;
}

// Serves a waiting rebuild before input, so keys and clicks meet the new rows. If the rebuild
// fails, this call ends before the base class runs, and before the key queue is opened.
int32_t PLAYER_FILTER_DIALOG::monitor()
{
    if (pending_first >= 0) {
        const int32_t first = pending_first, last = pending_last;
        const bool to_end = pending_to_end != 0;
        // Served once: a rebuild that fails would fail again every frame.
        pending_first = pending_last = -1;
        pending_to_end = 0;
        if (!create_condition_controls(first, last, to_end)) {
            error_msgbox(message("monitor", "unable to create condition controls").c_str());
            return 0;
        }
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Clearing last_key marks F1 as used, so the help page is not opened again on the next
        // call.
        last_key = -1;
        open_help_page(this, 1, kind.help_id, nullptr);
        // Each return after open_key_queue needs its own close_key_queue; a new early exit here
        // must keep the pair.
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
