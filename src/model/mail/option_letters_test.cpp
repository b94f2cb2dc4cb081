/*
 * Checks the option and arbitration letters, along with waiver, Rule 5 and draft letters, by
 * composing them against a small test database and comparing the last message with the expected
 * text. The fixture supplies one team with a human manager and one player, which the tests then
 * adjust. Expected amounts are formatted with DATABASE::format_money and player links with link,
 * so the comparisons follow those helpers instead of fixed strings. Since last() is read after a
 * compose call, the checks on a letter must come before the next one is composed.
 */
#include "model/mail/option_letters.h"

#include "model/mail/draft_letters.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/roster_office_letters.h"
#include "model/mail/rule5_letters.h"

namespace {

class OptionLetters : public MailTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below already use the team and the
        // helpers it provides.
        MailTest::SetUp();
        // This text is the source of the "season 30" line that the waiver claim test expects at
        // the end of the body.
        load_texts(category(92, "season [%batting g]"));
        // Gives the team a human manager, whose id the later tests expect as the recipient.
        manager = add_manager(team);
        player = add_player("Abel", "Batter");
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(OptionLetters, TeamOptionNamesTheBuyoutOfTheComingSeason)
{
    const std::string start = "The next year in the contract of " + link(player)
                              + " is a team option year. Please use 'respond' controls below to either execute the "
                                "option or void to last year of the contract";
    // The buyouts differ between the slots, so reading the wrong one changes the ending. Row one
    // has 4 == 1 + 3 and takes buyout0; row two has current year 2 and takes buyout1. The last two
    // rows show that a zero or negative buyout0 gives a plain full stop and does not fall back to
    // the 250000 in buyout1.
    const struct {
        int32_t years, current, buyout0, buyout1;
        std::string ending;
    } cases[] = {
        {4, 1, 500000, 0, std::string(" for a buyout of ") + DATABASE::format_money(database, 500000) + "."},
        {4, 2, 500000, 250000, std::string(" for a buyout of ") + DATABASE::format_money(database, 250000) + "."},
        {4, 1, 0, 250000, "."},
        {4, 1, -5, 250000, "."},
    };
    for (const auto& c : cases) {
        player->contract.years = uint8_t(c.years);
        player->contract.current_year = uint8_t(c.current);
        player->contract.option_buyout[0] = c.buyout0;
        player->contract.option_buyout[1] = c.buyout1;
        compose_team_option_decision(player, team);
        EXPECT_EQ(body_of(last()), start + c.ending);
        // No placeholder may be left behind, whichever ending was used.
        EXPECT_EQ(body_of(last()).find("%b"), std::string::npos);
    }
    // From here on the checks look at the letter of the last row, as subject, trade id and player
    // are the same for all rows.
    EXPECT_EQ(subject_of(last()), "Abel Batter option year decision needed!");
    EXPECT_EQ(last()->trade_id, -2);
    EXPECT_EQ(last()->player_id[0], player->id);
    // Stops the test before get(0) is reached if no recipient was stored.
    ASSERT_GE(database->message_recipients.count, 1);
    EXPECT_EQ(static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.get(0))->response_needed, 1);
}

TEST_F(OptionLetters, ArbitrationAwardsTheRunningMajorSalary)
{
    // The award is read at the contract's current_year, so this entry counts as long as the player
    // still stands at year 0.
    player->contract.salary[0] = 1200000;
    // Award, offer and demand are three different amounts, so a mix-up between them shows in the
    // text.
    player->arbitration_salary = 900000;
    player->arbitration_amount_b = 1500000;
    player->contract.is_major = 1;
    compose_arbitration_result(team, true, false, false, player);
    const std::string awarded = DATABASE::format_money(database, 1200000);
    EXPECT_EQ(subject_of(last()), "Salary Arbitration Decision: Abel Batter to Receive " + awarded);
    EXPECT_NE(body_of(last()).find(std::string("The team had offered a salary of ")
                                   + DATABASE::format_money(database, 900000) + "."),
              std::string::npos);
    // The same player with the ruling reversed must now quote the demand of 1500000 instead of the
    // offer of 900000.
    compose_arbitration_result(team, false, false, false, player);
    EXPECT_NE(body_of(last()).find(std::string("The player demanded a salary of ")
                                   + DATABASE::format_money(database, 1500000) + "."),
              std::string::npos);
    // With no_hearing set, declined alone decides between the free agency letter here and the
    // acceptance below.
    compose_arbitration_result(team, false, true, true, player);
    EXPECT_EQ(subject_of(last()), "Abel Batter Files For Free Agency");

    player->contract.is_major = 0;  // a minor league contract awards nothing
    compose_arbitration_result(team, false, true, false, player);
    // The contract still holds 1200000 in its first year, so the formatted zero proves that
    // is_major is consulted.
    EXPECT_EQ(subject_of(last()),
              std::string("Abel Batter Accepts Salary Arbitration, Receives ") + DATABASE::format_money(database, 0));
    EXPECT_EQ(last()->message_type, 2);
}

TEST_F(OptionLetters, ClaimNoticeTellsTheDaysLeftAndTheSeason)
{
    auto* claiming = new TEAM("Capital", "CAP", "Kings");
    database->add_team(claiming);
    claiming->league_id = 1;
    // The line for 2015 carries the 30 that appears in "season 30" below.
    add_line(player, 2015, 30);
    const std::string opening = "The Office of the Commissioner has informed you that the Capital Kings have claimed "
                                + link(player) + ". ";
    // For revocable waivers one day left has its own wording, and three days are counted out. On
    // irrevocable waivers the sentence is the same for one and five days, so that flag outranks
    // the day count.
    const struct {
        uint8_t irrevocable, days;
        const char* sentence;
    } cases[] = {
        {0, 1, "Today is the last chance to remove him from waivers and avoid losing him."},
        {0, 3, "You have 3 days left to remove him from waivers and avoid losing him."},
        {1, 1, "You cannot take the player off waivers anymore because he is on irrevocable waivers. "},
        {1, 5, "You cannot take the player off waivers anymore because he is on irrevocable waivers. "},
    };
    for (const auto& c : cases) {
        player->irrevocable_waivers = c.irrevocable;
        player->days_on_waivers_left = c.days;
        compose_waiver_claim_notice(team, claiming, player);
        EXPECT_EQ(body_of(last()), opening + c.sentence + "\n\nseason 30");
    }
    EXPECT_EQ(subject_of(last()), "Capital has claimed Abel Batter");
    EXPECT_EQ(last()->recipient_id, manager->id);
    // The sender is the team that may lose the player, not the claiming one.
    EXPECT_EQ(last()->sender_id, team->team_id);
}

TEST_F(OptionLetters, ClaimExecutedHasOneBlankBeforeThat)
{
    auto* claiming = new TEAM("Capital", "CAP", "Kings");
    database->add_team(claiming);
    compose_waiver_claim_executed(team, claiming, player);
    // The whole body is compared, so a doubled or missing blank around the inserted link would
    // fail the test.
    EXPECT_EQ(body_of(last()), "The Office of the Commissioner has informed you that the Capital Kings claim of "
                                   + link(player)
                                   + " went through and got approved. The player is no longer a member of your "
                                     "organization.");
}

TEST_F(OptionLetters, CompensationPicksListEveryUnsignedPick)
{
    // The two picks cover both line formats: a sixth-round pick shows its pick number and the note
    // that it brings no compensation, a supplemental one shows the round and the supplemental mark
    // without a pick number.
    PLAYER* sixth = add_player("Sid", "Sixth");
    sixth->draft_round = 6;
    sixth->draft_pick = 12;
    PLAYER* supplemental = add_player("Sam", "Supple");
    supplemental->draft_round = 1;
    supplemental->draft_supplemental = 1;
    // The list stores pointers, so each id is put into an int32_t of its own. The order of adding
    // is the order expected in the letter.
    team->unsigned_draft_picks.add(new int32_t(sixth->id));
    team->unsigned_draft_picks.add(new int32_t(supplemental->id));
    team->unsigned_draft_picks.add(new int32_t(9999));  // nobody: left out
    compose_compensation_picks(team);
    EXPECT_EQ(body_of(last()), "You have failed to sign the following draft picks, hence you will be awarded adequate "
                               "compensation picks next year:\n\n"
                                   + link(sixth) + ", Round 6, Pick 12 (No compensation pick!)\n" + link(supplemental)
                                   + ", Round 1 (Supplemental Pick)\n");
}

TEST_F(OptionLetters, RuleFiveAndDraftLettersSpeakForTheLeagueOffice)
{
    compose_rule5_loss(team, player);
    EXPECT_EQ(subject_of(last()), "Abel Batter Lost In Rule 5 Draft");
    EXPECT_EQ(body_of(last()), "The Office of the Commissioner has informed you that " + link(player)
                                   + " was selected in the Rule 5 draft and is no longer part of your organization.");
    compose_draft_negotiations_open(team);
    EXPECT_EQ(subject_of(last()), "First-Year Player Draft Concluded, Negotiations Begin");
    // Checks a fragment across the paragraph break, including the blank before the two line feeds.
    EXPECT_NE(body_of(last()).find("'Negotiate with Drafted Players'-screen. \n\nYou have two months"),
              std::string::npos);
    EXPECT_EQ(last()->recipient_id, manager->id);
}

}  // namespace
