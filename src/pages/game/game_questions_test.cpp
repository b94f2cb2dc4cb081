// The game's in-play questions on the game screen: the play so far is
// written before the box, the screen's own frame idles while it is open,
// the answer stands, and only the screen that shows the asking game asks.

#include "pages/game/game_questions.h"

#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/play/ask_human.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// What the box saw when it came up.
struct BOX_SEEN {
    int boxes = 0;
    int32_t rows = -1;
    bool screen_stopped = false;
    int32_t monitor_result = -1;
    int32_t phase_after_monitor = -1;
};
BOX_SEEN seen;
int answer = MESSAGE_BOX_ANSWER_YES;
GAME_PAGE* asked_page = nullptr;

int32_t rows_of(WM_GRID* grid)
{
    int32_t rows = 0;
    for (int32_t r = 0; grid && r < grid->row_count; r++)
        if (grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}))
            rows++;
    return rows;
}

int provider(const char*, const char*)
{
    seen.boxes++;
    if (asked_page) {
        seen.rows = rows_of(asked_page->pbp_grid);
        seen.screen_stopped = asked_page->monitor_off != 0;
        seen.monitor_result = asked_page->monitor();
        seen.phase_after_monitor = asked_page->pitch_phase;
    }
    return answer;
}

// A page of area 3 that is not a game screen, as the replay screen is.
class OTHER_AREA_PAGE final : public WM_PAGE_BASE {
public:
    OTHER_AREA_PAGE() : WM_PAGE_BASE(99, WM_AREA_GAME) { register_in_area(0, 0); }
    void create() override {}
};

class GameQuestions : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_user = local_user;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 50;
        seen = BOX_SEEN{};
        answer = MESSAGE_BOX_ANSWER_YES;
        asked_page = nullptr;
        register_game_question_hooks();
        set_message_box_answer_provider(provider);
        // Every read of the clock moves it on, so the lines' pauses pass
        // while the question catches up.
        wm_test::WM_TEST_BENCH::step_clock(10);
    }
    void TearDown() override
    {
        wm_test::WM_TEST_BENCH::step_clock(0);
        set_game_question_hooks(GAME_QUESTION_HOOKS{});
        set_message_box_answer_provider(nullptr);
        local_user = saved_user;
        CONTENT_PAGE_BENCH::TearDown();
    }
    GAME_PAGE* show_game_page(GAME* game)
    {
        auto* page = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
        page->game = game;
        page->pitch_phase = 5;
        // The switch builds the page anew; its widgets come after it, as
        // its create would make them.
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        page->pbp_grid = new WM_GRID(600, 400, 1000, 700, 0, 1, nullptr, skin_style("GRID_BLANK"),
                                     skin_style("HTML_SCROLLBAR"), nullptr, nullptr);
        wm_areas[WM_AREA_GAME]->add_child(page->pbp_grid, false);
        return page;
    }
    static void add_line(GAME& game, const char* text)
    {
        auto* line = new GAME_PBP;
        line->text.set(text);
        game.play_lines.add(line);
    }
    LOCAL_USER saved_user;
};

TEST_F(GameQuestions, ThePlaySoFarComesFirstTheScreenIdlesAndTheAnswerStands)
{
    struct CASE {
        int answer;
        bool yes;
    };
    for (const CASE c : {CASE{MESSAGE_BOX_ANSWER_NO, false}, CASE{MESSAGE_BOX_ANSWER_YES, true}}) {
        SCOPED_TRACE(c.yes);
        auto* game = new GAME;
        game->auto_play = 0;
        add_line(*game, "Fly ball to deep left.");
        add_line(*game, "Caught on the track, the runner tags.");
        GAME_PAGE* page = show_game_page(game);
        asked_page = page;
        seen = BOX_SEEN{};
        answer = c.answer;
        EXPECT_EQ(game->ask_human("Send the runner?"), c.yes);
        EXPECT_EQ(seen.boxes, 1);
        EXPECT_EQ(seen.rows, 2) << "both waiting lines were written before the box";
        EXPECT_TRUE(seen.screen_stopped);
        EXPECT_EQ(seen.monitor_result, 0);
        EXPECT_EQ(seen.phase_after_monitor, 5) << "the pitch did not move on under the box";
        EXPECT_EQ(page->monitor_off, 0) << "the screen works again after the answer";
        EXPECT_EQ(page->pbp_line, 1) << "the play goes on after its last written line";
    }
}

TEST_F(GameQuestions, OnlyTheScreenOfTheAskingGameAsks)
{
    GAME asking;
    asking.auto_play = 0;
    answer = MESSAGE_BOX_ANSWER_NO;

    GAME_PAGE* page = show_game_page(new GAME);
    EXPECT_EQ(question_page_for(asking), nullptr);
    EXPECT_TRUE(asking.ask_human("Send the runner?")) << "another game's screen: the computer's Yes";
    EXPECT_EQ(seen.boxes, 0);
    EXPECT_EQ(page->monitor_off, 0);

    new OTHER_AREA_PAGE();
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    EXPECT_TRUE(asking.ask_human("Send the runner?")) << "a replay's screen: the computer's Yes";
    EXPECT_EQ(seen.boxes, 0);
}

}  // namespace
