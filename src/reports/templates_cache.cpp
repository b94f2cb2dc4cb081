/*
 * Loads template files once and keeps their engines in two lists that own them. The named list
 * grows one request at a time and is searched by file name; the basic list is filled in one go at
 * the first request and read by index. Taking an engine clears its values, while
 * find_named_template leaves them, which lets a caller fill one template over several calls.
 * clear_templates deletes everything in both lists, after which the next requests load again.
 */
#include "reports/templates_cache.h"

#include <cstring>
#include <string>

#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "reports/templates_engine.h"

namespace {

// The order must match the BASIC_TEMPLATE values, as callers take an engine by its position here.
// A new file needs its enum value at the same position and a higher BASIC_TEMPLATE_COUNT; an entry
// left out at the end would be a null name.
const char* const BASIC_TEMPLATE_FILES[BASIC_TEMPLATE_COUNT] = {
    "boxscores_page.tpl",
    "head_bits.tpl",
    "page_header_wide.tpl",
    "page_header_team.tpl",
    "page_header_team_data1.tpl",
    "page_header_team_data2.tpl",
    "page_header_league.tpl",
    "page_header_player.tpl",
    "page_header_coach.tpl",
    "page_header_history.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "history_page_header.tpl",
    "history_page_footer.tpl",
    "history_footer.tpl",
    "history_bottom_line.tpl",
    "scoreboard.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_home_leading.tpl",
    "scoreboard_column_team_name_visitor.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_value_home.tpl",
    "scoreboard_column_value_visitor.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
};

// The list knows its items only as void pointers, so the cast is needed for the engine's
// destructor to run.
void delete_engine(void* item)
{
    delete static_cast<TEMPLATES_ENGINE*>(item);
}

PTRARRAY& owned_list()
{
    auto* list = new PTRARRAY;
    list->delete_callback = &delete_engine;
    return *list;
}

// Both lists live for the whole run (emptied, never destroyed), so nothing
// is left to a static destructor's order.
PTRARRAY& g_basic_templates = owned_list();
PTRARRAY& named_templates = owned_list();

// What a failed basic-template request hands out: fills and writes into it
// do nothing that matters, and it belongs to no list.
TEMPLATES_ENGINE* empty_engine()
{
    // One shared engine serves every failed request, so callers must not delete it; clearing it
    // drops what the last one set.
    static TEMPLATES_ENGINE* engine = new TEMPLATES_ENGINE;
    engine->clear_token_values();
    return engine;
}

// Folds only the letters A to Z, so other bytes must match exactly. A name that is the start of a
// longer one differs at its closing zero.
bool same_file_name(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return false;
        if (!x)
            return true;
    }
}

int64_t delete_all(PTRARRAY& list, int32_t* items)
{
    // The sizes have to be added up before remove_all, which deletes the engines.
    int64_t total = 0;
    *items = list.count;
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* engine = static_cast<const TEMPLATES_ENGINE*>(list.get(i)))
            total += engine->get_buffer_size();
    list.remove_all();  // deletes them
    return total;
}

}  // namespace

const char* basic_template_file_name(int32_t index)
{
    return index >= 0 && index < BASIC_TEMPLATE_COUNT ? BASIC_TEMPLATE_FILES[index] : nullptr;
}

TEMPLATES_ENGINE* find_named_template(const char* name)
{
    if (!name)
        return nullptr;
    // The hash passes over most entries cheaply and the name comparison settles equal hashes. It
    // must give one key for every letter case, or "MAIL.TPL" would miss a cached "mail.tpl".
    const uint32_t key = TEMPLATES_ENGINE::name_hash(name, static_cast<int32_t>(std::strlen(name)));
    for (int32_t i = 0; i < named_templates.count; ++i) {
        auto* engine = static_cast<TEMPLATES_ENGINE*>(named_templates.data[i]);
        if (engine->get_name_key() == key && same_file_name(engine->get_template_file_name(), name))
            return engine;
    }
    return nullptr;
}

TEMPLATES_ENGINE* get_template(const char* name, bool add, int32_t mode, bool collapse, bool carriage_return)
{
    if (!name)
        return nullptr;
    // An engine the caller will delete is never one the cache holds.
    if (TEMPLATES_ENGINE* cached = add ? find_named_template(name) : nullptr) {
        // The mode and flags of this request are ignored: the first request for a name fixed them.
        // Values set by an earlier holder of the same engine are lost here.
        cached->clear_token_values();
        return cached;
    }
    auto* engine = new TEMPLATES_ENGINE;
    // Both flags are set before the load, which is given only the name and the mode.
    engine->carriage_return_to_blank = carriage_return;
    engine->collapse_white_space = collapse;
    // The result is not checked, so a failed file is cached too and is neither read nor reported
    // again.
    engine->load_template_file(name, mode);
    if (add)
        named_templates.add(engine);
    return engine;
}

TEMPLATES_ENGINE* report_template(const char* name)
{
    return get_template(name, true, TEMPLATE_MODE_REPORT, true, false);
}

TEMPLATES_ENGINE* TEMPLATES_ENGINE::load_template_from_cache(int32_t index)
{
    // Loading is tried only while the list is empty. If the file at index 10 fails, the list stays
    // at 10 engines: later requests for 0 to 9 are served, and those from 10 up get the second
    // message and the empty engine.
    if (index >= g_basic_templates.count) {
        if (g_basic_templates.count == 0) {
            if (!load_templates()) {
                error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
                return empty_engine();
            }
        }
        if (index >= g_basic_templates.count) {
            error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates");
            return empty_engine();
        }
    }
    // A negative index passes the checks above and ends here as null.
    auto* engine = static_cast<TEMPLATES_ENGINE*>(g_basic_templates.get(index));
    if (engine)
        engine->clear_token_values();
    return engine;
}

bool load_templates()
{
    for (int32_t index = 0; index < BASIC_TEMPLATE_COUNT; ++index) {
        auto* engine = new TEMPLATES_ENGINE;
        // Stops at the first failure, because leaving a gap out would move every later engine to a
        // wrong index. The failed engine is not in the list yet, so it is deleted here.
        if (!engine->load_template_file(BASIC_TEMPLATE_FILES[index], TEMPLATE_MODE_REPORT)) {
            error_msgbox((std::string("load_templates() - could not load template ") + BASIC_TEMPLATE_FILES[index]).c_str());
            delete engine;
            return false;
        }
        g_basic_templates.add(engine);
    }
    return true;
}

// Every engine pointer handed out from either list is dead after this call.
bool clear_templates()
{
    int32_t items = 0;
    int64_t total = delete_all(named_templates, &items);
    std::string line = "Deleting template objects. Number of items: " + std::to_string(items) +
                       ". Total buffer size: " + std::to_string(total);
    add_to_log_file("clear_templates", line.c_str());
    // The total runs on, so the second log line gives the size of both lists but the number of the
    // basic ones alone.
    total += delete_all(g_basic_templates, &items);
    line = "Deleting basic template objects. Number of items: " + std::to_string(items) +
           ". Total buffer size: " + std::to_string(total);
    add_to_log_file("clear_templates", line.c_str());
    return true;
}

int32_t named_template_count()
{
    return named_templates.count;
}

int32_t basic_template_count()
{
    return g_basic_templates.count;
}
