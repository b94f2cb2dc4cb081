/*
 * Turns the counters of a storyline engine into four HTML pages. One pass over the storylines
 * fills two files side by side, a line per storyline and a row per article, and adds up the totals
 * on the way; the totals page can therefore only follow that pass. The trigger events come last,
 * from the engine's own counter table. A single flag collects every failure without stopping the
 * work, so one bad page doesn't keep the others from being written.
 */
#include "reports/storyline_debug_pages.h"

#include <string>

#include "model/database/database.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_triggers.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "platform/system_information_text.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The last event listed, itself included. The number also indexes each row of the engine's
// event_counters, so it must stay below their length.
constexpr int32_t LAST_LISTED_EVENT = 95;

// A count as the pages show it: nothing for 0.
std::string count_text(uint32_t value)
{
    return value == 0 ? std::string() : std::to_string(value);
}

void set_count(TEMPLATES_ENGINE* page, const char* name, uint32_t value)
{
    page->set_token(name, count_text(value).c_str());
}

// An anchor to the storyline database's page of the query, the value
// encoded; empty without the database's address.
std::string link_to(const KELM_STRING& address, const char* query, const char* value)
{
    if (address.is_empty())
        return std::string();
    // The order matters: the value is encoded for the query first, and the whole address is
    // escaped for HTML afterwards. An id "a b" becomes a%20b, and the & between two parameters
    // becomes &amp; without being encoded as part of the value.
    KELM_STRING href(address);
    href.append(query);
    url_encode(&href, value);
    KELM_STRING escaped(href);
    escaped.escape_html();
    return std::string("<a href=\"") + escaped.c_str() + "\" target=\"_blank\">Link</a>";
}

// One page: a template appended to the file.
bool append(TEMPLATES_ENGINE* page, DATA_FILE* file)
{
    // A null page counts as a failed write, so callers needn't test the template here.
    return page && page->append_buffer_to_file(file);
}

TEMPLATES_ENGINE* page_head(const char* name)
{
    TEMPLATES_ENGINE* page = report_template(name);
    set_head_bits_token(page);
    return page;
}

bool write_whole_page(const FOLDER& folder, const char* file_name, TEMPLATES_ENGINE* page)
{
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(file_name, &folder);
    if (!file)
        return false;
    const bool sent = append(page, file);
    // The close stands first in the condition, so the file is closed even if the append failed,
    // and a failure of the close itself counts too.
    return TEMPLATES_ENGINE::close_target_file(file) && sent;
}

}  // namespace

bool write_storyline_debug_pages(const STORYLINE_ENGINE* engine)
{
    // An engine without storylines is refused before any folder or file is touched, and without a
    // log entry.
    if (!engine || engine->storylines.count == 0)
        return false;
    FOLDER folder;
    if (!select_macro_folder(&folder, "$MYCUSTDATA") || !folder.enter_sub_folder("debug", true)) {
        add_to_log_file("write_storyline_debug_pages", "Could not make the debug folder", true);
        return false;
    }
    KELM_STRING address;
    // The address is read anew on each call, so a changed setting takes effect with the next
    // writing. While it is empty, link_to() leaves the link columns blank.
    get_service_address("storyline_database_address", &address);

    DATA_FILE* stats = TEMPLATES_ENGINE::open_target_file("sl_stats.html", &folder);
    DATA_FILE* articles = stats ? TEMPLATES_ENGINE::open_target_file("sl_article_stats.html", &folder) : nullptr;
    if (!stats || !articles) {
        // Only the first file can be open here: the second either failed to open or was never
        // tried.
        TEMPLATES_ENGINE::close_target_file(stats);
        return false;
    }
    bool ok = append(page_head("sl_debug_stats_header.tpl"), stats);
    // The append comes before "&& ok" here and below. The other way round, one failure would skip
    // all later appends and not just be remembered.
    ok = append(page_head("sl_debug_art_header.tpl"), articles) && ok;
    uint32_t total_usage = 0, total_articles = 0, total_injuries = 0, total_suspensions = 0, total_ceis = 0;
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        const STORYLINE* storyline = engine->storyline_at(i);
        if (!storyline)
            continue;
        TEMPLATES_ENGINE* line = report_template("sl_debug_stats_line.tpl");
        line->set_text_token("slid", storyline->id.c_str());
        // A storyline without trigger events is shown as "Random".
        line->set_token("has_trigger_event", storyline->trigger_events.empty() ? "Random" : "Trigger");
        set_count(line, "counter_calls", storyline->calls);
        set_count(line, "counter_usage", storyline->runtime_usage);
        set_count(line, "counter_injury", storyline->runtime_injuries);
        set_count(line, "counter_cei", storyline->runtime_ceis);
        set_count(line, "counter_suspension", storyline->runtime_suspensions);
        // This is the length of the list, so an empty slot counts here although the loop below
        // skips it.
        set_count(line, "articles", static_cast<uint32_t>(storyline->articles.count));
        set_count(line, "trigger_events_sl_cond", static_cast<uint32_t>(storyline->interval_failures));
        set_count(line, "trigger_events_rdo_cond", static_cast<uint32_t>(storyline->article_condition_failures));
        line->set_token("link", link_to(address, "index.php?act=701&sl_text_id=", storyline->id.c_str()).c_str());
        ok = append(line, stats) && ok;
        total_usage += storyline->runtime_usage;
        total_injuries += storyline->runtime_injuries;
        total_suspensions += storyline->runtime_suspensions;
        total_ceis += storyline->runtime_ceis;
        for (int32_t a = 0; a < storyline->articles.count; ++a) {
            const STORYLINE_ARTICLE* article = storyline->article_at(a);
            if (!article)
                continue;
            // An article may have no effects object at all, so each mark tests the pointer first.
            const STORYLINE_EFFECTS* effects = article->effects;
            TEMPLATES_ENGINE* row = report_template("sl_debug_art_line.tpl");
            row->set_text_token("slid", storyline->id.c_str());
            row->set_token("a_id", std::to_string(article->id).c_str());
            set_count(row, "counter_usage", article->runtime_usage);
            row->set_token("injury", effects && effects->injury ? "X" : "");
            row->set_token("injury_cei", effects && effects->cei ? "X" : "");
            row->set_token("suspension", effects && effects->suspension ? "X" : "");
            row->set_token("link",
                           link_to(address, "index.php?act=703&art_id=", std::to_string(article->id).c_str()).c_str());
            ok = append(row, articles) && ok;
            // Article usage is added up from the articles themselves, apart from the usage counted
            // per storyline, so the two totals can differ.
            total_articles += article->runtime_usage;
        }
    }
    ok = append(report_template("sl_debug_stats_footer.tpl"), stats) && ok;
    ok = append(report_template("sl_debug_art_footer.tpl"), articles) && ok;
    // Closing counts as part of the writing: if it fails, the whole run reports false.
    ok = TEMPLATES_ENGINE::close_target_file(stats) && ok;
    ok = TEMPLATES_ENGINE::close_target_file(articles) && ok;

    TEMPLATES_ENGINE* totals = page_head("sl_debug_totals.tpl");
    set_count(totals, "total_usage_sl", total_usage);
    set_count(totals, "total_usage_a", total_articles);
    set_count(totals, "total_injury", total_injuries);
    set_count(totals, "total_suspension", total_suspensions);
    set_count(totals, "total_cei", total_ceis);
    ok = write_whole_page(folder, "sl_stats_totals.html", totals) && ok;

    DATA_FILE* events = TEMPLATES_ENGINE::open_target_file("sl_trigger_events.html", &folder);
    if (events) {
        bool written = append(page_head("sl_debug_trigger_header.tpl"), events);
        // The names are matched to the counters by position, so their order must follow the kinds
        // of event_counters. A new kind needs a name here, as a missing initializer would leave a
        // null pointer.
        static const char* const COUNTERS[EVENT_COUNTER_KINDS] = {
            "trigger_events_called",        "trigger_events_frequency",  "trigger_events_no_league",
            "trigger_events_sl_conditions", "trigger_events_fetch_data", "trigger_events_found_sl",
            "trigger_events_found_article",
        };
        for (int32_t event = 0; event <= LAST_LISTED_EVENT; ++event) {
            KELM_STRING name;
            get_trigger_event_name(event, &name);
            // A "#" in the name marks a number without a proper event name; such numbers get no
            // line, even if their counters are above 0.
            if (name.find("#") >= 0)
                continue;
            TEMPLATES_ENGINE* line = report_template("sl_debug_trigger_line.tpl");
            line->set_text_token("trigger_id", name.c_str());
            for (int kind = 0; kind < EVENT_COUNTER_KINDS; ++kind)
                set_count(line, COUNTERS[kind], static_cast<uint32_t>(engine->event_counters[kind][event]));
            written = append(line, events) && written;
        }
        written = append(report_template("sl_debug_trigger_footer.tpl"), events) && written;
        ok = TEMPLATES_ENGINE::close_target_file(events) && written && ok;
    } else {
        // The pages written before this point stay on disk; only the result tells that the set is
        // incomplete.
        ok = false;
    }
    // The templates may be dropped only now, after the last page pointer has been used. The early
    // returns above need no such step, since they come before the first template is loaded.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    if (!ok)
        add_to_log_file("write_storyline_debug_pages", "A storyline statistics page could not be written", true);
    return ok;
}

// The result is dropped, because a closing database can't act on it; a page that fails is still
// logged. A null engine is handled by the function called.
void write_storyline_statistics(DATABASE* database)
{
    if (database)
        write_storyline_debug_pages(database->storyline_engine);
}
