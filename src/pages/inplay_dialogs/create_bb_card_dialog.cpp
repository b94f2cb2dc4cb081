// CREATE_BB_CARD_DIALOG: the optional title, template and away uniform of
// a new baseball card; its buttons report to the cards dialog, which makes
// the card.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/baseball_card_list.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t DIALOG_WIDTH = 480;
constexpr int16_t DIALOG_HEIGHT = 260;
constexpr int32_t GROWTH_STEP = 10;
// Steps of 10 up to 400 allow at most 41 tries at fitting the message.
constexpr int32_t GROWTH_LIMIT = 400;
constexpr int32_t ROW_GAP = 4;
constexpr int32_t FIELD_GAP = 13;
constexpr const char* MESSAGE =
    "Click on OK to create a new baseball card. Optionally you can enter a name for the card. If you want to use a "
    "certain template, you can select one in the list.";

// The template set's folder, entered without being made.
bool template_folder(FOLDER* folder)
{
    // Walks down one level at a time and stops at the first folder that is missing. The folder is
    // then left part of the way down, so it is of use only when the result is true.
    if (!select_macro_folder(folder, "$MYCUSTDATA"))
        return false;
    for (const char* sub : {"bb_cards", "templates", gs_startup_settings.bb_cards_template_set.c_str()})
        if (!folder->enter_sub_folder(sub, false))
            return false;
    return true;
}

int32_t control_height()
{
    // A skin without a positive height falls back to 24, which keeps the row arithmetic in setup
    // from collapsing.
    const int32_t height = get_skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT, &wm_skin, nullptr);
    return height > 0 ? height : 24;
}

}  // namespace

CREATE_BB_CARD_DIALOG::CREATE_BB_CARD_DIALOG(BB_CARDS_DIALOG* cards_dialog)
    : DIALOG_BASE("CREATE A NEW CARD", DIALOG_WIDTH, DIALOG_HEIGHT)
{
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, BB_CARDS_HELP, &BB_CARDS_DIALOG::handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "OK", 0, BB_CARDS_CREATE_OK, &BB_CARDS_DIALOG::handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, BB_CARDS_CREATE_CANCEL,
               &BB_CARDS_DIALOG::handle_callback, nullptr);
    // The callbacks belong to the cards dialog, so each button carries that dialog and not this
    // one. Slots without a button are passed over.
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button)
            slot.button->user_data = cards_dialog;
    track_dialog_usage(this, CREATE_BB_CARD_DIALOG_ID);
    setup();
}

// Stacks three rows of fixed height up from the bottom and gives the message the room above them.
// False means one of the three input widgets could not be made; the getters check for that
// themselves.
bool CREATE_BB_CARD_DIALOG::setup()
{
    FOLDER folder;
    // Without the folder the list is simply empty and the card can still be made.
    templates = template_folder(&folder) ? list_bb_card_templates(&folder, &chosen_template)
                                         : std::vector<std::string>{};
    const int32_t h = control_height();
    const int32_t rows_height = 3 * (h + ROW_GAP);
    // The message box grows, and the dialog with it, until its text fits.
    int32_t room_width = client ? client->width : width;
    int32_t message_height = std::max(client_room() - rows_height - 4, h);
    TEXT_BOX_BASE* message = nullptr;
    // Each pass throws away the previous box and tries one 10 pixels taller. The dialog is resized
    // once, after a fit is found: a fit at 30 makes it 290 high instead of 260 and adds the same
    // 30 to the message.
    for (int32_t grown = 0; grown <= GROWTH_LIMIT; grown += GROWTH_STEP) {
        delete message;
        message = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr, int16_t(room_width - 2),
                                int16_t(message_height + grown), MESSAGE);
        if (message == nullptr || !text_box_needs_scrolling(message)) {
            if (grown > 0) {
                resize(width, int16_t(height + grown), true);
                message_height += grown;
            }
            break;
        }
    }
    if (message) {
        // The box becomes a child only now, since the loop above deletes the ones that were too
        // small.
        message->move_to(1, 1);
        add_child(message, true);
    }
    // Read again because the resize may have changed the room.
    const int32_t room_height = client_room();
    room_width = client ? client->width : width;
    const char* captions[3] = {"Enter a title (optional):", "Select template (optional):", "Away Uniform:"};
    WM_SCRIPT* labels[3] = {};
    int32_t label_width = 0;
    for (int32_t i = 0; i < 3; ++i) {
        // With a room of 200 and controls 24 high the rows start at 116, 144 and 172.
        const int32_t top = room_height - (3 - i) * (h + ROW_GAP);
        labels[i] = make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {2, top, 0, h}, .text = captions[i]});
        // Only the title and template captions count towards the width that decides where the
        // fields start.
        if (labels[i] && i < 2)
            label_width = std::max<int32_t>(label_width, labels[i]->width);
    }
    // In a room 460 wide with captions of 150, the fields are 297 wide and start at 161. They end
    // two pixels short of the room's right edge.
    const int32_t field_width = std::max(room_width - label_width - FIELD_GAP, 40);
    const int32_t field_left = room_width - 2 - field_width;
    title_field = make_widget<WM_TEXT_EDIT>(
        this, WM_TEXT_EDIT_LAYOUT{.rect = {field_left, room_height - 3 * (h + ROW_GAP), field_width, h},
                                  .style = STYLE_DIALOG_TEXT_EDIT,
                                  .maximum_length = BB_CARD_TITLE_LENGTH,
                                  .callback = nullptr});
    std::vector<WM_LIST_ITEM> items;
    // The value of an entry is its index in templates, which on_change turns back into a name, so
    // templates must keep its order while the list is up.
    for (size_t i = 0; i < templates.size(); ++i)
        items.push_back({templates[i].c_str(), int32_t(i)});
    // Preselects the chosen template by its index, or entry 0 when the name is not found.
    int32_t selected = 0;
    for (size_t i = 0; i < templates.size(); ++i)
        if (templates[i] == chosen_template)
            selected = int32_t(i);
    // The corners are inclusive: room_width - 3 is the same right edge as that of the title field,
    // which is given by its width.
    template_list = make_widget<WM_LIST_BOX>(
        this, WM_LIST_BOX_LAYOUT{.rect = WM_RECT::from_corners(field_left, room_height - 2 * (h + ROW_GAP),
                                                               room_width - 3, room_height - 2 * (h + ROW_GAP) + h - 1),
                                 .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                 .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                 .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                 .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                 .items = items.data(),
                                 .item_count = int32_t(items.size()),
                                 .selected_value = selected,
                                 .callback = &on_change});
    // on_change is static and gets this dialog back through user_data.
    if (template_list)
        template_list->user_data = this;
    // The caption is blank because the label on the left already names the box.
    away_box = make_widget<WM_CHECK_BOX>(
        this, WM_CHECK_BOX_LAYOUT{.rect = {field_left, room_height - (h + ROW_GAP), 0, 0}, .caption = " ",
                                  .callback = nullptr});
    if (title_field)
        title_field->take_focus();
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    return title_field && template_list && away_box;
}

int32_t CREATE_BB_CARD_DIALOG::on_change(WM_LIST_BOX* list, void* dialog, int32_t)
{
    auto* self = static_cast<CREATE_BB_CARD_DIALOG*>(dialog);
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. A value
    // outside the list leaves the earlier choice standing.
    if (self && list && list->selected_value >= 0 && size_t(list->selected_value) < self->templates.size())
        self->chosen_template = self->templates[size_t(list->selected_value)];
    return 0;
}

std::string CREATE_BB_CARD_DIALOG::get_selected_template() const
{
    // Returned as a copy, so the name stays good after the dialog is gone.
    return chosen_template;
}

const char* CREATE_BB_CARD_DIALOG::get_title_text() const
{
    // The pointer comes from the edit field, so it is to be read while the dialog still stands.
    return title_field ? title_field->get_text() : "";
}

bool CREATE_BB_CARD_DIALOG::away_chosen() const
{
    return away_box && away_box->is_checked();
}
