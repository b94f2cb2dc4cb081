/*
 * Turns a message into widgets on a single background script, in two halves. The constructor
 * stores the subject as the headline's words and the date label plus the body as the panel's own
 * words; create_objects then lays them out, and a resize repeats only this second half from the
 * stored words. The layout runs from top to bottom, each step passing on the y where the next
 * begins. add_picture must run before add_body, because picture_side and the returned picture end
 * tell the body which lines to indent and for how long. The body collects widgets for one line at
 * a time, measures them, and places them when the line is full or broken.
 */
#include "ui/panels/article_panel.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Pixels a word's ink may reach past its advance into the blank after it
// (a last "f" or "y"), as the hyper text's words do.
constexpr int8_t WORD_INK_OVERHANG = 2;

// Blanks are words of their own, holding exactly one space, so the layout can drop them at the
// edges of a line.
bool is_blank(const TAGGED_TEXT_WORD* word)
{
    return std::strcmp(word->text, " ") == 0;
}

bool is_line_break(const TAGGED_TEXT_WORD* word)
{
    return std::strcmp(word->text, "\n") == 0;
}

// True while a word other than blanks and line breaks follows the index.
bool words_follow(const TAGGED_TEXT& text, int32_t index)
{
    // Tells a real cut from trailing empty lines, which need no "Read more...".
    for (int32_t i = index + 1; i < text.word_count(); ++i)
        if (!is_blank(text.word_at(i)) && !is_line_break(text.word_at(i)))
            return true;
    return false;
}

// The height of one line of the style and the width of its blank.
void measure_style(WM_STYLE_SET* style, int32_t* line_height, int32_t* blank_width)
{
    *line_height = 0;
    *blank_width = 0;
    // Measured on a throwaway label with the same -1 extents as the words of the text, so that the
    // numbers match theirs. Both results stay 0 if the label cannot be allocated.
    if (auto* measure = new (std::nothrow) WM_SCRIPT(style, 0, 0, -1, -1, " ")) {
        *line_height = measure->height;
        *blank_width = measure->width;
        delete measure;
    }
}

// Gives null for an id below 1, a deleted player, or a record whose own id differs from the one
// asked for, so callers need a single null test.
PLAYER* existing_player(int32_t id)
{
    PLAYER* player = current_database && id > 0 ? current_database->get_player(id) : nullptr;
    return player && !player->deleted && player->id == id ? player : nullptr;
}

void delete_all(std::vector<WM_SCREEN_OBJECT*>* objects)
{
    for (WM_SCREEN_OBJECT* object : *objects)
        delete object;
    objects->clear();
}

}  // namespace

// The comparison is strict: a word that would fill the line exactly goes to the next one. With 64
// pixels taken of 100, a word of 35 fits (99), while one of 36 does not and the result is 36. The
// next word's width is not part of the slack.
int32_t ARTICLE_PANEL::measure_line_slack(const int32_t* widths, int32_t count, int32_t next_width, int32_t available)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i)
        sum += widths[i];
    return sum + next_width < available ? -1 : available - sum;
}

// The caller provides room for at least gaps entries. 11 pixels over 4 gaps become 3, 3, 3 and 2.
void ARTICLE_PANEL::share_slack(int32_t slack, int32_t gaps, int32_t* shares)
{
    if (gaps < 1)
        return;
    for (int32_t i = 0; i < gaps; ++i)
        shares[i] = slack / gaps + (i < slack % gaps ? 1 : 0);
}

// Gives an empty string without a message, and the plain date when there is no world to compare
// with.
const char* ARTICLE_PANEL::date_label(const MAIL_MESSAGE* shown)
{
    if (!shown)
        return "";
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world) {
        if (shown->date.equals(world->current_date))
            return "Today";
        // A copy, so that stepping back a day leaves the world's date alone.
        CALENDAR_DATE yesterday = world->current_date;
        yesterday.subtract_days(1);
        if (shown->date.equals(yesterday))
            return "Yesterday";
    }
    return get_date_text(shown->date, 2);
}

// The parameter hides the inherited member of the same name, so shown means the message throughout
// this body. It may be null: the headline is then empty and the text is just " - ".
ARTICLE_PANEL::ARTICLE_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, MAIL_MESSAGE* shown,
                             bool without_picture, bool without_right_line)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), skin(&wm_skin), message(shown),
      no_picture(without_picture ? 1 : 0), no_right_line(without_right_line ? 1 : 0)
{
    // The corners are inclusive, hence the + 1: 0 to 299 is a width of 300.
    x = left;
    y = top;
    width = int16_t(right - left + 1);
    height = int16_t(bottom - top + 1);
    background = new (std::nothrow)
        WM_SCRIPT(style("ARTICLE_BACKGROUND"), 0, 0, int16_t(width - 1), int16_t(height - 1), "");
    add_child(background, true);

    KELM_STRING subject;
    KELM_STRING body;
    if (message) {
        message->get_subject(&subject);
        message->get_body(&body);
    }
    headline.set_text(subject.c_str());
    // The label becomes part of the stored words, so it flows and justifies with the first line.
    // It is fixed here: a later resize does not work out "Today" again.
    KELM_STRING text(date_label(message));
    text.append(" - ");
    text.append(body.c_str());
    set_text(text.c_str());
    create_objects();
}

// The words (the tagged text bases) go first; the screen object then deletes
// the background with everything on it.
ARTICLE_PANEL::~ARTICLE_PANEL() = default;

WM_STYLE_SET* ARTICLE_PANEL::style(const char* name)
{
    return get_style_set(style_prefix, name, skin, nullptr);
}

// Ignores the children flag, because a real change of size rebuilds the background's children
// anyway.
void ARTICLE_PANEL::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    // Must come before the new size is stored, so that the area invalidated is the one the panel
    // covered until now.
    if (shown)
        invalidate(this);
    width = new_width;
    height = new_height;
    if (background)
        background->resize(new_width, new_height, false);
    create_objects();
}

// Does nothing without a background, as each step below reads its size and gaps.
void ARTICLE_PANEL::create_objects()
{
    if (!background)
        return;
    ++layouts;
    text_cut = false;
    WM_SCREEN_OBJECT::unlink(background, false, true);
    add_lines();
    int32_t line_height = 0, blank_width = 0;
    measure_style(style("ARTICLE_HEADLINE"), &line_height, &blank_width);
    // The y returned by the headline still needs one line height and 8 pixels of space: 40 with a
    // line height of 20 puts both the picture and the first body line at 68.
    int32_t at_y = add_headline(line_height);
    at_y += line_height + 8;
    const int32_t picture_end = add_picture(at_y);
    add_body(at_y, picture_end);
    background->show(true);
}

// The right-hand line stops 8 pixels short of both ends: for a height of 200 it runs from 8 to
// 191.
void ARTICLE_PANEL::add_lines()
{
    WM_STYLE_SET* line_style = style("ARTICLE_LINE");
    const int16_t w = background->width, h = background->height;
    if (auto* top_line = new (std::nothrow) WM_SCRIPT(line_style, 0, 0, int16_t(w - 1), 0, " "))
        background->add_child(top_line, true);
    if (no_right_line)
        return;
    if (auto* right_line = new (std::nothrow) WM_SCRIPT(line_style, int16_t(w - 1), 8, int16_t(w - 1), int16_t(h - 9), " "))
        background->add_child(right_line, true);
}

int32_t ARTICLE_PANEL::add_headline(int32_t line_height)
{
    // Wrapping is decided by the background's style, not by the headline's own.
    const bool wraps = (style("ARTICLE_BACKGROUND")->ssf_flags & SSF_WRAP_TEXT) != 0;
    const int32_t left = background->left_gap;
    const int32_t line_end = background->width - left - background->right_gap;
    // Captures nothing and receives the style through the context argument, which is how
    // flow_tagged_words passes it on to each label.
    const auto make_label = [](const TAGGED_TEXT_WORD* word, void* context) -> WM_SCREEN_OBJECT* {
        return new (std::nothrow) WM_SCRIPT(static_cast<WM_STYLE_SET*>(context), 0, 0, -1, -1, word->text);
    };
    return flow_tagged_words(headline, background, make_label, style("ARTICLE_HEADLINE"), line_height, wraps, left,
                             background->top_gap, line_end);
}

int32_t ARTICLE_PANEL::add_picture(int32_t top)
{
    // Reset before the first return, so that every path without a picture leaves the body at full
    // width, also after an earlier layout that had one.
    picture_side = 0;
    if (no_picture || !message || !current_database)
        return top;
    KELM_STRING subject;
    message->get_subject(&subject);
    // Compares the first 9 characters only, so "DUZ Stats: leaders" matches too.
    if (std::strncmp(subject.c_str(), "DUZ Stats", 9) == 0)
        return top;

    IMAGE picture;
    // The defaults suit a logo: 50 high, with the text indented until 58 below the top. A player's
    // picture is 75 high and ends at 80.
    int32_t picture_height = ARTICLE_PICTURE_WIDTH, end = top + 58;
    PLAYER* player = existing_player(message->player_id[0]);
    if (!player)
        player = existing_player(message->player_id[1]);
    // A deleted club counts as none, which gives the league its turn. The choice below goes by
    // what exists, not by what has a picture: a club without a logo does not fall back to the
    // league's.
    TEAM* team = message->team_id[0] > 0 ? current_database->get_team(message->team_id[0]) : nullptr;
    if (team && team->deleted)
        team = nullptr;
    LEAGUE* league = current_database->world && message->league_id[0] > 0
                         ? current_database->world->get_league(message->league_id[0])
                         : nullptr;
    if (player) {
        load_person_picture(player, &picture, false, false);
        picture_height = 75;
        end = top + 80;
    } else if (team) {
        if (const IMAGE* logo = team->get_logo_image(ARTICLE_PICTURE_WIDTH, ARTICLE_PICTURE_WIDTH))
            picture.copy_image(logo);
    } else if (league) {
        if (const IMAGE* logo = league->get_logo_image(150, 150))
            picture.copy_image(logo);
    } else {
        return top;
    }
    // A club or league without a logo has nothing to show: the text keeps
    // its whole width instead of flowing round an empty square.
    if (!player && !picture.has_pixels())
        return top;
    const bool right_side = message->message_id % 2 != 0;
    // On the right the image ends one pixel before the gap: for a width of 300 and a gap of 6 it
    // starts at 243 and covers 243 to 292.
    const int32_t left = right_side ? background->width - 51 - background->right_gap : background->left_gap;
    auto* image = new (std::nothrow) WM_IMAGE(int16_t(left), int16_t(top), int16_t(ARTICLE_PICTURE_WIDTH),
                                              int16_t(picture_height), nullptr, nullptr, 0, 0);
    if (!image)
        return top;
    if (picture.has_pixels()) {
        image->picture.copy_image(&picture);
        image->picture.scale_to(ARTICLE_PICTURE_WIDTH, picture_height);
    }
    background->add_child(image, true);
    // Set only once the image is in place, so a failed allocation does not leave the text indented
    // beside nothing.
    picture_side = right_side ? 1 : -1;
    return end;
}

// at_y is the top of the line being collected. The lambdas below share it, the indent and the
// collected line by reference, so the order in which they are called matters.
void ARTICLE_PANEL::add_body(int32_t at_y, int32_t picture_end)
{
    WM_STYLE_SET* script_style = style("ARTICLE_SCRIPT");
    WM_STYLE_SET* button_style = style("ARTICLE_BUTTON");
    int32_t line_height = 0, blank_width = 0;
    measure_style(script_style, &line_height, &blank_width);
    const int32_t left = background->left_gap, top_margin = background->top_gap;
    const int32_t available = background->width - left - background->right_gap;
    // A picture on the left moves the start of the line and narrows it; one on the right only
    // narrows it. Of 280 available pixels, 222 remain beside either.
    int32_t indent = picture_side != 0 ? ARTICLE_PICTURE_INDENT : 0;
    const auto line_left = [&] { return left + (picture_side < 0 ? indent : 0); };
    const auto line_width = [&] { return available - indent; };

    std::vector<WM_SCREEN_OBJECT*> line;
    std::vector<bool> blanks;  // per collected word
    // Places the collected words from the line's start, justified or at
    // their natural widths; a blank at the end goes.
    const auto place_line = [&](bool justified) {
        int32_t slack = line_width();
        for (WM_SCREEN_OBJECT* object : line)
            slack -= object->width;
        // The blank's width was already taken off the slack above, so it is given back when the
        // blank goes. Otherwise a justified line would end short of the margin.
        if (!line.empty() && blanks.back()) {
            delete line.back();
            line.pop_back();
            blanks.pop_back();
            slack += blank_width;
        }
        std::vector<int32_t> shares(line.size(), 0);
        // Blanks are widgets too, so "a b" has two gaps, not one. The last widget keeps a share of
        // 0 and therefore ends at the margin: three widgets with 5 pixels of slack get 3, 2 and 0.
        if (justified && line.size() >= 2 && slack > 0)
            share_slack(slack, int32_t(line.size()) - 1, shares.data());
        int32_t at_x = line_left();
        for (std::size_t i = 0; i < line.size(); ++i) {
            line[i]->move_to(int16_t(at_x), int16_t(at_y));
            background->add_child(line[i], true);
            at_x += line[i]->width + shares[i];
        }
        // Emptied without deleting, as the widgets now belong to the background's children.
        line.clear();
        blanks.clear();
    };
    // After a placed line: the next line's top, the picture left behind,
    // and whether the next line still fits the panel.
    const auto next_line_fits = [&] {
        // Advances at_y even when the answer is no, so a caller that stops here must allow for it.
        // A line whose top is exactly at picture_end is still indented.
        at_y += line_height;
        if (at_y > picture_end)
            indent = 0;
        // For a height of 200, a top gap of 6 and lines of 14, the last line that fits starts at
        // 172.
        return height - top_margin >= line_height + at_y + 8;
    };
    const auto cut_here = [&] {
        text_cut = true;
        // The button takes the place of the first line that did not fit. LINK_PAGE_HANDLER is a
        // number carried in the pointer argument, and the message id travels as the callback code.
        auto* more = new (std::nothrow)
            WM_BUTTON(button_style, 0, 0, -1, -1, "Read more...", nullptr, &APP_FRAMEWORK::global_handle_callback,
                      reinterpret_cast<void*>(intptr_t(LINK_PAGE_HANDLER)), message ? message->message_id : 0,
                      WM_BUTTON_EVENT_CLICK);
        if (!more)
            return;
        more->move_to(int16_t(line_left()), int16_t(at_y));
        background->add_child(more, true);
    };

    for (int32_t i = 0; i < word_count(); ++i) {
        TAGGED_TEXT_WORD* word = word_at(i);
        // Ends the line at its natural widths. With nothing collected it still moves down one
        // line, which is how an empty line in the text appears.
        if (is_line_break(word)) {
            place_line(false);
            if (!next_line_fits()) {
                // If only blanks and breaks remain, the step down is taken back, so that
                // content_height ends with the last line placed.
                if (words_follow(*this, i))
                    cut_here();
                else
                    at_y -= line_height;
                content_height = line_height + background->bottom_gap + at_y;
                return;
            }
            continue;
        }
        WM_SCREEN_OBJECT* object = nullptr;
        // Tags that only style text stay labels; other kinds become buttons.
        if (word->tag && hyper_text_style_kind(word->tag->kind) < 0) {
            auto* button = new (std::nothrow)
                WM_BUTTON(button_style, 0, 0, -1, -1, word->text, nullptr, nullptr, nullptr, 0, 0);
            // A link's caption may draw its first "J" or last "f" past its
            // box, as a word does, rather than lose that ink.
            if (button) {
                HYPER_TEXT::bind_link_button(button, word->tag);
                button->ink_overhang = WORD_INK_OVERHANG;
            }
            object = button;
        } else if (auto* label = new (std::nothrow) WM_SCRIPT(script_style, 0, 0, -1, -1, word->text)) {
            // A word as wide as its advance would lose the overhang of its
            // last letter to its own box; one that paints only its text may
            // draw into the blank after it.
            if (label->see_through()) {
                label->draw_background = false;
                label->ink_overhang = WORD_INK_OVERHANG;
            }
            object = label;
        }
        if (!object)
            continue;
        // Width before any justifying; the slack is shared out as distance between widgets, never
        // by widening them.
        const int32_t natural = object->width;
        std::vector<int32_t> natural_widths;
        for (WM_SCREEN_OBJECT* placed : line)
            natural_widths.push_back(placed->width);
        if (measure_line_slack(natural_widths.data(), int32_t(natural_widths.size()), natural, line_width()) == -1) {
            line.push_back(object);
            blanks.push_back(is_blank(word));
            continue;
        }
        // Only a line that ran full is justified; those ended by a break or by the end of the text
        // are not.
        place_line(true);
        if (!next_line_fits()) {
            // The word is in neither the line nor the background yet, so nothing else would free
            // it.
            delete object;
            cut_here();
            content_height = line_height + background->bottom_gap + at_y;
            return;
        }
        // A blank that did not fit has done its job as the break, and must not indent the new
        // line. Another word opens that line whatever its width.
        if (is_blank(word)) {
            delete object;
        } else {
            line.push_back(object);
            blanks.push_back(false);
        }
    }
    // The last line is still waiting here, as the loop places a line only when a further word or a
    // break ends it.
    place_line(false);
    delete_all(&line);
    content_height = line_height + background->bottom_gap + at_y;
}
