#include "ui/framework/page_factory.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/message_boxes.h"
#include "ui/framework/example_page.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/global_find_page.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"

namespace {

const char* const class_names[PAGE_ID_LAST + 1] = {
    nullptr,
    "DATABASE_INFO_PAGE",
    nullptr,
    "TEAM_PAGE",
    "PLAYER_PAGE",
    "MANAGER_HOME_PAGE",
    "MANAGER_NEWS_PAGE",
    "MANAGER_OWNER_CONFIDENCE_PAGE",
    "MANAGER_PLAYER_SEARCH_PAGE",
    "MANAGER_STAFF_SEARCH_PAGE",
    "MANAGER_GENERAL_MANAGER_STATS_PAGE",
    "MANAGER_HISTORY_PAGE",
    "MANAGER_AVAILABLE_JOBS_PAGE",
    "LEAGUE_HOME_PAGE",
    "LEAGUE_NEWS_PAGE",
    "LEAGUE_STANDINGS_PAGE",
    "LEAGUE_SCHEDULE_PAGE",
    "LEAGUE_STATS_PAGE",
    "LEAGUE_TRANSACTIONS_PAGE",
    "LEAGUE_HISTORY_PAGE",
    "GAME_GENERAL_MANAGER_STATUS_PAGE",
    "GAME_SETUP_PAGE",
    "GAME_CREATE_NEW_GAME_PAGE",
    "GAME_CREDITS_PAGE",
    "GAME_COMMUNITY_PAGE",
    "GAME_HELP_PAGE",
    "BROWSER_PAGE",
    "COACH_PAGE",
    "DRAFT_PAGE",
    nullptr,
    "NATION_PAGE",
    "WORLD_PAGE",
    "GLOBAL_FIND_PAGE",
    "SIM_PAGE",
    "PLAYER_CONTRACT_PAGE",
    "RULE5_DRAFT_PAGE",
    "PARK_PAGE",
    "LEAGUE_CONFIGURATION_PAGE",
    "EDIT_SCHEDULE_PAGE",
    "SPRING_PAGE",
    "CREDITS_PAGE",
    "VOTE_PAGE",
    nullptr,
    "ARBITRATION_PAGE",
    "DRAFT_NEGOTIATION_PAGE",
    "ASSOCIATION_PAGE",
    "EXAMPLE_PAGE",
};

// A navigation to one of the framework's own pages builds the page itself,
// not a placeholder: the menu pages and the find page take no arguments (the
// find page opens with no text), the example page its tab.
template <class PAGE>
PAGE_BASE* page_without_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) PAGE();
}
PAGE_BASE* global_find_page_from_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) GLOBAL_FIND_PAGE("");
}
PAGE_BASE* example_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) EXAMPLE_PAGE(count > 0 ? arguments[0] : 1);
}

// The framework's own pages are built in from the start; the other page
// classes register theirs.
struct BUILDER_TABLE {
    PAGE_FROM_LINK entries[PAGE_ID_LAST + 1] = {};
    PAGE_FROM_ARGUMENTS constructors[PAGE_ID_LAST + 1] = {};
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
PAGE_FROM_LINK (&builders)[PAGE_ID_LAST + 1] = builder_table.entries;
PAGE_FROM_ARGUMENTS (&constructors)[PAGE_ID_LAST + 1] = builder_table.constructors;

// Least version: the page of an id whose class is not built yet; it names the class and
// keeps the link's parameters, so the link survives a visit unchanged.
class PLACEHOLDER_PAGE : public PAGE_BASE {
public:
    PLACEHOLDER_PAGE(int32_t id, const PAGE_LINK& link) : PAGE_BASE(id) { parameters.copy_from(link); }

    bool write_to_page_link(PAGE_LINK* link) override
    {
        if (!link)
            return false;
        link->clear();
        if (parameters.size() > 0 && link->write(parameters.bytes(), parameters.size()) != parameters.size())
            return false;
        return true;
    }
    // Titled by its class; its link text adds the parameters as 32-bit
    // values, so two visits of one class with other parameters are two
    // recent pages and two history entries.
    void create_page() override
    {
        char text[160];
        int32_t used = std::snprintf(text, sizeof text, "%s", page_class_name(page_id));
        const uint8_t* bytes = parameters.bytes();
        for (int32_t at = 0; bytes && at + 4 <= parameters.size() && used < int32_t(sizeof text) - 12; at += 4) {
            const int32_t value = int32_t(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                                          uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
            used += std::snprintf(text + used, sizeof text - std::size_t(used), " %ld", long(value));
        }
        set_title(page_class_name(page_id), nullptr, text);
    }

private:
    MESSAGE parameters;
};

}  // namespace

bool is_factory_page_id(int32_t page_id)
{
    return page_id >= PAGE_ID_FIRST && page_id <= PAGE_ID_LAST && page_id != SIM_PAGE_ID && class_names[page_id];
}

const char* page_class_name(int32_t page_id)
{
    return page_id >= PAGE_ID_FIRST && page_id <= PAGE_ID_LAST ? class_names[page_id] : nullptr;
}

void name_screen_check_pages()
{
    set_screen_check_page_namer([](int32_t area) -> std::string {
        if (const char* name = page_class_name(get_area_page_id(area)))
            return name;
        static const char* const area_names[WM_AREA_COUNT] = {"top bar", "icon bar", "content", "game screen",
                                                              "start screen"};
        return area >= 0 && area < WM_AREA_COUNT ? area_names[area] : "area " + std::to_string(area);
    });
}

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

bool PAGE_LINK::create_page()
{
    // Every page reads its parameters from the first byte, however often
    // the same link is opened.
    seek(0, false);
    if (!is_factory_page_id(page_id)) {
        error_msgbox("PAGE_LINK::create_page - invalid page id");
        return false;
    }
    PAGE_BASE* page = builders[page_id] ? builders[page_id](this) : new PLACEHOLDER_PAGE(page_id, *this);
    if (!page) {
        // Parameters a page refuses are damaged data, not a reason to end
        // the program.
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

int32_t create_page_from_arguments(int32_t page_id, const int32_t* arguments, int32_t count)
{
    if (!page_class_name(page_id) || count < 0 || (count > 0 && !arguments))
        return PAGE_REFUSED;
    PAGE_BASE* page = nullptr;
    if (constructors[page_id]) {
        page = constructors[page_id](arguments, count);
    } else {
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
