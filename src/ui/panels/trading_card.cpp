/*
 * Builds one player's card as a set of labels, links, images and a grid hung on a single
 * background label. The constructor fixes the size and makes the background, then create_objects
 * empties it and fills it again from the player and the global current_database; a resize runs the
 * same refill. Order matters: pictures and the veil are added before the text that lies on them,
 * and the name and side lines each return the y where the next line starts. Clicks carry a code
 * and an id to the application's global handler. While the season table is built, shared skin
 * fonts and the player's own statistics cache are borrowed.
 */
#include "ui/panels/trading_card.h"

#include <cstdio>
#include <new>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/player/stat_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

void* as_user_data(int32_t value)
{
    // The step through intptr_t gives the number a pointer's width before the cast. The result is
    // a code in pointer form and must not be dereferenced.
    return reinterpret_cast<void*>(intptr_t(value));
}

// A bottom above the top makes a label or button as high as its text.
constexpr int16_t TEXT_HEIGHT = -1;

// The card's lines stand in boxes of fixed widths: a long name, team or
// sides line ends in "..." within its box.

WM_SCRIPT* add_label(WM_SCRIPT* background, const char* style, int32_t left, int32_t top, int32_t right,
                     const char* text)
{
    auto* label = new (std::nothrow)
        WM_SCRIPT(skin_style(style), int16_t(left), int16_t(top), int16_t(right), TEXT_HEIGHT, text);
    // Without memory the line is simply left out and the rest of the card is still built.
    if (!label)
        return nullptr;
    label->elide = true;
    background->add_child(label, true);
    return label;
}

// A link on the card: the left click (on release) hands the code and the id
// to the global link handler; a player's name answers the right button with
// his action menu.
WM_BUTTON* add_link(WM_SCRIPT* background, const char* style, int32_t left, int32_t top, int32_t right,
                    const char* text, int32_t code, int32_t id)
{
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(style), int16_t(left), int16_t(top), int16_t(right), TEXT_HEIGHT, text, nullptr,
                  &APP_FRAMEWORK::global_handle_callback, as_user_data(code), id, WM_BUTTON_EVENT_CLICK);
    if (!button)
        return nullptr;
    button->elide = true;
    // A team link keeps its left click alone. A player link passes the same id to both buttons, so
    // the menu opens for the player the link leads to.
    if (code == TRADING_CARD_PLAYER_LINK) {
        button->click_handler = &APP_FRAMEWORK::global_handle_callback;
        button->click_code = TRADING_CARD_PLAYER_MENU;
        button->click_argument = id;
    }
    background->add_child(button, true);
    return button;
}

// The scaling is done on the widget's own picture, so the source, which may be a club's logo or a
// skin image, keeps its size. A null or empty source still adds a widget of the given size,
// without pixels.
WM_IMAGE* add_image(WM_SCRIPT* background, int32_t left, int32_t top, int32_t width, int32_t height,
                    const IMAGE* picture)
{
    auto* image = new (std::nothrow)
        WM_IMAGE(int16_t(left), int16_t(top), int16_t(width), int16_t(height), nullptr, nullptr, 0, 0);
    if (!image)
        return nullptr;
    if (picture && picture->has_pixels()) {
        image->picture.copy_image(picture);
        // A logo that already came as 150 by 150 for the full card skips the scaling; a skin
        // picture is stretched when the font step has widened the card.
        if (image->picture.width != width || image->picture.height != height)
            image->picture.scale_to(width, height);
    }
    background->add_child(image, true);
    return image;
}

// The heading and value cells of the season table: the year and club at
// the left, the numbers at the right.
uint32_t column_alignment(int32_t column)
{
    return column < 2 ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY;
}

// The label takes its font from the style when it is made, so the cells of the season table must
// be put in while the SMALLER_FONT objects are alive.
void put_cell(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    auto* cell = new (std::nothrow) WM_SCRIPT(skin_style(style), 0, 0, -1, -1, text);
    if (!cell)
        return;
    // Both justify bits are cleared first, so that a side set by the style cannot stay on beside
    // the column's own.
    cell->label_flags = (cell->label_flags & ~uint32_t(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY)) |
                        column_alignment(column);
    // A cell the grid refuses has no owner, so it is deleted here; an accepted one belongs to the
    // grid.
    if (!grid->set_cell_object(column, row, cell))
        delete cell;
}

// The style's font made one step smaller while the season table is built,
// put back when the scope ends.
class SMALLER_FONT {
public:
    // The style set must exist and must outlive this object. The sizes are saved in the
    // initialiser list, before the body lowers them.
    explicit SMALLER_FONT(WM_STYLE_SET* style_set)
        : style(style_set), x_size(style_set->font_x_sz), y_size(style_set->font_y_sz)
    {
        --style->font_x_sz;
        --style->font_y_sz;
    }
    ~SMALLER_FONT()
    {
        // The saved values are written back, not one added, so whatever happened to the sizes
        // inside the scope is undone as well.
        style->font_x_sz = x_size;
        style->font_y_sz = y_size;
    }
    // A copy would write the sizes back a second time, perhaps after someone else had changed
    // them.
    SMALLER_FONT(const SMALLER_FONT&) = delete;
    SMALLER_FONT& operator=(const SMALLER_FONT&) = delete;

private:
    WM_STYLE_SET* style;
    int16_t x_size, y_size;
};

// Gives 0 without a database or world; the season table then starts at year -3 and its year test
// drops no real season.
int32_t current_year()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date.year : 0;
}

// Ids of 0 or less, unknown ids and deleted teams all end as null, so callers have one test to
// make.
TEAM* existing_team(int32_t team_id)
{
    TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

// The user's club, 0 without a manager or a club.
int32_t user_team_id()
{
    // A manager whose club has been deleted counts as having none, which also takes the offer
    // button off the card.
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && existing_team(manager->team_id) ? manager->team_id : 0;
}

// The limit is inclusive: with 60 days allowed, an offer made 60 days ago still counts and one
// made 61 days ago does not.
bool offer_counts(const CONTRACT_OFFER* offer, const CALENDAR_DATE& today)
{
    return offer && offer->active && !offer->withdrawn &&
           today.days_since(offer->offer_date) <= TRADING_CARD_OFFER_DAYS;
}

}  // namespace

int32_t TRADING_CARD::size_step()
{
    // A value outside 0 to 2 falls back to 0 and not to the nearest step: 3 gives the standard
    // card of 480, while 2 gives 480 + 2 * 40 = 560.
    return wm_font_size_modifier >= 0 && wm_font_size_modifier <= 2 ? wm_font_size_modifier : 0;
}

// card_width is declared before step and so is initialised before it, which is why it calls
// size_step() and does not read the member. The compact flag is not stored: is_compact() compares
// card_height with the compact height, so the height must stay one of the two constants.
TRADING_CARD::TRADING_CARD(int16_t left, int16_t top, PLAYER* shown_player, bool compact)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), background_x(left), background_y(top),
      card_height(compact ? TRADING_CARD_COMPACT_HEIGHT : TRADING_CARD_FULL_HEIGHT),
      card_width(int16_t(TRADING_CARD_BASE_WIDTH + 40 * size_step())), player(shown_player), step(size_step())
{
    // The card's own rectangle takes in its picture, so that a parent's
    // hit tests and redraws find what lies on it.
    width = int16_t(background_x + card_width);
    height = int16_t(background_y + card_height);
    // Right and bottom edges are inclusive, hence the - 1: a card 480 wide at 0 runs from 0 to
    // 479.
    background = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_BLANK), background_x, background_y, int16_t(background_x + card_width - 1),
                  int16_t(background_y + card_height - 1), "");
    if (!background)
        fatal_error_exit("TRADING_CARD::TRADING_CARD - unable to create background script");
    // The background joins the child list before it is filled, so it has an owner even when the
    // build below fails.
    add_child(background, true);
    if (!create_objects())
        error_msgbox("TRADING_CARD::TRADING_CARD - unable to create objects");
}

TRADING_CARD::~TRADING_CARD() = default;

// Rebuilding shows the player's present data, but step and card_width stay as the constructor set
// them; a change of the interface font needs a new card.
void TRADING_CARD::resize(int16_t, int16_t, bool)
{
    create_objects();
}

bool TRADING_CARD::create_objects()
{
    if (!background) {
        error_msgbox("TRADING_CARD::create_objects - invalid background script");
        return false;
    }
    // The old contents go first, or each further build would lay a second set of widgets over the
    // first.
    WM_SCREEN_OBJECT::unlink(background, false, true);
    add_card_picture();
    if (!player)
        return false;
    const bool compact = is_compact();
    // The text moves right by half of what the card gains per step: 120, 140 and 160 on the full
    // card for widths of 480, 520 and 560.
    const int32_t text_left = (compact ? 108 : 120) + 20 * step;
    // Centres the logo square: (180 - 150) / 2 = 15 on the full card, (120 - 108) / 2 = 6 on the
    // compact one. The name lines count down from the same value.
    const int32_t logo_top = (card_height - (compact ? 108 : 150)) / 2;
    add_photo_and_logo(text_left, logo_top);
    int32_t y = add_name_lines(text_left, logo_top);
    y = add_sides_and_age(text_left, y);
    add_team_or_status(text_left, y);
    add_season_table();
    add_offer_button();
    background->show(true);
    return true;
}

void TRADING_CARD::add_card_picture()
{
    int32_t cached = -1;
    add_image(background, 0, 0, card_width, card_height, get_skin_image(IMAGE_PLAYER_TRADING_CARD, &cached));
}

void TRADING_CARD::add_photo_and_logo(int32_t text_left, int32_t logo_top)
{
    const bool compact = is_compact();
    // The photo keeps its size at every font step. It is centred by whole-number division, so the
    // full card puts it at (180 - 135) / 2 = 22.
    const int32_t photo_width = compact ? 72 : 90, photo_height = compact ? 108 : 135;
    IMAGE photo;
    load_person_picture(player, &photo, false, false);
    add_image(background, compact ? 8 : 20, (card_height - photo_height) / 2, photo_width, photo_height, &photo);

    // A player without a club gets neither logo nor veil, and his text stands directly on the card
    // picture.
    if (player->team_id < 1)
        return;
    const int32_t logo_left = compact ? text_left + 22 : text_left;
    const int32_t logo_size = compact ? 108 : 150;
    TEAM* team = existing_team(player->team_id);
    const IMAGE* logo = team ? team->get_logo_image(logo_size, logo_size) : nullptr;
    if (logo)
        add_image(background, logo_left, logo_top, logo_size, logo_size, logo);
    // The veil comes after the logo, to lie over it, and before the text, which must stay clear.
    // It is added even when no logo was found.
    auto* veil = new (std::nothrow)
        WM_SCRIPT(skin_style(STYLE_WHITE_TRANSPARENT_BACKGROUND), int16_t(logo_left), int16_t(logo_top),
                  int16_t(logo_left + logo_size - 1), int16_t(logo_top + logo_size - 1), "");
    if (veil)
        background->add_child(veil, true);
}

// Returns the y below the last name. On the full card the number, first and last name stand at 23,
// 41 and 59 and 77 is returned; with a nickname the lines stand at 11, 29, 47 and 65 and 83 is
// returned. The compact card puts all in one link at 14 and returns 36.
int32_t TRADING_CARD::add_name_lines(int32_t text_left, int32_t logo_top)
{
    const int32_t id = player->id;
    const char* position = player_position_text(*player);
    int32_t y = logo_top + 8;
    if (is_compact()) {
        KELM_STRING line(position);
        line.append(" ");
        line.append(player->get_full_name(false).c_str());
        add_link(background, STYLE_VERDANA_BLACK_BIG_BOLD, text_left - 20, y, text_left + 170, line.c_str(),
                 TRADING_CARD_PLAYER_LINK, id);
        return y + 22;
    }
    const KELM_STRING& nickname = player->get_nick_name();
    // Starting 12 higher takes up most of the 18 that the nickname's extra line needs, so the
    // lines below move down by just 6.
    if (!nickname.is_empty())
        y = logo_top - 4;
    // Room enough for any 32-bit value: the sign "#", up to 11 characters and the closing zero
    // make 13.
    char number[16];
    std::snprintf(number, sizeof number, "#%d", int(player->uniform_number));
    add_label(background, STYLE_VERDANA_BLACK_BIG_BOLD, text_left, y, text_left + 150,
              player->free_agent ? position : number);
    y += 18;
    add_link(background, STYLE_VERDANA_BLACK_BIG_BOLD, text_left - 20, y, text_left + 170,
             player->get_first_name().c_str(), TRADING_CARD_PLAYER_LINK, id);
    y += 18;
    if (!nickname.is_empty()) {
        KELM_STRING quoted("\"");
        quoted.append(nickname.c_str());
        quoted.append("\"");
        add_link(background, STYLE_VERDANA_BLACK_BIG_BOLD, text_left, y, text_left + 150, quoted.c_str(),
                 TRADING_CARD_PLAYER_LINK, id);
        y += 18;
    }
    add_link(background, STYLE_VERDANA_BLACK_BIG_BOLD, text_left, y, text_left + 150,
             player->get_last_name().c_str(), TRADING_CARD_PLAYER_LINK, id);
    return y + 18;
}

int32_t TRADING_CARD::add_sides_and_age(int32_t text_left, int32_t y)
{
    // text_left has already moved by 20 * step, so the left edge stays put at 120 on the full card
    // and the box grows to the right: 270 at step 0, 350 at step 2.
    const int32_t left = text_left - 20 * step, right = text_left + 20 * step + 150;
    KELM_STRING sides;
    if (!player->free_agent) {
        // A pitcher's throwing hand is put before "HP", so a left-hander reads "LHP"; the other
        // positions use their plain label. A free agent's line starts at "B:" because his position
        // already stands with his name.
        if (player->position == 1) {
            sides.append(throws_text(player->throws, false));
            sides.append("HP");
        } else {
            sides.append(player_position_text(*player));
        }
        sides.append(" - ");
    }
    sides.append("B: ");
    sides.append(bats_text(player->bats, true));
    sides.append(" - T: ");
    sides.append(throws_text(player->throws, true));
    add_label(background, STYLE_VERDANA_BLACK_BOLD, left, y, right, sides.c_str());
    y += 14;
    char age[32];
    std::snprintf(age, sizeof age, "Age: %d", int(player->age));
    add_label(background, STYLE_VERDANA_BLACK_BOLD, left, y, right, age);
    return y + 14;
}

// The first case that fits wins: an existing club, then retired, then a rumored demand, then "Free
// Agent". A retired player with a demand left over therefore reads "Retired".
void TRADING_CARD::add_team_or_status(int32_t text_left, int32_t y)
{
    const int32_t left = text_left - 20 * step, right = text_left + 20 * step + 150;
    if (TEAM* team = existing_team(player->team_id)) {
        KELM_STRING line(team->name.c_str());
        if (!team->nickname.is_empty()) {
            line.append(" ");
            line.append(team->nickname.c_str());
        }
        if (team->parent_team_id > 0) {
            // A parent club that no longer exists just leaves the bracketed part off the line.
            if (const TEAM* parent = existing_team(team->parent_team_id)) {
                line.append(" (");
                line.append(parent->abbr.c_str());
                line.append(", ");
                line.append(league_level_text(DATABASE::get_league_level(current_database, parent->league_id), false));
                line.append(")");
            }
        }
        add_link(background, STYLE_VERDANA_BLACK_BOLD, text_left - 20, y, text_left + 170, line.c_str(),
                 TRADING_CARD_TEAM_LINK, team->team_id);
        return;
    }
    KELM_STRING status;
    if (player->retired) {
        status.set("Retired");
    } else if (player->rumored_demand > 0) {
        // The demand takes two lines, so y moves on by 18 in all and the line of interested clubs
        // below moves down with it.
        y += 4;
        add_label(background, STYLE_VERDANA_BLACK, left, y, right, "Rumored demand: ");
        y += 14;
        status.set(DATABASE::format_money(current_database, player->rumored_demand));
        // The years are asked for with the user's club in mind; the id is 0 when he has none.
        const int32_t years = player->get_expected_years(user_team_id());
        char tail[32];
        std::snprintf(tail, sizeof tail, ", %d year%s", int(years), years > 1 ? "s" : "");
        status.append(tail);
    } else {
        status.set("Free Agent");
    }
    add_label(background, STYLE_VERDANA_BLACK, left, y, right, status.c_str());

    // The flag is tested here because a player whose club has been deleted also gets this far
    // without being a free agent.
    if (!player->free_agent || player->retired || player->contract_offers.count == 0)
        return;
    const KELM_STRING teams = interested_teams_text(player);
    if (teams.is_empty())
        return;
    KELM_STRING line("Interested: ");
    line.append(teams.c_str());
    add_label(background, STYLE_VERDANA_BLACK_SMALL, text_left - 24, y + 18, text_left + 174, line.c_str());
}

// Offers are read in list order and the result holds the first four that pass. With a personal
// seed of 0, club 7 is hidden since 7 % 3 == 1, while club 8 leaves 2 and is shown. Hidden and
// repeated clubs take up none of the four places.
KELM_STRING TRADING_CARD::interested_teams_text(const PLAYER* shown)
{
    KELM_STRING text;
    if (!shown || !current_database || !current_database->world)
        return text;
    const CALENDAR_DATE& today = current_database->world->current_date;
    int32_t listed[TRADING_CARD_MAX_INTERESTED] = {};
    int32_t count = 0;
    for (int32_t i = 0; i < shown->contract_offers.count && count < TRADING_CARD_MAX_INTERESTED; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(shown->contract_offers.get(i));
        if (!offer_counts(offer, today))
            continue;
        const TEAM* team = existing_team(offer->contract_team_id);
        if (!team)
            continue;
        // Clubs are compared by id with those already written, so a club with two valid offers
        // stands once, at the place of its first.
        bool seen = false;
        for (int32_t j = 0; j < count; ++j)
            seen = seen || listed[j] == team->team_id;
        // The modulo rule hides about a third of the offering clubs, always
        // the same ones for one player.
        if (seen || (shown->personal_seed() + team->team_id) % 3 == 1)
            continue;
        if (count > 0)
            text.append(", ");
        text.append(team->abbr.c_str());
        listed[count++] = team->team_id;
    }
    return text;
}

void TRADING_CARD::add_season_table()
{
    const bool compact = is_compact();
    const bool pitcher = player->position == 1;
    // The left edge gives half of the widening to the table: 480 - 192 = 288 at step 0, 560 - 40 -
    // 192 = 328 at step 2.
    const int32_t left = card_width - 20 * step - 192;
    const int32_t heading_top = compact ? 6 : 12;
    add_label(background, STYLE_VERDANA_BLACK_BOLD, left, heading_top, card_width - 8, "Historical Stats");
    const int32_t grid_top = heading_top + (compact ? 14 : 18);
    const int32_t inset = pitcher ? 10 : 8;

    // Both fonts stay smaller until the method returns, which covers the heading cells as well as
    // the values. The early return for a missing grid puts them back too.
    SMALLER_FONT smaller(skin_style(STYLE_VERDANA_BLACK_SMALL));
    // The headings take the same step: in the bold font "RBI" and "AVG"
    // are wider than the columns the table gives them.
    SMALLER_FONT smaller_headings(skin_style(STYLE_VERDANA_BLACK_BOLD_SMALL));
    const int16_t fixed = int16_t(-(26 + 5 * step));
    // Widths, headings and cells go by the same column index, and the 7 is repeated in the grid,
    // the loops and the cell array; a new column has to be added in all of them.
    const int16_t batting_widths[] = {fixed, fixed, 80, 80, 80, 90, 100};
    const int16_t pitching_widths[] = {fixed, fixed, 80, 80, 80, 80, 140};
    auto* grid = new (std::nothrow)
        WM_GRID(int16_t(left), int16_t(grid_top), int16_t(card_width - inset), int16_t(card_height - inset), 0, 7,
                pitcher ? pitching_widths : batting_widths, skin_style(STYLE_GRID_WHITE), skin_style(STYLE_BLANK),
                nullptr, nullptr);
    if (!grid)
        return;
    // The rows share the height the card leaves the table.
    grid->rows_per_page = int16_t((card_height - grid_top) / (18 + step));
    // Needs rows_per_page from the line before: (180 - 30) / 18 = 8 on the full card, (120 - 20) /
    // 18 = 5 on the compact one. Rows have one gap fewer than their number, so one y_spacing is
    // added before the height is shared out.
    grid->apply_row_height((grid->height + grid->style.y_spacing - grid->style.border_bottom_gap -
                            grid->style.border_top_gap) /
                           grid->rows_per_page);

    const char* batting_headings[] = {"Yr", "Tm", "AB", "H", "HR", "RBI", "AVG"};
    const char* pitching_headings[] = {"Yr", "Tm", "G", "W", "L", "S", "ERA"};
    for (int32_t column = 0; column < 7; ++column)
        put_cell(grid, column, 0, STYLE_VERDANA_BLACK_BOLD_SMALL,
                 pitcher ? pitching_headings[column] : batting_headings[column]);

    // In 2014 the first year is 2011: a line of 2011 is shown and one of 2010 is passed over.
    const int32_t first_year = current_year() - TRADING_CARD_PAST_SEASONS;
    const PTRARRAY& lines = pitcher ? player->pitching_lines : player->batting_lines;
    // Row 0 holds the headings. The row moves on just for lines that are shown, so skipped ones
    // leave no gap; the order is that of the player's list, and two clubs in one season give two
    // rows.
    int32_t row = 1;
    for (int32_t i = 0; i < lines.count; ++i) {
        std::string cells[7];
        if (pitcher) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
            // Lines of other splits are left out, since split 1 already holds the season as a
            // whole.
            if (!line || line->year < first_year || line->split_id != 1)
                continue;
            // The statistics cache does the sums and the rate; it is left
            // cleared as it was found.
            player->totals.write_pitching().clear();
            const PITCHING_STATS& totals = player->totals.write_pitching().add_game_stats(*line);
            cells[0] = std::to_string(line->year);
            cells[1] = DATABASE::get_team_abbreviation(line->team_id, current_database);
            cells[2] = std::to_string(totals.g);
            cells[3] = std::to_string(totals.w);
            cells[4] = std::to_string(totals.l);
            cells[5] = std::to_string(totals.s);
            cells[6] = decimal_to_text(2, totals.era);
            // This clear must wait until the cells are filled, because totals comes from the
            // cache. The cache ends empty, not with its earlier values, so code that needs the
            // player's totals has to build them again.
            player->totals.write_pitching().clear();
        } else {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
            if (!line || line->year < first_year || line->split_id != 1)
                continue;
            // Without this clear, figures left in the cache would be added in: 77 at bats left
            // over would turn a season of 200 into 277.
            player->totals.write_batting().clear();
            const BATTING_STATS& totals = player->totals.write_batting().add_game_stats(*line);
            cells[0] = std::to_string(line->year);
            cells[1] = DATABASE::get_team_abbreviation(line->team_id, current_database);
            cells[2] = std::to_string(totals.ab);
            cells[3] = std::to_string(totals.h);
            cells[4] = std::to_string(totals.hr);
            cells[5] = std::to_string(totals.rbi);
            // Three decimals for the average, so 61 hits in 200 at bats read .305; the earned run
            // average above takes two.
            cells[6] = decimal_to_text(3, totals.avg);
            player->totals.write_batting().clear();
        }
        for (int32_t column = 0; column < 7; ++column)
            put_cell(grid, column, row, STYLE_VERDANA_BLACK_SMALL, cells[column].c_str());
        ++row;
    }
    background->add_child(grid, true);
}

// Runs after add_season_table because the button, from 24 to 8 above the card's lower edge, lies
// over the bottom strip of the table. It needs a user with an existing club and a player who is a
// free agent and not retired.
void TRADING_CARD::add_offer_button()
{
    if (user_team_id() == 0 || !player->free_agent || player->retired)
        return;
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_PANEL_BUTTON_SMALL), int16_t(card_width - 192), int16_t(card_height - 24),
                  int16_t(card_width - 8), int16_t(card_height - 8), "Offer Contract", nullptr,
                  &APP_FRAMEWORK::global_handle_callback, as_user_data(TRADING_CARD_OFFER_CONTRACT), player->id,
                  WM_BUTTON_EVENT_CLICK);
    if (button)
        background->add_child(button, true);
}
