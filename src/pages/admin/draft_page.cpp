/*
 * Builds the draft screen of one league: it works out which draft is due, whether it takes place
 * today and which league holds its record, then sets up the tabs, the title and the view of the
 * chosen tab. A page comes either from arguments or from a saved link; both constructors may
 * prepare the player list, and create_page later chooses the draft again and builds the widgets.
 * The global current_draft_league_id carries the league between those steps, so it has to be right
 * before create_page runs. Today's league events decide what is shown and when the closing
 * question is asked.
 */
#include "pages/admin/draft_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/draft_settings.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/grid.h"

namespace {

constexpr int32_t LOGO_SIZE = 150;
// The page's tabs member takes a copy of the chosen list, so it needs room for the longer of the
// two.
constexpr int32_t EXPANSION_TAB_COUNT = 5;
constexpr int32_t TAB_COUNT = 4;

// Ids of 0 and below mean no league and give null, as does a missing database.
LEAGUE* find_league(int32_t id)
{
    return current_database && id > 0 ? current_database->get_league(id) : nullptr;
}

HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// The events of the type that count for the page today (not deleted, on
// today's date, of the page's league; a page of league 0 takes every
// league's), and how many of them are over.
struct EVENT_COUNT {
    int32_t counting = 0;
    int32_t done = 0;
};
// Without a world both numbers stay 0, which the callers read as no event today. With two matching
// events, one of them over, the result is counting 2 and done 1.
EVENT_COUNT count_events_today(int32_t league_id, int32_t type)
{
    EVENT_COUNT count;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return count;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event || event->deleted || event->type != type || !event->start_date.equals(world->current_date))
            continue;
        if (league_id != 0 && event->league_id != league_id)
            continue;
        ++count.counting;
        if (event->event_over)
            ++count.done;
    }
    return count;
}

bool unfinished_event_today(int32_t league_id, int32_t type)
{
    const EVENT_COUNT count = count_events_today(league_id, type);
    // No event at all gives 0 > 0, so false; two events with one over give 2 > 1, so true.
    return count.counting > count.done;
}

// Every counting event of the type is over (and there is one).
bool all_events_over_today(int32_t league_id, int32_t type)
{
    const EVENT_COUNT count = count_events_today(league_id, type);
    // The first condition matters: without it a day with no such event would count as finished,
    // since 0 equals 0.
    return count.counting > 0 && count.done == count.counting;
}

// The expansion draft is left out on purpose of the test, as choose_draft asks for its event
// separately.
bool draft_event_today(int32_t league_id)
{
    return unfinished_event_today(league_id, LEAGUE_EVENT_INAUGURAL_DRAFT) ||
           unfinished_event_today(league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT) ||
           unfinished_event_today(league_id, LEAGUE_EVENT_FREE_AGENT_DRAFT);
}

// The association of an association-wide draft of the league, or null. The
// expansion draft is always the league's own.
const ASSOCIATION* draft_association(LEAGUE& league, int32_t kind)
{
    if (kind == DRAFT_TYPE_EXPANSION)
        return nullptr;
    // Kinds other than inaugural and free agent fall through to the amateur draft's record.
    const DRAFT* record = kind == DRAFT_TYPE_INAUGURAL    ? league.inaugural_draft
                          : kind == DRAFT_TYPE_FREE_AGENT ? league.free_agent_draft
                                                          : league.amateur_draft;
    if (!record || league.association_id == 0)
        return nullptr;
    const ASSOCIATION* association = draft_common::common_association(*record);
    // An association without a first league counts as none, so callers can use get_first_league of
    // the result without a check.
    return association && association->get_first_league() ? association : nullptr;
}

// Writes the number of tabs to count, which must not be null, and returns the matching static
// list: five for an expansion draft, four for the others.
const PANEL_TAB* tab_list(int32_t kind, int32_t* count)
{
    // Built once: the frame keeps a pointer to its tabs.
    static PANEL_TAB expansion_tabs[EXPANSION_TAB_COUNT];
    static PANEL_TAB tabs[TAB_COUNT];
    static bool made = false;
    if (!made) {
        set_panel_tab(&expansion_tabs[0], "Protection Lists", 0, DRAFT_TAB_PROTECTION);
        set_panel_tab(&expansion_tabs[1], "Draft Rules", 0, DRAFT_TAB_RULES);
        set_panel_tab(&expansion_tabs[2], "Continue Draft ", 0, DRAFT_TAB_CONTINUE);
        set_panel_tab(&expansion_tabs[3], "Draft Order", 0, DRAFT_TAB_ORDER);
        set_panel_tab(&expansion_tabs[4], "Draft Log", 0, DRAFT_TAB_LOG);
        set_panel_tab(&tabs[0], "Draft Rules", 0, DRAFT_TAB_RULES);
        set_panel_tab(&tabs[1], "Continue Draft ", 0, DRAFT_TAB_CONTINUE);
        set_panel_tab(&tabs[2], "Draft Order", 0, DRAFT_TAB_ORDER);
        set_panel_tab(&tabs[3], "Draft Log", 0, DRAFT_TAB_LOG);
        made = true;
    }
    const bool expansion = kind == DRAFT_TYPE_EXPANSION;
    *count = expansion ? EXPANSION_TAB_COUNT : TAB_COUNT;
    return expansion ? expansion_tabs : tabs;
}

}  // namespace

// The values come in stages: league and player, then tab and team, then the position. A pair is
// stored only when both of its values were read, so a link that ends after the tab gives
// DRAFT_LINK_READ_IDS and leaves data's tab untouched.
DRAFT_LINK_READ read_draft_page_link(DATA_DEVICE* device, DRAFT_PAGE_LINK_DATA* data)
{
    int32_t league = 0;
    int32_t player = 0;
    if (!device || !data || !read_long(device, &league) || !read_long(device, &player))
        return DRAFT_LINK_READ_NOTHING;
    data->league_id = league;
    data->selected_player_id = player;
    int32_t tab = 0;
    int32_t team = 0;
    if (!read_long(device, &tab) || !read_long(device, &team))
        return DRAFT_LINK_READ_IDS;
    data->tab_id = tab;
    data->protection_team_id = team;
    int32_t position = 0;
    // The position is optional: a link that ends before it still counts as whole, and data keeps
    // the position it came with.
    if (read_long(device, &position))
        data->list_position = position;
    return DRAFT_LINK_READ_WHOLE;
}

// The order must match read_draft_page_link. Writing stops at the first value that fails, so a
// false result can leave part of the values in the device.
bool write_draft_page_link(DATA_DEVICE* device, const DRAFT_PAGE_LINK_DATA& data)
{
    return device && write_long(device, data.league_id) && write_long(device, data.selected_player_id) &&
           write_long(device, data.tab_id) && write_long(device, data.protection_team_id) &&
           write_long(device, data.list_position);
}

DRAFT_PAGE::DRAFT_PAGE(int32_t tab, int32_t selected_player) : PAGE_BASE(DRAFT_PAGE_ID)
{
    // A navigation that named no draft league (none opened a draft screen
    // yet) shows the draft of the league the user is looking at.
    if (!find_league(current_draft_league_id) && find_league(current_league_id))
        current_draft_league_id = current_league_id;
    // Taken after the fallback above, so that page and global name the same league.
    league_id = current_draft_league_id;
    tab_id = tab;
    selected_player_id = selected_player;
    // The protection lists open on the user's own club, but only if he manages in this league.
    if (const HUMAN_MANAGER* manager = current_manager(); manager && manager->league_id == league_id)
        protection_team_id = manager->team_id;
    // Comes last because it works from the tab and the league set above.
    prepare_player_list();
}

DRAFT_PAGE::DRAFT_PAGE(PAGE_LINK* link) : PAGE_BASE(DRAFT_PAGE_ID)
{
    read_link(link);
}

DRAFT_PAGE::~DRAFT_PAGE() = default;

// A link cut short keeps what was read: with only league and player the tab stays as it was, and
// the function returns without publishing the league or preparing the list.
void DRAFT_PAGE::read_link(PAGE_LINK* link)
{
    DRAFT_PAGE_LINK_DATA data;
    data.league_id = league_id;
    data.tab_id = tab_id;
    const DRAFT_LINK_READ read = read_draft_page_link(link, &data);
    if (read == DRAFT_LINK_READ_NOTHING) {
        error_msgbox("DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link");
        return;
    }
    league_id = data.league_id;
    selected_player_id = data.selected_player_id;
    if (read == DRAFT_LINK_READ_IDS) {
        error_msgbox("DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_id = data.tab_id;
    protection_team_id = data.protection_team_id;
    list_position = data.list_position;
    // create_page takes its league from this global and would otherwise show the league of an
    // earlier page.
    current_draft_league_id = league_id;
    prepare_player_list();
}

// The values go out in the order read_draft_page_link takes them. A failure in the first four ends
// the program, so a return means they were written.
bool DRAFT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, league_id) || !write_long(link, selected_player_id))
        fatal_error_exit("DRAFT_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_id) || !write_long(link, protection_team_id))
        fatal_error_exit("DRAFT_PAGE::write_to_page_link - unable to write tab item id to page link");
    // The result is not checked, as the reader accepts a link without the position.
    write_long(link, list_position);
    return true;
}

LEAGUE* DRAFT_PAGE::page_league() const
{
    return find_league(league_id);
}

// An association-wide draft is kept by the association's first league, so this can differ from
// page_league. Null means that the page's league does not exist.
LEAGUE* DRAFT_PAGE::draft_league() const
{
    LEAGUE* league = page_league();
    if (!league)
        return nullptr;
    if (const ASSOCIATION* association = draft_association(*league, league->next_draft_type))
        return association->get_first_league();
    return league;
}

// The league that holds the draft comes first and is not repeated: members A, B, C with B as the
// first league give B, A, C. Without an association the list has just the page's league, and it is
// empty if there is none.
std::vector<LEAGUE*> DRAFT_PAGE::draft_leagues() const
{
    std::vector<LEAGUE*> leagues;
    LEAGUE* league = page_league();
    if (!league)
        return leagues;
    const ASSOCIATION* association = draft_association(*league, league->next_draft_type);
    if (!association) {
        leagues.push_back(league);
        return leagues;
    }
    LEAGUE* first = association->get_first_league();
    leagues.push_back(first);
    PTRARRAY members;
    association->get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i)
        if (auto* member = static_cast<LEAGUE*>(members.get(i)); member && member != first)
            leagues.push_back(member);
    return leagues;
}

// Offline play is not locked. In online mode the page is open to a commissioner only, and having
// no active manager counts as locked.
bool DRAFT_PAGE::is_online_locked()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->settings.online_league_mode)
        return false;
    const HUMAN_MANAGER* manager = current_manager();
    return !manager || !manager->is_commissioner();
}

// Sets draft_kind, association_wide, draft and draft_day together, and returns whether the draft
// is on today. The league must not be null, while draft may still be null afterwards.
bool DRAFT_PAGE::choose_draft(LEAGUE* league)
{
    draft_kind = league->next_draft_type;
    const ASSOCIATION* association = draft_association(*league, draft_kind);
    association_wide = association ? 1 : 0;
    LEAGUE* owner = association ? association->get_first_league() : league;
    draft = draft_of_kind(*owner, draft_kind);
    // An expansion draft gets its eligible players on other days too, since its page has views
    // that open before the draft day; the other kinds build the list only on the day itself.
    if (draft_kind == DRAFT_TYPE_EXPANSION) {
        draft_day = unfinished_event_today(league_id, LEAGUE_EVENT_EXPANSION_DRAFT) ? 1 : 0;
        if (draft)
            draft->build_eligible_player_list();
        return draft_day != 0;
    }
    // The events are looked up by the page's own league_id, even if another league of the
    // association holds the draft.
    draft_day = draft_event_today(league_id) ? 1 : 0;
    if (draft_day && draft)
        draft->build_eligible_player_list();
    return draft_day != 0;
}

// Runs while the page is being constructed, before it has any widgets, and only for the tab that
// shows the players. The draft must be chosen first, because the listing is prepared on it.
void DRAFT_PAGE::prepare_player_list()
{
    if (tab_id != DRAFT_TAB_CONTINUE)
        return;
    LEAGUE* league = page_league();
    if (!league)
        return;  // the build says so
    choose_draft(league);
    if (!draft || (!draft_day && draft_kind != DRAFT_TYPE_EXPANSION))
        return;
    const HUMAN_MANAGER* manager = current_manager();
    // Without an active manager the listing is prepared for league 0.
    prepare_draft_pool_listing(*draft, player_list_state().scouting_source, manager ? manager->league_id : 0);
}

void DRAFT_PAGE::create_page()
{
    // Pointers from an earlier build are cleared before anything can return early, so a failed
    // build leaves none to old widgets.
    frame = nullptr;
    list_panel = nullptr;
    list_widget = nullptr;
    pick_drop_target = nullptr;
    protection_drop_target = nullptr;
    draft = nullptr;
    league_id = current_draft_league_id;
    LEAGUE* league = page_league();
    if (!league) {
        // A stale bookmark or a league deleted since: the page stays empty.
        error_msgbox("DRAFT_PAGE::create_page - invalid league id");
        return;
    }
    // The steps depend on each other: the frame's tabs need draft_kind, the title needs the tab
    // that build_frame settles on, and the view goes into the finished frame.
    choose_draft(league);
    if (!build_frame(league))
        return;
    if (!build_title(league))
        return;
    build_view();
}

bool DRAFT_PAGE::build_frame(LEAGUE*)
{
    int32_t count = 0;
    const PANEL_TAB* list = tab_list(draft_kind, &count);
    for (int32_t i = 0; i < count; ++i)
        tabs[i] = list[i];
    // A tab the league's draft does not have opens the first one.
    bool known = false;
    // For example, a page that asks for the protection lists in a league whose next draft is not
    // an expansion draft finds no such tab and opens Draft Rules.
    for (int32_t i = 0; i < count; ++i)
        known = known || tabs[i].id == tab_id;
    if (!known)
        tab_id = tabs[0].id;
    // The rules and the order carry their commands (Continue Draft, a random
    // order, the order for the remaining rounds) in the frame's toolbar too.
    const bool with_toolbar = tab_id == DRAFT_TAB_CONTINUE || tab_id == DRAFT_TAB_PROTECTION ||
                              tab_id == DRAFT_TAB_RULES || tab_id == DRAFT_TAB_ORDER;
    frame = make_widget<PANEL_FRAME>(nullptr,
                                     PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                        .tabs = tabs,
                                                        .tab_count = count,
                                                        .selected_id = tab_id,
                                                        .options = uint8_t(with_toolbar ? PANEL_FRAME_HOLDER : 0)});
    if (!frame)
        fatal_error_exit("DRAFT_PAGE::create_page - unable to create panel frame");
    // The frame was made without a parent, so it has to be handed to the page's area here.
    add_to_area(frame, true);
    return true;
}

std::string DRAFT_PAGE::draft_title() const
{
    const LEAGUE* league = page_league();
    if (!league)
        return "";
    // If the association is not found by its id, the title falls back to the league's name below.
    // The database needs no check, since page_league has just found a league in it.
    if (association_wide) {
        const ASSOCIATION* association = current_database->get_association(league->association_id);
        if (association)
            return std::string(association->name.c_str()) + " Draft";
    }
    const char* kind = draft_kind == DRAFT_TYPE_FREE_AGENT  ? " Free Agent Draft"
                       : draft_kind == DRAFT_TYPE_EXPANSION ? " Expansion Draft"
                                                            : " Draft";
    return std::string(league->name.c_str()) + kind;
}

bool DRAFT_PAGE::build_title(LEAGUE* league)
{
    const std::string main = draft_title();
    std::string caption;
    // The loop covers the whole array, also the slots past the current tab count, so a slot
    // without a caption must not win.
    for (const PANEL_TAB& tab : tabs)
        if (tab.id == tab_id && tab.caption[0] != '\0')
            caption = tab.caption;
    // The history entry names the tab as well: main title "East Draft" on the order tab gives
    // "East Draft (Draft Order)".
    const std::string history = main + " (" + caption + ")";
    bool titled = set_title(main.c_str(), "", history.c_str());
    const IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE);
    // The title is set a second time to add the league's logo; without a logo or an upper area the
    // plain title stays.
    if (titled && logo && upper_area_page)
        titled = upper_area_page->set_title(main.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo,
                                            nullptr, nullptr);
    if (!titled) {
        error_msgbox("DRAFT_PAGE::create_page - unable to set title");
        return false;
    }
    return true;
}

// On a day without a draft the continue tab shows a notice for an expansion draft and stays empty
// for the other kinds, and the rules need a draft day or an expansion draft. The log and the order
// are open on any day.
void DRAFT_PAGE::build_view()
{
    const bool expansion = draft_kind == DRAFT_TYPE_EXPANSION;
    switch (tab_id) {
    case DRAFT_TAB_CONTINUE:
        if (draft_day)
            build_draft_board();
        else if (expansion)
            build_no_draft_today();
        break;
    case DRAFT_TAB_RULES:
        if (draft_day || expansion)
            build_draft_rules_view();
        break;
    case DRAFT_TAB_PROTECTION:
        if (expansion)
            build_protection_view();
        break;
    case DRAFT_TAB_LOG: build_draft_log_view(); break;
    case DRAFT_TAB_ORDER: build_draft_order_view(); break;
    default: break;
    }
}

void DRAFT_PAGE::build_no_draft_today()
{
    auto* grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {0, 0, frame->get_content_width(), frame->get_content_height()}, .columns = 1});
    if (grid)
        grid->add_text_cell(0, 0, skin_style("GRID_ENTRY"), "The draft does not take place today!");
}

int32_t DRAFT_PAGE::monitor()
{
    ask_end_question();
    return monitor_with_help(tab_id);
}

// Called from every monitor pass, so it returns early until the draft is over and the user has a
// team. The flag keeps the question from coming back on the same page object.
void DRAFT_PAGE::ask_end_question()
{
    if (end_question_asked)
        return;
    const HUMAN_MANAGER* manager = current_manager();
    TEAM* team = manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    if (!team)
        return;
    const EVENT_COUNT inaugural = count_events_today(league_id, LEAGUE_EVENT_INAUGURAL_DRAFT);
    // If the league has inaugural draft events today, they alone decide; the expansion draft
    // counts only when there are none. One open inaugural event therefore holds the question back
    // even if an expansion draft is finished.
    const bool over = inaugural.counting > 0 ? inaugural.done == inaugural.counting
                                             : all_events_over_today(league_id, LEAGUE_EVENT_EXPANSION_DRAFT);
    if (!over)
        return;
    std::string text = "The Draft is over! Do you want the computer manager to initially set up your team now?";
    if (team->has_affiliates())
        text += " (If not, you can find the drafted players in the designated for assignment area or in the minor "
                "leagues of your team.)";
    show_confirm_box("No", -1, this, DRAFT_ACTION_SET_UP_TEAMS, PAGE_CODE_DISMISS, "Yes", "Question", text.c_str());
    // Set only once the box was shown, so the passes that returned earlier leave the question open
    // for a later one.
    end_question_asked = 1;
}

// Tells which drop target an object is and fills cell only when it returns true. The null check is
// needed because both targets are null until a view makes them: a null object would otherwise
// match pick_drop_target.
bool DRAFT_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    if (!object || !cell)
        return false;
    if (object == pick_drop_target) {
        cell->kind = DROP_CELL_PICK;
        return true;
    }
    if (object == protection_drop_target) {
        cell->kind = DROP_CELL_PROTECTED_LIST;
        return true;
    }
    return false;
}

void DRAFT_PAGE::refresh_after_drop()
{
    request_refresh();
}

namespace {

// Returns null if memory runs out. A damaged link still gives a page, as read_link reports the
// error and keeps its defaults.
PAGE_BASE* draft_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) DRAFT_PAGE(link);
}

// The arguments are the tab and then the selected player. Missing ones become the rules tab and no
// player, so a count of 0 never touches the array.
PAGE_BASE* draft_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow)
        DRAFT_PAGE(count > 0 ? arguments[0] : DRAFT_TAB_RULES, count > 1 ? arguments[1] : 0);
}

}  // namespace

// The page can be opened in two ways, from a saved link and from navigation arguments, and each
// needs its own registration under the same id.
void register_draft_page()
{
    register_page_class(DRAFT_PAGE_ID, &draft_page_from_link);
    register_page_constructor(DRAFT_PAGE_ID, &draft_page_from_arguments);
}
