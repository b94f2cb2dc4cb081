/*
 * Builds the shared parts of a report page and writes the finished page to disk. The fill and set
 * functions load small templates from the cache, set tokens on them and copy their text into one
 * token of the caller's page, so a header must be complete before its text is taken. The finish
 * functions then write the page, log a failure and, with caching off, clear the templates, which
 * makes them the last call on a page. PIECEWISE_PAGE does the same for a page appended to an open
 * file in parts. World, league and money settings come from the global current database, which may
 * be null.
 */
#include "reports/page_frame.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/power_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/program_version.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

// Raised by set_head_bits_token, so a page built without that call is not counted.
uint32_t report_page_count = 0;

namespace {

constexpr int HEADER_DATE_STYLE = 2;   // MM/DD/YYYY
constexpr int FOOTER_DATE_STYLE = 8;   // the long form with the weekday
// A team whose magic_number holds this value has none to show; the header prints "-".
constexpr int16_t NO_MAGIC_NUMBER = 1000;

// Hands out four static buffers in turn, so a result stays valid until the fourth call after it;
// keep a copy if it is needed longer. The mask drops the top byte: 0xFF1A2B3C gives "#1A2B3C",
// which with its end mark fills the 8 characters exactly.
const char* colour_text(uint32_t colour)
{
    static char text[4][8];
    static int next = 0;
    char* out = text[next];
    next = (next + 1) % 4;
    std::snprintf(out, sizeof text[0], "#%06X", colour & 0xFFFFFFu);
    return out;
}

// Null gives an empty string. The result is an own copy, so its c_str() may be passed on within
// the same call expression.
std::string upper(const char* text)
{
    KELM_STRING raised(text ? text : "");
    raised.to_upper();
    return raised.c_str();
}

// Null without a database as well as without a world, so callers need just one test.
WORLD* loaded_world()
{
    return current_database ? current_database->world : nullptr;
}

// The date is that of the game world, while the bottom line of the page takes the computer's
// clock. Without a world the token is not set.
void set_current_date(TEMPLATES_ENGINE* engine)
{
    if (WORLD* world = loaded_world())
        engine->set_token("DATE", get_date_text(world->current_date, HEADER_DATE_STYLE));
}

// The league's logo, id, abbreviation and names, shared by the league and
// the team header.
void set_league_tokens(TEMPLATES_ENGINE* engine, const LEAGUE& league)
{
    KELM_STRING logo;
    league.get_logo_file_name(&logo, true);
    engine->set_image_tokens("../images/league_logos/", logo.c_str(), "LEAGUE_LOGO_");
    engine->set_token("LEAGUE_ID", int_to_text(league.league_id));
    engine->set_text_token("LEAGUE_ABBR", league.abbr.c_str());
    engine->set_text_token("LEAGUE_NAME", league.name.c_str());
    engine->set_text_token("LEAGUE_NAME_UPPER", upper(league.name.c_str()).c_str());
}

void set_team_colours(TEMPLATES_ENGINE* engine, const TEAM& team)
{
    engine->set_token("TEAM_BG_COLOR", colour_text(team.get_background_color()));
    engine->set_token("TEAM_FG_COLOR", colour_text(team.get_text_color()));
}

// Sets the value on the section and adds it to the summary after the
// separator.
void set_summary_token(TEMPLATES_ENGINE* section, KELM_STRING* summary, const char* separator, const char* name,
                       const std::string& value)
{
    // The separator goes before the value, so each part can follow the team name already in the
    // summary. The order of the calls is therefore the order of the summary's text.
    section->set_text_token(name, value.c_str());
    if (summary) {
        summary->append(separator);
        summary->append(value.c_str());
    }
}

void set_standings_section(TEMPLATES_ENGINE* section, TEAM& team, KELM_STRING* summary)
{
    const TEAM_STANDING& standing = team.standing;
    set_summary_token(section, summary, " - ", "POSITION", std::string(ordinal_to_text(standing.pos)) + " place");
    set_summary_token(section, summary, ", ", "RECORD",
                      std::to_string(standing.w) + "-" + std::to_string(standing.l) + " (" +
                          average_to_text_3(standing.pct) + ")");
    const int16_t magic = standing.magic_number;
    // 1000 shows "-", 0 or less "Clinched", and another value such as 5 shows as the number
    // itself.
    set_summary_token(section, summary, ", M# ", "MAGIC",
                      magic == NO_MAGIC_NUMBER ? std::string("-") : magic <= 0 ? std::string("Clinched")
                                                                               : std::to_string(magic));
    int32_t wins = 0, losses = 0;
    count_last_ten_games(team, &wins, &losses);
    set_summary_token(section, summary, ", Last 10: ", "LAST10", std::to_string(wins) + "-" + std::to_string(losses));
    set_summary_token(section, summary, ", R: ", "RUNS", std::to_string(team.season_stats.batting.r));
    set_summary_token(section, summary, ", RA: ", "RUNS_AGAINST", std::to_string(team.season_stats.pitching.r));
    const int32_t payroll = team.compute_player_payroll(false, false, &team.player_list);
    set_summary_token(section, summary, ", Payroll: ", "PAYROLL", DATABASE::format_money(current_database, payroll));
}

}  // namespace

bool set_head_bits_token(TEMPLATES_ENGINE* page)
{
    if (!page)
        return false;
    TEMPLATES_ENGINE* head = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_HEAD_BITS);
    // A missing template leaves the token empty, and the page still counts.
    page->set_token("HEAD_BITS", head ? head->get_text() : "");
    // Stops at the largest value instead of wrapping round to 0.
    if (report_page_count < UINT32_MAX)
        ++report_page_count;
    return true;
}

void fill_league_page_header(TEMPLATES_ENGINE* page, const char* title, LEAGUE* league)
{
    if (!page)
        return;
    // Falls back to the current league; if that is missing too, the page's token is not touched.
    if (!league) {
        WORLD* world = loaded_world();
        league = world ? world->get_league(current_league_id) : nullptr;
        if (!league)
            return;
    }
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_LEAGUE);
    if (!header)
        return;
    const char* shown = title ? title : "";
    header->set_text_token("TITLE", shown);
    header->set_text_token("TITLE_UPPER", upper(shown).c_str());
    set_league_tokens(header, *league);
    header->set_token("LEAGUE_FG_COLOR", colour_text(league->get_text_color()));
    header->set_token("LEAGUE_BG_COLOR", colour_text(league->get_background_color()));
    set_current_date(header);
    page->set_token("PAGE_HEADER_LEAGUE", header->get_text());
}

void fill_team_page_header(TEMPLATES_ENGINE* page, bool standings, const char* title, TEAM* team,
                           KELM_STRING* summary)
{
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_TEAM);
    TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::load_template_from_cache(
        standings ? E_TEMPLATE_PAGE_HEADER_TEAM_DATA2 : E_TEMPLATE_PAGE_HEADER_TEAM_DATA1);
    // Here empty() clears the string; is_empty() is the question. It runs before the early return,
    // so the caller never gets the text of an earlier call.
    if (summary)
        summary->empty();
    // Both templates are needed. If just the section is missing, the header's text is set as it
    // stands; if the header is missing, the token becomes empty.
    if (!header || !section) {
        if (page)
            page->set_token("PAGE_HEADER_TEAM", header ? header->get_text() : "");
        return;
    }
    WORLD* world = loaded_world();
    if (world && team) {
        // A team with a league id below 1 is shown under the current league.
        LEAGUE* league = world->get_league(team->league_id >= 1 ? team->league_id : current_league_id);
        if (league)
            set_league_tokens(header, *league);

        std::string name = team->get_team_name(true);
        // Teams of a level other than 1 carry the level's text in brackets after the name, in the
        // summary too.
        if (team->level != 1)
            name = name + " (" + league_level_text(team->level, true) + ")";
        header->set_text_token("TEAM_NAME", name.c_str());
        section->set_text_token("TEAM_NAME", name.c_str());
        if (summary)
            summary->append(name.c_str());
        const std::string name_upper = upper(name.c_str());
        header->set_text_token("TEAM_NAME_UPPER", name_upper.c_str());
        section->set_text_token("TEAM_NAME_UPPER", name_upper.c_str());

        set_team_colours(header, *team);
        set_current_date(header);
        header->set_image_tokens("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
        header->set_token("TEAM_ID", int_to_text(team->team_id));

        if (standings) {
            set_standings_section(section, *team, summary);
        } else if (title) {
            section->set_text_token("TITLE", title);
            section->set_text_token("TITLE_UPPER", upper(title).c_str());
            if (summary)
                summary->append(title);
        }
        set_team_colours(section, *team);
        // The section's text is copied here, so its tokens, colours included, must be set before
        // this line.
        header->set_token("TITLE_SECTION", section->get_text());
    }
    // The page is tested this late because a caller may pass null and still get the summary.
    if (page)
        page->set_token("PAGE_HEADER_TEAM", header->get_text());
}

void fill_wide_page_header(TEMPLATES_ENGINE* page)
{
    if (!page)
        return;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_HEADER_WIDE);
    if (!header)
        return;
    WORLD* world = loaded_world();
    // Without a league the header is still used, just without these two tokens.
    if (LEAGUE* league = world ? world->get_league(current_league_id) : nullptr) {
        header->set_token("LEAGUE_ID", int_to_text(league->league_id));
        header->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    }
    page->set_token("PAGE_HEADER_WIDE", header->get_text());
}

void set_page_footer_tokens(TEMPLATES_ENGINE* page)
{
    if (!page)
        return;
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_FOOTER);
    page->set_token("PAGE_FOOTER", footer ? footer->get_text() : "");
    TEMPLATES_ENGINE* bottom = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_PAGE_BOTTOM_LINE);
    // An absent bottom line leaves its token unset, whereas an absent footer sets an empty one.
    if (!bottom)
        return;
    bottom->set_text_token("VERSION", make_version_footer_text().c_str());
    page->set_token("PAGE_BOTTOM_LINE", bottom->get_text());
}

bool finish_report_page(TEMPLATES_ENGINE* page, const FOLDER* folder, const char* file_name)
{
    bool written = false;
    if (page) {
        DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(file_name, folder);
        if (file) {
            const bool sent = page->write_buffer_to_target_file(file);
            // The close comes first in the condition so that the file is closed even when sending
            // failed. Its result counts because buffered data can still fail to reach the disk at
            // that point.
            written = close_data_file(&file) && sent;
        }
    }
    // Done after the write, as the page's text is needed until then, and also when the write
    // failed.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return written;
}

bool finish_logged_report_page(TEMPLATES_ENGINE* page, const FOLDER* folder, const char* file_name,
                               const char* generator)
{
    // Stays false without a page or folder, so that case is logged as a failure too. The file name
    // must not be null, as it is joined into the message.
    bool whole = false;
    if (page && folder)
        whole = finish_report_page(page, folder, file_name);
    else if (!gs_startup_settings.cache_templates)
        clear_templates();
    if (!whole)
        add_to_log_file(generator, (std::string("Error: ") + file_name + " could not be written").c_str(), true);
    return whole;
}

bool close_appended_report_page(DATA_FILE* file, bool whole, const char* file_name, const char* generator)
{
    // The close stands before whole, since the other order would skip it for a page that had
    // already failed and leave the file open.
    whole = TEMPLATES_ENGINE::close_target_file(file) && whole;
    if (!whole)
        add_to_log_file(generator, (std::string("Error: ") + file_name + " could not be written").c_str(), true);
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return whole;
}

bool finish_league_report_page(TEMPLATES_ENGINE* page, const char* file_name, const char* generator)
{
    // Without a database the folder is null, which ends as a logged failure.
    return finish_logged_report_page(page, current_database ? current_database->html_leagues_folder : nullptr,
                                     file_name, generator);
}

KELM_STRING make_version_footer_text(const CALENDAR_DATE& today)
{
    KELM_STRING text(get_date_text(today, FOOTER_DATE_STYLE));
    text.append(" - DUVA Baseball ");
    text.append(get_version_string().c_str());
    return text;
}

KELM_STRING make_version_footer_text()
{
    CALENDAR_DATE today;
    today.set_to_now();
    return make_version_footer_text(today);
}

void make_alphabet_list(PTRARRAY* list)
{
    if (!list)
        return;
    // Because the list is emptied first, a repeated call still leaves 26 entries. The new strings
    // then belong to the list.
    list->remove_all();  // its delete callback deletes the old entries
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const char text[2] = {letter, '\0'};
        list->add(new KELM_STRING(text));
    }
}

// The caller owns the returned string. The sign is one single byte, as in Latin-1, and not a UTF-8
// sequence.
KELM_STRING* append_half_sign(const KELM_STRING& text)
{
    auto* out = new KELM_STRING(text.c_str());
    const char half[2] = {static_cast<char>(189), '\0'};
    out->append(half);
    return out;
}

// The generator pointer is kept, not copied, so its text must outlive the page; a string literal
// does.
PIECEWISE_PAGE::PIECEWISE_PAGE(const KELM_STRING& file_name, const FOLDER* folder, const char* generator)
    : name(file_name), generator(generator)
{
    if (folder)
        file = TEMPLATES_ENGINE::open_target_file(name.c_str(), folder);
    // A file that could not be opened makes the page fail from the start: add then does nothing,
    // and finish logs the failure and returns false.
    whole = file != nullptr;
}

PIECEWISE_PAGE::~PIECEWISE_PAGE()
{
    // Covers a page dropped before finish; nothing is logged and no cache is cleared then. After
    // finish it relies on close_data_file having reset the pointer.
    if (file)
        close_data_file(&file);
}

void PIECEWISE_PAGE::add(TEMPLATES_ENGINE* piece)
{
    // The piece is appended even after an earlier one failed, but whole can never turn true again.
    // A null piece is skipped and does not count as a failure.
    if (file && piece)
        whole = piece->append_buffer_to_file(file) && whole;
}

bool PIECEWISE_PAGE::finish(TEMPLATES_ENGINE* end)
{
    // The footer tokens must be set before the end piece is appended, since its text goes to the
    // file at once. With a null end the page closes without a footer.
    if (end) {
        set_page_footer_tokens(end);
        add(end);
    }
    if (file)
        whole = close_data_file(&file) && whole;
    if (!whole)
        add_to_log_file(generator, (std::string("Error: ") + name.c_str() + " could not be written").c_str(), true);
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    return whole;
}
