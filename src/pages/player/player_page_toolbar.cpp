// The player page's toolbar commands: the position or role, the uniform
// number, the manager's note, the comparison with another player, and the
// commissioner's picture commands. Each checks who may act again when it
// runs (the menus were offered on a build that may be stale) and changes the
// player only through a model operation.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/face_debug_info.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_news_page.h"
#include "pages/player/person_picture_commands.h"
#include "pages/player/player_page.h"
#include "platform/folder.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/image.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t NOTE_TEXT_MAXIMUM = 4000;
constexpr int32_t NOTE_BOX_LINES_HEIGHT = 200;
constexpr int32_t PLAYER_SEARCH_COMPARISON_MODE = 3;

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// The other player of the comparison: the one whose page the manager
// looked at last before this one.
PLAYER* last_other_viewed_player(const HUMAN_MANAGER& manager, int32_t player_id)
{
    for (int32_t i = manager.recently_visited.count - 1; i >= 0; --i) {
        const int32_t id = manager.get_recently_visited(i);
        if (id != player_id)
            if (PLAYER* other = find_shown_player(id))
                return other;
    }
    return nullptr;
}

std::string comparison_row(const char* label, const std::string& left, const std::string& right)
{
    return std::string(label) + ": " + left + "  |  " + right + "\n";
}

const char* shown_position(const PLAYER& player)
{
    return position_text(player.position == 1 ? player.role : player.position);
}

std::string team_of(const PLAYER& player)
{
    const char* name = player.team_id > 0 ? DATABASE::get_team_name(player.team_id, current_database, false) : nullptr;
    return name && name[0] ? name : "Free Agent";
}

}  // namespace

bool PLAYER_PAGE::may_act_for(const PLAYER& player) const
{
    const HUMAN_MANAGER* manager = active_manager();
    return user_has_commissioner_rights() || (manager && manager->can_control_team(player.team_id));
}

int32_t PLAYER_PAGE::set_position_or_role(int32_t value)
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !may_act_for(*player) || !set_player_position_or_role(*player, value))
        return WM_RESULT_NONE;
    return WM_RESULT_REBUILD_PAGE;
}

int32_t PLAYER_PAGE::set_uniform_number(int32_t number)
{
    PLAYER* player = find_shown_player(player_id);
    TEAM* team = player && current_database ? current_database->get_team(player->team_id) : nullptr;
    if (!player || !team || !may_act_for(*player))
        return WM_RESULT_NONE;
    // The model checks the roster as it is now: another player may have
    // taken the number since the menu was made.
    if (!set_player_uniform_number(*player, team, number)) {
        show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, "Information",
                                   ("Number " + std::to_string(number) + " is already taken on this team.").c_str());
        return WM_RESULT_NONE;
    }
    return WM_RESULT_REBUILD_PAGE;
}

// Least version: until the manager's page shows his notes, the note is one
// text box that saves its text into the manager's note on the player; the
// note's date, reminder and repeat are kept as they are.
int32_t PLAYER_PAGE::open_note_box()
{
    HUMAN_MANAGER* manager = active_manager();
    const MANAGER_NOTE* note = manager ? find_note_about_player(*manager, player_id) : nullptr;
    if (!note || note_box)
        return WM_RESULT_NONE;
    if (MANAGER_NEWS_PAGE::has_notes_view) {
        int32_t index = 0;
        while (index < manager->notes.count && manager->notes.get(index) != note)
            ++index;
        return open_page<MANAGER_NEWS_PAGE>(int32_t(MANAGER_NEWS_TAB_NOTES), index, 0) ? WM_RESULT_SWITCH
                                                                                      : WM_RESULT_NONE;
    }
    auto* box = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Note", nullptr, "Note:", note->text.c_str(), NOTE_TEXT_MAXIMUM, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"Save", PLAYER_CODE_NOTE_SAVE, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", PLAYER_CODE_NOTE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback,
        NOTE_BOX_LINES_HEIGHT);
    if (!box)
        return WM_RESULT_NONE;
    // The box's text area starts empty; it shows the note as it stands.
    if (box->input)
        box->input->set_text(note->text.c_str());
    note_box = box;
    add_screen_object(false, box);
    box->show(true);
    return WM_RESULT_NONE;
}

int32_t PLAYER_PAGE::close_note_box(bool save)
{
    if (!note_box)
        return WM_RESULT_NONE;
    HUMAN_MANAGER* manager = active_manager();
    const std::string text = note_box->get_text();
    wm_remove_popup(nullptr, note_box, true);
    note_box = nullptr;
    if (save && manager)
        set_note_text_about_player(*manager, player_id, text.c_str());
    return WM_RESULT_NONE;
}

// Least version: until the player search page is built, the comparison is
// a box of two columns, this player and the one whose page was looked at
// last before him.
int32_t PLAYER_PAGE::show_comparison()
{
    const PLAYER* player = find_shown_player(player_id);
    const HUMAN_MANAGER* manager = active_manager();
    if (!player)
        return WM_RESULT_NONE;
    // The search page in its comparison mode, with him as the first subject.
    if (registered_page_constructor(MANAGER_PLAYER_SEARCH_PAGE_ID)) {
        const int32_t arguments[] = {PLAYER_SEARCH_COMPARISON_MODE, player_id, 0};
        return create_page_from_arguments(MANAGER_PLAYER_SEARCH_PAGE_ID, arguments, 3) == PAGE_CREATED
                   ? WM_RESULT_SWITCH
                   : WM_RESULT_NONE;
    }
    const PLAYER* other = manager ? last_other_viewed_player(*manager, player_id) : nullptr;
    if (!other) {
        show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, "Compare",
                                   "Open another player's page first: he is compared with this player.");
        return WM_RESULT_NONE;
    }
    const auto number = [](int32_t value) { return std::to_string(value); };
    std::string text;
    text += comparison_row("Player", player->get_full_name(false).c_str(), other->get_full_name(false).c_str());
    text += comparison_row("Position", shown_position(*player), shown_position(*other));
    text += comparison_row("Team", team_of(*player), team_of(*other));
    text += comparison_row("Age", number(player->age), number(other->age));
    text += comparison_row("Bats", bats_text(player->bats, true), bats_text(other->bats, true));
    text += comparison_row("Throws", throws_text(player->throws, true), throws_text(other->throws, true));
    text += comparison_row("Overall", number(player->listed_overall_grade), number(other->listed_overall_grade));
    text += comparison_row("Potential", number(player->listed_potential_grade), number(other->listed_potential_grade));
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, "Compare", text.c_str());
    return WM_RESULT_NONE;
}

int32_t PLAYER_PAGE::run_picture_command(int32_t code, int32_t value)
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    const bool drawn = facegen_is_active() && player->picture_source != PICTURE_SOURCE_PHOTO;
    bool redraw = false;
    switch (code) {
    case PLAYER_CODE_SAME_PICTURE:
        if (drawn)
            draw_same_person_picture(*player);
        break;
    case PLAYER_CODE_NEW_PICTURE: return ask_new_picture(*player);
    case PLAYER_CODE_NEW_PICTURE_YES: return make_new_picture(*player, true);
    case PLAYER_CODE_BEARD:
        if (!drawn || change_beard(*player, value) == WM_RESULT_NONE)
            return WM_RESULT_NONE;
        redraw = true;
        break;
    case PLAYER_CODE_SHOW_FACE_INFO:
        write_person_face_info(*player);
        return WM_RESULT_NONE;
    case PLAYER_CODE_REASSIGN_PICTURES: {
        // Worked out again from the folders and the generator, home and away.
        player->invalidate_picture();
        IMAGE scratch;
        load_person_picture(player, &scratch, false, false);
        load_person_picture(player, &scratch, false, true);
        player_picture_player_id = -1;
        return WM_RESULT_NONE;
    }
    case PLAYER_CODE_OLDER_PICTURE:
        if (!drawn || !current_database->world || !make_player_older(*player, current_database->world->current_date))
            return WM_RESULT_NONE;
        redraw = true;
        break;
    case PLAYER_CODE_FREEZE_PICTURE:
        // What a frozen picture does is not settled: the question is all.
        show_confirm_box("No", -1, this, PLAYER_CODE_FREEZE_NO, PLAYER_CODE_FREEZE_NO, "Yes", "Freeze picture",
                         "Are you sure you want to freeze the current picture? This picture will no longer reflect "
                         "changes in the player's team, age, or BMI.");
        return WM_RESULT_NONE;
    // 0 steps to the next colour.
    case PLAYER_CODE_HAIR_COLOUR: redraw = drawn && value >= 0 && value <= 5 && player->cycle_hair_color(value); break;
    case PLAYER_CODE_FACIAL_TYPE: redraw = drawn && set_facial_type(*player, value); break;
    case PLAYER_CODE_RELOAD_PICTURE:
        // The picture is worked out again from what the folders and the
        // generator now offer.
        reload_person_picture(player);
        break;
    default: return WM_RESULT_NONE;
    }
    if (redraw)
        draw_changed_person_face(*player);
    mark_changed(*player);
    // The title's picture is loaded again on the rebuild.
    player_picture_player_id = -1;
    return WM_RESULT_REBUILD_PAGE;
}

// The PhotoFit file the face is taken from: a face kit file (".fg"), chosen
// from the user's custom data folder on.
int32_t PLAYER_PAGE::open_photofit_chooser()
{
    if (!find_shown_player(player_id) || !user_has_commissioner_rights() || !facegen_is_active() || photofit_chooser)
        return WM_RESULT_NONE;
    photofit_chooser = open_person_photofit_chooser(
        this, "Locate PhotoFit (FaceGen) file", {PLAYER_CODE_PHOTOFIT_HELP, PLAYER_CODE_PHOTOFIT_CHOSEN, PLAYER_CODE_PHOTOFIT_CANCEL});
    return WM_RESULT_NONE;
}

// The chosen file becomes the player's face and his portrait is drawn from
// it; a file that does not load changes nothing and is said.
int32_t PLAYER_PAGE::import_chosen_photofit()
{
    SELECT_FILE_DIALOG* chooser = photofit_chooser;
    PLAYER* player = find_shown_player(player_id);
    // A chooser left by a page since replaced is closed unread.
    if (!chooser)
        return WM_RESULT_CLOSE_DIALOG;
    // The window manager closes the chooser on this answer.
    photofit_chooser = nullptr;
    if (!player || !user_has_commissioner_rights() || !import_chosen_person_photofit(*chooser, *player))
        return WM_RESULT_CLOSE_DIALOG;
    player_picture_player_id = -1;
    return WM_RESULT_CLOSE_AND_REBUILD_PAGE;
}
