/*
 * Builds the page's image, list box and link widgets and works out from link text what a click
 * should do. The resize overrides are empty, so the size the layout gives a widget stays.
 * html_link_action cuts the link at its '#', takes the file name and reads an id from it with
 * find_number_after; html_list_box_navigation fills a chosen value into a select's target.
 */
#include "ui/html/html_widgets.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "ui/app/style_sets.h"

HTML_IMAGE::HTML_IMAGE(int16_t w, int16_t h)
    : WM_IMAGE(0, 0, w, h, nullptr, nullptr, 0, WM_IMAGE_FIRE_ON_RELEASE)
{
}

void HTML_IMAGE::resize(int16_t, int16_t, bool) {}

HTML_LIST_BOX::HTML_LIST_BOX(HTML_ELEMENT_NODE* select, int16_t w, int16_t h, WM_LIST_BOX_CALLBACK report)
    : WM_LIST_BOX(&duva_styles::HTML_LIST_BOX_ITEM, &duva_styles::HTML_LIST_BOX_POPUP,
                  &duva_styles::HTML_LIST_BOX_READOUT, 0, 0, int16_t(w - 1), int16_t(h - 1), report, select,
                  HTML_CALLBACK_LIST_BOX, &duva_styles::HTML_LIST_BOX_ITEM_ALTERNATE)
{
}

void HTML_LIST_BOX::resize(int16_t, int16_t, bool) {}

HTML_LINK::HTML_LINK(const WM_STYLE_SET* style, const char* text)
    : WM_BUTTON(style, 0, 0, -1, -1, text, nullptr, nullptr, nullptr, 0, 2)
{
}

void HTML_LINK::resize(int16_t, int16_t, bool) {}

namespace {

std::string lower_case(std::string text)
{
    // tolower is undefined for negative values, so bytes above 127 must pass through unsigned char
    // first.
    for (char& c : text)
        c = char(tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string html_link_target(const std::string& link_text)
{
    const size_t hash = link_text.find('#');
    return hash == std::string::npos ? link_text : link_text.substr(0, hash);
}

int32_t find_number_after(const char* text, const char* find)
{
    if (text == nullptr || find == nullptr)
        return 0;
    const char* at = strstr(text, find);
    if (at == nullptr)
        return 0;
    at += strlen(find);
    int64_t value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        // The sum is 64 bits wide and checked after each digit, so it cannot overflow before the
        // limit stops it.
        value = value * 10 + (*at - '0');
        if (value > INT32_MAX)
            return 0;  // no id is that large
    }
    return int32_t(value);
}

void html_link_action(const std::string& link_text, int32_t* command, int32_t* id)
{
    *command = HTML_LINK_FOLLOW;
    *id = 0;
    const std::string target = html_link_target(link_text);
    const size_t slash = target.find_last_of("/\\");
    // Only the file name is searched, so a folder called team_3 does not turn its pages into team
    // links.
    const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
    if (int32_t n = find_number_after(file.c_str(), "player_"); n > 0) {
        *command = HTML_LINK_PLAYER;
        *id = n;
    } else if (int32_t c = find_number_after(file.c_str(), "coach_"); c > 0) {
        *command = HTML_LINK_COACH;
        *id = c;
    } else if (int32_t t = find_number_after(lower_case(file).c_str(), "team_"); t > 0) {
        // Only the team's own page opens the team: its roster and other
        // pages are followed as pages.
        const std::string own = "team_" + std::to_string(t) + ".html";
        // team_5_roster.html also yields 5, but it differs from team_5.html and stays a followed
        // page. The comparison ignores case, like the search above.
        if (strcasecmp(file.c_str(), own.c_str()) == 0) {
            *command = HTML_LINK_TEAM;
            *id = t;
        }
    }
}

std::string html_list_box_navigation(const std::string& on_change, int32_t value)
{
    std::string result = on_change;
    const size_t at = result.find("TOKEN");
    // With value 12, "team_TOKEN.html" becomes "team_12.html"; text without TOKEN comes back
    // unchanged.
    if (at != std::string::npos)
        result.replace(at, 5, std::to_string(value));
    return result;
}
