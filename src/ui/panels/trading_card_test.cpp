#include "ui/panels/trading_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/player/stat_records.h"
#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class TradingCard : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->world->current_date.set_date(6, 2014, 15);
        for (const char* abbr : {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"}) {
            auto* team = new TEAM(abbr, abbr, "Club");
            database->add_team(team);
            team->league_id = 1;
            clubs.push_back(team);
        }
        saved_step = wm_font_size_modifier;
        wm_font_size_modifier = 0;
    }
    void TearDown() override
    {
        for (TRADING_CARD* card : cards)
            wm_areas[WM_AREA_CONTENT]->remove_child(card, true, false);
        for (PLAYER* player : offered)
            player->contract_offers.remove_all();
        wm_font_size_modifier = saved_step;
        CONTENT_PAGE_BENCH::TearDown();
    }

    TRADING_CARD* make(PLAYER* player, bool compact)
    {
        auto* card = new TRADING_CARD(0, 0, player, compact);
        wm_areas[WM_AREA_CONTENT]->add_child(card, true);
        cards.push_back(card);
        return card;
    }
    // A child of the card's background relative to the background.
    static dialog_test::RECT at(const TRADING_CARD* card, const WM_SCREEN_OBJECT* object)
    {
        const dialog_test::RECT r = dialog_test::rect_of(object);
        const int32_t bx = card->background->x, by = card->background->y;
        return {r.left - bx, r.top - by, r.right - bx, r.bottom - by};
    }
    template <class T>
    static std::vector<T*> children_of(const TRADING_CARD* card)
    {
        std::vector<T*> out;
        for (int32_t i = 0; i < card->background->children.count(); ++i)
            if (auto* object = dynamic_cast<T*>(card->background->children.at(i)))
                out.push_back(object);
        return out;
    }
    static WM_GRID* grid_of(const TRADING_CARD* card)
    {
        std::vector<WM_GRID*> grids = children_of<WM_GRID>(card);
        return grids.size() == 1 ? grids[0] : nullptr;
    }
    // The texts of the labels and buttons, in the order they were added.
    static std::vector<std::string> texts_of(const TRADING_CARD* card)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < card->background->children.count(); ++i) {
            const WM_SCREEN_OBJECT* object = card->background->children.at(i);
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                out.push_back(std::string("[") + button->get_text() + "]");
            else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object); label && label->get_text()[0])
                out.push_back(label->get_text());
        }
        return out;
    }
    CONTRACT_OFFER* offer(PLAYER* player, const TEAM* team, int32_t days_ago)
    {
        auto* made = new CONTRACT_OFFER();
        made->contract_team_id = team ? team->team_id : 999;
        made->active = 1;
        made->offer_date = database->world->current_date;
        made->offer_date.subtract_days(days_ago);
        offers.emplace_back(made);
        player->contract_offers.add(made);
        if (offered.empty() || offered.back() != player)
            offered.push_back(player);
        return made;
    }
    PLAYER* player_with_id(int32_t id) const
    {
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.get(i)); player->id == id)
                return player;
        return nullptr;
    }
    PLAYER* free_agent(int32_t id, uint8_t position)
    {
        PLAYER* player = add_player(id, "Ray", "Cruz", nullptr, position);
        player->free_agent = 1;
        player->bats = 1;
        player->throws = 1;
        return player;
    }
    static void add_batting_line(PLAYER* player, int32_t year, int32_t team_id, int32_t split, int32_t ab, int32_t h)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->team_id = team_id;
        line->split_id = uint8_t(split);
        line->ab = ab;
        line->h = h;
        line->hr = 2;
        line->rbi = 9;
        player->batting_lines.add(line);
    }

    std::vector<TEAM*> clubs;  // ids 5 to 10
    std::vector<TRADING_CARD*> cards;
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
    std::vector<PLAYER*> offered;
    int32_t saved_step = 0;
};

// The full card's pieces at the standard size: the photo, the logo square
// under its veil, the season table of eight rows under its heading; the
// compact card shows five rows.
TEST_F(TradingCard, FullAndCompactCardsAtTheStandardSize)
{
    PLAYER* player = player_with_id(1);  // a shortstop of the first club
    ASSERT_NE(player, nullptr);
    auto* logo = new IMAGE(150, 150);
    ASSERT_TRUE(montreal->drop_logo_cache_entry(logo));

    TRADING_CARD* card = make(player, false);
    EXPECT_EQ(card->card_width, 480);
    EXPECT_EQ(card->card_height, 180);
    EXPECT_EQ(card->background->width, 480);
    EXPECT_EQ(card->background->height, 180);
    std::vector<WM_IMAGE*> images = children_of<WM_IMAGE>(card);
    ASSERT_EQ(images.size(), 3u);  // card picture, photo, logo
    const dialog_test::RECT card_picture = at(card, images[0]), photo = at(card, images[1]),
                            logo_square = at(card, images[2]);
    EXPECT_EQ(card_picture.right, 479);
    EXPECT_EQ(card_picture.bottom, 179);
    EXPECT_EQ(photo.left, 20);
    EXPECT_EQ(photo.top, 22);
    EXPECT_EQ(photo.right - photo.left + 1, 90);
    EXPECT_EQ(photo.bottom - photo.top + 1, 135);
    EXPECT_EQ(logo_square.left, 120);
    EXPECT_EQ(logo_square.top, 15);
    EXPECT_EQ(logo_square.right, 269);

    WM_GRID* grid = grid_of(card);
    ASSERT_NE(grid, nullptr);
    const dialog_test::RECT table = at(card, grid);
    EXPECT_EQ(table.left, 288);
    EXPECT_EQ(table.top, 30);
    EXPECT_EQ(table.right, 472);
    EXPECT_EQ(table.bottom, 172);
    EXPECT_EQ(grid->rows_per_page, 8);

    std::vector<std::string> texts = texts_of(card);
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], "#0");
    EXPECT_EQ(texts[1], "[Jos\xE9]");
    EXPECT_EQ(texts[2], "[Ortega]");
    EXPECT_EQ(texts[3], "SS - B: - - T: -");
    EXPECT_EQ(texts[5], "[Montr\xE9" "al Lynx]");
    EXPECT_EQ(texts[6], "Historical Stats");
    const std::vector<WM_SCRIPT*> labels = children_of<WM_SCRIPT>(card);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(at(card, labels[1]).top, 23);  // the number line, after the veil

    TRADING_CARD* compact = make(player, true);
    EXPECT_EQ(compact->background->height, 120);
    ASSERT_NE(grid_of(compact), nullptr);
    EXPECT_EQ(grid_of(compact)->rows_per_page, 5);
    EXPECT_EQ(at(compact, grid_of(compact)).top, 20);
    EXPECT_EQ(at(compact, grid_of(compact)).bottom, 112);
    std::vector<WM_IMAGE*> compact_images = children_of<WM_IMAGE>(compact);
    ASSERT_GE(compact_images.size(), 2u);
    EXPECT_EQ(at(compact, compact_images[1]).left, 8);
    EXPECT_EQ(at(compact, compact_images[1]).top, 6);
    EXPECT_EQ(texts_of(compact)[0], "[SS Jos\xE9 Ortega]");
}

// The season table: the seasons of the last four years in the overall
// split, the value cells (and the headings) one font step smaller than
// their styles, which are put back; the player's statistics cache is left
// cleared.
TEST_F(TradingCard, SeasonTableShrinksTheFontForItsCellsOnlyAndClearsTheCache)
{
    PLAYER* player = player_with_id(1);
    add_batting_line(player, 2010, montreal->team_id, 1, 400, 100);  // too old
    add_batting_line(player, 2011, montreal->team_id, 1, 400, 120);
    add_batting_line(player, 2013, montreal->team_id, 2, 100, 30);  // another split
    add_batting_line(player, 2014, denver->team_id, 1, 200, 61);
    player->totals.write_batting().ab = 77;
    WM_STYLE_SET* small = get_style_set(nullptr, STYLE_VERDANA_BLACK_SMALL, &wm_skin, nullptr);
    const int16_t size = small->font_y_sz;
    WM_STYLE_SET* bold = get_style_set(nullptr, STYLE_VERDANA_BLACK_BOLD_SMALL, &wm_skin, nullptr);
    const int16_t bold_size = bold->font_y_sz;

    TRADING_CARD* card = make(player, false);
    EXPECT_EQ(small->font_y_sz, size);
    EXPECT_EQ(bold->font_y_sz, bold_size);
    EXPECT_EQ(player->batting_totals.ab, 0);
    WM_GRID* grid = grid_of(card);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(rows_of(grid), (std::vector<std::string>{"Yr|Tm|AB|H|HR|RBI|AVG", "2011|Montr\xE9" "al|400|120|2|9|.300",
                                                       "2014|Denver|200|61|2|9|.305"}));
    auto* value = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1}));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font_y_size, size - 1);
    EXPECT_TRUE(value->label_flags & WM_SCRIPT_RIGHT_JUSTIFY);
    EXPECT_TRUE(dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}))->label_flags &
                WM_SCRIPT_LEFT_JUSTIFY);
    // The headings take the step too: each fits the cell it names.
    for (int32_t column = 0; column < 7; ++column) {
        auto* heading = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{0}));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->font_y_size, bold_size - 1);
        EXPECT_LE(text_width(&screen_image, heading->get_text(), heading->font_id == 255 ? -1 : heading->font_id,
                             heading->font_x_size, heading->font_y_size),
                  heading->width)
            << heading->get_text();
    }
}

// The sides line and the status of players with and without a club.
TEST_F(TradingCard, SidesAndStatusLines)
{
    PLAYER* pitcher = player_with_id(123);  // a reliever of the second club
    pitcher->throws = 2;
    pitcher->bats = 1;
    PLAYER* shortstop = free_agent(40, 6);
    PLAYER* retired = free_agent(41, 6);
    retired->retired = 1;
    PLAYER* asking = free_agent(42, 6);
    asking->rumored_demand = 4500000;

    struct {
        PLAYER* player;
        std::vector<std::string> lines;  // from the sides line on, the table heading left out
    } const cases[] = {
        {pitcher, {"LHP - B: Right - T: Left", "Age: 0", "[Denver Peaks]"}},
        {shortstop, {"B: Right - T: Right", "Age: 0", "Free Agent"}},
        {retired, {"B: Right - T: Right", "Age: 0", "Retired"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts = texts_of(make(c.player, false));
        ASSERT_GE(texts.size(), 6u) << c.lines[0];
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 6), c.lines);
    }
    std::vector<std::string> texts = texts_of(make(shortstop, false));
    EXPECT_EQ(texts[0], "SS");  // a free agent shows his position, not a number

    texts = texts_of(make(asking, false));
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[5], "Rumored demand: ");
    EXPECT_EQ(texts[6].rfind(", ") != std::string::npos, true) << texts[6];
}

// The clubs interested in a free agent: the first four eligible offers; an
// offer too old, withdrawn or inactive, from a club already listed or from no
// club, is passed over; the modulo rule hides the same clubs every time.
TEST_F(TradingCard, InterestedTeams)
{
    PLAYER* player = free_agent(50, 6);
    player->seed_list[0] = 0;  // personal seed 0: clubs whose id is 1 modulo 3 are hidden
    ASSERT_EQ(player->personal_seed(), 0);
    // Club ids 5..10; 7 and 10 are hidden for this player.
    offer(player, clubs[0], 61);            // 5: too old
    offer(player, clubs[0], 3)->withdrawn = 1;
    offer(player, clubs[0], 3)->active = 0;
    offer(player, nullptr, 1);              // no such club
    offer(player, clubs[2], 1);             // 7: hidden
    offer(player, clubs[1], 60);            // 6, at the limit
    offer(player, clubs[1], 2);             // 6 again
    offer(player, clubs[0], 0);             // 5
    offer(player, clubs[3], 5);             // 8
    offer(player, clubs[5], 5);             // 10: hidden
    offer(player, clubs[4], 5);             // 9
    offer(player, montreal, 5);             // 1: hidden
    offer(player, denver, 5);               // 2: a fifth club, left out
    EXPECT_STREQ(TRADING_CARD::interested_teams_text(player).c_str(), "BBB, AAA, DDD, EEE");

    std::vector<std::string> texts = texts_of(make(player, false));
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Interested: BBB, AAA, DDD, EEE"), texts.end());
    EXPECT_EQ(texts_of(make(player, false)), texts);  // the same on every build

    // Another seed hides other clubs: (1 + id) % 3 == 1 hides ids 6 and 9.
    player->seed_list[0] = 1;
    EXPECT_STREQ(TRADING_CARD::interested_teams_text(player).c_str(), "CCC, AAA, DDD, FFF");

    PLAYER* undated = free_agent(51, 6);
    undated->seed_list[0] = 0;
    offer(undated, clubs[1], 0)->offer_date = CALENDAR_DATE();
    EXPECT_STREQ(TRADING_CARD::interested_teams_text(undated).c_str(), "BBB");
}

// "Offer Contract" only for a free agent not retired while the user runs a
// club; without a player only the card picture is left.
TEST_F(TradingCard, OfferButtonAndMissingPlayer)
{
    PLAYER* player = free_agent(60, 3);
    add_manager("Pat", "Boss", montreal, 0, 0);
    database->active_human_manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(0));
    std::vector<WM_BUTTON*> buttons = children_of<WM_BUTTON>(make(player, false));
    ASSERT_FALSE(buttons.empty());
    WM_BUTTON* offer_button = buttons.back();
    EXPECT_STREQ(offer_button->get_text(), "Offer Contract");
    EXPECT_EQ(at(cards.back(), offer_button).left, 288);
    EXPECT_EQ(at(cards.back(), offer_button).top, 156);
    EXPECT_EQ(at(cards.back(), offer_button).bottom, 172);
    EXPECT_EQ(offer_button->callback_code, 60);

    player->retired = 1;
    buttons = children_of<WM_BUTTON>(make(player, false));
    for (WM_BUTTON* button : buttons)
        EXPECT_STRNE(button->get_text(), "Offer Contract");

    TRADING_CARD* empty = make(nullptr, false);
    EXPECT_EQ(empty->background->children.count(), 1);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{"TRADING_CARD::TRADING_CARD - unable to create objects"}));
}

// A larger interface font widens the card and moves the text and table.
TEST_F(TradingCard, LargerFontWidensTheCard)
{
    wm_font_size_modifier = 2;
    TRADING_CARD* card = make(player_with_id(1), false);
    EXPECT_EQ(card->card_width, 560);
    WM_GRID* grid = grid_of(card);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(at(card, grid).left, 328);
    EXPECT_EQ(grid->rows_per_page, 150 / 20);
}

}  // namespace
