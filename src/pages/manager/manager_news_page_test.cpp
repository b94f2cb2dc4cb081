#include "pages/manager/manager_news_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/contracts/trade.h"
#include "model/mail/mail_message.h"
#include "model/mail/mailbox_answers.h"
#include "model/text/storyline.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_start.h"
#include "model/text/storyline_xml.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/pages.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/wm/page_manager.h"
#include "ui/app/link_dispatcher.h"
#include "platform/data_device.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/ui_codes.h"
#include "ui/help/help_page.h"
#include "platform/sys/input.h"
#include "model/world/world_settings.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class ManagerNewsPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_pages();  // the program's own registrations, this page's among them
        database->world->current_date.set_date(5, 2028, 10);
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->active_human_manager = manager;
        for (int32_t type : {0, 1, 1}) {
            auto* message = new MAIL_MESSAGE();
            message->message_type = type;
            message->importance = 0;
            message->recipient_id = manager->id;
            message->date = database->world->current_date;
            message->set_subject(type == 0 ? "News" : "Trade");
            database->add_mail_message(message, 0);  // his recipient record with it
        }
        // The new mail's notice would open the mailbox through the links.
        status_notice = STATUS_NOTICE();
    }
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
};

}  // namespace

TEST_F(ManagerNewsPage, TheListsBoxAndSubjectClicksRebuildThePage)
{
    auto* page = show(new MANAGER_NEWS_PAGE());
    frames();
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_NE(page->list_panel->table, nullptr);
    EXPECT_EQ(page->box_code, 2010);
    EXPECT_EQ(page->list_panel->table->row_count, 3);

    // "Transactions" from the list's menu: the box, nothing selected.
    page->selected_message_id = 2;
    ASSERT_EQ(get_area_page(-1), page);
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, page->list_panel, 2012), 0);
    EXPECT_EQ(page->box_code, 2012);
    EXPECT_EQ(page->selected_message_id, 0);
    frames();
    EXPECT_EQ(page->list_panel->table->row_count, 2);

    // A subject click selects that message in the rebuilt list.
    auto* subject = dynamic_cast<WM_BUTTON*>(page->list_panel->table->get_cell(1, 1));
    ASSERT_NE(subject, nullptr);
    const int32_t clicked = int32_t(subject->callback_code);
    WM_SCREEN_OBJECT::call_event_callback(subject, true);
    EXPECT_EQ(page->selected_message_id, clicked);
    frames();
    EXPECT_EQ(page->list_panel->selected_message_id, clicked);
}

// A skin that names a picture for one of the frame's pieces and lacks it
// still gives the frame (the piece drawn without its picture), and the page
// shows its list in it.
TEST_F(ManagerNewsPage, ASkinWithoutOneFramePictureStillOpensThePage)
{
    WM_STYLE_SET* piece = skin_style("PANEL_FRAME_TOP_NO_TABS_FIRST");
    ASSERT_NE(piece, nullptr);
    const std::string picture = piece->image_filename ? piece->image_filename : "";
    piece->free_state_images();
    piece->set_image_filename("no_such_frame_picture");
    piece->build_state_images();
    for (const WM_FRAMED_IMAGE* slot : piece->state_images)
        EXPECT_EQ(slot, nullptr);

    auto* page = show(new MANAGER_NEWS_PAGE());
    frames();
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
    EXPECT_NE(page->frame, nullptr);
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_NE(page->list_panel->table, nullptr);
    EXPECT_EQ(page->list_panel->table->row_count, 3);

    piece->free_state_images();
    piece->set_image_filename(picture.c_str());
    if (!picture.empty())
        piece->build_state_images();
}

// A trade proposal's notice asks for the mailbox the way every caller does,
// (tab, note, 0): the registered page opens on the mail tab, not a
// stand-in, with the oldest unread message selected and shown beside the
// list.
TEST_F(ManagerNewsPage, TheTradeProposalNoticeOpensTheMailboxWithAMessageShown)
{
    auto* notes_page = show(new MANAGER_NEWS_PAGE(MANAGER_NEWS_TAB_NOTES));
    frames();
    set_status_notice(1, "You have received a trade proposal!", MANAGER_NEWS_PAGE_ID, 0);
    notes_page->monitor();
    frames();
    auto* page = dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, MANAGER_NEWS_TAB_MAIL);
    EXPECT_EQ(page->box_code, 2010);
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_GT(page->messages.count, 0);
    // All unread: the last of the list, newest first, is the oldest.
    const int32_t first = static_cast<const MAIL_MESSAGE*>(page->messages.get(page->messages.count - 1))->message_id;
    EXPECT_EQ(page->selected_message_id, first);
    EXPECT_EQ(page->list_panel->selected_message_id, first);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message->message_id, first);
    EXPECT_NE(page->message_panel->recipient, nullptr);  // his own record, not league news

    // A box without mail selects nothing and shows no message.
    EXPECT_EQ(page->handle_page(nullptr, 2020, 0), 0);
    frames();
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);

    // The notes' request keeps its tab and note for the page's link.
    const int32_t notes[3] = {MANAGER_NEWS_TAB_NOTES, 1, 0};
    PAGE_FROM_ARGUMENTS constructor = registered_page_constructor(MANAGER_NEWS_PAGE_ID);
    ASSERT_NE(constructor, nullptr);
    page = show(static_cast<MANAGER_NEWS_PAGE*>(constructor(notes, 3)));
    frames();
    EXPECT_EQ(page->tab_item_id, MANAGER_NEWS_TAB_NOTES);
    EXPECT_EQ(page->selected_note_index, 1);
    EXPECT_EQ(page->list_panel, nullptr);
}

// The link holds the user id, the message, the box, the tab and the note;
// a damaged one is told once and opens with the defaults for what it
// could not read.
TEST_F(ManagerNewsPage, TheLinkKeepsItsFiveFieldsAndADamagedOneOpensTheDefaults)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        std::vector<int32_t> read;  // user, message, box, tab, note
        size_t boxes;
    };
    const CASE cases[] = {
        {"whole", {7, 2, 2012, 2, 3}, {7, 2, 2012, 2, 3}, 0},
        {"ends after the message", {7, 2}, {7, 2, 2010, 1, 0}, 1},
        {"empty", {}, {-1, 0, 2010, 1, 0}, 1},
        {"a box it does not know", {7, 2, 3000, 1, 0}, {7, 2, 2010, 1, 0}, 1},
        {"a negative message and note", {7, -9, 2011, 1, -4}, {7, -1, 2011, 1, 0}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.boxes.clear();
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        auto* page = new MANAGER_NEWS_PAGE(&link);  // the area's page slot owns it
        EXPECT_EQ((std::vector<int32_t>{page->user_id, page->selected_message_id, page->box_code, page->tab_item_id,
                                        page->selected_note_index}),
                  c.read);
        EXPECT_EQ(boxes.errors().size(), c.boxes);

        PAGE_LINK written;
        ASSERT_TRUE(page->write_to_page_link(&written));
        written.seek(0, false);
        std::vector<int32_t> back;
        for (int32_t value = 0; read_long(&written, &value);)
            back.push_back(value);
        EXPECT_EQ(back, c.read);
    }
}

namespace {

// The grids under the object, however deep (a grid on a background lies
// inside it).
void collect_grids(const WM_SCREEN_OBJECT* object, std::vector<const WM_GRID*>* grids)
{
    for (int32_t i = 0; object && i < object->children.count(); ++i) {
        const WM_SCREEN_OBJECT* child = object->children.at(i);
        if (const auto* grid = dynamic_cast<const WM_GRID*>(child))
            grids->push_back(grid);
        collect_grids(child, grids);
    }
}

std::vector<const WM_GRID*> grids_of(const MANAGER_NEWS_PAGE* page)
{
    std::vector<const WM_GRID*> grids;
    collect_grids(page->frame->content, &grids);
    return grids;
}

// Every check box of the frame's grids.
std::vector<const WM_CHECK_BOX*> check_boxes_of(const MANAGER_NEWS_PAGE* page)
{
    std::vector<const WM_CHECK_BOX*> found;
    for (const WM_GRID* grid : grids_of(page))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (const auto* box =
                        dynamic_cast<const WM_CHECK_BOX*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                    found.push_back(box);
    return found;
}

std::vector<std::string> menu_items(const WM_MENU* menu)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; menu && menu->popup && i < 20; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i))
            texts.push_back(item->get_text());
    return texts;
}

class MailboxPage : public ManagerNewsPage {
protected:
    void SetUp() override
    {
        ManagerNewsPage::SetUp();
        manager = database->active_human_manager;
        name(manager, "Ann", "Baxter");
    }
    MESSAGE_RECIPIENT* record(int32_t message_id) { return manager_recipient(*manager, message_id); }
    MANAGER_NEWS_PAGE* open_mail(int32_t selected = 0)
    {
        auto* page = new MANAGER_NEWS_PAGE();
        page->selected_message_id = selected;
        show(page);
        frames();
        return page;
    }
    std::vector<std::string> grid_texts(const MANAGER_NEWS_PAGE* page)
    {
        std::vector<std::string> texts;
        for (const WM_GRID* grid : grids_of(page))
            for (const std::string& row : rows_of(grid))
                texts.push_back(row);
        return texts;
    }
    // A row that holds the text.
    static bool has(const std::vector<std::string>& texts, const std::string& wanted)
    {
        return std::any_of(texts.begin(), texts.end(),
                           [&wanted](const std::string& row) { return row.find(wanted) != std::string::npos; });
    }
    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace

// Newest first (all of one day: the higher id first); a new page shows the
// oldest unread message, or the newest when all are read, and reads it.
TEST_F(MailboxPage, ANewPageShowsTheOldestUnreadOrElseTheNewest)
{
    struct CASE {
        const char* why;
        bool read[3];  // messages 1, 2, 3
        int32_t shown;
    };
    const CASE cases[] = {
        {"all unread", {false, false, false}, 1},
        {"the oldest read", {true, false, false}, 2},
        {"only the newest unread", {true, true, false}, 3},
        {"all read", {true, true, true}, 3},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        for (int32_t id = 1; id <= 3; ++id)
            record(id)->read = c.read[id - 1];
        MANAGER_NEWS_PAGE* page = open_mail();
        ASSERT_EQ(page->messages.count, 3);
        EXPECT_EQ(static_cast<const MAIL_MESSAGE*>(page->messages.get(0))->message_id, 3);
        EXPECT_EQ(page->selected_message_id, c.shown);
        ASSERT_NE(page->message_panel, nullptr);
        EXPECT_EQ(page->message_panel->message->message_id, c.shown);
        EXPECT_TRUE(record(c.shown)->read);
    }
}

// An empty box selects nothing and keeps it so when mail comes in, until
// a row or a box is chosen; its toolbar is off.
TEST_F(MailboxPage, AnEmptyBoxKeepsItsEmptySelection)
{
    MANAGER_NEWS_PAGE* page = open_mail();
    EXPECT_EQ(page->handle_page(nullptr, 2020, 0), 0);
    frames();
    EXPECT_EQ(page->selected_message_id, -1);
    for (const WM_BUTTON* button : page->toolbar_buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->enabled);
    }
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_EQ(std::string(page->list_panel->filter_menu->get_text()), "Filter: Injury News");

    auto* injury = new MAIL_MESSAGE();
    injury->message_type = 8;
    injury->recipient_id = manager->id;
    injury->date = database->world->current_date;
    database->add_mail_message(injury, 0);
    status_notice = STATUS_NOTICE();
    page->request_refresh();
    frames();
    EXPECT_EQ(page->messages.count, 1);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_TRUE(page->toolbar_buttons[0]->enabled);
}

// Deleting the first message leaves the choice to the next build; deleting
// a later one shows the one before it.
TEST_F(MailboxPage, DeletingAMessageShowsTheOneBeforeIt)
{
    MANAGER_NEWS_PAGE* page = open_mail(2);  // the list: 3, 2, 1
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_DELETE, 0), 0);
    EXPECT_EQ(page->selected_message_id, 3);
    EXPECT_EQ(record(2), nullptr);
    frames();
    EXPECT_EQ(page->messages.count, 2);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_DELETE, 0), 0);
    EXPECT_EQ(page->selected_message_id, 0);
    frames();
    EXPECT_EQ(page->selected_message_id, 1) << "the default: the one left";
}

// No news at all (personal messages only) leaves the kind boxes off; the
// shortlisted players' news still reaches him. The boxes change his
// settings.
TEST_F(MailboxPage, TheSubscriptionBoxesFollowTheLevel)
{
    for (int32_t level : {0, 3}) {
        SCOPED_TRACE(level);
        manager->news_subscription = level;
        MANAGER_NEWS_PAGE* page = open_mail();
        const std::vector<const WM_CHECK_BOX*> boxes = check_boxes_of(page);
        ASSERT_EQ(boxes.size(), 10u);
        for (const WM_CHECK_BOX* box : boxes) {
            const bool shortlist = std::string(box->label->get_text()) == "News involving shortlisted players";
            EXPECT_EQ(box->is_enabled(), shortlist || level != 0) << box->label->get_text();
        }
    }
    MANAGER_NEWS_PAGE* page = open_mail();
    page->handle_page(nullptr, MANAGER_NEWS_CODE_NEWS_KIND_FIRST + 8, 0);
    page->handle_page(nullptr, MANAGER_NEWS_CODE_SHORTLIST_NEWS, 0);
    EXPECT_EQ(manager->news_kinds[8], 0);
    EXPECT_EQ(manager->shortlist_news, 0);
    page->handle_page(nullptr, MANAGER_NEWS_CODE_NEWS_LEVEL, 9);
    EXPECT_EQ(manager->news_subscription, 3) << "no such level";
    page->handle_page(nullptr, MANAGER_NEWS_CODE_NEWS_LEVEL, 5);
    EXPECT_EQ(manager->news_subscription, 5);
}

// A trade offer to his club: the answers of the side offered it; once the
// trade is closed elsewhere the menu is off and the body says it expired.
TEST_F(MailboxPage, ATradeOfferIsAnsweredUntilItIsClosed)
{
    manager->team_id = manager->organization_id = montreal->team_id;
    montreal->human_team = 1;
    montreal->human_id = manager->id;
    auto* trade = new TRADE();
    trade->team_id[0] = denver->team_id;
    trade->team_id[1] = montreal->team_id;
    trade->player_id[0][0] = 123;
    trade->player_id[1][0] = 1;
    trade->proposed = 1;
    database->add_trade(trade);
    MAIL_MESSAGE* offer = new_personal_message(1, 0, denver->team_id, manager->id);
    offer->trade_id = trade->trade_id;
    offer->set_subject("Trade proposal from Denver");
    offer->set_body("The Denver Peaks offer Mike Lee for Jos\xE9 Ortega.");
    const int32_t id = database->add_mail_message(offer, 1);
    status_notice = STATUS_NOTICE();

    MANAGER_NEWS_PAGE* page = open_mail(id);
    ASSERT_NE(page->respond_menu, nullptr);
    EXPECT_TRUE(page->respond_menu->enabled);
    EXPECT_EQ(menu_items(page->respond_menu),
              (std::vector<std::string>{"Complete Trade", "Reject Trade", "Discuss Trade"}));

    // The answer needs his record: another manager's page takes none.
    trade->closed = 1;
    page->request_refresh();
    frames();
    EXPECT_FALSE(page->respond_menu->enabled);
    EXPECT_STREQ(offer->body_text()->c_str(), "This trade offer has expired!");
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_REJECT_TRADE_YES, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_FALSE(record(id)->responded) << "an expired offer takes no answer";
}

// A story's question letter offers its replies as buttons under it; a
// click answers it: the letter tells the reply, asks nothing more, and the
// story's next letter arrives.
TEST_F(MailboxPage, AStoryQuestionIsAnsweredByItsReplyButtons)
{
    manager->team_id = manager->organization_id = montreal->team_id;
    montreal->human_team = 1;
    montreal->human_id = manager->id;
    STORYLINE_ENGINE* engine = database->storyline_engine;
    ASSERT_NE(engine, nullptr);
    auto* storyline = new STORYLINE();
    storyline->id.set("owner_meeting");
    storyline->random_frequency = 10000;
    engine->storylines.add(storyline);
    const struct {
        int32_t id;
        std::vector<int32_t> previous;
        const char* subject;
        const char* text;
        const char* reply;
    } articles[] = {{1, {}, "A word from the owner",
                     "The owner wants to know what you intend to do about Jos\xE9 Ortega's slump.", nullptr},
                    {2, {1}, "Ortega stays in the lineup", "The manager backs his shortstop.", "Keep him playing"},
                    {3, {1}, "Ortega gets a rest", "The manager gives his shortstop a few days off.",
                     "Give him a rest"}};
    for (const auto& a : articles) {
        auto* article = new STORYLINE_ARTICLE();
        article->id = a.id;
        article->previous_ids = a.previous;
        article->set_subject(a.subject);
        article->set_text(a.text);
        if (a.reply)
            article->reply.set(a.reply);
        storyline->articles.add(article);
    }
    check_storylines(engine);
    ASSERT_TRUE(start_storyline_for_event(database, 0, database->world->get_league(1), database->get_player(1),
                                          DATA_OBJECT_PLAYER, montreal, DATA_OBJECT_TEAM));
    const int32_t letter_id = database->messages.count;
    MAIL_MESSAGE* letter = database->get_message(letter_id);
    ASSERT_NE(letter, nullptr);
    status_notice = STATUS_NOTICE();  // its notice would open a page of its own

    MANAGER_NEWS_PAGE* page = open_mail(letter_id);
    ASSERT_NE(page->reply_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page->reply_grid);
    EXPECT_EQ(rows, (std::vector<std::string>{"Please select your reply:", "Keep him playing|Give him a rest"}));

    const WM_SCREEN_OBJECT* rest = page->reply_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1});
    ASSERT_NE(rest, nullptr);
    wm_test::WM_TEST_BENCH::move_mouse(rest->x + rest->width / 2, rest->y + rest->height / 2);
    frames();
    wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    frames();
    EXPECT_NE(std::string(letter->body_text()->c_str()).find("You have replied with 'Give him a rest'"),
              std::string::npos);
    EXPECT_EQ(letter->ongoing_story_id, 0);
    ASSERT_EQ(database->messages.count, letter_id + 1);
    EXPECT_STREQ(database->get_message(letter_id + 1)->subject_text()->c_str(), "Ortega gets a rest");
    EXPECT_EQ(page->reply_grid, nullptr) << "an answered letter offers no replies";
}

// The notebook: new notes count on from the notebook's size, deleting the
// first keeps the first selected, and the recipients rows are there only
// online.
TEST_F(MailboxPage, TheNotebookNamesNewNotesByTheirCount)
{
    auto* page = show(new MANAGER_NEWS_PAGE(MANAGER_NEWS_TAB_NOTES));
    frames();
    EXPECT_TRUE(has(grid_texts(page), "No notes found..."));
    EXPECT_TRUE(has(grid_texts(page), "Please select a note from the list on the left..."));
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_CREATE_NOTE, 0), WM_RESULT_REBUILD_PAGE);
    ASSERT_EQ(manager->notes.count, 1);
    EXPECT_STREQ(static_cast<MANAGER_NOTE*>(manager->notes.get(0))->text.c_str(), "Note 1");
    static_cast<MANAGER_NOTE*>(manager->notes.get(0))->text.set("Scout the lefties");
    page->handle_page(nullptr, MANAGER_NEWS_CODE_CREATE_NOTE, 0);
    page->handle_page(nullptr, MANAGER_NEWS_CODE_CREATE_NOTE, 0);
    page->handle_page(nullptr, MANAGER_NEWS_CODE_CREATE_NOTE, 0);
    ASSERT_EQ(manager->notes.count, 4);
    EXPECT_STREQ(static_cast<MANAGER_NOTE*>(manager->notes.get(3))->text.c_str(), "Note 4");
    EXPECT_EQ(page->selected_note_index, 3);

    page->selected_note_index = 0;
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_DELETE_NOTE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(manager->notes.count, 3);
    EXPECT_EQ(page->selected_note_index, 0);
    EXPECT_STREQ(static_cast<MANAGER_NOTE*>(manager->notes.get(0))->text.c_str(), "Note 2");

    // An edit without a note selected changes nothing.
    page->selected_note_index = 7;
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_NOTE_RECURRING, 1), 0);
    for (int32_t i = 0; i < manager->notes.count; ++i)
        EXPECT_EQ(static_cast<MANAGER_NOTE*>(manager->notes.get(i))->repeat, 0);

    page->selected_note_index = 1;
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        database->world->settings.online_league_mode = online ? 1 : 0;
        page->request_refresh();
        frames();
        EXPECT_EQ(has(grid_texts(page), "Recipients:"), online);
        EXPECT_TRUE(has(grid_texts(page), "Note Text:"));
    }
    page->handle_page(nullptr, MANAGER_NEWS_CODE_NOTE_RECIPIENTS, 1);
    const auto* note = static_cast<const MANAGER_NOTE*>(manager->notes.get(1));
    EXPECT_EQ(note->recipient_kind(), NOTE_TO_LEAGUE);
    EXPECT_EQ(note->recipient_league_id(), 1);
    page->handle_page(nullptr, MANAGER_NEWS_CODE_NOTE_REMINDER, 1);
    page->request_refresh();
    frames();
    database->world->settings.online_league_mode = 0;
}

// F1 opens the help of the mailbox's tab.
TEST_F(MailboxPage, F1OpensTheHelpOfTheTab)
{
    for (int32_t tab : {MANAGER_NEWS_TAB_MAIL, MANAGER_NEWS_TAB_NOTES}) {
        show(new MANAGER_NEWS_PAGE(tab));
        frames();
        const int32_t before = last_help_page_request.count;
        wm_test::WM_TEST_BENCH::press(SDLK_F1);
        wm_test::WM_TEST_BENCH::frame();
        ASSERT_EQ(last_help_page_request.count, before + 1);
        EXPECT_EQ(last_help_page_request.topic, MANAGER_NEWS_PAGE_ID);
        EXPECT_EQ(last_help_page_request.value, tab);
    }
}

// "Discuss Trade" turns the offer to his side and opens the trade screen
// on that proposal; a job offer read the day it came is taken, and his
// home opens.
TEST_F(MailboxPage, TheAnswersOpenTheTradeScreenAndTheNewJob)
{
    manager->team_id = manager->organization_id = montreal->team_id;
    montreal->human_team = 1;
    montreal->human_id = manager->id;
    auto* trade = new TRADE();
    trade->team_id[0] = denver->team_id;
    trade->team_id[1] = montreal->team_id;
    trade->proposed = 1;
    database->add_trade(trade);
    MAIL_MESSAGE* offer = new_personal_message(1, 0, denver->team_id, manager->id);
    offer->trade_id = trade->trade_id;
    const int32_t id = database->add_mail_message(offer, 1);
    status_notice = STATUS_NOTICE();

    MANAGER_NEWS_PAGE* page = open_mail(id);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_DISCUSS_TRADE_AGAIN, 0), WM_RESULT_NONE)
        << "his club did not make the offer";
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_DISCUSS_TRADE, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    frames();
    auto* screen = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tab_item_id, TRANSACTIONS_TAB_INITIATE_TRADE);
    const TRADE* proposal = database->get_trade(screen->shown_trade_id);
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->team_id[0], montreal->team_id);
    EXPECT_EQ(proposal->team_id[1], denver->team_id);

    // Without a club, the day's offer of Denver.
    manager->team_id = manager->organization_id = 0;
    montreal->human_team = 0;
    montreal->human_id = 0;
    manager->set_commissioner_mode(true);  // every club would hire him
    manager->record_job_offer(denver->team_id);
    MAIL_MESSAGE* job = new_personal_message(0, 0, denver->team_id, manager->id);
    job->trade_id = MAIL_ANSWER_JOB_OFFER;
    const int32_t job_id = database->add_mail_message(job, 1);
    status_notice = STATUS_NOTICE();
    page = open_mail(job_id);
    ASSERT_NE(page->respond_menu, nullptr);
    EXPECT_EQ(menu_items(page->respond_menu), std::vector<std::string>{"Accept Job Offer"});
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_NEWS_CODE_ACCEPT_JOB, 0), WM_RESULT_CROSSFADE);
    EXPECT_EQ(manager->team_id, denver->team_id);
    EXPECT_EQ(denver->human_id, manager->id);
    bool told = false;
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
            told = told || (box->text_box && std::string(box->text_box->get_text()) ==
                                                 "You are now managing the Denver Peaks!");
    EXPECT_TRUE(told);
    while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
        wm_remove_popup(nullptr, box, true);
    manager->set_commissioner_mode(false);
}
