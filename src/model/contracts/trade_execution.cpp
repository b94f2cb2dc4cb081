// Carrying out an agreed trade: competing proposals closed, waivers first
// where the deadline asks for them, then the players, picks and cash moved
// and every trace written (histories, morale, transaction texts, league
// records, the storyline event, the news and the trade log).

#include <string>

#include "model/codes.h"
#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/message_frame.h"
#include "model/mail/trade_news.h"
#include "model/mail/trade_texts.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/draft.h"
#include "model/transactions/release_and_waivers.h"
#include "model/world/world.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t MORALE_TRADED_TO_LIKED_TEAM = 19;
constexpr int32_t MORALE_TRADED_TO_DISLIKED_TEAM = 18;
constexpr uint8_t TRANSACTION_TRADE = 1;

PLAYER* player_of(int32_t id)
{
    return id > 0 ? current_database->get_player(id) : nullptr;
}

LEAGUE* league_of(const TEAM* team)
{
    return team ? current_database->get_league(team->league_id) : nullptr;
}

const CALENDAR_DATE* today()
{
    return current_database->world ? &current_database->world->current_date : nullptr;
}

void write_line(const std::string& text, int kind, int32_t owner)
{
    if (gs_txt_file_cache && !text.empty())
        gs_txt_file_cache->add_line_to_txt_file(text.c_str(), kind, owner, today());
}

void separate(std::string* text, int32_t* items)
{
    if ((*items)++ > 0)
        *text += ", ";
}

// The items' list closed: "nothing" for an empty side, " and" before the
// last of several.
void close_list(std::string* text, int32_t items)
{
    if (items == 0)
        *text = "nothing";
    else if (items > 1)
        join_last_trade_item(text);
}

// One player of the giving side leaves for the receiver: the note of the
// loss, the move with his own contract, morale, marks, history, the
// storyline event and the league's record.
void move_player(TRADE& trade, int side, PLAYER* p, TEAM* giver, TEAM* receiver)
{
    const uint8_t must_be_active = p->must_be_active;
    const bool on_forty_man = giver->is_on_40_man_roster(p->id);
    const bool in_complex = giver->is_in_international_complex(p->id);
    const int32_t old_preference = p->calc_team_preference(p->team_id, false);
    const int32_t new_preference = p->calc_team_preference(receiver->team_id, false);
    if (TEAM* current = current_database->get_team(p->team_id)) {
        current->players_lost.append("Lost ");
        current->players_lost.append(position_abbreviation(*p));
        current->players_lost.append(" ");
        current->players_lost.append(p->get_link_tag(false).c_str());
        current->players_lost.append(" (Trade).\n");
    }
    p->remove_from_team(giver, false, false);
    // The complex is a list of its own: a complex player joins the
    // receiver's complex, the way an amateur signing does.
    if (in_complex)
        p->intl_amateur_eligible = 1;
    receiver->sign_player(p, nullptr, 0, false, false, false, true);
    p->intl_amateur_eligible = 0;
    p->must_be_active = must_be_active;
    if (old_preference < new_preference)
        p->add_morale_event(MORALE_TRADED_TO_LIKED_TEAM);
    else if (new_preference < old_preference)
        p->add_morale_event(MORALE_TRADED_TO_DISLIKED_TEAM);
    // A major-league player taken off a 40-man roster by trade keeps a
    // 40-man place with his new club.
    if (p->contract.is_major && on_forty_man)
        p->keep_on_40_man = 1;
    p->was_traded = 1;
    p->add_history_line(trade.history_line(side, p->id).c_str(), HISTORY_GENERAL);
    if (LEAGUE* league = league_of(receiver)) {
        trigger_storyline_event(TRIGGER_PLAYER_TRADED, current_database, league, p, DATA_OBJECT_PLAYER, receiver,
                                DATA_OBJECT_TEAM, giver, DATA_OBJECT_OTHER_TEAM);
        add_league_transaction(league, p->id, receiver->team_id, TRANSACTION_TRADE, giver->team_id, "");
    }
}

// What the side gives, moved and told; true when a player moved.
bool carry_out_side(TRADE& trade, int side, TEAM* giver, TEAM* receiver, std::string* gives)
{
    bool moved = false;
    int32_t items = 0;
    TRADE_ITEM_STYLE style;
    style.html_link = true;
    for (int32_t id : trade.player_id[side]) {
        if (id == 0)
            continue;
        PLAYER* p = player_of(id);
        if (!p)
            continue;
        // One released since the trade was agreed only leaves its lists.
        if (p->team_id == 0) {
            p->remove_from_team(giver, false, false);
            continue;
        }
        separate(gives, &items);
        moved = true;
        *gives += trade_player_item(*p, style);
        move_player(trade, side, p, giver, receiver);
    }
    LEAGUE* league = league_of(giver);
    if (giver->league_id == receiver->league_id && league && league->rules_amateur_draft) {
        for (int32_t round : trade.draft_round[side]) {
            if (round == 0)
                continue;
            separate(gives, &items);
            *gives += trade_pick_item(round);
            if (league->amateur_draft)
                league->amateur_draft->add_pick_transfer(giver->team_id, receiver->team_id, round, true);
        }
    }
    const int32_t cash = trade.cash[side];
    if (cash > 0 && league && league->rules_financials) {
        separate(gives, &items);
        *gives += trade_cash_item(cash);
        giver->finances.cash -= cash;
        giver->finances.cash_from_trades -= cash;
        receiver->finances.cash += cash;
        receiver->finances.cash_from_trades += cash;
    }
    close_list(gives, items);
    return moved;
}

void write_team_texts(TEAM* team, const std::string& text)
{
    write_line(text, TXT_TEAM_TRANSACTIONS, team->team_id);
    write_line(text, TXT_TEAM_ALL_TRANSACTIONS, team->team_id);
    for (KELM_STRING& note : team->daily_texts) {
        note.append(text.c_str());
        note.append("\n");
    }
}

// The season line into the log's slot: his league's, else his last
// league's; a line naming no team takes the level of his previous team.
template <class LINE, class STATS>
void copy_season_line(const LINE* line, const LINE* fallback, int32_t level, STATS* out)
{
    if (!line)
        line = fallback;
    if (!line)
        return;
    out->add_game_stats(*line);
    out->year = line->year;
    out->team_id = line->team_id;
    out->league_id = line->league_id;
    out->level_id = line->team_id ? line->level_id : uint8_t(level);
}

// One traded player's snapshot in the log: his salary, age, service, rank
// and his season line in his league (the last league's when that is empty).
void snapshot_player(TRADE_LOG* log, int side, int slot, const PLAYER& p)
{
    const PLAYER_CONTRACT& c = p.contract;
    log->salary[side][slot] = c.years > 0 && c.current_year < PLAYER_CONTRACT_MAX_YEARS ? c.salary[c.current_year] : 0;
    log->age[side][slot] = uint16_t(p.age);
    log->service_days[side][slot] = uint16_t(p.mlb_service_days);
    log->prospect_rank[side][slot] = p.prospect_rank;
    const TEAM* previous = current_database->get_team(p.last_team_id);
    const int32_t level = previous ? previous->level : 0;
    const int32_t team_id = previous ? previous->team_id : 0;
    if (p.position == 1) {
        copy_season_line(p.find_pitching_line(p.league_id, level, team_id, 0),
                         p.find_pitching_line(p.last_league_id, level, team_id, 0), level,
                         &log->pitching_stats[side][slot]);
    } else {
        copy_season_line(p.find_batting_line(p.league_id, level, team_id, 0),
                         p.find_batting_line(p.last_league_id, level, team_id, 0), level,
                         &log->batting_stats[side][slot]);
    }
}

std::string log_side(const TRADE& trade, int side, TRADE_LOG* log)
{
    TRADE_ITEM_STYLE style;
    style.previous_team = true;
    return trade_side_list(trade, side, style, TRADE_PLAYERS_USED,
                           [&](int slot, PLAYER& p) { snapshot_player(log, side, slot, p); });
}

void write_trade_log(const TRADE& trade, TEAM* t0, TEAM* t1, int32_t message_id)
{
    auto* log = new TRADE_LOG();
    log->message_id = message_id;
    TEAM* teams[2] = {t0, t1};
    for (int side = 0; side < 2; ++side) {
        const TEAM_STANDING& s = teams[side]->standing;
        log->standings[side] = {uint16_t(s.g),  uint16_t(s.w),      uint16_t(s.l),           uint16_t(s.pos),
                                s.pct,          s.gb,               uint16_t(s.streak),      uint16_t(s.magic_number)};
        log->team_focus[side] = teams[side]->team_focus;
    }
    const std::string side0 = log_side(trade, 0, log);
    const std::string side1 = log_side(trade, 1, log);
    const std::string summary = std::string("The ") + team_mark(t0, true) + " trade " + side0 + " to the " +
                                team_mark(t1, true) + " for " + side1 + ".";
    log->summary.set(summary.c_str());
    for (int side = 0; side < 2; ++side) {
        log->team_id[side] = trade.team_id[side];
        log->cash[side] = trade.cash[side];
        for (int i = 0; i < TRADE_PLAYER_SLOTS; ++i)
            log->player_id[side][i] = trade.player_id[side][i];
        for (int i = 0; i < TRADE_PICK_SLOTS; ++i)
            log->draft_round[side][i] = trade.draft_round[side][i];
    }
    if (current_database->world)
        log->date = current_database->world->current_date;
    current_database->trade_history.add(log);
}

// The other players, picks and cash of one side as the history line lists
// them.
void history_items(const TRADE& trade, int side, int32_t skip, std::string* text, int32_t* items,
                   const char* first_separator)
{
    const auto separator = [&]() {
        *text += (*items)++ == 0 ? first_separator : ", ";
    };
    for (int32_t id : trade.player_id[side]) {
        const PLAYER* p = id != skip ? player_of(id) : nullptr;
        if (!p)
            continue;
        separator();
        *text += position_abbreviation(*p);
        *text += " ";
        *text += p->make_html_anchor();
    }
    for (int32_t round : trade.draft_round[side])
        if (round != 0) {
            separator();
            *text += std::string("a ") + ordinal_text(round) + " draft pick";
        }
}

}  // namespace

std::string TRADE::history_line(int side, int32_t id) const
{
    DATABASE* database = current_database;
    if (!database || side < 0 || side > 1)
        return "";
    const int other = 1 - side;
    const TEAM* own = database->get_team(team_id[side]);
    const TEAM* partner = database->get_team(team_id[other]);
    std::string text = "Was traded by the ";
    text += own ? own->get_html_link(true) : "";
    text += " to the ";
    text += partner ? partner->get_html_link(true) : "";
    int32_t items = 0;
    history_items(*this, side, id, &text, &items, ", along with ");
    if (cash[side] > 0) {
        text += items++ == 0 ? ", along with " : ", ";
        text += money_text(cash[side]) + ", ";
    } else if (items > 0) {
        text += ", ";
    }
    text += " in exchange for ";
    int32_t received = 0;
    history_items(*this, other, 0, &text, &received, "");
    if (cash[other] > 0) {
        if (received > 0)
            text += ", ";
        text += money_text(cash[other]);
    }
    text += ".";
    return text;
}

void TRADE::execute_trade()
{
    DATABASE* database = current_database;
    if (!database || closed || (team_id[0] == 0 && team_id[1] == 0) || !has_content())
        return;
    TEAM* t0 = database->get_team(team_id[0]);
    TEAM* t1 = database->get_team(team_id[1]);
    if (!t0 || !t1)
        return;
    std::string gives[2];
    bool moved = carry_out_side(*this, 0, t0, t1, &gives[0]);
    moved = carry_out_side(*this, 1, t1, t0, &gives[1]) || moved;

    const int32_t message_id = send_trade_news(this);
    if (moved) {
        t0->ai_manage_roster(t0->human_team, false, false);
        t1->ai_manage_roster(t1->human_team, false, false);
    }

    const std::string league_text = std::string("The ") + t0->get_html_link(true) + " traded " + gives[0] +
                                    " to the " + t1->get_html_link(true) + ", getting " + gives[1] + " in return.";
    write_line(league_text, TXT_LEAGUE_TRANSACTIONS, t0->league_id);
    write_line(league_text, TXT_LEAGUE_ALL_TRANSACTIONS, t0->league_id);
    if (t1->league_id != t0->league_id) {
        write_line(league_text, TXT_LEAGUE_TRANSACTIONS, t1->league_id);
        write_line(league_text, TXT_LEAGUE_ALL_TRANSACTIONS, t1->league_id);
    }
    // The settling of rosters right after an inaugural draft writes no
    // team transaction texts; the league's line above is written all the same.
    if (!database->draft_aftermath) {
        write_team_texts(t0, std::string("Traded ") + gives[0] + " to the " + t1->get_html_link(true) +
                                 ", getting " + gives[1] + " in return.");
        write_team_texts(t1, std::string("Traded ") + gives[1] + " to the " + t0->get_html_link(true) +
                                 ", getting " + gives[0] + " in return.");
    }
    write_trade_log(*this, t0, t1, message_id);
    closed = 1;
}

bool make_trade(TRADE* trade)
{
    DATABASE* database = current_database;
    if (!trade || !database || trade->closed)
        return false;
    DATABASE::close_trades_sharing_players(trade);
    // A trade whose players went through waivers is carried out now.
    if (!trade->waiting_for_waivers && trade->needs_waivers()) {
        for (int side = 0; side < 2; ++side) {
            TEAM* team = database->get_team(trade->team_id[side]);
            for (int32_t id : trade->player_id[side]) {
                PLAYER* p = player_of(id);
                if (team && p && !p->is_on_waivers && team->is_on_40_man_roster(id))
                    place_on_waivers(p, team, false);
            }
        }
        trade->waiting_for_waivers = 1;
        return false;
    }
    trade->execute_trade();
    return trade->closed != 0;
}
