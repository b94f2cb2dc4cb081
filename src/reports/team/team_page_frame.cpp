/*
 * Opens and closes the pages about one team. A report fills in the suffix, template, title and box
 * texts, calls open_team_page, sets its own body tokens if that returned true, and then calls
 * finish_team_page. The frame carries the team, league, page and file name from one call to the
 * other.
 */
#include "reports/team/team_page_frame.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "reports/games_tables.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int PAGE_DATE_STYLE = 2;

}  // namespace

std::string team_colour_text(uint32_t colour)
{
    // A hash sign, six digits and the terminator take 8 bytes, and the mask keeps the number from
    // growing past six digits.
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

bool open_team_page(TEAM_REPORT_FRAME* frame, KELM_STRING* out, int32_t team_id)
{
    frame->file_name = "team_" + std::to_string(team_id) + frame->file_suffix;
    if (out)
        out->set(frame->file_name.c_str());
    g_report_box_text.set("");
    frame->database = current_database;
    DATABASE* database = frame->database;
    // The range is tested before the lookup: with 30 teams, id 31 gives null without asking the
    // database. An id in range may still name an empty slot, so the null test below covers both.
    frame->team = database && team_id >= 1 && team_id <= database->teams.count ? database->get_team(team_id) : nullptr;
    if (!frame->team) {
        error_msgbox(frame->wrong_id_text);
        return false;
    }
    frame->world = database->world;
    frame->league = frame->world ? frame->world->get_league(frame->team->league_id) : nullptr;
    if (!frame->league && frame->no_league_text) {
        error_msgbox(frame->no_league_text);
        return false;
    }
    // A league can only come from a world, so a non-null page also means that the world is there
    // for the date below.
    frame->page = frame->league && database->html_teams_folder ? report_template(frame->template_name) : nullptr;
    if (!frame->page) {
        // The caller will not reach finish_team_page after this, so the clearing is done here.
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return false;
    }
    TEMPLATES_ENGINE* page = frame->page;
    set_head_bits_token(page);
    page->set_text_token("TITLE", frame->title);
    page->set_token("TEAM_BG_COLOR", team_colour_text(frame->team->get_background_color()).c_str());
    page->set_token("TEAM_FG_COLOR", team_colour_text(frame->team->get_text_color()).c_str());
    page->set_text_token("DATE", get_date_string(frame->world->current_date, PAGE_DATE_STYLE).c_str());
    fill_team_page_header(page, false, frame->title, frame->team, nullptr);
    return true;
}

bool finish_team_page(TEAM_REPORT_FRAME* frame, const char* generator)
{
    set_page_footer_tokens(frame->page);
    return finish_logged_report_page(frame->page, frame->database->html_teams_folder, frame->file_name.c_str(),
                                     generator);
}
