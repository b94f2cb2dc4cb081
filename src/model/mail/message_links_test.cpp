/*
 * Checks how messages are linked, shown, dumped and read back from their text files. Most tests
 * build a message on the stack, run one conversion and compare the whole text or its telling ends.
 * The dump is caught by a recording row instead of a real table. The last two tests point the
 * global message_text_folder at a local folder object and put the old one back at the end, since
 * later tests would otherwise read through a pointer to an object that is gone.
 */
#include "model/mail/mail_message.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "model/exchange/sqldb_table.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "platform/ptrarray.h"
#include "model/exchange/sqldb_text_row_test_support.h"

namespace {

// Stands in for a table row by keeping what is written to it. The map finds a value by its column,
// and the list beside it keeps the order of the calls, which a sorted map loses.
class ROW : public SQLDB_TEXT_SETTERS {
public:
    // The prefix makes the setter visible in the value: a column written with set_long gives "2",
    // with set_byte "byte 2".
    bool set_byte(const char* column, uint8_t value) override { return put(column, "byte " + std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return put(column, std::to_string(value)); }
    bool set_double(const char* column, double value) override { return put(column, std::to_string(value)); }
    bool set_text(const char* column, const char* text) override { return put(column, text); }
    bool put(const char* column, const std::string& value)
    {
        order.push_back(column);
        values[column] = value;
        return true;
    }
    std::vector<std::string> order;
    std::map<std::string, std::string> values;
};

class MessageLinks : public MailTest {};

TEST_F(MessageLinks, LinkingMarksPlainNamesOnceAndKeepsMarkedOnes)
{
    PLAYER* abel = add_player("Abel", "Batter");
    const std::string mark = "<Abel Batter:player#" + std::to_string(abel->id) + ">";
    PTRARRAY players;
    players.add(abel);

    MAIL_MESSAGE message;
    // One text holds the three cases: a plain full name, a name already marked and a bare last
    // name.
    message.set_body(("Abel Batter hit one; " + mark + " again, and Batter once more.").c_str());
    message.link_body_players(&players);
    // The second run must change nothing. Each name now stands inside a mark, so no replacement is
    // made and the id is not added again, which the empty second slot confirms.
    message.link_body_players(&players);
    EXPECT_EQ(body_of(&message), mark + " hit one; " + mark + " again, and <Batter:player#"
                                     + std::to_string(abel->id) + "> once more.");
    EXPECT_EQ(message.player_id[0], abel->id);
    EXPECT_EQ(message.player_id[1], 0);

    // Five ids already: a sixth player changes the text only.
    for (int32_t i = 0; i < MAIL_MESSAGE_PLAYERS; ++i)
        message.player_id[i] = 900 + i;
    // The slots hold 900 to 904 at this point, so the last check shows that the fifth was not
    // overwritten to make room.
    PLAYER* sixth = add_player("Sixto", "Sixth");
    PTRARRAY more;
    more.add(sixth);
    message.set_body("Sixto Sixth arrived.");
    message.link_body_players(&more);
    EXPECT_EQ(body_of(&message), "<Sixto Sixth:player#" + std::to_string(sixth->id) + "> arrived.");
    EXPECT_EQ(message.player_id[4], 904);

    // Report anchors escape the name; deleted and all-star teams stay plain.
    auto* odd = new TEAM("R&D", "RD", "Nerds");
    database->add_team(odd);
    auto* stars = new TEAM("All", "ALL", "Stars");
    database->add_team(stars);
    stars->allstar_team = 1;
    PTRARRAY teams;
    teams.add(odd);
    teams.add(stars);
    // The ampersand stands unescaped in the text to be searched but has to appear as &amp; in the
    // anchor.
    KELM_STRING text("Go R&D Nerds and All Stars!");
    // No message is given, so only the text changes and no ids are recorded.
    link_team_names(&text, &teams, true, nullptr);
    EXPECT_STREQ(text.c_str(), ("Go <a href=\"../teams/team_" + std::to_string(odd->team_id)
                                + ".html\">R&amp;D Nerds</a> and All Stars!")
                                   .c_str());
}

TEST_F(MessageLinks, PlainAndHtmlForms)
{
    MAIL_MESSAGE message;
    message.set_subject("  Trade of <Abel Batter:player#12> done  ");
    message.set_body("<Abel Batter:player#12>, then more");
    KELM_STRING out;
    EXPECT_TRUE(message.get_plain_text(&out, 0));
    // The blanks at both ends survive in plain text, whereas the HTML form of the same subject
    // below starts directly with "Trade".
    EXPECT_STREQ(out.c_str(), "  Trade of Abel Batter done  ");
    EXPECT_TRUE(message.get_plain_text(&out, 1));
    EXPECT_FALSE(message.get_plain_text(&out, 2));
    message.get_subject_html(&out);
    const std::string html = out.c_str();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(html.rfind("Trade of <a href=", 0), 0u) << html;
    EXPECT_NE(html.find("../players/player_12.html"), std::string::npos) << html;
    // 21 is the length of ">Abel Batter</a> done". Finding it at the very end also shows that the
    // trailing blanks are gone.
    EXPECT_EQ(html.substr(html.size() - 21), ">Abel Batter</a> done") << html;
    // Here the special characters stand within the name of a mark, which has to be escaped like
    // the text around it.
    message.set_body("<Bad \"Name\":player#12>");
    message.get_body_html(&out);
    EXPECT_EQ(std::string(out.c_str()).find("\"Name\""), std::string::npos);
    // The text around the marks is data too: it never becomes markup.
    message.set_body("Fans <script> & \"friends\" cheer <Abel Batter:player#12>\nagain");
    message.get_body_html(&out);
    EXPECT_EQ(std::string(out.c_str()).rfind("Fans &lt;script&gt; &amp; &quot;friends&quot; cheer <a href=", 0), 0u)
        << out.c_str();
    // The line break behind the mark comes out as a <br>.
    EXPECT_NE(std::string(out.c_str()).find(">Abel Batter</a><br>again"), std::string::npos) << out.c_str();
}

TEST_F(MessageLinks, PictureStepsAndSafeFileNames)
{
    KELM_STRING picture, link, caption;
    MAIL_MESSAGE empty;
    // With no ids and no text, every step of the choice is passed over and the blank pixel is
    // left, without link or caption.
    empty.get_picture(&picture, &link, &caption);
    EXPECT_STREQ(picture.c_str(), "../images/pixel.gif");
    EXPECT_STREQ(link.c_str(), "");
    EXPECT_STREQ(caption.c_str(), "");

    MAIL_MESSAGE about_team;
    about_team.add_team_id(team->team_id);
    about_team.get_picture(&picture, &link, &caption);
    KELM_STRING logo;
    team->get_logo_file_name(&logo, false);
    EXPECT_EQ(std::string(picture.c_str()), "../images/team_logos/" + std::string(logo.c_str()) + "_90.png");
    EXPECT_EQ(std::string(link.c_str()), "../teams/team_" + std::to_string(team->team_id) + ".html");
    EXPECT_STREQ(caption.c_str(), "Duvanelle Herons");

    // A player without a picture of his own or a club: the default photo,
    // reached from a league page as every page reaches the person pictures.
    PLAYER* agent = add_player("Free", "Agent");
    // With a team he would be shown by its logo; taking it away leads on to the default photo.
    agent->team_id = 0;
    MAIL_MESSAGE about_agent;
    about_agent.add_player_id(agent->id);
    about_agent.get_picture(&picture, &link, &caption);
    EXPECT_STREQ(picture.c_str(), "../images/person_pictures/default_player_photo.png");
    EXPECT_EQ(std::string(link.c_str()), "../players/player_" + std::to_string(agent->id) + ".html");

    MAIL_MESSAGE about_league;
    about_league.add_league_id(league->league_id);
    about_league.set_body("A word from <Ada:manager#77>.");  // nobody of that id
    // The mark is read as id 77, no manager is found for it, and the choice falls to the league.
    about_league.get_picture(&picture, &link, &caption);
    EXPECT_STREQ(link.c_str(), "../leagues/league_1_home.html");
    EXPECT_STREQ(caption.c_str(), "Duvanelle League");
}

TEST_F(MessageLinks, SqlRowCarriesTheRawSubjectAndNoBody)
{
    MAIL_MESSAGE message;
    message.message_id = 4;
    message.add_player_id(7);
    message.add_league_id(1);
    message.hype = 2;
    // Both kinds of quotes are used because they would show at once whether the row had received
    // an escaped text.
    message.set_subject("O'Neil's \"big\" day");
    message.set_body("never dumped");
    ROW row;
    ASSERT_TRUE(message.sqldb_copy_values_into_table_object(&row));
    EXPECT_EQ(row.values["subject"], "O'Neil's \"big\" day");  // the dump escapes
    EXPECT_EQ(row.values["player_id_0"], "7");
    // Only one league was added, so the second slot shows that unused ones are written as 0.
    EXPECT_EQ(row.values["league_id_1"], "0");
    EXPECT_EQ(row.values["hype"], "byte 2");
    // Neither notify nor ongoing_story_id is set in this test, so these are the values a message
    // starts with.
    EXPECT_EQ(row.values["notify"], "byte 1");
    EXPECT_EQ(row.values["ongoing_story_id"], "-1");
    // A column added to the dump or taken from it changes this number. The first two and the last
    // are checked by name because their places count as well.
    ASSERT_EQ(row.order.size(), 26u);
    EXPECT_EQ(row.order.front(), "message_id");
    EXPECT_EQ(row.order[1], "subject");
    EXPECT_EQ(row.order.back(), "text_is_modified");
    for (const auto& [column, value] : row.values)
        EXPECT_EQ(value.find("never dumped"), std::string::npos) << column;
}

TEST_F(MessageLinks, ALongBodyLineSurvivesSaveAndLoad)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    const FOLDER* saved = message_text_folder;
    message_text_folder = &folder;
    // The single line of 2000 characters is followed by a short one, so a line cut off or split on
    // reading would show in the comparison.
    const std::string line(2000, 'x');
    {
        // The first message ends with this block, so the second can have the text only from the
        // file, which it finds through the same message_id.
        MAIL_MESSAGE message;
        message.message_id = 9;
        message.set_subject("Long");
        message.set_body((line + "\nshort\n").c_str());
        EXPECT_TRUE(message.save_text());
    }
    MAIL_MESSAGE again;
    again.message_id = 9;
    EXPECT_EQ(subject_of(&again), "Long");
    EXPECT_EQ(body_of(&again), line + "\nshort\n");
    message_text_folder = saved;
}

TEST_F(MessageLinks, ADamagedTextFileLeavesTheMessageWhole)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    const FOLDER* saved = message_text_folder;
    message_text_folder = &folder;
    {
        // The file is written directly, under the name that belongs to message id 10. The block
        // closes the stream, so the bytes are on file before the message reads them.
        std::ofstream out(root + "/message10.txt", std::ios::binary);
        // The zero byte is sent as a single char, since a string literal would end at it. Behind
        // it come bytes that are not valid UTF-8, a lone carriage return and a run of 3000 control
        // characters.
        out << "Sub" << '\0' << "ject\r\nbody \xc3\x28 \xff end\r" << std::string(3000, '\x01');
    }
    MAIL_MESSAGE message;
    message.message_id = 10;
    // Set before the text is read, so that the checks below can show that loading leaves the other
    // fields alone.
    message.trade_id = 5;
    KELM_STRING subject;
    // Asking for the subject is what loads the text here.
    message.get_subject(&subject);
    EXPECT_EQ(message.text_loaded, 1);
    EXPECT_EQ(message.message_id, 10);
    EXPECT_EQ(message.trade_id, 5);
    // The word stands behind the invalid bytes, so finding it shows that reading did not stop at
    // them.
    EXPECT_NE(body_of(&message).find("end"), std::string::npos);
    message_text_folder = saved;
}

}  // namespace
