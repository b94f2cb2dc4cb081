/*
 * Creates the association page, brings its state into line with the world and routes its commands.
 * A link or a pair of integers supplies the association id and the tab unchecked; create_page then
 * corrects both before it builds the frame, the tab's content, the title and the selector, in that
 * order. The page keeps the id rather than a pointer and looks the association up again through
 * selected() whenever it is needed, so a dissolved one is noticed at the next event. handle_page
 * answers selection and deletion itself and passes the other changes to the setup and members
 * handlers.
 */
#include "pages/association/association_page.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/page_ids.h"
#include "model/staff/human_manager.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/frames.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

// The width is a minimum that build_selector may exceed.
constexpr int32_t SELECTOR_WIDTH = 320;
constexpr int32_t SELECTOR_HEIGHT = 20;
constexpr int32_t SELECTOR_MARGIN = 40;

WORLD* game_world()
{
    return current_database ? current_database->world : nullptr;
}

// Gives null for id 0, which stands for no selection, and without a database. A dissolved
// association is still returned; selected() is what filters it out.
ASSOCIATION* association_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_association(id) : nullptr;
}

// Counts the entries of the list without looking at their deleted flag, so dissolved associations
// that are still listed count too.
bool world_has_associations()
{
    const WORLD* world = game_world();
    return world && world->associations.count > 0;
}

// With nothrow a failed allocation reaches the page factory as null instead of an exception.
PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) ASSOCIATION_PAGE(link); }
// The arguments are the association id, then the tab, and either may be left out: {3, 2} opens the
// setup of association 3, {3} its overview, and none at all leaves id 0 for create_page to
// resolve.
PAGE_BASE* page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) ASSOCIATION_PAGE(count > 0 ? arguments[0] : 0,
                                               count > 1 ? arguments[1] : ASSOCIATION_TAB_OVERVIEW);
}

}  // namespace

ASSOCIATION_BRACKET_PLAN plan_association_bracket(int32_t width, int32_t rounds)
{
    ASSOCIATION_BRACKET_PLAN plan;
    // More rounds than the slots' row heights can hold draw no bracket.
    if (rounds <= 0 || rounds > 8)
        return plan;
    // The rounds were checked first, so this never divides by zero. Width 1000 with three rounds
    // gives 2 x 333 - 1 = 665, 665 / 3 = 221 and a column width of 217, with 4, 2 and 1 slots. The
    // remainders dropped by the divisions stay as spare room on the right.
    plan.column_width = (2 * (width / 3) - 1) / rounds - 4;
    for (int32_t r = 0; r < rounds; ++r)
        plan.slots.push_back(1 << (rounds - 1 - r));
    return plan;
}

// Wins of 2 and 4 return team B first with 4 to 2. Equal wins also fall through to team B, so
// callers should pass a decided final.
ASSOCIATION_FINAL_LINES association_final_lines(int32_t team_a, int32_t team_b, int32_t wins_a, int32_t wins_b)
{
    if (wins_a > wins_b)
        return {team_a, team_b, wins_a, wins_b};
    return {team_b, team_a, wins_b, wins_a};
}

ASSOCIATION_PAGE::ASSOCIATION_PAGE(int32_t id, int32_t shown_tab)
    : PAGE_BASE(ASSOCIATION_PAGE_ID), association_id(id), tab(shown_tab)
{
    tab_id = tab;
}

ASSOCIATION_PAGE::ASSOCIATION_PAGE(PAGE_LINK* link) : PAGE_BASE(ASSOCIATION_PAGE_ID)
{
    // What cannot be read keeps its default; the create mode counts only
    // after both others were read.
    int32_t id = 0, shown_tab = ASSOCIATION_TAB_OVERVIEW, mode = 0;
    // The reads follow the order in which write_to_page_link writes: id, tab, create mode. Change
    // both together.
    if (!link || !read_long(link, &id)) {
        error_msgbox("ASSOCIATION_PAGE::ASSOCIATION_PAGE - unable to read association id from page link");
        tab_id = tab;
        return;
    }
    association_id = id;
    if (read_long(link, &shown_tab)) {
        tab = shown_tab;
        if (read_long(link, &mode))
            create_mode = mode == 1 ? 1 : 0;
    }
    tab_id = tab;
}

bool ASSOCIATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Without the id and the tab the link could not lead back here, so failing to write them is
    // fatal. The create mode's result is ignored because the reader falls back to 0 when it is
    // absent.
    if (!link || !write_long(link, association_id) || !write_long(link, tab))
        fatal_error_exit("ASSOCIATION_PAGE::write_to_page_link - unable to write user id to page link");
    write_long(link, create_mode);
    return true;
}

int32_t ASSOCIATION_PAGE::monitor() { return monitor_with_help(tab); }

// The pointer is fetched anew on each call, so test it for null every time: id 0, an unknown id
// and a dissolved association all give null.
ASSOCIATION* ASSOCIATION_PAGE::selected() const
{
    ASSOCIATION* association = association_of(association_id);
    return association && !association->deleted ? association : nullptr;
}

bool ASSOCIATION_PAGE::is_checked_candidate(int32_t league_id) const
{
    return std::find(checked_candidates.begin(), checked_candidates.end(), league_id) != checked_candidates.end();
}

// Outside online mode, or without a world, nothing is locked. In online mode the lock is the
// default, and having no active manager counts as having no rights.
bool ASSOCIATION_PAGE::is_online_locked()
{
    const WORLD* world = game_world();
    if (!world || !world->settings.online_league_mode)
        return false;
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    return !manager || !manager->has_commissioner_rights();
}

void ASSOCIATION_PAGE::create_page()
{
    frame = nullptr;
    // Kept before the corrections below because the toolbar depends on the tab that was asked for:
    // a request for the overview that is turned into the setup gets no toolbar.
    const int32_t asked_tab = tab;
    if (tab < ASSOCIATION_TAB_OVERVIEW || tab > ASSOCIATION_TAB_MEMBERS)
        tab = ASSOCIATION_TAB_OVERVIEW;
    if (!world_has_associations())
        tab = ASSOCIATION_TAB_SETUP;
    // Only association 1 is tried as the default. If it is dissolved the id stays 0 and the
    // selector asks the user to choose.
    if (association_id == 0 && world_has_associations()) {
        const ASSOCIATION* first = association_of(1);
        association_id = first && !first->deleted ? 1 : 0;
    }
    if (association_id != 0 && !association_of(association_id))
        association_id = 0;  // a stale id from an old link
    // Must come after the id is settled, since selected() reads it. The members tab has nothing to
    // work on without an association, and build_frame leaves it out in that case.
    if (tab == ASSOCIATION_TAB_MEMBERS && !selected())
        tab = ASSOCIATION_TAB_OVERVIEW;
    tab_id = tab;
    build_frame(asked_tab == ASSOCIATION_TAB_SETUP, selected() != nullptr);
    switch (tab) {
    case ASSOCIATION_TAB_MEMBERS: build_members(); break;
    case ASSOCIATION_TAB_SETUP: build_setup(); break;
    default: build_overview(); break;
    }
    const ASSOCIATION* association = selected();
    const char* title = association ? association->name.c_str() : "League Associations";
    const char* history = "";
    // Reads the captions that build_frame has filled in, so it cannot move above that call.
    for (const PANEL_TAB& shown : tabs)
        if (shown.id == tab)
            history = shown.caption;
    if (!set_title(title, "", history))
        error_msgbox("ASSOCIATION_PAGE::create_page - unable to set title");
    if (world_has_associations())
        build_selector();
}

// The members tab has to stay last in the array, because it is hidden by passing a count of 2
// instead of 3. A frame that cannot be made ends the program, so the code after this call uses
// frame without a test.
void ASSOCIATION_PAGE::build_frame(bool with_toolbar, bool with_members_tab)
{
    set_panel_tab(&tabs[0], "Association Overview", 0, ASSOCIATION_TAB_OVERVIEW);
    set_panel_tab(&tabs[1], "Association Setup & Options", 0, ASSOCIATION_TAB_SETUP);
    set_panel_tab(&tabs[2], "Add / Remove Leagues", 0, ASSOCIATION_TAB_MEMBERS);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .tabs = tabs,
                                                                 .tab_count = with_members_tab ? 3 : 2,
                                                                 .selected_id = tab,
                                                                 .options = uint8_t(with_toolbar ? PANEL_FRAME_HOLDER : 0)});
    if (!frame)
        fatal_error_exit("ASSOCIATION_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
}

// Expects a world with associations, which create_page checks before the call; the loop below uses
// the world without a null test.
void ASSOCIATION_PAGE::build_selector()
{
    const ASSOCIATION* association = selected();
    const std::string caption = association ? std::string("Selected Association: ") + association->name.c_str()
                                            : std::string("Please select Association");
    // A long name widens the menu so that it is never cut; the arrow and
    // the borders take the margin.
    const int32_t width = std::max(SELECTOR_WIDTH, wm_styled_text_width(caption.c_str(),
                                                                        skin_style(STYLE_PANEL_BUTTON_MENU), screen_pointer) +
                                                       SELECTOR_MARGIN);
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, width, SELECTOR_HEIGHT},
                                                              .caption = caption.c_str()});
    if (!menu)
        return;
    const WORLD* world = game_world();
    // An item's value is its list position plus one, and handle_page takes it as the association
    // id, so the ids must run with the list from 1. Dissolved entries are skipped without
    // renumbering: if the second is gone, the items carry 1 and 3.
    for (int32_t i = 0; i < world->associations.count; ++i) {
        const auto* listed = static_cast<const ASSOCIATION*>(world->associations.get(i));
        if (listed && !listed->deleted)
            menu->popup->add_item(&page_event_callback, widget_code(ASSOCIATION_CODE_SELECT), i + 1, false,
                                  listed->name.c_str());
    }
    menu->position_popup();
    frame->add_header_object(menu);
    frame->arrange_header_objects();
}

int32_t ASSOCIATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // An event from the frame itself is a change of tab. It opens a new page for the same
    // association, which starts without create mode, checked candidates or a pending league.
    if (frame && object == frame) {
        if (!open_page<ASSOCIATION_PAGE>(association_id, frame->selected_id))
            fatal_error_exit("ASSOCIATION_PAGE::handle_page - unable to create ASSOCIATION page");
        return WM_RESULT_SWITCH;
    }
    if (code == ASSOCIATION_CODE_SELECT) {
        // A stale entry of a dissolved association selects nothing.
        const ASSOCIATION* chosen = association_of(value);
        association_id = chosen && !chosen->deleted ? value : 0;
        request_refresh();
        return WM_RESULT_NONE;
    }
    if (code == ASSOCIATION_CODE_CANCELLED)
        return WM_RESULT_NONE;
    // Creating, deleting and changing associations is the commissioner's in
    // an online league, whatever a stale widget still offers.
    if (is_online_locked())
        return WM_RESULT_NONE;
    switch (code) {
    case ASSOCIATION_CODE_CREATE_MODE:
        // Both lists are emptied so that leagues and ticks from an earlier form do not carry over
        // into the new one.
        candidates.clear();
        checked_candidates.clear();
        create_mode = 1;
        tab = ASSOCIATION_TAB_SETUP;
        request_refresh();
        return WM_RESULT_NONE;
    // Handled before the selected() test below, since a first association is created while none is
    // selected.
    case ASSOCIATION_CODE_CANDIDATE:
    case ASSOCIATION_CODE_CREATE: return handle_setup(object, code, value);
    case ASSOCIATION_CODE_DELETE:
        // Nothing is deleted yet. The box answers with one of the two codes, and only the
        // confirmed one comes back to the case below.
        if (selected())
            show_confirm_box(nullptr, -1, this, ASSOCIATION_CODE_DELETE_CONFIRMED, ASSOCIATION_CODE_CANCELLED, nullptr,
                             "Attention!", "Are you sure you want to delete this association?");
        return WM_RESULT_NONE;
    case ASSOCIATION_CODE_DELETE_CONFIRMED:
        // Tested again because the association may have gone while the box was open. Afterwards
        // the id is cleared, so create_page picks a selection afresh.
        if (!selected())
            return WM_RESULT_NONE;
        game_world()->dissolve_association(association_id);
        association_id = 0;
        mark_all_pages_for_update();
        return WM_RESULT_CLOSE_DIALOG;
    default: break;
    }
    // The remaining codes are routed by range, so a new code must be numbered to suit: 7 to 10 go
    // to the members handler (9 adds a league), higher ones to the setup (24 is the active
    // roster), and lower ones are dropped.
    if (code < ASSOCIATION_CODE_REMOVE_LEAGUE || !selected())
        return WM_RESULT_NONE;
    if (code <= ASSOCIATION_CODE_ADD_CONFIRMED)
        return handle_members(code, value);
    return handle_setup(object, code, value);
}

// Covers both ways of opening the page, from a stored link and from integer arguments; each
// registration uses its own constructor.
void register_association_page()
{
    register_page_class(ASSOCIATION_PAGE_ID, &page_from_link);
    register_page_constructor(ASSOCIATION_PAGE_ID, &page_from_arguments);
}
