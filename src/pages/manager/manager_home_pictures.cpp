// The manager's own picture from the options view's "Picture" menu: the
// face drawn again or anew, its beard, hair and facial type, a face
// generator file or a photo taken in, the picture worked out again, and his
// baseball cards. The picture work is the person-picture operations every
// person page shares; after each change the title's portrait is loaded
// again.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/baseball_card_list.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/face_debug_info.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/player_actions.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/bb_cards_dialog.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_options_form.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/utility_functions.h"
#include "ui/app/app_startup.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Builds the "Picture" toolbar menu and carries out what its items ask for. Each item holds a
// command code and a value; is_manager_picture_code tells whether a code belongs here, and
// run_picture_command acts on it and answers with the WM_RESULT the window manager is to follow.
// What a manager may do is asked when the menu is built and again when most commands arrive. The
// two file choosers live in page fields from opening until they are answered, and a changed
// picture resets portrait_manager_id.
constexpr int32_t PICTURE_FILE_HELP = 1026;
constexpr int32_t CARDS_HELP = 1036;
// The highest facial type offered; types count from 1, so the submenu runs from 1 to 5 with both
// ends in.
constexpr int32_t FACIAL_TYPES = 5;

void say(const char* title, const char* text)
{
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, title, text);
}

// A face of his own to change: the generator is on and the picture is not
// an imported photo.
bool drawn_face(const HUMAN_MANAGER& manager)
{
    // Both halves matter to the menu: with the generator on but a photo in use this is false, so a
    // new picture is offered while "Same picture" and the beard, hair and type submenus are not.
    return facegen_is_active() && manager.picture_source != PICTURE_SOURCE_PHOTO;
}

// Online league mode is off, or he holds commissioner rights.
bool unlocked(const HUMAN_MANAGER& manager)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a database or a world there is nothing to lock, so the answer is true; the manager's
    // rights are asked for only once online league mode is found on.
    return !world || !world->settings.online_league_mode || manager.has_commissioner_rights();
}

// Null without a database or an active manager; run_picture_command then does nothing.
HUMAN_MANAGER* picture_owner()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

FOLDER chooser_start_folder()
{
    init_favourite_folders();
    FOLDER start;
    // The folder is set only if the macro exists. A missing macro or a failed set both end in a
    // default FOLDER, so the choosers get a start folder either way.
    if (!path_macro_exists("$MYCUSTDATA") || !start.set_to_macro("$MYCUSTDATA", false))
        start = FOLDER();
    return start;
}

// Gives back a submenu whose popup is there, or null, so callers may use the popup without a test
// of their own. The arrow is decoration: without its image the submenu still works.
WM_MENU* submenu(WM_MENU* menu, const char* caption)
{
    WM_MENU* sub = menu->popup->add_submenu(caption, false);
    if (!sub || !sub->popup)
        return nullptr;
    sub->button_flags |= WM_BUTTON_ICON_RIGHT;
    int32_t cached = -1;
    if (const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached))
        sub->set_image(arrow);
    return sub;
}

// Items that share a code are told apart by value: hair colour 3 is sent as
// MANAGER_HOME_CODE_HAIR_COLOUR with 3, and run_picture_command gets both. An item that could not
// be made is passed over.
void add_item(WM_MENU* menu, int32_t code, int32_t value, const char* text, bool enabled = true)
{
    if (WM_BUTTON* item = menu->popup->add_item(&page_event_callback, widget_code(code), value, false, text);
        item && !enabled)
        item->set_enabled(false);
}

// Called only for a drawn face. A submenu that cannot be made is skipped and the others still
// come; each is positioned after its items are in.
void add_face_submenus(WM_MENU* menu)
{
    if (WM_MENU* beards = submenu(menu, "Change beard")) {
        add_item(beards, MANAGER_HOME_CODE_BEARD, 0, "No beard");
        const BEARD_LIST& styles = beard_lists[0];
        // Missing and nameless styles are left out. The item carries the style's id, not its place
        // in the list: a style with id 12 at index 3 sends 12. "No beard" sends 0.
        for (int32_t i = 0; i < styles.count; ++i)
            if (const BEARD_STYLE* style = styles.style(i); style && style->name.length() > 0)
                add_item(beards, MANAGER_HOME_CODE_BEARD, style->id, style->name.c_str());
        beards->position_popup();
    }
    if (WM_MENU* colours = submenu(menu, "Change hair color")) {
        // Colours count from 1 and HAIR_COLOURS itself is included, the same range
        // run_picture_command accepts.
        for (int32_t colour = 1; colour <= HAIR_COLOURS; ++colour)
            add_item(colours, MANAGER_HOME_CODE_HAIR_COLOUR, colour, hair_color_name(nullptr, colour));
        colours->position_popup();
    }
    if (WM_MENU* types = submenu(menu, "Set facial type")) {
        for (int32_t type = 1; type <= FACIAL_TYPES; ++type)
            add_item(types, MANAGER_HOME_CODE_FACIAL_TYPE, type, UTILITY_FUNCTIONS::get_ethnicity_string(type));
        types->position_popup();
    }
}

}  // namespace

void MANAGER_HOME_PAGE::build_picture_menu(const HUMAN_MANAGER& manager)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON, .caption = "Picture"});
    if (!menu || !menu->popup) {
        error_msgbox("MANAGER_HOME_PAGE::create_page - unable to create the picture_menu");
        // The menu is still this method's own until it goes to the toolbar, so one made without a
        // popup is deleted here; deleting null does nothing.
        delete menu;
        return;
    }
    const bool drawn = drawn_face(manager);
    const bool may = unlocked(manager);
    if (facegen_is_active()) {
        if (drawn)
            add_item(menu, MANAGER_HOME_CODE_SAME_PICTURE, 0, "Same picture");
        add_item(menu, MANAGER_HOME_CODE_NEW_PICTURE, 0, "New fictional picture");
        add_item(menu, MANAGER_HOME_CODE_IMPORT_FACE_FILE, 0, "Import face generator file");
    }
    if (may) {
        add_item(menu, MANAGER_HOME_CODE_IMPORT_PHOTO, 0, "Import photo file");
        add_item(menu, MANAGER_HOME_CODE_RELOAD_PICTURE, 0, "Auto-reload picture");
    }
    if (drawn)
        add_face_submenus(menu);
    if (facegen_is_active() && gs_facegen_debug)
        add_item(menu, MANAGER_HOME_CODE_SHOW_FACE_INFO, 0, "Show info");
    // The count shows only when there are cards: 3 gives "Baseball Cards (3)", 0 gives the bare
    // caption.
    const int32_t cards = count_baseball_cards(manager);
    const std::string cards_caption =
        cards > 0 ? "Baseball Cards (" + std::to_string(cards) + ")" : std::string("Baseball Cards");
    // This item is greyed out rather than left out when he lacks the rights and his picture is not
    // in the file state. The command tests the same condition, so the two must be changed
    // together.
    add_item(menu, MANAGER_HOME_CODE_BASEBALL_CARDS, 0, cards_caption.c_str(),
             may || manager.picture_status == PICTURE_STATE_FILE);
    menu->position_popup();
    frame->add_toolbar_button(menu);
}

// Lists the same codes that the two switches of run_picture_command handle; a code added there
// needs its case here too, or it is not known as a picture code.
bool is_manager_picture_code(int32_t code)
{
    switch (code) {
    case MANAGER_HOME_CODE_SAME_PICTURE:
    case MANAGER_HOME_CODE_NEW_PICTURE:
    case MANAGER_HOME_CODE_BASEBALL_CARDS:
    case MANAGER_HOME_CODE_BEARD:
    case MANAGER_HOME_CODE_HAIR_COLOUR:
    case MANAGER_HOME_CODE_SHOW_FACE_INFO:
    case MANAGER_HOME_CODE_CARDS_HELP:
    case MANAGER_HOME_CODE_CARDS_CLOSED:
    case MANAGER_HOME_CODE_NEW_PICTURE_YES:
    case MANAGER_HOME_CODE_NEW_PICTURE_NO:
    case MANAGER_HOME_CODE_FACIAL_TYPE:
    case MANAGER_HOME_CODE_IMPORT_FACE_FILE:
    case MANAGER_HOME_CODE_FACE_FILE_CHOSEN:
    case MANAGER_HOME_CODE_FACE_FILE_CANCEL:
    case MANAGER_HOME_CODE_FACE_FILE_HELP:
    case MANAGER_HOME_CODE_IMPORT_PHOTO:
    case MANAGER_HOME_CODE_PHOTO_CHOSEN:
    case MANAGER_HOME_CODE_PHOTO_CANCEL:
    case MANAGER_HOME_CODE_PHOTO_HELP:
    case MANAGER_HOME_CODE_RELOAD_PICTURE: return true;
    default: return false;
    }
}

int32_t MANAGER_HOME_PAGE::run_picture_command(int32_t code, int32_t value)
{
    // These codes need no manager, so they are answered before one is looked for: a chooser can be
    // cancelled or help opened even when there is no active manager.
    switch (code) {
    case MANAGER_HOME_CODE_NEW_PICTURE_NO: return WM_RESULT_REMOVE_POPUP;
    case MANAGER_HOME_CODE_FACE_FILE_CANCEL:
        // Clearing the field lets the chooser be opened again, since open_face_file_chooser
        // refuses while it is set. The dialog itself goes by the result returned.
        face_file_chooser = nullptr;
        return WM_RESULT_CLOSE_DIALOG;
    case MANAGER_HOME_CODE_PHOTO_CANCEL:
        photo_chooser = nullptr;
        return WM_RESULT_CLOSE_DIALOG;
    case MANAGER_HOME_CODE_FACE_FILE_HELP:
    case MANAGER_HOME_CODE_PHOTO_HELP: open_help_page(2, PICTURE_FILE_HELP, 0); return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_CARDS_HELP: open_help_page(2, CARDS_HELP, 0); return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_CARDS_CLOSED:
        // The cards may have drawn his picture anew.
        portrait_manager_id = -1;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    default: break;
    }
    HUMAN_MANAGER* manager = picture_owner();
    if (!manager)
        return WM_RESULT_NONE;
    const bool drawn = drawn_face(*manager);
    // Set by the beard, hair and facial type commands, which alter the face and leave the drawing
    // to the end of the method. "Same picture" and the reload do their own picture work and leave
    // it false.
    bool redraw = false;
    // A case that breaks goes on to the shared ending, which marks the manager changed and
    // rebuilds the page; a case that returns skips that ending.
    switch (code) {
    case MANAGER_HOME_CODE_SAME_PICTURE:
        if (!drawn || !manager->face)
            return WM_RESULT_NONE;
        if (!render_person_facegen_pictures_with_profile(manager))
            say("Error", "The picture could not be drawn.");
        break;
    case MANAGER_HOME_CODE_NEW_PICTURE:
        if (!facegen_is_active())
            return WM_RESULT_NONE;
        // A photo of his would be lost: he is asked first.
        if (manager->picture_source == PICTURE_SOURCE_PHOTO) {
            show_confirm_box("No", -1, this, MANAGER_HOME_CODE_NEW_PICTURE_YES, MANAGER_HOME_CODE_NEW_PICTURE_NO,
                             "Yes", "New picture", "Do you really want to overwrite the current picture?");
            return WM_RESULT_NONE;
        }
        return make_new_picture(*manager, false);
    case MANAGER_HOME_CODE_NEW_PICTURE_YES: return make_new_picture(*manager, true);
    case MANAGER_HOME_CODE_BEARD:
        // When beards are forbidden change_beard has already told the user why, so nothing more is
        // said and the page stays as it is.
        if (!drawn || !change_beard(*manager, value))
            return WM_RESULT_NONE;
        redraw = true;
        break;
    case MANAGER_HOME_CODE_HAIR_COLOUR:
        // The tests run from left to right, so a colour outside 1 to HAIR_COLOURS never reaches
        // cycle_hair_color.
        redraw = drawn && value >= 1 && value <= HAIR_COLOURS && manager->cycle_hair_color(value);
        break;
    case MANAGER_HOME_CODE_FACIAL_TYPE: redraw = drawn && set_facial_type(*manager, value); break;
    case MANAGER_HOME_CODE_SHOW_FACE_INFO:
        if (!write_face_debug_info(manager))
            say("Error", "The face's description could not be written.");
        return WM_RESULT_NONE;
    case MANAGER_HOME_CODE_IMPORT_FACE_FILE: return open_face_file_chooser();
    case MANAGER_HOME_CODE_FACE_FILE_CHOSEN: return import_chosen_face_file(*manager);
    // The menu leaves this item out for a locked manager, and the rights are asked again when the
    // command arrives.
    case MANAGER_HOME_CODE_IMPORT_PHOTO: return unlocked(*manager) ? open_photo_chooser() : WM_RESULT_NONE;
    case MANAGER_HOME_CODE_PHOTO_CHOSEN: return import_chosen_photo(*manager);
    case MANAGER_HOME_CODE_RELOAD_PICTURE:
        if (!unlocked(*manager))
            return WM_RESULT_NONE;
        reload_person_picture(manager);
        break;
    case MANAGER_HOME_CODE_BASEBALL_CARDS:
        if (!unlocked(*manager) && manager->picture_status != PICTURE_STATE_FILE)
            return WM_RESULT_NONE;
        // The dialog gets the manager's id, not the pointer. Its closing comes back later as
        // MANAGER_HOME_CODE_CARDS_CLOSED, which rebuilds the pages.
        if (!open_bb_cards_dialog(this, BB_CARD_MANAGER, manager->id, MANAGER_HOME_CODE_CARDS_HELP,
                                  MANAGER_HOME_CODE_CARDS_CLOSED, &page_event_callback))
            error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create bb_cards dialog");
        return WM_RESULT_NONE;
    default: return WM_RESULT_NONE;
    }
    if (redraw && !render_person_facegen_picture(manager, false))
        say("Error", "The picture could not be drawn.");
    mark_changed(*manager);
    // -1 stands for no manager, so the portrait already loaded no longer counts as his.
    portrait_manager_id = -1;
    return WM_RESULT_REBUILD_PAGE;
}

// Beards may be off for the whole world or for his club.
bool MANAGER_HOME_PAGE::change_beard(HUMAN_MANAGER& manager, int32_t style)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world this rule is passed over; the world's rule is asked before the club's, so
    // only one message appears.
    if (world && !world->settings.beards_enabled) {
        say("Change Beard", "Cannot change beard because beards are disabled in Game Setup/Picture Options");
        return false;
    }
    // A team_id of 0 or less means he has no club, and then no club rule applies. The database is
    // used untested because the manager handed in came from it through picture_owner.
    const TEAM* team = manager.team_id > 0 ? current_database->get_team(manager.team_id) : nullptr;
    if (team && !team->beards_allowed) {
        say("Change Beard", "Cannot change beard because beards are not allowed for this team, see Team Colors dialog");
        return false;
    }
    // The style is narrowed to 16 bits, so beard ids must fit that range.
    return manager.cycle_beard(int16_t(style));
}

// Answered: the overwrite question's Yes, whose box closes whatever comes.
int32_t MANAGER_HOME_PAGE::make_new_picture(HUMAN_MANAGER& manager, bool answered)
{
    const DATABASE* database = current_database;
    if (!make_new_person_picture(&manager, database ? database->profile_pictures_folder : nullptr,
                                 person_picture_folder(database)))
        say("Error", "The picture could not be drawn.");
    mark_changed(manager);
    portrait_manager_id = -1;
    if (!answered)
        return WM_RESULT_REBUILD_PAGE;
    // Only one result can be returned, and here it has to remove the question's box; the page's
    // own refresh is therefore requested separately.
    request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

int32_t MANAGER_HOME_PAGE::open_face_file_chooser()
{
    // A chooser still held in the field means one is open, so a second is not made.
    if (!facegen_is_active() || face_file_chooser)
        return WM_RESULT_NONE;
    const FOLDER start = chooser_start_folder();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Locate face data file", &start, "", FILE_CHOOSER_ENDING_ONLY, ".fg", "FGFILES",
        DIALOG_BUTTON_LAYOUT{"Help", MANAGER_HOME_CODE_FACE_FILE_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", MANAGER_HOME_CODE_FACE_FILE_CHOSEN, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", MANAGER_HOME_CODE_FACE_FILE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
        &page_event_callback);
    // The nothrow new gives null instead of throwing, which is what makes this test meaningful.
    if (!chooser) {
        error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create select file dialog");
        return WM_RESULT_NONE;
    }
    // The field must be set before the dialog is shown: import_chosen_face_file reads the chosen
    // file through it.
    face_file_chooser = chooser;
    add_screen_object(false, chooser);
    chooser->show(true);
    return WM_RESULT_NONE;
}

int32_t MANAGER_HOME_PAGE::open_photo_chooser()
{
    // The manager's rights are not asked here: run_picture_command asks before calling, and
    // import_chosen_photo asks again once a file is picked.
    if (photo_chooser)
        return WM_RESULT_NONE;
    const FOLDER start = chooser_start_folder();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Locate photo file", &start, "", 0, "", "PHOTOFILES",
        DIALOG_BUTTON_LAYOUT{"Help", MANAGER_HOME_CODE_PHOTO_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", MANAGER_HOME_CODE_PHOTO_CHOSEN, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", MANAGER_HOME_CODE_PHOTO_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
        &page_event_callback);
    if (!chooser) {
        error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create select file dialog");
        return WM_RESULT_NONE;
    }
    photo_chooser = chooser;
    add_screen_object(false, chooser);
    chooser->show(true);
    return WM_RESULT_NONE;
}

// A file that cannot be read changes nothing and is told; the page is built
// again all the same.
int32_t MANAGER_HOME_PAGE::import_chosen_face_file(HUMAN_MANAGER& manager)
{
    SELECT_FILE_DIALOG* chooser = face_file_chooser;
    // Cleared before any return, so whatever the outcome the chooser can be opened again; the
    // local pointer serves the rest of the method.
    face_file_chooser = nullptr;
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    // Name and folder are read while the dialog still stands, as it closes only through the result
    // this method returns.
    const KELM_STRING name = chooser->get_selected_file();
    FOLDER folder;
    folder.copy_path(&chooser->current_folder);
    // Load pressed with no file picked just closes the dialog, with nothing changed and no
    // message.
    if (!facegen_is_active() || name.length() == 0)
        return WM_RESULT_CLOSE_DIALOG;
    chooser->remember_recent_path();
    if (!load_photofit_file(&manager, &folder, name.c_str())) {
        // The joined string is a temporary that lives until the whole statement ends, so its
        // c_str() is good for the length of the call.
        say("Error", ("The face generator file " + std::string(name.c_str()) + " could not be read.").c_str());
        return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
    }
    // Loading the file only changes the face's data; the picture has to be drawn from it
    // afterwards.
    if (!render_person_facegen_picture(&manager, false))
        say("Error", "The picture could not be drawn.");
    mark_changed(manager);
    portrait_manager_id = -1;
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}

int32_t MANAGER_HOME_PAGE::import_chosen_photo(HUMAN_MANAGER& manager)
{
    SELECT_FILE_DIALOG* chooser = photo_chooser;
    photo_chooser = nullptr;
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    const KELM_STRING name = chooser->get_selected_file();
    FOLDER folder;
    folder.copy_path(&chooser->current_folder);
    // Rights are checked once more, since the dialog may have stood open for a while; a locked
    // manager or an empty name closes it without an import.
    if (!unlocked(manager) || name.length() == 0)
        return WM_RESULT_CLOSE_DIALOG;
    chooser->remember_recent_path();
    // The portrait is forgotten only after a successful import; when the file cannot be read the
    // one already loaded stays valid.
    if (import_person_photo(&manager, &folder, name.c_str()))
        portrait_manager_id = -1;
    else
        say("Error", ("The photo file " + std::string(name.c_str()) + " could not be read as a picture.").c_str());
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}
