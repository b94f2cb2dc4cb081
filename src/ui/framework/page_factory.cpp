/*
 * Turns a page id into a content page, either from a stored link or from the integer arguments of
 * a navigation. One constant table gives the ids their class name, title and contents text and so
 * decides which ids exist; two arrays beside it hold the building function of each route, and
 * registration can change them. Both routes check the id first, call the registered function if
 * there is one and otherwise build a placeholder. A page that is not registered after it is built
 * is deleted; one that is registered stays alive without its pointer being handed to the caller.
 */
#include "ui/framework/page_factory.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/message_boxes.h"
#include "ui/framework/example_page.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/global_find_page.h"
#include "ui/framework/page_base.h"
#include "platform/clamp16.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Each id's class, the title its screen has for the user and what it shows;
// a placeholder stands in with the title and says what it will show.
struct PAGE_NAMES {
    const char* class_name;
    const char* title;
    const char* contents;
};
// The row number is the page id, so rows must stay in the order of the ids. An empty row leaves
// its three pointers null, which marks an id without a page: 0, 2, 29 and 42. The lookups below
// test class_name for this, so a row with a title but no class name would count as empty.
const PAGE_NAMES page_names[PAGE_ID_LAST + 1] = {
    {},
    {"DATABASE_INFO_PAGE", "Database Info", "the loaded game's database: its files, sizes and settings"},
    {},
    {"TEAM_PAGE", "Team", "a team's home page, roster, staff, finances and reports"},
    {"PLAYER_PAGE", "Player", "a player's profile, ratings, statistics and contract"},
    {"MANAGER_HOME_PAGE", "Manager Home", "your manager's desk: your team's situation, reminders and messages"},
    {"MANAGER_NEWS_PAGE", "Manager News", "the messages sent to your manager"},
    {"MANAGER_OWNER_CONFIDENCE_PAGE", "Owner Confidence", "what the owner thinks of your work and expects of it"},
    {"MANAGER_PLAYER_SEARCH_PAGE", "Player Search", "the players found by the criteria you choose"},
    {"MANAGER_STAFF_SEARCH_PAGE", "Staff Search", "the coaches and scouts found by the criteria you choose"},
    {"MANAGER_GENERAL_MANAGER_STATS_PAGE", "General Manager Stats", "the records of the general managers"},
    {"MANAGER_HISTORY_PAGE", "Manager History", "your manager's career, season by season"},
    {"MANAGER_AVAILABLE_JOBS_PAGE", "Available Jobs", "the jobs open to your manager"},
    {"LEAGUE_HOME_PAGE", "League Home", "the league's standings, leaders and news at a glance"},
    {"LEAGUE_NEWS_PAGE", "League News", "the league's news and reports"},
    {"LEAGUE_STANDINGS_PAGE", "Standings", "the league's standings"},
    {"LEAGUE_SCHEDULE_PAGE", "Schedule", "the league's schedule and scores"},
    {"LEAGUE_STATS_PAGE", "League Stats", "the league's statistics and leaders"},
    {"LEAGUE_TRANSACTIONS_PAGE", "Transactions", "the league's transactions, trades and free agents"},
    {"LEAGUE_HISTORY_PAGE", "League History", "the league's past seasons, awards and records"},
    {"GAME_GENERAL_MANAGER_STATUS_PAGE", "Human Managers", "the human managers of this baseball world"},
    {"GAME_SETUP_PAGE", "Game Setup", "the settings of the game and of its leagues"},
    {"GAME_CREATE_NEW_GAME_PAGE", "New Game", "the choices of a new game"},
    {"GAME_CREDITS_PAGE", "Credits", "the people who made the game"},
    {"GAME_COMMUNITY_PAGE", "Community", "the game's community"},
    {"GAME_HELP_PAGE", "Help", "the game's help"},
    {"BROWSER_PAGE", "Browser", "a page of the game's reports"},
    {"COACH_PAGE", "Coach", "a coach's profile, ratings and contract"},
    {"DRAFT_PAGE", "Draft", "the draft: the pool of players and the picks"},
    {},
    {"NATION_PAGE", "Nation", "a nation's players and leagues"},
    {"WORLD_PAGE", "Game Home", "the baseball world: its leagues, today's games and news"},
    {"GLOBAL_FIND_PAGE", "Search Results", "the players, coaches and teams whose names match a search"},
    {"SIM_PAGE", "Simulation", "the simulation as it runs"},
    {"PLAYER_CONTRACT_PAGE", "Contract Offer", "a contract offer to a player"},
    {"RULE5_DRAFT_PAGE", "Rule 5 Draft", "the Rule 5 draft"},
    {"PARK_PAGE", "Ballpark", "a ballpark's dimensions and park factors"},
    {"LEAGUE_CONFIGURATION_PAGE", "League Configuration", "the structure and rules of a league"},
    {"EDIT_SCHEDULE_PAGE", "Edit Schedule", "a league's schedule, to change it"},
    {"SPRING_PAGE", "Spring Training", "spring training: its games and results"},
    {"CREDITS_PAGE", "Credits", "the people who made the game"},
    {"VOTE_PAGE", "Awards Voting", "the votes for the season's awards"},
    {},
    {"ARBITRATION_PAGE", "Arbitration", "the players eligible for salary arbitration"},
    {"DRAFT_NEGOTIATION_PAGE", "Draft Negotiations", "the negotiations with your drafted players"},
    {"ASSOCIATION_PAGE", "Association", "an association of leagues"},
    {"EXAMPLE_PAGE", "Example", "an example of the page layouts"},
};

// A navigation to one of the framework's own pages builds the page itself,
// not a placeholder: the menu pages and the find page take no arguments (the
// find page opens with no text), the example page its tab.
template <class PAGE>
PAGE_BASE* page_without_arguments(const int32_t*, int32_t)
{
    // Arguments that are passed anyway are ignored. A failed allocation comes back as null, which
    // create_page_from_arguments reports as PAGE_NOT_ALLOCATED.
    return new (std::nothrow) PAGE();
}
PAGE_BASE* global_find_page_from_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) GLOBAL_FIND_PAGE("");
}
PAGE_BASE* example_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // The count is tested before the read because arguments may be null when count is 0; tab 1
    // opens then. Arguments after the first are ignored.
    return new (std::nothrow) EXAMPLE_PAGE(count > 0 ? arguments[0] : 1);
}

// The framework's own pages are built in from the start; the other page
// classes register theirs.
struct BUILDER_TABLE {
    PAGE_FROM_LINK entries[PAGE_ID_LAST + 1] = {};
    PAGE_FROM_ARGUMENTS constructors[PAGE_ID_LAST + 1] = {};
    // Entries not set here stay null from the initialisers above. For a valid id, null means that
    // a placeholder is opened in place of the page.
    BUILDER_TABLE()
    {
        entries[GAME_GENERAL_MANAGER_STATUS_PAGE_ID] = &game_general_manager_status_page_from_link;
        entries[GAME_CREDITS_PAGE_ID] = &game_credits_page_from_link;
        entries[GAME_COMMUNITY_PAGE_ID] = &game_community_page_from_link;
        entries[GAME_HELP_PAGE_ID] = &game_help_page_from_link;
        entries[GLOBAL_FIND_PAGE_ID] = &global_find_page_from_link;
        entries[EXAMPLE_PAGE_ID] = &example_page_from_link;
        constructors[GAME_GENERAL_MANAGER_STATUS_PAGE_ID] = &page_without_arguments<GAME_GENERAL_MANAGER_STATUS_PAGE>;
        constructors[GAME_CREDITS_PAGE_ID] = &page_without_arguments<GAME_CREDITS_PAGE>;
        constructors[GAME_COMMUNITY_PAGE_ID] = &page_without_arguments<GAME_COMMUNITY_PAGE>;
        constructors[GAME_HELP_PAGE_ID] = &page_without_arguments<GAME_HELP_PAGE>;
        constructors[GLOBAL_FIND_PAGE_ID] = &global_find_page_from_arguments;
        constructors[EXAMPLE_PAGE_ID] = &example_page_from_arguments;
    }
};
BUILDER_TABLE builder_table;
// These are references into the table, not copies, so what the registration functions write is
// what the page builders read.
PAGE_FROM_LINK (&builders)[PAGE_ID_LAST + 1] = builder_table.entries;
PAGE_FROM_ARGUMENTS (&constructors)[PAGE_ID_LAST + 1] = builder_table.constructors;

// Least version: the page of an id whose class is not built yet; it says what the page
// will show and keeps the link's parameters, so the link survives a visit
// unchanged.
class PLACEHOLDER_PAGE : public PAGE_BASE {
public:
    // The member is a plain MESSAGE, so it takes only the message part of the link. The id is kept
    // by PAGE_BASE, and the link's title is dropped.
    PLACEHOLDER_PAGE(int32_t id, const PAGE_LINK& link) : PAGE_BASE(id) { parameters.copy_from(link); }

    // Gives back the bytes the page was opened with. A page without parameters leaves the link's
    // data empty and still succeeds, while a short write is a failure. The link's page id is not
    // set here.
    bool write_to_page_link(PAGE_LINK* link) override
    {
        if (!link)
            return false;
        link->clear();
        if (parameters.size() > 0 && link->write(parameters.bytes(), parameters.size()) != parameters.size())
            return false;
        return true;
    }
    // Titled as the screen will be, with one line that says what it will
    // show; its link text adds the parameters as 32-bit values, so two
    // visits of one page with other parameters are two recent pages and two
    // history entries.
    void create_page() override
    {
        // Not null, because placeholders are built only for ids that have a row in the table.
        const char* title = page_screen_title(page_id);
        char text[160];
        int32_t used = std::snprintf(text, sizeof text, "%s", title);
        const uint8_t* bytes = parameters.bytes();
        // The longest value, " -2147483648", takes 12 characters and a terminator. The loop runs
        // only while used is at most 147, which leaves 160 - 147 = 13 bytes, so a value is never
        // cut in the middle. Values that no longer fit, and one to three bytes left over at the
        // end, are not shown.
        for (int32_t at = 0; bytes && at + 4 <= parameters.size() && used < int32_t(sizeof text) - 12; at += 4) {
            // The bytes are joined with the lowest first, whatever the byte order of the machine:
            // 44 33 22 11 in hex gives 0x11223344. Each is made unsigned before the shift, so that
            // a high top byte is not shifted into the sign bit of an int.
            const int32_t value = int32_t(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                                          uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
            used += std::snprintf(text + used, sizeof text - std::size_t(used), " %ld", long(value));
        }
        add_notice();
        set_title(title, nullptr, text);
    }

private:
    // A frame under the screen's title holding the line.
    void add_notice()
    {
        auto* frame = new (std::nothrow)
            PANEL_FRAME(&wm_skin, 0, 0, clamp16(get_area_width() - 1), clamp16(get_area_height() - 1),
                        page_screen_title(page_id), nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
        // Without memory for the frame the page still opens, since create_page goes on to set the
        // title; only the notice is lacking.
        if (!frame)
            return;
        add_to_area(frame, true);
        const std::string line = std::string("This screen is not ready yet. It will show ") +
                                 page_screen_contents(page_id) + ".";
        constexpr int16_t MARGIN = 12;
        if (auto* notice = new (std::nothrow)
                WM_SCRIPT(skin_style(STYLE_VERDANA_WHITE_BOLD), MARGIN, MARGIN, -1, -1, line.c_str()))
            frame->add_child(notice, true);
    }

    MESSAGE parameters;
};

}  // namespace

// The range is tested first, so the table is never read outside its rows: 47 fails on the range,
// 29 on its empty row. The simulation page has a row but is excluded by name, so no link can open
// it, although page_class_name still knows it.
bool is_factory_page_id(int32_t page_id)
{
    return page_id >= PAGE_ID_FIRST && page_id <= PAGE_ID_LAST && page_id != SIM_PAGE_ID &&
           page_names[page_id].class_name;
}

// Null both for an id out of range and for an empty row, so callers use a non-null result as the
// test that the id has a class.
const char* page_class_name(int32_t page_id)
{
    return page_id >= PAGE_ID_FIRST && page_id <= PAGE_ID_LAST ? page_names[page_id].class_name : nullptr;
}

const char* page_screen_title(int32_t page_id)
{
    // The call does the range check that makes the indexing safe to reach; the name itself is not
    // used.
    return page_class_name(page_id) ? page_names[page_id].title : nullptr;
}

const char* page_screen_contents(int32_t page_id)
{
    return page_class_name(page_id) ? page_names[page_id].contents : nullptr;
}

void name_screen_check_pages()
{
    // The page's class name comes first. Without one the fixed area name is used, so area 2
    // becomes "content", and an index beyond the list is still told apart by its number, as in
    // "area 9".
    set_screen_check_page_namer([](int32_t area) -> std::string {
        if (const char* name = page_class_name(get_area_page_id(area)))
            return name;
        static const char* const area_names[WM_AREA_COUNT] = {"top bar", "icon bar", "content", "game screen",
                                                              "start screen"};
        return area >= 0 && area < WM_AREA_COUNT ? area_names[area] : "area " + std::to_string(area);
    });
}

// A later registration replaces an earlier one, the built-in entries included. Null is stored like
// any other value and brings the placeholder back for that id. A refused id leaves the array
// unchanged.
bool register_page_class(int32_t page_id, PAGE_FROM_LINK builder)
{
    if (!is_factory_page_id(page_id))
        return false;
    builders[page_id] = builder;
    return true;
}

PAGE_FROM_LINK registered_page_class(int32_t page_id)
{
    return is_factory_page_id(page_id) ? builders[page_id] : nullptr;
}

// The flag silences only the case where the builder returns null. An invalid id and a page that is
// not registered show a box whatever the caller asked for.
bool PAGE_LINK::create_page(bool report_refusal)
{
    // Every page reads its parameters from the first byte, however often
    // the same link is opened.
    seek(0, false);
    if (!is_factory_page_id(page_id)) {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    // The builder gets this link itself, not a copy, already rewound by the seek above.
    PAGE_BASE* page = builders[page_id] ? builders[page_id](this) : new PLACEHOLDER_PAGE(page_id, *this);
    if (!page) {
        // Parameters a page refuses are damaged data, not a reason to end
        // the program.
        if (report_refusal)
            error_msgbox("PAGE_LINK::create_page - unable to create page");
        return false;
    }
    if (!page->is_registered()) {
        // Without a content area nothing would ever own the page.
        delete page;
        error_msgbox("PAGE_LINK::create_page - unable to create page");
        return false;
    }
    return true;
}

// The test is for a class name, not is_factory_page_id, and this is what lets the simulation page
// in: 33 is accepted here and refused by register_page_class.
bool register_page_constructor(int32_t page_id, PAGE_FROM_ARGUMENTS constructor)
{
    if (!page_class_name(page_id))
        return false;
    constructors[page_id] = constructor;
    return true;
}

PAGE_FROM_ARGUMENTS registered_page_constructor(int32_t page_id)
{
    return page_class_name(page_id) ? constructors[page_id] : nullptr;
}

// Shows no box; the result tells the caller what happened. PAGE_NOT_ALLOCATED is -1 and so counts
// as true in a condition, which means the result must be compared with PAGE_CREATED.
int32_t create_page_from_arguments(int32_t page_id, const int32_t* arguments, int32_t count)
{
    // No arguments may be passed as a null pointer with count 0, but a null pointer with a
    // positive count is refused before anything reads it.
    if (!page_class_name(page_id) || count < 0 || (count > 0 && !arguments))
        return PAGE_REFUSED;
    PAGE_BASE* page = nullptr;
    if (constructors[page_id]) {
        page = constructors[page_id](arguments, count);
    } else {
        // The arguments become link parameters, four bytes each. For the player page with 42 and
        // -1 that is 8 bytes, and the placeholder's link text becomes "Player 42 -1". The link is
        // local and its page id stays 0; the placeholder gets the id separately.
        PAGE_LINK link;
        for (int32_t i = 0; i < count; ++i) {
            if (!write_long(&link, arguments[i]))
                return PAGE_NOT_ALLOCATED;
        }
        link.seek(0, false);
        page = new (std::nothrow) PLACEHOLDER_PAGE(page_id, link);
    }
    if (!page)
        return PAGE_NOT_ALLOCATED;
    if (!page->is_registered()) {
        delete page;
        return PAGE_REFUSED;
    }
    return PAGE_CREATED;
}
