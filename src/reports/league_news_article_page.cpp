/*
 * Turns one news message of a league into an HTML page and builds the addresses that share it. The
 * page function looks up world, league, message and template in turn, fills the template's tokens
 * and hands it over for writing. Both share addresses start from one helper, which reads the host
 * from the settings and checks it before anything is appended. The addresses are URL-encoded while
 * they are built and HTML-escaped only when they are put into links.
 */
#include "reports/league_news_article_page.h"

#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/encoders.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "platform/system_information_text.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

const char* const NEWS_SHARE_HOST_KEY = "news_share_host";
const char* const NEWS_POST_HOST_KEY = "news_post_host";

namespace {

constexpr int ARTICLE_DATE_STYLE = 8;

// A host name, with a port at most: nothing a setting could use to turn
// the address into another scheme, a path or markup.
bool is_plain_host(const std::string& host)
{
    if (host.empty() || host.size() > 253)
        return false;
    // The cast matters for bytes above 127: a negative char passed to isalnum is undefined
    // behaviour.
    for (const char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':')
            return false;
    return host.front() != '.' && host.front() != '-' && host.front() != ':';
}

// Only the value is encoded. The name is copied as it stands, so it must bring its own "?" or "&"
// and any text that is already encoded.
void append_query_value(KELM_STRING* out, const char* name, const char* value)
{
    out->append(name);
    url_encode(out, value);
}

// The results of the two address calls can be ignored: both strings start empty and stay empty
// when no host is set.
void set_share_links(TEMPLATES_ENGINE* page, const WORLD* world, MAIL_MESSAGE* message)
{
    KELM_STRING first, second;
    make_facebook_share_url(&first, world, message);
    make_twitter_share_url(&second, message);
    page->set_text_token("FACEBOOK_URL", first.c_str());
    page->set_text_token("TWITTER_URL", second.c_str());
    // A link only where there is an address: an empty one would lead
    // nowhere.
    std::string links;
    for (const KELM_STRING* address : {&first, &second}) {
        if (address->is_empty())
            continue;
        KELM_STRING shown(address->c_str());
        shown.escape_html();
        links += std::string("<a class=\"share\" href=\"") + shown.c_str() + "\">" +
                 (address == &first ? "Share this article" : "Post this headline") + "</a> ";
    }
    // This value is finished markup with its addresses already escaped. Without any address the
    // token becomes an empty text.
    page->set_token("SHARE_LINKS", links.c_str());
}

}  // namespace

bool make_share_base_address(KELM_STRING* out, const char* key, const char* path)
{
    // Emptied before the first check, so each refusal below leaves no earlier address behind.
    out->set("");
    KELM_STRING setting;
    get_service_address(key, &setting);
    std::string host = setting.c_str();
    if (host.empty())
        return false;
    if (host.compare(0, 8, "https://") == 0)
        host.erase(0, 8);
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (!is_plain_host(host))
        return false;
    out->set(("https://" + host + path).c_str());
    return true;
}

bool make_facebook_share_url(KELM_STRING* out, const WORLD* world, MAIL_MESSAGE* message)
{
    if (!message || !make_share_base_address(out, NEWS_SHARE_HOST_KEY, "/zidodovirave2.raz"))
        return false;
    KELM_STRING subject, text;
    // Part 0 is the subject and part 1 the body.
    message->get_plain_text(&subject, 0);
    message->get_plain_text(&text, 1);
    append_query_value(out, "?subject=", subject.c_str());
    append_query_value(out, "&news=", text.c_str());
    // The world is optional, and a setting that is empty adds no parameter at all rather than one
    // without a value.
    if (world) {
        const WORLD_SETTINGS& settings = world->settings;
        if (!settings.online_logo_url.is_empty())
            append_query_value(out, "&picture=", settings.online_logo_url.c_str());
        if (!settings.online_website_url.is_empty())
            append_query_value(out, "&link=", settings.online_website_url.c_str());
        if (!settings.online_league_name.is_empty())
            append_query_value(out, "&caption=", settings.online_league_name.c_str());
    }
    return true;
}

bool make_twitter_share_url(KELM_STRING* out, MAIL_MESSAGE* message)
{
    if (!message || !make_share_base_address(out, NEWS_POST_HOST_KEY, "/postduvanews.php"))
        return false;
    KELM_STRING subject;
    message->get_plain_text(&subject, 0);
    // The "#" and the space are written here already encoded, because the name part is not encoded
    // later. A bare "#" would start the fragment and cut the subject out of the query.
    append_query_value(out, "?subject=%23duva14%20", subject.c_str());
    return true;
}

KELM_STRING make_league_news_article_page(int32_t league_id, int32_t message_id, bool* written)
{
    if (written)
        *written = false;
    const KELM_STRING file_name(
        ("league_" + std::to_string(league_id) + "_news_" + std::to_string(message_id) + ".html").c_str());
    // Each lookup runs only if the one before it succeeded, so the single test of page below
    // covers a missing database, world, league, message or template.
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    MAIL_MESSAGE* message = league ? current_database->get_message(message_id) : nullptr;
    TEMPLATES_ENGINE* page = message ? report_template("league_news_article_page.tpl") : nullptr;
    if (!page) {
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    KELM_STRING plain_subject, subject, body, picture, link, caption;
    message->get_plain_text(&plain_subject, 0);
    message->get_subject_html(&subject);
    message->get_body_html(&body);
    fill_league_page_header(page, plain_subject.c_str(), league);
    page->set_token("TITLE", "News Article");
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_token("LEAGUE_ID", int_to_text(league->league_id));
    message->get_picture(&picture, &link, &caption);
    // The path climbs one folder because the page lies in the leagues folder, beside the images
    // folder.
    page->set_token("IMAGE", picture.is_empty() ? "../images/pixel.gif" : picture.c_str());
    // The blank picture links nowhere.
    page->set_token("URL", link.is_empty() ? "#" : link.c_str());
    page->set_text_token("TAGTITLE", caption.c_str());
    page->set_token("DATE", get_date_text(message->date, ARTICLE_DATE_STYLE));
    page->set_token("TITLE", subject.c_str());
    page->set_token("ARTICLE", body.c_str());
    // With the feature off, none of the three share tokens is set.
    if (gs_startup_settings.social_media_features)
        set_share_links(page, world, message);
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_news_article_page");
    if (written)
        *written = whole;
    return file_name;
}
