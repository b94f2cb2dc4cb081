#pragma once
// The widgets an HTML page becomes besides plain text labels: HTML_IMAGE
// for every picture (img, bullets, background tiles, panel and shadow
// pieces), HTML_LIST_BOX for every select and HTML_LINK for every piece of
// link text and every column-sort link. Only the layout sizes them: a
// resize through the toolkit does nothing. Each keeps the place the layout
// gave it and what a click on it has to do; the browser panel's callback
// answers the click.

#include <cstdint>
#include <string>

#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"

class HTML_ELEMENT_NODE;
class WM_STYLE_SET;

// What a link does (data_command).
enum : int32_t {
    HTML_LINK_FOLLOW = 23,
    HTML_LINK_TEAM = 25,
    HTML_LINK_PLAYER = 26,
    HTML_LINK_SORT = 27,
    HTML_LINK_COACH = 53,
};
// Callback codes of the browser panel.
enum : int32_t {
    HTML_CALLBACK_IMAGE = 24,
    HTML_CALLBACK_LINK = 40,
    HTML_CALLBACK_LIST_BOX = 41,
};
// The application's right-click codes for the person action menus.
constexpr int32_t HTML_PLAYER_MENU_CODE = LINK_PLAYER_MENU;
constexpr int32_t HTML_COACH_MENU_CODE = LINK_COACH_MENU;

// Where a widget of the page lies.
struct HTML_WIDGET_PLACE {
    int16_t relative_x = 0, relative_y = 0;
    int16_t absolute_x = 0, absolute_y = 0;
    bool attached = false;
};

class HTML_IMAGE : public WM_IMAGE {
public:
    HTML_IMAGE(int16_t width, int16_t height);
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    HTML_WIDGET_PLACE place;
    std::string link_target;
};

class HTML_LIST_BOX : public WM_LIST_BOX {
public:
    // From the skin's HTML list box style sets, the select node as user data.
    HTML_LIST_BOX(HTML_ELEMENT_NODE* select, int16_t width, int16_t height, WM_LIST_BOX_CALLBACK callback);
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    HTML_WIDGET_PLACE place;
    std::string on_change;
};

class HTML_LINK : public WM_BUTTON {
public:
    HTML_LINK(const WM_STYLE_SET* style, const char* text);
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    std::string target;
    HTML_ELEMENT_NODE* owner = nullptr;
    HTML_WIDGET_PLACE place;
    int32_t data_id = 0;
    int32_t data_command = HTML_LINK_FOLLOW;
    int16_t sort_kind = 0;
};

// The link text up to its first '#'.
std::string html_link_target(const std::string& link_text);
// The action of an ordinary link: the command and the id its file name
// gives (players, coaches and a team's own page; every other link is
// followed).
void html_link_action(const std::string& link_text, int32_t* command, int32_t* id);
// The number after the first occurrence of the text, 0 when none follows.
int32_t find_number_after(const char* text, const char* find);
// The select's on_change with its first "TOKEN" replaced by the value.
std::string html_list_box_navigation(const std::string& on_change, int32_t value);
