/*
 * Turns page files and view ids into help names, and decides which names may be used in the help
 * folders. The two text helpers edit the caller's string in place, and help_name_for_browser_file
 * is built on them. Nothing is kept between calls.
 */
#include "ui/help/help_names.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t HELP_FILE_NAME_MAX = 200;

bool plain_name_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

void erase_every(std::string* text, const char* part)
{
    const size_t length = std::strlen(part);
    if (length == 0)
        return;
    // The search goes on from the cut, so text that joins up across it is not looked at again:
    // taking "ab" out of "aabb" leaves "ab".
    for (size_t at = text->find(part); at != std::string::npos; at = text->find(part, at))
        text->erase(at, length);
}

void replace_until_none(std::string* text, const char* part, const char* replacement)
{
    const size_t length = std::strlen(part);
    // A replacement that holds the part would never end.
    if (length == 0 || std::strstr(replacement, part) != nullptr)
        return;
    // Starting again from the front catches a part made by the last replacement: "___" becomes
    // "__", then "_".
    for (size_t at = text->find(part); at != std::string::npos; at = text->find(part))
        text->replace(at, length, replacement);
}

std::string help_name_for_browser_file(const char* file, bool in_history_folder)
{
    std::string name;
    for (const char* at = file ? file : ""; *at != '\0'; ++at)
        if (*at < '0' || *at > '9')
            name.push_back(*at);
    // The digits must be gone first: only then does "league_123_home" hold the "__" that is merged
    // here.
    replace_until_none(&name, "__", "_");
    erase_every(&name, ".html");
    name.insert(0, "helpb_");
    if (name == "helpb_index" && in_history_folder)
        name = "helpb_history_index";
    return name;
}

std::string toc_template_name(int32_t view_id)
{
    if (view_id < 0)
        return std::string();
    if (view_id == 0)
        return "toc.tpl";
    char name[32];
    std::snprintf(name, sizeof name, "toc_%05d.tpl", int(view_id));
    return name;
}

bool help_file_name_allowed(const std::string& name)
{
    if (name.empty() || name.size() > HELP_FILE_NAME_MAX || name.find("..") != std::string::npos)
        return false;
    // A single dot passes the character test below, so it is refused by itself.
    if (name == ".")
        return false;
    for (char c : name)
        if (!plain_name_character(c))
            return false;
    return true;
}
