#include "pages/player/player_page.h"

#include <new>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/screen_object.h"

namespace {

// The editor's working lines start from a full season: 550 plate
// appearances and at-bats, 900 at-bats against (300 for a reliever).
constexpr int32_t EDITOR_PLATE_APPEARANCES = 550;
constexpr int32_t EDITOR_AT_BATS_AGAINST = 900;
constexpr int32_t EDITOR_RELIEVER_AT_BATS_AGAINST = 300;
constexpr int32_t HISTORY_SECTION_LAST = 5;

bool is_player_view(int32_t tab)
{
    return (tab >= PLAYER_TAB_PROFILE && tab <= PLAYER_TAB_EDITOR) || tab == PLAYER_TAB_DEVELOPMENT;
}

}  // namespace

PLAYER* find_shown_player(int32_t player_id)
{
    if (!current_database || player_id < 1 || player_id > current_database->players.count)
        return nullptr;
    auto* player = static_cast<PLAYER*>(current_database->players.get(player_id - 1));
    return player && !player->deleted ? player : nullptr;
}

bool user_has_commissioner_rights()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->has_commissioner_rights();
}

PLAYER_LINK_READ read_player_page_link(DATA_DEVICE* device, PLAYER_PAGE_LINK_DATA* data)
{
    int32_t player_id = 0;
    if (!device || !read_long(device, &player_id))
        return PLAYER_LINK_READ_NOTHING;
    data->player_id = player_id;
    int32_t tab = 0;
    uint8_t flag = 0;
    if (!read_long(device, &tab) || !read_char(device, &flag))
        return PLAYER_LINK_READ_PLAYER;
    // A view or section the page does not have must not reach its tables.
    data->tab_item_id = is_player_view(tab) ? tab : PLAYER_TAB_PROFILE;
    data->history_edit_flag = flag ? 1 : 0;
    int32_t section = 0;
    if (read_long(device, &section) && section >= 0 && section <= HISTORY_SECTION_LAST)
        data->history_section = section;
    return PLAYER_LINK_READ_WHOLE;
}

PLAYER_PAGE::PLAYER_PAGE(int32_t shown_player_id, int32_t shown_tab_item_id) : PAGE_BASE(PLAYER_PAGE_ID)
{
    player_id = shown_player_id;
    tab_item_id = shown_tab_item_id;
    tab_id = shown_tab_item_id;
    set_defaults();
    // A fresh page shows the splits without a second split and against
    // every club.
    panel_selections.double_split = 1;
    panel_selections.versus_team = 0;
    working_text.set("");
    preset_editor_lines();
}

PLAYER_PAGE::PLAYER_PAGE(DATA_DEVICE* link) : PAGE_BASE(PLAYER_PAGE_ID)
{
    PLAYER_PAGE_LINK_DATA data;
    const PLAYER_LINK_READ read = read_player_page_link(link, &data);
    if (read == PLAYER_LINK_READ_NOTHING)
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link");
    else if (read == PLAYER_LINK_READ_PLAYER)
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link");
    player_id = data.player_id;
    tab_item_id = data.tab_item_id;
    tab_id = data.tab_item_id;
    // Editing the history is the commissioner's: a stored link cannot open
    // the editor for anyone else.
    history_edit_flag = data.history_edit_flag && user_has_commissioner_rights() ? 1 : 0;
    history_section = data.history_section;
    set_defaults();
    // A page brought back from its link starts the editor's lines as a
    // fresh one does, not from an empty season.
    preset_editor_lines();
}

PLAYER_PAGE::~PLAYER_PAGE()
{
    // The messages are the database's.
    messages.remove_all();
    // An open note goes with its page, whose commands its buttons send.
    if (note_box)
        wm_remove_popup(nullptr, note_box, true);
    if (photofit_chooser)
        wm_remove_popup(nullptr, photofit_chooser, true);
}

void PLAYER_PAGE::preset_editor_lines()
{
    editor_batting.pa = EDITOR_PLATE_APPEARANCES;
    editor_batting.ab = EDITOR_PLATE_APPEARANCES;
    // An id that names nobody has no role to read: the starter's seed.
    const PLAYER* player = find_shown_player(player_id);
    editor_pitching.ab =
        player && player->role >= ROLE_RELIEVER ? EDITOR_RELIEVER_AT_BATS_AGAINST : EDITOR_AT_BATS_AGAINST;
}

void PLAYER_PAGE::set_defaults()
{
    league_id = current_league_id;
    browse_list = &player_list_state().shown_players;
    find_browse_index();
}

bool PLAYER_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, player_id))
        return false;
    bool whole = true;
    if (!write_long(link, tab_item_id) || !write_char(link, history_edit_flag)) {
        error_msgbox("PLAYER_PAGE::write_to_page_link - unable to write tab item id from page link");
        whole = false;
    }
    // A link that lost a value would open another page than this one: the
    // caller must not keep it.
    return write_long(link, history_section) && whole;
}

void PLAYER_PAGE::find_browse_index()
{
    browse_index = -1;
    for (int32_t i = 0; browse_list && i < browse_list->count; ++i) {
        const auto* listed = static_cast<const PLAYER*>(browse_list->get(i));
        if (listed && listed->id == player_id) {
            browse_index = i;
            return;
        }
    }
}

PLAYER* PLAYER_PAGE::get_next_browse_player() const
{
    if (!browse_list || browse_list->count < 1)
        return nullptr;
    const int32_t next = browse_index + 1 < browse_list->count ? browse_index + 1 : 0;
    return static_cast<PLAYER*>(browse_list->get(next));
}

PLAYER* PLAYER_PAGE::get_previous_browse_player() const
{
    if (!browse_list || browse_list->count < 2)
        return nullptr;
    const int32_t previous = browse_index > 0 ? browse_index - 1 : browse_list->count - 1;
    return static_cast<PLAYER*>(browse_list->get(previous));
}

void PLAYER_PAGE::load_player_picture(PLAYER* player)
{
    IMAGE& picture = player_picture_image();
    if (player && load_person_picture(player, &picture, true, false)) {
        player_picture_player_id = player->id;
        return;
    }
    picture.set_size(0, 0);
    player_picture_player_id = -1;
}

namespace {

// A stored link that names a player no longer there (deleted since the
// link was kept) is refused, so that its opener falls back on another page
// rather than showing an empty one. A link of no player (-1) is a page.
PAGE_BASE* player_page_from_link(PAGE_LINK* link)
{
    PLAYER_PAGE_LINK_DATA data;
    if (link && read_player_page_link(link, &data) != PLAYER_LINK_READ_NOTHING && data.player_id > 0 &&
        !find_shown_player(data.player_id))
        return nullptr;
    if (link)
        link->seek(0, false);
    return new (std::nothrow) PLAYER_PAGE(link);
}

// (player, view); a missing view opens the profile.
PAGE_BASE* player_page_from_arguments(const int32_t* arguments, int32_t count)
{
    const int32_t player = arguments && count > 0 ? arguments[0] : -1;
    const int32_t view = arguments && count > 1 ? arguments[1] : PLAYER_TAB_PROFILE;
    return new (std::nothrow) PLAYER_PAGE(player, view);
}

}  // namespace

void register_player_pages()
{
    register_page_class(PLAYER_PAGE_ID, &player_page_from_link);
    register_page_constructor(PLAYER_PAGE_ID, &player_page_from_arguments);
}
