/*
 * Turns the lines of toc.csv into sections and joins them, in the order of the lines, into one
 * manual.html. A line first has to pass parse_manual_toc_line; its page name then picks the
 * template to read, and manual_section builds the section from the entry and that text. The whole
 * manual is collected in memory before the output file is opened, so toc.csv has been read to its
 * end by then. generate_installed_manual finds the two folders, runs the same path on them and
 * logs the outcome.
 */
#include "pages/admin/database_manual.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t HIGHEST_HEADING = 6;

// Empty fields are kept, because parse_manual_toc_line counts them: "1\ta\tb\t\t7" gives five
// fields, a tab at the end adds an empty last one, and an empty line gives one empty field.
std::vector<std::string> split_tabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool is_plain_page_name(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '.' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The search resumes behind the inserted text, so a replacement that contained the searched text
// would not be replaced again. The searched text must not be empty, or a match would be found at
// each new place without end.
void replace_all(std::string* text, const std::string& from, const std::string& to)
{
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

// The template's lines joined without their line ends; "" when missing.
std::string read_template(const FOLDER& folder, const std::string& name)
{
    // A file that cannot be opened makes the first getline fail, so the result stays empty.
    // Nothing is put between joined lines: words are kept apart only by blanks already in the
    // lines.
    std::ifstream in(folder.get_file_path(name.c_str()), std::ios::binary);
    std::string joined, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        joined += line;
    }
    return joined;
}

}  // namespace

bool parse_manual_toc_line(const std::string& line, MANUAL_TOC_ENTRY* entry)
{
    std::string text = line;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    const std::vector<std::string> fields = split_tabs(text);
    if (fields.size() != 5 || !entry)
        return false;
    int level = 0;
    char rest = 0;
    // The extra %c catches anything behind the number: "2" converts one item and passes, "2x"
    // converts two and "one" none, and both are refused.
    if (std::sscanf(fields[0].c_str(), "%d%c", &level, &rest) != 1 || level < 1 || level > HIGHEST_HEADING)
        return false;
    if (!is_plain_page_name(fields[1]))
        return false;
    // The entry is written only after all checks, so a refused line leaves it as it was. The
    // fourth and fifth fields are counted but not read.
    entry->level = level;
    entry->page = fields[1];
    entry->heading = fields[2];
    return true;
}

std::string manual_section(const MANUAL_TOC_ENTRY& entry, const std::string& template_text)
{
    const std::string level = std::to_string(entry.level);
    std::string section = "\n\n<a name=\"" + entry.page + "\"><h" + level + ">" + entry.heading + "</h" + level +
                          "></a>\n";
    std::string text = trimmed(template_text);
    if (!text.empty()) {
        // One pass with rising levels: after a leading h2 is cut, a leading h3 can still go, but
        // an h1 that then comes first stays. A heading counts only at the very start and without
        // attributes in its tag.
        for (int32_t h = 1; h <= HIGHEST_HEADING; ++h) {
            const std::string open = "<h" + std::to_string(h) + ">";
            const std::string close = "</h" + std::to_string(h) + ">";
            const size_t end = text.find(close);
            if (text.compare(0, open.size(), open) == 0 && end != std::string::npos && end > 0)
                text.erase(0, end + close.size());
        }
        // The text is cut from the footer's first occurrence to its end. A text that begins with
        // the footer words is kept, since cutting there would leave nothing.
        for (const char* footer : {"Previous page:", "Next page:"}) {
            const size_t at = text.find(footer);
            if (at != std::string::npos && at > 0)
                text.erase(at);
        }
        const std::string link = "<a href=\"../help/";
        const std::string anchor = "<a href=\"#";
        // Searching from the start again ends because each round removes one link and the anchor
        // text does not contain the link text. "../help/trades.html" becomes "#trades"; the 7
        // characters replaced are .html followed by the quote and bracket.
        for (size_t at = text.find(link); at != std::string::npos; at = text.find(link)) {
            text.replace(at, link.size(), anchor);
            const size_t ending = text.find(".html\">", at);
            if (ending != std::string::npos)
                text.replace(ending, 7, "\">");
        }
    }
    // The help pictures lie three folders up, in the data folder.
    replace_all(&text, "<img src=\"images/", "<img src=\"../../../data/help/images/");
    const std::string name = entry.page + ".tpl";
    section += "\n<!-- " + name + " -->\n" + text + "\n<!-- end of " + name + " -->\n" + "</i></b>";
    return section;
}

bool generate_manual(const FOLDER& working_folder, const FOLDER& templates_folder, int32_t* skipped)
{
    if (skipped)
        *skipped = 0;
    std::ifstream toc(working_folder.get_file_path("toc.csv"), std::ios::binary);
    if (!toc)
        return false;
    std::ostringstream manual;
    std::string line;
    while (std::getline(toc, line)) {
        MANUAL_TOC_ENTRY entry;
        if (!parse_manual_toc_line(line, &entry)) {
            // Blank lines are passed over without being counted; the file is read in binary, so a
            // blank line may still hold its "\r".
            if (skipped && !line.empty() && line != "\r")
                ++*skipped;
            continue;
        }
        // A missing template does not drop the entry: its section then has the heading and the two
        // comments with no text between them.
        manual << manual_section(entry, read_template(templates_folder, entry.page + ".tpl"));
    }
    // Written aside and renamed over the old manual once complete.
    const std::string target = working_folder.get_file_path("manual.html");
    const std::string aside = target + ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << manual.str();
        // Flushing before the test brings out write errors that would otherwise stay hidden in the
        // buffer. The block around the stream closes the file before it is renamed.
        out.flush();
        if (!out) {
            std::remove(aside.c_str());
            return false;
        }
    }
    if (std::rename(aside.c_str(), target.c_str()) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

bool generate_installed_manual()
{
    FOLDER templates;
    FOLDER working;
    // The chain stops at the first folder that cannot be entered, and generate_manual is then not
    // called.
    const bool found = templates.set_to_macro("$MYCUSTDATA", false, nullptr, true) &&
                       templates.enter_sub_folder("help") && templates.enter_sub_folder("templates") &&
                       working.set_to_macro("$MYCUSTDATA", false, nullptr, true) && working.go_up() &&
                       working.enter_sub_folder("manual") && working.enter_sub_folder("tools") &&
                       working.enter_sub_folder("pdf");
    int32_t skipped = 0;
    const bool written = found && generate_manual(working, templates, &skipped);
    // The temporary string behind c_str() lives until the whole call is over, so the pointer is
    // valid while the line is logged.
    add_to_log_file("manual", written ? ("manual.html written; toc.csv lines skipped: " + std::to_string(skipped)).c_str()
                                      : "manual.html not written: the folders or toc.csv are missing or the file "
                                        "could not be written",
                    true);
    return written;
}
