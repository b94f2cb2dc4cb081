/*
 * Runs the template services as the model calls them, through the registered function pointers.
 * One test uses small templates written to the test folder, the other composes a real club summary
 * from the installed ones.
 */
#include "reports/template_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/team/team.h"
#include "model/team/team_sim_email.h"
#include "model/world/sim_emails.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"
#include "reports/templates_test_support.h"

namespace {

// Registers the services under test for each test and puts the earlier ones back afterwards, as
// the registration is global.
class TemplateServices : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        TEMPLATES_FOLDER_TEST::SetUp();
        saved_services = get_sim_email_services();
        SIM_EMAIL_SERVICES services;
        fill_sim_email_template_services(&services);
        set_sim_email_services(services);
    }
    void TearDown() override
    {
        set_sim_email_services(saved_services);
        TEMPLATES_FOLDER_TEST::TearDown();
    }
    SIM_EMAIL_SERVICES saved_services;
};

// The e-mails keep their lines, carriage returns made blanks, and fill one
// cached template over several calls.
TEST_F(TemplateServices, EmailTemplatesThroughTheCache)
{
    write("mail.tpl", "Dear [%NAME],\r\n\r\n  [%BODY]\r\n");
    const SIM_EMAIL_SERVICES& services = get_sim_email_services();
    ASSERT_TRUE(services.load_template("mail.tpl"));
    services.set_token("mail.tpl", "NAME", "Ann");
    // The other letter case must reach the same cached engine, or BODY would stay empty below.
    services.set_token("MAIL.TPL", "BODY", "<b>won</b>");
    KELM_STRING out;
    ASSERT_TRUE(services.rebuild("mail.tpl", &out));
    // Each carriage return has become a blank before its line feed, the two leading blanks are
    // kept and the markup in the value goes through unescaped.
    EXPECT_STREQ("Dear Ann, \n \n  <b>won</b> \n", out.c_str());
    services.clear_token_values("mail.tpl");
    ASSERT_TRUE(services.rebuild("mail.tpl", &out));
    // Clearing takes away the values only; the template's own text and blanks stay.
    EXPECT_STREQ("Dear , \n \n   \n", out.c_str());

    EXPECT_FALSE(services.load_template("none.tpl"));
    EXPECT_FALSE(services.load_template("none.tpl"));  // cached empty, reported once
    EXPECT_EQ(1u, shown_template_errors().size());
    // The first name is cached but not loaded, the second was never cached; both give false.
    EXPECT_FALSE(services.rebuild("none.tpl", &out));
    EXPECT_FALSE(services.rebuild("never.tpl", &out));
    services.clear_templates();
    EXPECT_EQ(0, named_template_count());
}

// The club's summary composed from the installed e-mail templates.
TEST_F(TemplateServices, ClubSummaryFromTheInstalledTemplates)
{
    // Points the engine at the installed templates in place of the test's own folder.
    TEMPLATES_ENGINE::set_templates_folder((std::filesystem::path(installed_data_path()) / "templates").c_str());
    DATABASE* saved = current_database;
    DATABASE* database = make_current_test_database("Mail.lg");
    database->world->current_date.set_date(5, 2014, 10);
    TEAM* team = new TEAM("Town <&>", "TT", "Cats");
    database->teams.add(team);
    team->team_id = 1;
    CALENDAR_DATE from;
    from.set_date(5, 2014, 3);
    PTRARRAY games;
    KELM_STRING out;
    make_team_sim_email(team, true, from, &games, &out);
    EXPECT_TRUE(shown_template_errors().empty());
    // Setting a token does not escape, as the test above shows, so the name must be escaped while
    // the e-mail is composed.
    EXPECT_NE(std::string::npos, std::string(out.c_str()).find("Town &lt;&amp;&gt;")) << out.c_str();
    // Restored before the delete, so that the global never points at a deleted database.
    current_database = saved;
    delete database;
}

}  // namespace
