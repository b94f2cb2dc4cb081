#include "ui/panels/article_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "platform/image.h"
#include "platform/sys/message_box.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/style_set.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

TEST(ArticleLines, SlackIsMeasuredAgainstTheAvailableWidth)
{
    const int32_t widths[] = {30, 5, 40};
    struct {
        int32_t count, next, available, slack;
    } const cases[] = {
        {3, 20, 100, -1},  // 95 < 100: fits
        {3, 25, 100, 25},  // 100 is not below 100
        {3, 60, 100, 25},
        {0, 99, 100, -1},
        {0, 100, 100, 100},
        {2, 90, 100, 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ARTICLE_PANEL::measure_line_slack(widths, c.count, c.next, c.available), c.slack)
            << c.count << " " << c.next;
}

// The slack goes over the gaps: every gap gets slack / gaps, the first
// slack % gaps one more; they sum to the slack and differ by at most 1.
TEST(ArticleLines, SlackIsSharedOverTheGaps)
{
    struct {
        int32_t slack, gaps;
        std::vector<int32_t> shares;
    } const cases[] = {
        {10, 3, {4, 3, 3}}, {11, 3, {4, 4, 3}}, {12, 3, {4, 4, 4}}, {2, 5, {1, 1, 0, 0, 0}},
        {0, 2, {0, 0}},     {7, 1, {7}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> shares(std::size_t(c.gaps), -1);
        ARTICLE_PANEL::share_slack(c.slack, c.gaps, shares.data());
        EXPECT_EQ(shares, c.shares) << c.slack << "/" << c.gaps;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.slack);
        EXPECT_LE(*std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()),
                  1);
    }
}

class ArticlePanel : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->world->current_date.set_date(6, 2014, 15);
    }
    void TearDown() override
    {
        for (ARTICLE_PANEL* panel : panels)
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        set_message_box_answer_provider(nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    MAIL_MESSAGE* news(int32_t id, const char* subject, const char* body)
    {
        auto* message = new MAIL_MESSAGE();
        database->messages.add(message);
        message->message_id = id;
        message->date = database->world->current_date;
        message->set_subject(subject);
        message->set_body(body);
        return message;
    }
    ARTICLE_PANEL* make(MAIL_MESSAGE* message, int16_t width = 300, int16_t height = 200)
    {
        auto* panel = new ARTICLE_PANEL(0, 0, int16_t(width - 1), int16_t(height - 1), message, false, false);
        wm_areas[WM_AREA_CONTENT]->add_child(panel, true);
        panels.push_back(panel);
        return panel;
    }
    template <class T>
    static std::vector<T*> children_of(const ARTICLE_PANEL* panel)
    {
        std::vector<T*> out;
        for (int32_t i = 0; i < panel->background->children.count(); ++i)
            if (auto* object = dynamic_cast<T*>(panel->background->children.at(i)))
                out.push_back(object);
        return out;
    }
    static WM_BUTTON* read_more(const ARTICLE_PANEL* panel)
    {
        for (WM_BUTTON* button : children_of<WM_BUTTON>(panel))
            if (std::string(button->get_text()) == "Read more...")
                return button;
        return nullptr;
    }
    // The body words of the first line after the date label: the labels on
    // the row of the first one whose text is the label.
    static std::vector<WM_SCREEN_OBJECT*> row_of(const ARTICLE_PANEL* panel, const char* first_word)
    {
        int32_t row = -1;
        std::vector<WM_SCREEN_OBJECT*> out;
        for (int32_t i = 0; i < panel->background->children.count(); ++i) {
            WM_SCREEN_OBJECT* object = panel->background->children.at(i);
            auto* label = dynamic_cast<WM_SCRIPT*>(object);
            if (row < 0 && label && std::string(label->get_text()) == first_word)
                row = object->y;
            if (row >= 0 && object->y == row && !object->has_kind(WM_KIND_IMAGE))
                out.push_back(object);
        }
        return out;
    }

    std::vector<ARTICLE_PANEL*> panels;
};

TEST_F(ArticlePanel, TheTextOpensWithTodayYesterdayOrTheDate)
{
    MAIL_MESSAGE* message = news(2, "Headline", "Body");
    EXPECT_STREQ(ARTICLE_PANEL::date_label(message), "Today");
    message->date.subtract_days(1);
    EXPECT_STREQ(ARTICLE_PANEL::date_label(message), "Yesterday");
    message->date.subtract_days(1);
    EXPECT_EQ(std::string(ARTICLE_PANEL::date_label(message)), get_date_text(message->date, 2));
    ARTICLE_PANEL* panel = make(message);
    EXPECT_EQ(std::string(panel->text), std::string(get_date_text(message->date, 2)) + " - Body");
}

// Odd ids carry the picture at the right, even ones at the left with the
// text beside it 58 pixels further in; "DUZ Stats" never has one, nor does
// a club without a logo: its text is not indented round an empty square.
TEST_F(ArticlePanel, PictureSideByIdAndTheIndentBesideIt)
{
    // A square logo of one colour in the club's cache, as the logo files
    // would give it.
    auto* logo = new IMAGE(50, 50);
    logo->reset_clip();
    logo->clear(0xFF2040A0u, true);
    montreal->logo_cache.add(logo);
    struct {
        int32_t id;
        const char* subject;
        const TEAM* team;
        int32_t side;
    } const cases[] = {
        {3, "Trade", montreal, 1},
        {4, "Trade", montreal, -1},
        {5, "DUZ Stats: leaders", montreal, 0},
        {6, "Trade", denver, 0},
        {9, "Trade", denver, 0},
    };
    for (const auto& c : cases) {
        MAIL_MESSAGE* message = news(c.id, c.subject, "Word");
        message->team_id[0] = c.team->team_id;
        ARTICLE_PANEL* panel = make(message);
        EXPECT_EQ(panel->picture_side, c.side) << c.id;
        std::vector<WM_IMAGE*> images = children_of<WM_IMAGE>(panel);
        ASSERT_EQ(images.size(), c.side != 0 ? 1u : 0u) << c.id;
        const WM_SCRIPT* back = panel->background;
        std::vector<WM_SCREEN_OBJECT*> first_line = row_of(panel, "Today");
        ASSERT_FALSE(first_line.empty()) << c.id;
        const int32_t text_left = first_line[0]->x - back->x;
        if (c.side == 0) {
            EXPECT_EQ(text_left, back->left_gap);
            continue;
        }
        EXPECT_EQ(images[0]->width, 50);
        EXPECT_EQ(images[0]->height, 50);
        if (c.side > 0) {
            EXPECT_EQ(images[0]->x - back->x, back->width - 51 - back->right_gap);
            EXPECT_EQ(text_left, back->left_gap);
        } else {
            EXPECT_EQ(images[0]->x - back->x, back->left_gap);
            EXPECT_EQ(text_left, back->left_gap + 58);
        }
    }
    // A player's picture is taller; it wins over the club.
    MAIL_MESSAGE* about_player = news(7, "Signed", "Word");
    about_player->player_id[0] = 999;  // nobody
    about_player->player_id[1] = 1;
    about_player->team_id[0] = montreal->team_id;
    std::vector<WM_IMAGE*> images = children_of<WM_IMAGE>(make(about_player));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->height, 75);
}

// "Read more..." only when the text is cut, at the start of the first line
// that did not fit; full lines are justified to the line's width.
TEST_F(ArticlePanel, ReadMoreOnlyWhenCutAndJustifiedLines)
{
    MAIL_MESSAGE* short_news = news(2, "Short", "A few words only.");
    ARTICLE_PANEL* panel = make(short_news);
    EXPECT_FALSE(panel->text_cut);
    EXPECT_EQ(read_more(panel), nullptr);

    std::string long_text;
    for (int32_t i = 0; i < 200; ++i)
        long_text += "word" + std::to_string(i % 7) + " ";
    MAIL_MESSAGE* long_news = news(2, "Long", long_text.c_str());
    panel = make(long_news);
    EXPECT_TRUE(panel->text_cut);
    WM_BUTTON* more = read_more(panel);
    ASSERT_NE(more, nullptr);
    const WM_SCRIPT* back = panel->background;
    EXPECT_EQ(more->x - back->x, back->left_gap);
    EXPECT_GE(200 - back->top_gap, (more->y - back->y) + 8);
    EXPECT_EQ(more->callback_code, 2);
    // The global handler hands it on to the shown page, which opens the message.
    EXPECT_EQ(intptr_t(more->user_data), intptr_t(LINK_PAGE_HANDLER));

    // The first line runs from the margin to the margin exactly.
    std::vector<WM_SCREEN_OBJECT*> line = row_of(panel, "Today");
    ASSERT_GE(line.size(), 3u);
    const WM_SCREEN_OBJECT* last = line.back();
    EXPECT_EQ(last->x + last->width - back->x, back->width - back->right_gap);
    // Gaps between neighbours differ by at most one pixel.
    std::vector<int32_t> gaps;
    for (std::size_t i = 1; i < line.size(); ++i)
        gaps.push_back(line[i]->x - (line[i - 1]->x + line[i - 1]->width));
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()), 1);

    // A text that ends where the panel ends shows no button for nothing.
    MAIL_MESSAGE* lines_only = news(2, "Lines", "a\nb\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    EXPECT_EQ(read_more(make(lines_only)), nullptr);
}

// A resize to the same size lays nothing out again; another size does.
TEST_F(ArticlePanel, ResizeToTheSameSizeDoesNoLayout)
{
    ARTICLE_PANEL* panel = make(news(2, "Headline", "Body"));
    const int32_t layouts = panel->layouts;
    panel->resize(panel->width, panel->height, true);
    EXPECT_EQ(panel->layouts, layouts);
    panel->resize(int16_t(panel->width + 40), panel->height, true);
    EXPECT_EQ(panel->layouts, layouts + 1);
    EXPECT_EQ(panel->background->width, 340);
}

// The headline wraps only when the background's style says so.
TEST_F(ArticlePanel, HeadlineWrapsOnlyWithTheWrapFlag)
{
    WM_STYLE_SET* back_style = get_style_set(nullptr, STYLE_ARTICLE_BACKGROUND, &wm_skin, nullptr);
    ASSERT_TRUE(back_style->ssf_flags & SSF_WRAP_TEXT);
    const char* subject = "A very long headline that cannot fit on one line of this narrow article";
    const auto headline_rows = [&](ARTICLE_PANEL* panel) {
        std::vector<int32_t> tops;
        const WM_STYLE_SET* headline_style = get_style_set(nullptr, STYLE_ARTICLE_HEADLINE, &wm_skin, nullptr);
        for (WM_SCRIPT* label : children_of<WM_SCRIPT>(panel))
            if (label->text_colour == headline_style->fg_colour && label->font_y_size == headline_style->font_y_sz &&
                std::find(tops.begin(), tops.end(), label->y) == tops.end())
                tops.push_back(label->y);
        return tops.size();
    };
    EXPECT_GT(headline_rows(make(news(2, subject, "Body"))), 1u);
    const uint32_t flags = back_style->ssf_flags;
    back_style->ssf_flags &= ~uint32_t(SSF_WRAP_TEXT);
    const std::size_t rows = headline_rows(make(news(2, subject, "Body")));
    back_style->ssf_flags = flags;
    EXPECT_EQ(rows, 1u);
}

// Links become bound buttons; a kind no link knows is said once and leaves
// a button that does nothing.
TEST_F(ArticlePanel, LinksAreButtonsAndAnUnknownKindIsReported)
{
    static std::vector<std::string> shown;
    shown.clear();
    set_message_box_answer_provider([](const char*, const char* text) {
        shown.emplace_back(text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    ARTICLE_PANEL* panel = make(news(2, "Links", "<Jose:player#00012> and <Odd:foo#3> went."));
    std::vector<WM_BUTTON*> buttons = children_of<WM_BUTTON>(panel);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_STREQ(buttons[0]->get_text(), "Jose");
    EXPECT_NE(buttons[0]->event_callback, nullptr);
    EXPECT_EQ(buttons[0]->callback_code, 12);
    EXPECT_STREQ(buttons[1]->get_text(), "Odd");
    EXPECT_EQ(buttons[1]->event_callback, nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "HYPER_TEXT::set_hyper_text_button_callback_info - invalid link info1: foo"}));
}

}  // namespace
