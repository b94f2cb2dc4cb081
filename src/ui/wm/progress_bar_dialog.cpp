/*
 * Builds a waiting dialog with a text line above a progress bar, and can put it on the screen
 * without a frame. The constructor lets WM_DIALOG make the window, then set_up() adds the two
 * children to the client area. draw_now steers the rest: when set, set_up() and set_title() end in
 * draw_at_once(), and the destructor presents the screen again; when clear, a new title waits for
 * the next frame.
 */
#include "ui/wm/progress_bar_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/script.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr const char* first_text = "Loading Skin...";
constexpr int32_t first_maximum = 20;

// Shown and gone at once, and never faded while dragged.
const WM_DIALOG_ANIMATION immediate{0, 0, 0, 255};

// The label flags of a style's text style bits.
uint32_t label_flags_of(uint8_t text_style)
{
    // Bits are tested one by one and may be combined: 0x21 gives the shadow and the left-justify
    // flag.
    constexpr struct {
        uint8_t style;
        uint32_t flag;
    } bits[] = {{0x01, WM_SCRIPT_SHADOW_TEXT},   {0x02, WM_SCRIPT_INSET_TEXT},     {0x04, WM_SCRIPT_CHISELED_TEXT},
                {0x08, WM_SCRIPT_TOP_ALIGN},     {0x10, WM_SCRIPT_BOTTOM_ALIGN},   {0x20, WM_SCRIPT_LEFT_JUSTIFY},
                {0x40, WM_SCRIPT_RIGHT_JUSTIFY}, {0x80, WM_SCRIPT_REFLECT_TEXT}};
    uint32_t flags = 0;
    for (const auto& bit : bits)
        if (text_style & bit.style)
            flags |= bit.flag;
    return flags;
}

}  // namespace

WM_PROGRESS_BAR_DIALOG::WM_PROGRESS_BAR_DIALOG(int16_t dialog_width, int16_t dialog_height,
                                               const WM_STYLE_SET* background, const WM_STYLE_SET* title,
                                               const WM_STYLE_SET* progress_style)
    : WM_DIALOG(background, -1, -1, dialog_width, dialog_height, "Please wait", title, nullptr, &immediate)
{
    // Must follow the base constructor, since set_up() reads the client area and the styles it
    // leaves behind. The bar colour counts only when there is no progress style.
    set_up(client_style.highlight_colour, true, progress_style, false);
}

WM_PROGRESS_BAR_DIALOG::~WM_PROGRESS_BAR_DIALOG()
{
    if (draw_now) {
        shown = 1;
        wm_present(int16_t(wm_canvas_of(x, y)));
    }
}

void WM_PROGRESS_BAR_DIALOG::set_up(uint32_t bar_colour, bool draw_at_once_flag, const WM_STYLE_SET* progress_style,
                                    bool wrap)
{
    draw_now = draw_at_once_flag ? 1 : 0;
    bar = nullptr;
    const IMAGE* screen = screen_pointer;
    const int32_t client_width = client_area ? client_area->width : width;
    const int32_t client_height = client_area ? client_area->height : height;
    const int32_t inset = screen->text_width / 2;
    const int32_t line_height = client_style.font_y_sz == -1 ? screen->text_height : client_style.font_y_sz;
    // The height left by two text lines is split in three: a client area 100 high with 13-pixel
    // lines gives (100 - 26) / 3 = 24.
    const int32_t spacing = (client_height - 2 * line_height) / 3;

    // The label's height takes in two of the three spacings, and the bar starts right at
    // label_height, just under it.
    const int32_t label_height = client_style.get_text_height(screen) + 2 * spacing;
    uint32_t flags = label_flags_of(client_style.get_text_style());
    if ((client_style.ssf_flags & SSF_WRAP_TEXT) || wrap)
        flags |= WM_SCRIPT_WRAP_TEXT;
    // The label draws no text in an unset font or size, so the screen's
    // defaults are written in here.
    const uint8_t font = client_style.font_id == 255 ? screen->font_id : client_style.font_id;
    const int16_t font_x = client_style.font_x_sz == -1 ? screen->text_width : client_style.font_x_sz;
    const int16_t font_y = client_style.font_y_sz == -1 ? screen->text_height : client_style.font_y_sz;
    // Right and bottom are inclusive, hence the - 1. The nothrow new returns null on failure, so
    // the pointer is checked before it is used as a child.
    label = new (std::nothrow) WM_SCRIPT(first_text, clamp16(inset), 0, clamp16(client_width - 1),
                                         clamp16(label_height - 1), font, font_x, font_y, background_style.fg_colour,
                                         background_style.bg_colour, true, flags);
    if (!label)
        fatal_error(99);
    add_child(label, true);

    const int32_t thickness = wm_frame_thickness(frame_style);
    const int32_t bar_width = client_width - 2 * thickness;
    if (progress_style) {
        // A negative y_spacing adds nothing; 3 adds 6 pixels to the style's text height.
        const int32_t bar_height = progress_style->get_text_height(screen) +
                                   (progress_style->y_spacing > 0 ? 2 * progress_style->y_spacing : 0);
        bar = new (std::nothrow) WM_PROGRESS_BAR(progress_style, clamp16(thickness), clamp16(label_height),
                                                 clamp16(bar_width), clamp16(bar_height), first_maximum);
    } else {
        bar = new (std::nothrow) WM_PROGRESS_BAR(clamp16(thickness), clamp16(label_height), clamp16(bar_width),
                                                 clamp16(client_style.get_text_height(screen)), first_maximum,
                                                 background_style.bg_colour, client_style.highlight_text_colour,
                                                 bar_colour);
    }
    if (!bar)
        fatal_error(99);
    add_child(bar, true);

    kind |= WM_KIND_PROGRESS_BAR_DIALOG;
    // Comes last so that the first picture already holds both the label and the bar.
    if (draw_now)
        draw_at_once();
}

void WM_PROGRESS_BAR_DIALOG::draw_at_once()
{
    // Works before the dialog is added as a popup, because set_up() calls this from within the
    // constructor.
    shown = 1;
    drawn = 1;
    wm_draw_object_now(this);
    wm_present(int16_t(wm_canvas_of(x, y)));
}

void WM_PROGRESS_BAR_DIALOG::set_title(const char* text)
{
    if (text == nullptr)
        return;
    // The label takes the text before any drawing, since draw_at_once() paints what it holds then.
    // A hidden dialog without draw now just stores the text.
    if (label)
        label->set_text(text, false);
    if (draw_now)
        draw_at_once();
    else if (shown)
        show(false);
}
