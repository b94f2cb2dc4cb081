/*
 * Holds the style rules that HTML pages share and turns the relative paths a page names into a
 * folder and file name. HTML_STYLE_RULES owns its rules through raw pointers, which add_rule
 * creates and clear deletes. html_resolve_path walks a copy of the base folder part by part, then
 * has html_path_inside check the end point against the view's root.
 */
#include "ui/html/html_view.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "ui/html/html_records.h"

HTML_STYLE_RULES html_shared_rules;
uint32_t html_default_link_hover_colour = HTML_UNSET_COLOUR;
WM_STYLE_SET html_text_style;

HTML_STYLE_RULES::~HTML_STYLE_RULES() { clear(); }

HTML_STYLE* HTML_STYLE_RULES::add_rule()
{
    rules.push_back(new HTML_STYLE());
    return rules.back();
}

// Pointers handed out by add_rule dangle after this, so nobody may keep one across a clear.
void HTML_STYLE_RULES::clear()
{
    for (HTML_STYLE* rule : rules)
        delete rule;
    rules.clear();
}

void clear_html_shared_rules()
{
    html_shared_rules.clear();
    html_default_link_hover_colour = HTML_UNSET_COLOUR;
}

bool html_path_inside(const FOLDER& root, const FOLDER& folder)
{
    // Compared as the disk resolves them, so a link inside the tree that
    // points out of it does not count as inside.
    char root_real[PATH_MAX], folder_real[PATH_MAX];
    if (realpath(root.path, root_real) == nullptr || realpath(folder.path, folder_real) == nullptr)
        return false;
    const size_t n = strlen(root_real);
    if (strncmp(root_real, folder_real, n) != 0)
        return false;
    // A matching prefix is not enough: with root /a/html the folder /a/html2 matches too, but its
    // next character is '2'. The root "/" needs its own case because it already ends in the slash.
    return folder_real[n] == 0 || folder_real[n] == '/' || (n == 1 && root_real[0] == '/');
}

bool html_resolve_path(const HTML_VIEW& view, const FOLDER& base, const std::string& path, bool macros,
                       FOLDER* folder, std::string* file_name)
{
    std::string text = path;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    if (text.empty() || text[0] == '/' || text.find(':') != std::string::npos)
        return false;
    const size_t slash = text.rfind('/');
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    FOLDER place(base);
    size_t at = 0;
    if (text[0] == '$') {
        if (!macros || slash == std::string::npos)
            return false;
        const size_t end = text.find('/');
        if (!place.set_path(text.substr(0, end).c_str()))
            return false;
        at = end + 1;
    }
    // For "../img/a.png" the last slash is at 6: the loop goes up, enters img and ends with at =
    // 7.
    while (slash != std::string::npos && at <= slash) {
        const size_t next = text.find('/', at);
        const std::string part = text.substr(at, next - at);
        at = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (!(part == ".." ? place.go_up() : place.enter_sub_folder(part.c_str(), false)))
            return false;
    }
    // Only the end point is checked, and the outputs stay untouched on failure.
    if (!html_path_inside(view.root, place))
        return false;
    *folder = place;
    *file_name = name;
    return true;
}
