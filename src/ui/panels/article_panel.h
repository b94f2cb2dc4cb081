#pragma once
// ARTICLE_PANEL: one news message as a newspaper teaser on the league's
// front pages: its headline, a picture of the player, club or league it is
// about (right for odd ids, left for even ones), and the beginning of its
// text in justified lines, its links as buttons, with "Read more..." where
// the text does not fit. The text opens with "Today", "Yesterday" or the
// message's date.

#include <cstdint>

#include "ui/framework/hyper_text.h"
#include "ui/wm/screen_object.h"

class MAIL_MESSAGE;
class WM_SCRIPT;
struct WM_LYT_APP_INFO;

// The picture's side, and the gap the text leaves beside it.
constexpr int32_t ARTICLE_PICTURE_WIDTH = 50;
constexpr int32_t ARTICLE_PICTURE_INDENT = 58;

class ARTICLE_PANEL : public WM_SCREEN_OBJECT, public TAGGED_TEXT {
public:
    // Inclusive corners in the parent; the message is not owned. The
    // creating page decides whether the picture and the right-hand line
    // are left off.
    ARTICLE_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, MAIL_MESSAGE* message,
                  bool no_picture, bool no_right_line);
    ~ARTICLE_PANEL() override;

    // Lays the article out again, only for a real change of size.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // The layout; every call starts from an empty background.
    void create_objects();

    // -1 when a word of next_width still fits after the line's words (their
    // widths summed below the available width), else the pixels the line
    // lacks to fill the width.
    static int32_t measure_line_slack(const int32_t* widths, int32_t count, int32_t next_width, int32_t available);
    // The slack shared over the gaps of a line: each gets slack / gaps, the
    // first slack % gaps one pixel more. Nothing for fewer than one gap.
    static void share_slack(int32_t slack, int32_t gaps, int32_t* shares);
    // "Today", "Yesterday" (against the world's date) or the date in style 2.
    static const char* date_label(const MAIL_MESSAGE* message);

    WM_LYT_APP_INFO* skin;
    char style_prefix[TAGGED_TEXT_FIELD_LIMIT + 1] = "";
    WM_SCRIPT* background = nullptr;
    int32_t content_height = 0;
    MAIL_MESSAGE* message;
    uint8_t no_picture;
    uint8_t no_right_line;
    TAGGED_TEXT headline;
    // What the last layout did: the picture's side (0 none, -1 left, 1
    // right), whether the text was cut and how many layouts ran.
    int32_t picture_side = 0;
    bool text_cut = false;
    int32_t layouts = 0;

private:
    WM_STYLE_SET* style(const char* name);
    void add_lines();
    int32_t add_headline(int32_t line_height);
    // The picture's bottom (with its gap), y when there is none.
    int32_t add_picture(int32_t y);
    void add_body(int32_t y, int32_t picture_end);
};
