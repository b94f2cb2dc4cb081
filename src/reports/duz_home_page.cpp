/*
 * Builds the start page from three templates: the page, a row and a header. The row engine is
 * filled anew for each listed league and its text gathered in one string, which goes into the page
 * together with the header's text. The finished page is then written, and the result of that call
 * becomes the caller's written flag.
 */
#include "reports/duz_home_page.h"

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

KELM_STRING make_duz_home_page(bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name("index.html");
    WORLD* world = current_database ? current_database->world : nullptr;
    TEMPLATES_ENGINE* page = world ? report_template("duz_home_page.tpl") : nullptr;
    TEMPLATES_ENGINE* row = page ? report_template("duz_home_leagues_list_row.tpl") : nullptr;
    // Each load depends on the one before, so a null header stands for a missing database, world
    // or template, and one test covers them all.
    TEMPLATES_ENGINE* header = row ? report_template("page_header_duz.tpl") : nullptr;
    if (!header) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    page->set_token("TITLE", "DUZ Home Page");
    std::string rows;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        // One engine serves all the rows, so the last league's values are cleared before the next
        // league is filled in.
        row->clear_token_values();
        row->set_token("LEAGUE_ID", int_to_text(league->league_id));
        const std::string name = std::string(league->name.c_str()) + " (" + league->abbr.c_str() + ")";
        row->set_text_token("LEAGUE_NAME", name.c_str());
        // The page lies at the root of the report tree, beside "images".
        KELM_STRING logo;
        league->get_logo_file_name(&logo, true);
        row->set_text_token("LEAGUE_LOGO", (std::string("images/league_logos/") + logo.c_str()).c_str());
        rows += row->get_text();
    }
    // The rows are finished HTML, their names already escaped one by one, so they go in unescaped.
    page->set_token("LEAGUES_LIST", rows.c_str());
    page->set_token("PAGE_HEADER_DUZ", header->get_text());
    const bool whole = finish_logged_report_page(page, current_database->html_folder, file_name.c_str(),
                                                 "make_duz_home_page");
    if (written)
        *written = whole;
    return file_name;
}
