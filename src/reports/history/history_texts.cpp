/*
 * Number and title texts for the history pages, and the scope object that holds their progress
 * dialog. The template functions work on shared engines, so values set earlier stay in an engine
 * until append_history_template clears them.
 */
#include "reports/history/history_texts.h"

#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"
#include "reports/history/history_report.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

std::string history_ld(int32_t value)
{
    return std::to_string(value);
}

std::string history_hd(int32_t value)
{
    // The cast keeps the low 16 bits, signed: 65537 gives "1" and 40000 gives "-25536".
    return std::to_string(int16_t(value));
}

std::string history_innings_text(int32_t innings, int32_t outs)
{
    return std::to_string(innings) + "." + std::to_string(outs);
}

double history_win_pct(int32_t wins, int32_t losses)
{
    // The cast to double avoids integer division: 3 and 1 give 0.75.
    return wins + losses > 0 ? double(wins) / (wins + losses) : 0.0;
}

std::string history_from_to(int32_t first, int32_t last)
{
    return std::to_string(first) + "-" + std::to_string(last);
}

std::string history_upper(const char* text)
{
    KELM_STRING raised(text ? text : "");
    raised.to_upper();
    return raised.c_str();
}

void set_history_page_titles(TEMPLATES_ENGINE* engine)
{
    engine->set_text_token("TITLE", history_page_title());
    engine->set_text_token("TITLE_UPPER", history_upper(history_page_title()).c_str());
    engine->set_text_token("SUBTITLE", history_page_subtitle());
    engine->set_text_token("SUBTITLE_UPPER", history_upper(history_page_subtitle()).c_str());
}

HISTORY_PROGRESS::HISTORY_PROGRESS(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    // An unset is_open hook counts as no dialog open.
    opened = !(hooks.is_open && hooks.is_open());
    if (opened)
        open_progress_bar_dialog("Please wait...", text, 0, false);
}

HISTORY_PROGRESS::~HISTORY_PROGRESS()
{
    // A nested object has opened false and leaves the outer dialog up.
    if (opened)
        close_progress_bar_dialog();
}

void append_history_template(DATA_FILE* file, const char* name)
{
    TEMPLATES_ENGINE* engine = report_template(name);
    engine->clear_token_values();
    engine->append_buffer_to_file(file);
}
