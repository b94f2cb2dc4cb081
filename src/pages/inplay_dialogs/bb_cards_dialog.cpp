/*
 * Pages through one person's card pictures and lets the user open, delete, import or create them.
 * Button codes from the dialog and from the question, chooser and creation popups it opens meet in
 * handle(), whose result tells the window manager whether the popup goes. Handlers change the card
 * list and the shown index, then raise a request flag instead of redrawing. monitor() later acts
 * on that flag, and turns keys into the same codes when no flag is up. Pointers to the open
 * chooser and creation popup are kept only until their answer arrives.
 */
#include "pages/inplay_dialogs/bb_cards_dialog.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/person.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/app/app_services.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t DIALOG_WIDTH = 760;
constexpr int32_t DIALOG_HEIGHT = 620;
constexpr int32_t LINE_TOPS[3] = {16, 49, 82};
constexpr int32_t LINE_HEIGHT = 24;
constexpr int32_t PICTURE_TOP = 100;
// Both ends count as help codes; BB_CARDS_HELP, 30000099, lies inside.
constexpr int32_t HELP_CODE_FIRST = 20000000;
constexpr int32_t HELP_CODE_LAST = 30000103;
constexpr int32_t KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40;

// Sets the pointer that handle_callback later casts to BB_CARDS_DIALOG, so the owner must be the
// cards dialog even when the buttons sit on another popup. Buttons with a different callback, such
// as the opener's "Help" and "Close", keep their own data.
void bind_buttons(DIALOG_BASE* dialog, void* owner, WM_EVENT_CALLBACK callback)
{
    for (DIALOG_BUTTON_SLOT& slot : dialog->buttons)
        if (slot.button && slot.callback == callback)
            slot.button->user_data = owner;
}

void show_popup(WM_SCREEN_OBJECT* popup)
{
    wm_add_popup(popup, wm_areas[WM_AREA_CONTENT], false);
    popup->show(true);
}

}  // namespace

BB_CARDS_DIALOG::BB_CARDS_DIALOG(int32_t help_code, int32_t kind, int32_t id, int32_t limit, int32_t close_code,
                                 WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, dialog_size_for_font(DIALOG_WIDTH), dialog_size_for_font(DIALOG_HEIGHT),
                  "BASEBALL CARDS", DIALOG_BUTTON_LAYOUT{"Help", help_code, help_code, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"Close", close_code, close_code, DIALOG_BUTTON_NEGATIVE}, callback),
      person_kind(kind),
      person_id(id),
      year_limit(limit)
{
    track_dialog_usage(this, BB_CARDS_DIALOG_ID);
    const struct {
        const char* caption;
        int32_t code;
    } actions[] = {{"Previous", BB_CARDS_PREVIOUS}, {"Next", BB_CARDS_NEXT}, {"Delete", BB_CARDS_DELETE},
                   {"Open", BB_CARDS_OPEN},         {"New", BB_CARDS_NEW},   {"Import", BB_CARDS_IMPORT}};
    for (const auto& action : actions)
        add_button(nullptr, DIALOG_BUTTON_OTHER, action.caption, 0, action.code, &handle_callback, nullptr);
    // Has to follow the loop above, since it reaches only buttons that already exist.
    bind_buttons(this, this, &handle_callback);
    // Leaving here skips setup(), so the lines and the picture stay null; refresh() and
    // show_picture() test for that.
    if (current_database == nullptr || current_database->bb_cards_folder == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - invalid call");
        return;
    }
    // A failed load does not end construction: the list is then empty and refresh() shows the
    // hints for a person without cards.
    if (!load_files_list())
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - unable to load files list");
    if (!setup() || !refresh())
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - unable to setup");
}

// The count is taken from the list as it stands at closing, with deletions and imports included.
// Nothing is stored when the person can no longer be found.
BB_CARDS_DIALOG::~BB_CARDS_DIALOG()
{
    if (const PERSON* shown_person = person())
        set_baseball_card_count(*shown_person, int32_t(cards.size()));
}

// Looked up anew at each call from the current database instead of being kept, so callers must be
// ready for null.
PERSON* BB_CARDS_DIALOG::person() const
{
    return bb_card_person(current_database, person_kind, person_id);
}

// Measures the client area, or the whole dialog when there is none, and stores the picture area
// that show_picture() fits images into. False when one of the widgets could not be made.
bool BB_CARDS_DIALOG::setup()
{
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    for (int32_t i = 0; i < 3; ++i)
        lines[i] = make_widget<WM_SCRIPT>(
            this, WM_LABEL_LAYOUT{.rect = {1, LINE_TOPS[i], room_width - 2, LINE_HEIGHT},
                                  .style = STYLE_DIALOG_LABEL_CENTRE_ALIGNED,
                                  .text = " "});
    const WM_STYLE_SET* background = skin_style(STYLE_DIALOG_BACKGROUND);
    const int32_t top = PICTURE_TOP + (background ? background->y_spacing : 0);
    // Starts with no size; show_picture() sizes and places it for each image.
    picture = make_widget<WM_IMAGE>(this, WM_IMAGE_LAYOUT{.rect = {1, top, 0, 0}, .callback = nullptr});
    picture_area_top = top;
    // Kept at 1 or more, so scaling always has a real area to aim at.
    picture_area_height = std::max(room_height - top - 1, 1);
    picture_area_width = std::max(room_width - 2, 1);
    return lines[0] && lines[1] && lines[2] && picture;
}

// False only for a kind outside the known range. A missing person or database gives true with an
// empty list. The shown index goes back to 0, so a caller that wants another card must set it
// afterwards.
bool BB_CARDS_DIALOG::load_files_list()
{
    cards.clear();
    shown = 0;
    if (person_kind < BB_CARD_PLAYER || person_kind > BB_CARD_MANAGER)
        return false;
    const PERSON* shown_person = person();
    if (shown_person == nullptr || current_database == nullptr)
        return true;
    cards = list_person_bb_cards(current_database->bb_cards_folder, *shown_person, person_kind, person_id, year_limit);
    return true;
}

void BB_CARDS_DIALOG::show_picture(const FOLDER* folder, const char* file_name)
{
    if (picture == nullptr)
        return;
    IMAGE image;
    // The checks run left to right, so the file is looked for before it is decoded. If one fails,
    // the widget is hidden and the previous card's picture does not stay under the new text.
    if (folder == nullptr || !folder->file_exists(file_name) || !load_image(&image, folder, file_name, -1, -1) ||
        !image.has_pixels()) {
        picture->hide(false, false);
        return;
    }
    // A larger picture is shrunk into the area with its proportions kept.
    int32_t w = image.width, h = image.height;
    if (w > picture_area_width || h > picture_area_height) {
        // Cross-multiplied in 64 bits to compare proportions without rounding or overflow. In an
        // area of 700 by 400, an image of 1400 by 1000 gives 560000 against 700000, so height
        // decides and it becomes 560 by 400. One of 1400 by 400 gives 560000 against 280000, so
        // width decides and it becomes 700 by 200. The lower bound of 1 keeps a very thin image
        // from rounding to nothing.
        if (int64_t(w) * picture_area_height >= int64_t(h) * picture_area_width) {
            h = std::max<int32_t>(1, int32_t(int64_t(h) * picture_area_width / w));
            w = picture_area_width;
        } else {
            w = std::max<int32_t>(1, int32_t(int64_t(w) * picture_area_height / h));
            h = picture_area_height;
        }
        image.scale_to(w, h);
    }
    picture->picture.copy_image(&image);
    picture->resize(int16_t(w), int16_t(h), false);
    // Centres the image: at 560 wide in an area of 700 it starts 70 further right. The extra 1 is
    // the left margin that setup() leaves.
    const int32_t left = (client ? client->x : x) + 1 + (picture_area_width - w) / 2;
    const int32_t top = (client ? client->y : y) + picture_area_top + (picture_area_height - h) / 2;
    picture->move_to(int16_t(left), int16_t(top));
    picture->show(false);
    WM_SCREEN_OBJECT::invalidate(picture);
}

// Brings texts, picture and button states in line with the list and the shown index. False only
// when setup() has not made the first line.
bool BB_CARDS_DIALOG::refresh()
{
    if (lines[0] == nullptr)
        return false;
    const int32_t count = int32_t(cards.size());
    // With cards in the list but an index out of range or a blank file name, neither branch runs:
    // texts and picture stay as they are and only the buttons are updated.
    if (count > 0 && shown >= 0 && shown < count && !cards[size_t(shown)].file_name.empty()) {
        const BB_CARD& card = cards[size_t(shown)];
        const PERSON* shown_person = person();
        lines[0]->set_text(shown_person ? shown_person->get_full_name(true).c_str() : " ", false);
        lines[1]->set_text(std::to_string(card.year).c_str(), false);
        lines[2]->set_text(card.title.empty() ? " " : card.title.c_str(), false);
        show_picture(current_database ? current_database->bb_cards_folder : nullptr, card.file_name.c_str());
    } else if (count == 0) {
        lines[0]->set_text("No baseball card found", false);
        lines[1]->set_text("Click on 'New' to create one", false);
        lines[2]->set_text("Click on 'Import' to load an image file", false);
        FOLDER pictures;
        // The sub-folder is entered only if the macro resolved. Otherwise a null folder is passed
        // on, which hides the picture.
        const bool found = select_macro_folder(&pictures, "$MYCUSTDATA") && pictures.enter_sub_folder("pictures", true);
        show_picture(found ? &pictures : nullptr, "default_bb_card.png");
    }
    enable_buttons_by_code(count >= 1, BB_CARDS_DELETE);
    enable_buttons_by_code(count >= 1, BB_CARDS_OPEN);
    // With three cards, index 0 allows only Next, index 1 both and index 2 only Previous; a single
    // card allows neither.
    enable_buttons_by_code(count >= 2 && shown < count - 1, BB_CARDS_NEXT);
    enable_buttons_by_code(count >= 2 && shown >= 1, BB_CARDS_PREVIOUS);
    return true;
}

int32_t BB_CARDS_DIALOG::monitor()
{
    if (reload_requested) {
        // Cleared before the work, so a failure raises one box and not one on every pass. A reload
        // includes a refresh; if both flags were up, the second is served on the next pass.
        reload_requested = false;
        if (!load_files_list() || !refresh())
            error_msgbox("BB_CARDS_DIALOG::monitor - unable to reload");
    } else if (refresh_requested) {
        refresh_requested = false;
        if (!refresh())
            error_msgbox("BB_CARDS_DIALOG::monitor - unable to refresh");
    } else {
        open_key_queue();
        const int32_t key = last_key;
        // Only the keys used here are taken out of last_key; others are left in place. The copy in
        // key allows the queue to be closed before the key is acted on.
        if (key == KEY_LEFT || key == KEY_UP || key == KEY_RIGHT || key == KEY_DOWN || key == VK_F1)
            last_key = -1;
        close_key_queue();
        if (key == KEY_LEFT || key == KEY_UP)
            handle(BB_CARDS_PREVIOUS);
        else if (key == KEY_RIGHT || key == KEY_DOWN)
            handle(BB_CARDS_NEXT);
        else if (key == VK_F1)
            open_help_page(this, 1, BB_CARDS_DIALOG_ID, nullptr);
    }
    return DIALOG_BASE::monitor();
}

int32_t BB_CARDS_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code)
{
    if (widget == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    if (dialog == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid dialog ptr1");
        return WM_RESULT_NONE;
    }
    // The cast is unchecked: the pointer must be the one bind_buttons() set, not the popup that
    // holds the button.
    return static_cast<BB_CARDS_DIALOG*>(dialog)->handle(code);
}

// Deletes nothing itself. "Yes" comes back through handle() as BB_CARDS_DELETE_YES, and
// delete_shown() then takes the card shown at that moment.
void BB_CARDS_DIALOG::ask_delete()
{
    auto* box = new (std::nothrow) MESSAGE_BOX(
        "Question", "Do you really want to delete this picture?",
        DIALOG_BUTTON_LAYOUT{"Help", 0, BB_CARDS_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Yes", 0, BB_CARDS_DELETE_YES, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, BB_CARDS_DELETE_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (box == nullptr)
        return;
    bind_buttons(box, this, &handle_callback);
    show_popup(box);
}

void BB_CARDS_DIALOG::delete_shown()
{
    if (shown < 0 || shown >= int32_t(cards.size()))
        return;
    const PERSON* shown_person = person();
    if (shown_person == nullptr)
        return;
    const int32_t result = delete_bb_card(current_database, *shown_person, cards[size_t(shown)].file_name.c_str());
    if (result == BB_CARD_NOT_DELETED)
        error_msgbox(("Sorry, could not delete the file '" + cards[size_t(shown)].file_name +
                      "'. Maybe it's write-protected or in use?")
                         .c_str());
    // A card whose file is gone already leaves the list too.
    if (result == BB_CARD_DONE || result == BB_CARD_MISSING) {
        cards.erase(cards.begin() + shown);
        // The index stays, so the following card moves into view. After deleting the last of
        // three, index 2 is past the end and becomes 1; after deleting the only card it is 0.
        if (shown >= int32_t(cards.size()))
            shown = std::max<int32_t>(int32_t(cards.size()) - 1, 0);
    }
    // An emptied list is read from the folder again; otherwise a redraw is enough, also when the
    // deletion failed and the list is unchanged.
    if (cards.empty())
        reload_requested = true;
    else
        refresh_requested = true;
}

void BB_CARDS_DIALOG::open_chooser()
{
    if (current_database == nullptr || current_database->bb_cards_folder == nullptr)
        return;
    init_favourite_folders();
    auto* made = new (std::nothrow) SELECT_FILE_DIALOG(
        "Locate the baseball card image file and click on OK...", current_database->bb_cards_folder, "",
        FILE_CHOOSER_PICTURES_ONLY | FILE_CHOOSER_START_AT_RECENT, "", "BBCARDS",
        DIALOG_BUTTON_LAYOUT{"Help", 0, BB_CARDS_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"OK", 0, BB_CARDS_CHOOSER_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, BB_CARDS_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (made == nullptr)
        fatal_error_exit("BB_CARDS_DIALOG::handle_callback - unable to create select file dialog");
    bind_buttons(made, this, &handle_callback);
    // Kept so that import_chosen() can read the selection when OK arrives; OK and Cancel both
    // clear it.
    chooser = made;
    show_popup(made);
}

void BB_CARDS_DIALOG::import_chosen()
{
    if (chooser == nullptr)
        return;
    FOLDER folder;
    // Folder and file name are taken out before the pointer is dropped, since handle() then has
    // the popup removed whether or not the import works.
    folder.copy_path(&chooser->current_folder);
    const KELM_STRING chosen = chooser->get_selected_file();
    chooser->remember_recent_path();
    chooser = nullptr;
    const int32_t result = import_bb_card(current_database, &folder, chosen.c_str());
    if (result == BB_CARD_MISSING)
        return;
    if (result != BB_CARD_DONE) {
        error_msgbox("The picture could not be copied into the folder of baseball cards.");
        return;
    }
    // Added at the end without reading the folder again, with the year limit as its year and no
    // title, and shown at once.
    cards.push_back({chosen.c_str(), person_kind, person_id, year_limit, ""});
    shown = int32_t(cards.size()) - 1;
    refresh_requested = true;
}

void BB_CARDS_DIALOG::open_creation()
{
    auto* made = new (std::nothrow) CREATE_BB_CARD_DIALOG(this);
    if (made == nullptr)
        return;
    creation = made;
    show_popup(made);
}

// Works out the file name first, because both the question about replacing and the search after
// the reload depend on it. Returns without a change when game, person or name is missing.
void BB_CARDS_DIALOG::create_card(const char* title, const char* template_name, bool away_uniform)
{
    DATABASE* database = current_database;
    const PERSON* shown_person = person();
    if (database == nullptr || database->world == nullptr || shown_person == nullptr)
        return;
    const int32_t year = database->world->current_date.year;
    const std::string name = bb_card_file_name(*shown_person, year, title);
    if (name.empty())
        return;
    if (database->bb_cards_folder && database->bb_cards_folder->file_exists(name.c_str())) {
        const std::string question = "Do you want to replace the existing baseball card " + name + "?";
        // No and Cancel both end here, before anything is made.
        if (msgbox("Question", question.c_str(), MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, nullptr,
                   "replace_existing_baseball_card") != MESSAGE_BOX_ANSWER_YES)
            return;
    }
    make_requested_bb_card(person_kind, person_id, away_uniform, title, template_name, year);
    load_files_list();
    // Set after the reload, which puts the index at 0. Here -1 means not found yet and also ends
    // the loop at the first match; case is ignored in the comparison.
    shown = -1;
    for (size_t i = 0; i < cards.size() && shown < 0; ++i)
        if (strcasecmp(cards[i].file_name.c_str(), name.c_str()) == 0)
            shown = int32_t(i);
    // If the reloaded list lacks the name, an entry is added by hand, so the index never stays at
    // -1.
    if (shown < 0) {
        cards.push_back({name, person_kind, person_id, year, ""});
        shown = int32_t(cards.size()) - 1;
    }
    refresh_requested = true;
}

int32_t BB_CARDS_DIALOG::handle(int32_t code)
{
    // Tested ahead of the switch, so the whole range opens help without a case for each code.
    if (code >= HELP_CODE_FIRST && code <= HELP_CODE_LAST) {
        open_help_for_current_screen(BB_CARDS_DIALOG_ID);
        return WM_RESULT_NONE;
    }
    switch (code) {
    case BB_CARDS_PREVIOUS:
        // The bounds are checked here as well as through the button states, because arrow keys
        // reach this code without a button.
        if (shown > 0) {
            --shown;
            refresh_requested = true;
        }
        return WM_RESULT_NONE;
    case BB_CARDS_NEXT:
        if (shown + 1 < int32_t(cards.size())) {
            ++shown;
            refresh_requested = true;
        }
        return WM_RESULT_NONE;
    case BB_CARDS_NEW: open_creation(); return WM_RESULT_NONE;
    case BB_CARDS_IMPORT: open_chooser(); return WM_RESULT_NONE;
    case BB_CARDS_OPEN:
        if (shown >= 0 && shown < int32_t(cards.size()) && current_database)
            shell_open_file(current_database->bb_cards_folder, cards[size_t(shown)].file_name.c_str());
        return WM_RESULT_NONE;
    case BB_CARDS_DELETE: ask_delete(); return WM_RESULT_NONE;
    case BB_CARDS_DELETE_YES: delete_shown(); return WM_RESULT_REMOVE_POPUP;
    // This code is 9, outside the help range tested above, so it needs a case of its own.
    case BB_CARDS_CHOOSER_HELP: open_help_for_current_screen(BB_CARDS_DIALOG_ID); return WM_RESULT_NONE;
    case BB_CARDS_CHOOSER_OK: import_chosen(); return WM_RESULT_REMOVE_POPUP;
    case BB_CARDS_CHOOSER_CANCEL: chooser = nullptr; return WM_RESULT_REMOVE_POPUP;
    case BB_CARDS_CREATE_OK:
        if (creation) {
            // The answers are copied into locals before the pointer is cleared, so create_card()
            // does not depend on the popup, even while it asks its own question.
            const std::string title = creation->get_title_text();
            const std::string chosen = creation->get_selected_template();
            const bool away = creation->away_chosen();
            creation = nullptr;
            create_card(title.c_str(), chosen.c_str(), away);
        }
        return WM_RESULT_REMOVE_POPUP;
    case BB_CARDS_CREATE_CANCEL: creation = nullptr; return WM_RESULT_REMOVE_POPUP;
    case BB_CARDS_DELETE_CANCEL: return WM_RESULT_REMOVE_POPUP;
    default: return WM_RESULT_NONE;
    }
}

// Takes the current game year as the year limit. False only when there is no world; failing to
// allocate the dialog ends the program instead. With a page the dialog becomes one of its screen
// objects, without one it is a popup over the content area.
bool open_bb_cards_dialog(WM_PAGE_BASE* page, int32_t person_kind, int32_t person_id, int32_t help_code,
                          int32_t close_code, WM_EVENT_CALLBACK callback)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world == nullptr)
        return false;
    auto* cards = new (std::nothrow)
        BB_CARDS_DIALOG(help_code, person_kind, person_id, world->current_date.year, close_code, callback);
    if (cards == nullptr)
        fatal_error_exit("BB_CARDS_DIALOG - unable to create bb_cards_dialog");
    if (page) {
        page->add_screen_object(false, cards);
        cards->show(true);
    } else {
        show_popup(cards);
    }
    return true;
}
