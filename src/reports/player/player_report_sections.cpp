#include "reports/player/player_report_blocks.h"

#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/text_file.h"
#include "platform/txt_file_cache.h"
#include "reports/box_score_recap.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

TEMPLATES_ENGINE* loaded_report_template(const std::string& name)
{
    TEMPLATES_ENGINE* engine = report_template(name.c_str());
    return engine && engine->is_loaded() ? engine : nullptr;
}

bool append_plain_template(const std::string& name, DATA_FILE* file)
{
    TEMPLATES_ENGINE* engine = loaded_report_template(name);
    if (!engine)
        return true;
    engine->clear_token_values();
    return engine->append_buffer_to_file(file);
}

void set_count_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix,
                      std::initializer_list<std::pair<const char*, int32_t>> counts)
{
    for (const auto& count : counts)
        engine->set_token((prefix + count.first).c_str(), int_to_text(count.second));
}

std::string innings_text(int32_t ip, int32_t ipf) { return std::to_string(ip) + "." + std::to_string(ipf); }

namespace {

// A history line holds a date of eight digits, a separator, an optional
// "[x]" tag and the entry (player_history_text.h).
constexpr int32_t HISTORY_LINE_BUFFER = 16384;
constexpr size_t DATE_AND_SEPARATOR = 9;
constexpr size_t TAGGED_TEXT_START = 12;

int32_t decimal_part(const char* text, size_t length)
{
    int32_t value = 0;
    bool negative = false;
    for (size_t i = 0; i < length; ++i) {
        if (i == 0 && text[i] == '-')
            negative = true;
        else if (text[i] >= '0' && text[i] <= '9')
            value = value * 10 + (text[i] - '0');
        else
            break;
    }
    return negative ? -value : value;
}

// The line's date; an impossible part is 0.
CALENDAR_DATE history_line_date(const char* line)
{
    int32_t year = decimal_part(line, 4);
    int32_t month = decimal_part(line + 4, 2);
    int32_t day = decimal_part(line + 6, 2);
    if (year < 0)
        year = 0;
    if (month < 1 || month > 12)
        month = 0;
    if (day < 1 || (month > 0 && day > get_days_in_month(year, month)) || day > 31)
        day = 0;
    CALENDAR_DATE date;
    date.year = int16_t(year);
    date.month = uint8_t(month);
    date.day = uint8_t(day);
    return date;
}

// The entry as page text: anchors copied from the reports become marks, the
// rest is escaped, and the marks become anchors again, so a link survives
// and markup written into the text is shown as text.
std::string history_entry_html(const char* entry)
{
    KELM_STRING text(entry);
    convert_html_links_to_marks(&text);
    return box_score_recap_html(text.c_str(), true);
}

// Reads the next whole line into the buffer; the rest of a line longer than
// the buffer is dropped.
bool read_history_line(TEXT_FILE* file, char* buffer, int32_t size)
{
    if (!file->read_line(buffer, size))
        return false;
    if (file->line_cut) {
        std::vector<char> rest(static_cast<size_t>(size));
        while (file->line_cut && file->read_line(rest.data(), size)) {
        }
    }
    return true;
}

}  // namespace

bool add_player_history_section(int32_t player_id, DATA_FILE* file)
{
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    const FOLDER* folder = current_database ? current_database->player_text_folder : nullptr;
    const std::string name = "player_" + std::to_string(player_id) + "_history.txt";
    TEXT_FILE* history = folder ? open_text_file(folder, name.c_str(), TEXT_FILE_READ) : nullptr;
    if (!history)
        return true;
    std::vector<char> buffer(HISTORY_LINE_BUFFER);
    bool ok = append_plain_template("player_report_history_start.tpl", file);
    if (TEMPLATES_ENGINE* line = loaded_report_template("player_report_history_line.tpl")) {
        bool row_flag = true;
        while (read_history_line(history, buffer.data(), HISTORY_LINE_BUFFER)) {
            const char* text = buffer.data();
            const size_t length = std::strlen(text);
            if (length <= DATE_AND_SEPARATOR || (text[8] != '\t' && text[8] != ' '))
                continue;
            const bool tagged = length >= TAGGED_TEXT_START && text[9] == '[' && text[11] == ']';
            const size_t start = tagged ? TAGGED_TEXT_START : DATE_AND_SEPARATOR;
            line->clear_token_values();
            line->set_token("Date", get_date_text(history_line_date(text), 2));
            line->set_token("Text", history_entry_html(text + start).c_str());
            if (!row_flag)
                line->set_token("CLASS", "g");
            row_flag = !row_flag;
            ok = line->append_buffer_to_file(file) && ok;
        }
    }
    ok = append_plain_template("player_report_history_end.tpl", file) && ok;
    close_text_file(&history);
    return ok;
}

// Least version: the leader-board appearances are later work; nothing is
// written yet.
bool add_player_leader_appearances(DATA_FILE*, PLAYER*)
{
    return true;
}
