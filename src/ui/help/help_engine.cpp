#include "ui/help/help_engine.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/log_file.h"
#include "platform/text_file.h"
#include "ui/help/help_topics.h"

HELP_ENGINE* help_engine = nullptr;

namespace {

constexpr int32_t CONVERSION_LINE_SIZE = 1024;

void delete_conversion(void* item)
{
    delete static_cast<HELP_CONVERSION*>(item);
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text between first and last with blanks at both ends cut.
void set_trimmed(KELM_STRING* text, const char* first, const char* last)
{
    while (first < last && is_blank(*first))
        ++first;
    while (last > first && is_blank(last[-1]))
        --last;
    text->set(std::string(first, size_t(last - first)).c_str());
}

bool custom_sub_folder(FOLDER* folder, const char* first, const char* second)
{
    return path_macro_exists("$MYCUSTDATA") && folder->set_to_macro("$MYCUSTDATA", false, nullptr, true) &&
           folder->enter_sub_folder(first, true) && (second == nullptr || folder->enter_sub_folder(second, true));
}

}  // namespace

HELP_ENGINE::HELP_ENGINE()
{
    conversions.delete_callback = &delete_conversion;
    folders_ready = custom_sub_folder(&help_folder, "help", nullptr) &&
                    custom_sub_folder(&templates_folder, "help", "templates") &&
                    custom_sub_folder(&manual_folder, "help", "duva14");
    if (!load_conversions())
        add_to_log_file("HELP_ENGINE", "conversions.txt could not be read");
}

HELP_ENGINE::~HELP_ENGINE()
{
    save_conversions();
    clear_topics();
}

bool HELP_ENGINE::load_conversions()
{
    conversions.clear();
    FOLDER misc;
    if (!custom_sub_folder(&misc, "misc", nullptr) || !misc.file_exists("conversions.txt"))
        return true;
    TEXT_FILE file;
    if (!file.open(&misc, "conversions.txt", TEXT_FILE_READ, false))
        return false;
    char line[CONVERSION_LINE_SIZE + 1];
    bool continued = false;
    while (file.read_line(line, sizeof line)) {
        // The rest of a line longer than the reader's is no line of its own.
        const bool piece = continued;
        continued = file.line_cut;
        if (piece)
            continue;
        const char* tab = std::strchr(line, '\t');
        if (tab == nullptr || tab - line >= CONVERSION_LINE_SIZE - 1)
            continue;
        auto* pair = new (std::nothrow) HELP_CONVERSION;
        if (pair == nullptr)
            return false;
        set_trimmed(&pair->from, line, tab);
        set_trimmed(&pair->to, tab + 1, tab + 1 + std::strlen(tab + 1));
        if (pair->from.is_empty() || pair->to.is_empty() || !conversions.add(pair))
            delete pair;
    }
    file.close();
    return true;
}

// Least version: nothing changes the list yet, so an unchanged list is all there is to
// save; a changed one would need the writer, which is not built: report it
// unsaved rather than claim it was written.
bool HELP_ENGINE::save_conversions()
{
    return !conversions_changed;
}

void HELP_ENGINE::build_help_topic_table()
{
    if (!append_help_topics(&topics))
        add_to_log_file("build_help_topic_table", "out of memory: the help topic table is not complete", true);
}

void HELP_ENGINE::clear_topics()
{
    clear_help_topics(&topics);
}

void HELP_ENGINE::resolve_topic(KELM_STRING* text, int32_t* page_id, int32_t* view_id) const
{
    resolve_help_topic(topics, text, page_id, view_id);
}
