// The coach page's build: his picture, the frame with the tabs that fit
// his job and the user's rights, the title, the header's controls, then
// the selected view.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/baseball_card_list.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_view_parts.h"
#include "pages/player/player_page.h"
#include "platform/message_boxes.h"
#include "platform/utility_functions.h"
#include "reports/coach_report_pages.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_startup.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Passed as both the width and the height when build_title asks for a logo, so the club's logo and
// its organisation's come in the same size.
constexpr int32_t TITLE_LOGO_SIZE = 150;
// The last facial type offered, not one past it: the submenu's loop runs from 1 to 5 inclusive,
// and 0 is not offered.
constexpr int32_t FACIAL_TYPES = 5;

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Without a database or a world this answers false, so the menu then treats the user as offline
// and offers the import entries.
bool online_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode;
}

bool imported_photo(const COACH& coach)
{
    return coach.picture_source == PICTURE_SOURCE_PHOTO;
}

// A missing card folder counts as no cards, which leaves the menu caption without a number.
int32_t count_cards(const COACH& coach)
{
    const FOLDER* folder = current_database ? current_database->bb_cards_folder : nullptr;
    return folder ? int32_t(list_person_bb_cards(folder, coach, BB_CARD_COACH, coach.id, -1).size()) : 0;
}

}  // namespace

// Only forgets the pointers and deletes nothing. create_page calls it first, so that an early
// return leaves no pointer to widgets of an earlier build, and again after it has taken a
// half-built frame out of the area.
void COACH_PAGE::clear_build_state()
{
    frame = nullptr;
    picture_menu = nullptr;
    height_label = nullptr;
    weight_label = nullptr;
}

// picture_coach_id records whose face the picture member holds. It is set only after a successful
// load; a failure leaves -1, so the next build finds a mismatch with user_id and tries again.
void COACH_PAGE::load_coach_picture(COACH* coach)
{
    if (coach && load_person_face_picture(coach, &picture)) {
        picture_coach_id = coach->id;
        return;
    }
    // Emptied so that the face of a coach shown before does not stay in the title: build_title
    // passes the picture on only when it has pixels.
    picture.set_size(0, 0);
    picture_coach_id = -1;
}

// The order matters: the picture and the tab are settled first because the title uses both, the
// frame must exist before the header adds buttons to it, and the layout calls come last.
void COACH_PAGE::create_page()
{
    clear_build_state();
    // When the coach can't be found the page stays without a frame, which is why handle_page tests
    // frame before comparing it with the clicked object.
    COACH* coach = find_shown_coach(user_id);
    if (!coach)
        return;
    // A rebuild for the same coach keeps the loaded picture. The picture commands set
    // picture_coach_id to -1 after a change, which makes this test true and brings the new face
    // in.
    if (user_id != picture_coach_id) {
        load_coach_picture(coach);
        force_title = 1;
    }
    // A view the user may not see (the editor without the rights, the task
    // list of someone who is no scout) falls back on the profile.
    const std::vector<int32_t> tabs = coach_page_tab_ids(*coach, user_has_commissioner_rights());
    bool offered = false;
    for (int32_t tab : tabs)
        offered = offered || tab == tab_item_id;
    if (!offered) {
        // This must happen before build_frame, build_title and dispatch_view, which all read
        // tab_item_id: the selected tab, the history text and the view then agree.
        tab_item_id = COACH_TAB_PROFILE;
        tab_id = COACH_TAB_PROFILE;
    }
    if (!build_frame(*coach))
        fatal_error_exit("COACH_PAGE::create_page - unable to create panel frame");
    if (!build_title(*coach)) {
        error_msgbox("COACH_PAGE::create_page - unable to set title");
        // By now build_frame has put the frame into the area, so it has to come out again. The
        // pointers are cleared afterwards because this call still needs frame.
        remove_from_area(frame, true, true);
        clear_build_state();
        return;
    }
    build_header(*coach);
    dispatch_view(*coach);
    // Arranged only now, when build_header has added its buttons and the view has been built; a
    // button added later would miss this layout.
    frame->arrange_toolbar();
    frame->arrange_header_objects();
}

// Returns false only when the frame could not be made, and create_page then ends the program, so
// the later steps may use frame without a test.
bool COACH_PAGE::build_frame(COACH& coach)
{
    // The table is a member and outlives a build; without the clearing, each rebuild would append
    // the same tabs again.
    tab_table.clear();
    for (int32_t tab : coach_page_tab_ids(coach, user_has_commissioner_rights())) {
        // The tab's own id is stored with its caption. open_clicked_tab later hands
        // frame->selected_id straight to a new page as its tab.
        PANEL_TAB entry{};
        set_panel_tab(&entry, coach_tab_caption(tab), 0, tab);
        tab_table.push_back(entry);
    }
    // The table's address is taken only after the loop has filled it, since push_back may move the
    // vector's storage and leave an earlier pointer dangling.
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = tab_table.data(),
                                                               .tab_count = int32_t(tab_table.size()),
                                                               .selected_id = tab_item_id,
                                                               .options = PANEL_FRAME_HOLDER,
                                                               .code = COACH_CODE_TAB});
    if (frame)
        add_to_area(frame, true);
    return frame != nullptr;
}

// Sets two titles: the page's own, with the short name and tab caption as history text, and then
// the upper area's, with colours, logos and picture. A false from either makes create_page drop
// the frame.
bool COACH_PAGE::build_title(COACH& coach)
{
    DATABASE* database = current_database;
    const std::string main = coach.get_full_name(true).c_str();
    const std::string history = std::string(coach.get_short_name(false).c_str()) + " " + coach_tab_caption(tab_item_id);
    if (!set_title(main.c_str(), "", history.c_str()))
        return false;
    // A missing upper area is no failure, as the page's own title has already been set.
    if (!upper_area_page)
        return true;
    const IMAGE* shown = picture.has_pixels() ? &picture : nullptr;
    // A coach without a club and one whose team id finds no team both end with a null team, and so
    // get unset colours and no logos.
    TEAM* team = coach.team_id > 0 ? database->get_team(coach.team_id) : nullptr;
    if (!team)
        return upper_area_page->set_title(main.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, nullptr,
                                          nullptr, shown);
    // A team with a parent shows the parent's logo as the second one; a team without a parent is
    // its own organisation, so both logos are its own. A parent that can't be found leaves the
    // second logo null.
    TEAM* organisation = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
    const IMAGE* logo = team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE);
    const IMAGE* organisation_logo =
        organisation ? organisation->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    return upper_area_page->set_title(main.c_str(), "", team->get_text_color(), team->get_background_color(), nullptr,
                                      logo, organisation_logo, shown);
}

// The buttons join the toolbar in the order Action, former player, Picture, shortlist. The first
// two are skipped if they can't be made, while a failed picture menu or shortlist button ends the
// program.
void COACH_PAGE::build_header(COACH& coach)
{
    if (auto* action = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                                        .caption = "Action",
                                                                        .code = COACH_CODE_ACTION_MENU,
                                                                        .value = coach.id,
                                                                        .callback = LINK_CALLBACK}))
        frame->add_toolbar_button(action);
    // The id alone is not enough: the player must still be found, so that the button does not lead
    // to a profile that can't be shown.
    if (coach.former_player_id >= 1 && find_shown_player(coach.former_player_id))
        if (auto* former = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                            .caption = "View former Player Profile",
                                                                            .code = LINK_PLAYER,
                                                                            .value = coach.former_player_id,
                                                                            .callback = LINK_CALLBACK}))
            frame->add_toolbar_button(former);
    build_picture_menu(coach);
    const HUMAN_MANAGER* manager = active_manager();
    // Without an active manager this is false and the button reads Shortlist; handle_page tests
    // the manager again before it changes the list.
    const bool listed = manager && manager->find_shortlisted_coach(coach.id);
    // Caption and code follow the same flag. A click is answered with a page rebuild, which comes
    // back here and makes the button anew from the changed list.
    auto* shortlist = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                  .caption = listed ? "Unshortlist" : "Shortlist",
                                  .code = listed ? COACH_CODE_UNSHORTLIST : COACH_CODE_SHORTLIST});
    if (!shortlist)
        fatal_error_exit("COACH_PAGE::create_page - unable to create a button");
    frame->add_toolbar_button(shortlist);
}

// Offers only what applies at build time. run_picture_command tests the coach and the conditions
// again on a click, so a change of the rules here usually needs its counterpart there.
void COACH_PAGE::build_picture_menu(COACH& coach)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON, .caption = "Picture"});
    if (!menu || !menu->popup)
        fatal_error_exit("COACH_PAGE::create_page - unable to create the picture_menu");
    const auto add = [menu](int32_t code, const char* text) {
        return menu->popup->add_item(&page_event_callback, widget_code(code), 0, false, text);
    };
    const bool facegen = facegen_is_active();
    // An imported photo is not drawn: it has no face to draw again or change.
    const bool drawn = facegen && !imported_photo(coach);
    // Offline, everyone may import; online, only a user with commissioner rights. imports_allowed
    // applies the same rule when the command runs.
    const bool may_import = !online_mode() || user_has_commissioner_rights();
    if (drawn)
        add(COACH_CODE_SAME_PICTURE, "Same picture");
    if (facegen) {
        // Offered for an imported photo too, unlike Same picture: the command asks before it
        // overwrites the photo.
        add(COACH_CODE_NEW_PICTURE, "New fictional picture");
        add(COACH_CODE_IMPORT_PHOTOFIT, "Import PhotoFit (FaceGen) file");
    }
    if (may_import) {
        add(COACH_CODE_IMPORT_PHOTO, "Import photo file");
        add(COACH_CODE_RELOAD_PICTURE, "Auto-reload picture");
    }
    if (drawn)
        build_face_submenus(menu);
    if (gs_facegen_debug)
        add(COACH_CODE_SHOW_FACE_INFO, "Show info");
    const int32_t cards = count_cards(coach);
    // Three cards give "Baseball Cards (3)", none gives plain "Baseball Cards".
    const std::string caption = cards > 0 ? "Baseball Cards (" + std::to_string(cards) + ")" : "Baseball Cards";
    // The entry is greyed out, not left out, when the league is online, the user lacks the rights
    // and the coach has no imported photo. This is the exact opposite of cards_allowed, so both
    // must change together.
    if (WM_BUTTON* item = add(COACH_CODE_BASEBALL_CARDS, caption.c_str()))
        if (online_mode() && !user_has_commissioner_rights() && !imported_photo(coach))
            item->set_enabled(false);
    // Called once the last entry is in, so that the popup is placed with its full content.
    menu->position_popup();
    picture_menu = menu;
    frame->add_toolbar_button(menu);
}

void COACH_PAGE::build_face_submenus(WM_MENU* menu)
{
    int32_t cached = -1;
    const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached);
    // Returns null unless the submenu has a popup, so the blocks below may add entries without
    // testing sub->popup. A submenu that fails is left out and the others are still built.
    const auto submenu = [menu, arrow](const char* caption) -> WM_MENU* {
        WM_MENU* sub = menu->popup->add_submenu(caption, false);
        if (!sub || !sub->popup)
            return nullptr;
        sub->button_flags |= WM_BUTTON_ICON_RIGHT;
        if (arrow)
            sub->set_image(arrow);
        return sub;
    };
    const auto add = [](WM_MENU* sub, int32_t code, int32_t value, const char* text) {
        sub->popup->add_item(&page_event_callback, widget_code(code), value, false, text);
    };
    if (WM_MENU* beards = submenu("Change beard")) {
        add(beards, COACH_CODE_BEARD, 0, "No beard");
        const BEARD_LIST& styles = beard_lists[0];
        // Null and nameless styles are skipped. The entry carries the style's id rather than the
        // loop index, as that id is what change_person_beard receives.
        for (int32_t i = 0; i < styles.count; ++i)
            if (const BEARD_STYLE* style = styles.style(i); style && style->name.length() > 0)
                add(beards, COACH_CODE_BEARD, style->id, style->name.c_str());
        beards->position_popup();
    }
    if (WM_MENU* colours = submenu("Change hair color")) {
        // Colours count from 1. run_picture_command checks them against its own HAIR_COLOUR_LAST,
        // so raising HAIR_COLOURS above that would offer colours which the command refuses.
        for (int32_t colour = 1; colour <= HAIR_COLOURS; ++colour)
            add(colours, COACH_CODE_HAIR_COLOUR, colour, hair_color_name(nullptr, colour));
        colours->position_popup();
    }
    if (WM_MENU* types = submenu("Set facial type")) {
        for (int32_t type = 1; type <= FACIAL_TYPES; ++type)
            add(types, COACH_CODE_FACIAL_TYPE, type, UTILITY_FUNCTIONS::get_ethnicity_string(type));
        types->position_popup();
    }
}

// create_page has already replaced a tab that is not offered, so the default is reached only by an
// offered tab without a case here; it leaves the frame and header with no content.
void COACH_PAGE::dispatch_view(COACH& coach)
{
    switch (tab_item_id) {
    case COACH_TAB_PROFILE: create_profile_view(coach); break;
    case COACH_TAB_STRATEGY: create_strategy_view(coach); break;
    case COACH_TAB_HISTORY: create_history_view(coach); break;
    case COACH_TAB_EDITOR: create_editor_view(coach); break;
    case COACH_TAB_REPORT_PAGE: create_report_page_view(coach); break;
    case COACH_TAB_SCOUT_TASKS: create_scout_task_list_view(coach); break;
    default: break;
    }
}

void COACH_PAGE::create_report_page_view(COACH& coach)
{
    const KELM_STRING page = make_coach_report_page(coach.id);
    const FOLDER* folder = current_database ? current_database->html_coaches_folder : nullptr;
    // The nothrow form turns a failed allocation into null, so it meets the same message below as
    // a missing folder, and the page keeps its frame and header.
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, frame->get_content_width(),
                                                              int16_t(frame->get_content_height() - 1), frame, false,
                                                              false, false, page)
                           : nullptr;
    if (!browser) {
        error_msgbox("COACH_PAGE::create_page - unable to create browser panel");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
}
