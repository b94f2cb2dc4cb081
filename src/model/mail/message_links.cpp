// The shown forms of a message: its texts as report HTML and as plain
// text, the names in it linked, the picture beside it on report pages and
// its row of the database dump.

#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

// A file name a report page may point at: no way out of its folder and
// nothing that could end the attribute it stands in.
bool safe_file_name(const std::string& name)
{
    // An empty name is refused too, so callers need no check of their own. Both kinds of slash are
    // refused, which rules out subfolders, and ".." is refused anywhere, even within "a..b.png".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos && name.find('"') == std::string::npos
           && name.find('\'') == std::string::npos && name.find('<') == std::string::npos
           && name.find('>') == std::string::npos;
}

// Links every occurrence of the name forms in the text; true when one was
// replaced.
bool link_forms(std::string* text, const std::vector<std::string>& forms, const char* kind, const char* folder,
                int32_t id, bool html)
{
    // The forms are tried in the order given, and each pass sees the marks made by the passes
    // before it.
    bool replaced_any = false;
    for (const std::string& form : forms) {
        // An empty form would be found at every position and put a link where no name stands.
        if (form.empty())
            continue;
        std::string replacement;
        // The text is searched for the name as it is written, while the anchor shows it escaped:
        // "R&D Nerds" is matched and "R&amp;D Nerds" is put in.
        if (html) {
            replacement = std::string("<a href=\"../") + folder + std::to_string(id) + ".html\">"
                          + escape_html_text(form.c_str()) + "</a>";
        } else {
            // The mark has the form <Abel Batter:player#12>, which the HTML and plain text
            // conversions below take apart again.
            replacement = "<" + form + ":" + kind + "#" + std::to_string(id) + ">";
        }
        for (size_t p = text->find(form); p != std::string::npos;) {
            const size_t end = p + form.size();
            // A name inside a mark is followed by ":", inside an anchor by
            // its end.
            const bool inside = p > 0 && ((*text)[p - 1] == '<' || (*text)[p - 1] == '>'
                                          || (end < text->size() && (*text)[end] == ':')
                                          || (html && text->compare(end, 4, "</a>") == 0));
            // With "<Abel Batter:player#12>" in the text, a search for "Batter" meets the ":"
            // behind it and leaves it alone. Nothing can precede a name at position 0, so there it
            // counts as plain text even with a colon behind it.
            if (!inside) {
                text->replace(p, form.size(), replacement);
                replaced_any = true;
            }
            // The search goes on past the replacement, whether the name was
            // replaced or not.
            const size_t resume = p + replacement.size() - 1;
            // After a replacement the search resumes on its last character, the ">", so the name
            // within the new link is not found again and the loop comes to an end.
            p = resume < text->size() ? text->find(form, resume) : std::string::npos;
        }
    }
    return replaced_any;
}

void html_of(KELM_STRING* text, KELM_STRING* out)
{
    // Subject and body share this path, so both come out trimmed, escaped and linked in the same
    // way.
    if (out == nullptr)
        return;
    // Subjects and bodies are data text: escaped first, so only the link
    // marks become markup.
    out->set(text->c_str());
    out->trim();
    // This has to come before the marks are converted: the other way round, the new anchors would
    // be escaped themselves and show up as text.
    out->set(escape_html_keeping_link_marks(out->c_str(), true).c_str());
    convert_link_marks_to_html(out);
}

}  // namespace

void link_player_names(KELM_STRING* text, const PTRARRAY* players, bool html, MAIL_MESSAGE* message)
{
    if (text == nullptr || players == nullptr || text->is_empty())
        return;
    // All linking is done on a copy that is written back once at the end. Players are handled in
    // list order, so a last name shared by two of them goes to the one listed first.
    std::string work = text->c_str();
    for (int32_t i = 0; i < players->count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players->get(i));
        if (player == nullptr)
            continue;
        // The full name comes first and the bare last name at the end. In the reverse order "Abel
        // Batter" would become "Abel <Batter:player#12>", and the full name would no longer be
        // found.
        std::vector<std::string> forms = {player->get_full_name(false).c_str()};
        // Without a nickname the longer form is left out.
        if (!player->get_nick_name().is_empty())
            forms.push_back(player->get_full_name(true).c_str());
        forms.push_back(player->get_short_name(false).c_str());
        forms.push_back(player->get_short_name(true).c_str());
        forms.push_back(player->get_last_name().c_str());
        // The linking runs even when message is null; only the recording of the id needs one. An
        // id is recorded only if a name was replaced, so a second run over linked text adds
        // nothing.
        if (link_forms(&work, forms, "player", "players/player_", player->id, html) && message)
            message->add_player_id(player->id);
    }
    text->set(work.c_str());
}

void link_team_names(KELM_STRING* text, const PTRARRAY* teams, bool html, MAIL_MESSAGE* message)
{
    if (text == nullptr || teams == nullptr || text->is_empty())
        return;
    std::string work = text->c_str();
    for (int32_t i = 0; i < teams->count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams->get(i));
        // Deleted and all-star teams are passed over, so their names stay plain text and their ids
        // are not recorded.
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        // The longest form comes first here as well, so that the name with its nickname becomes
        // one link instead of two.
        const std::vector<std::string> forms = {team->get_team_name(true), team->get_team_name(false),
                                                team->nickname.c_str()};
        if (link_forms(&work, forms, "team", "teams/team_", team->team_id, html) && message)
            message->add_team_id(team->team_id);
    }
    text->set(work.c_str());
}

void MAIL_MESSAGE::get_subject_html(KELM_STRING* out)
{
    html_of(subject_text(), out);
}

void MAIL_MESSAGE::get_body_html(KELM_STRING* out)
{
    html_of(body_text(), out);
}

bool MAIL_MESSAGE::get_plain_text(KELM_STRING* out, int32_t which)
{
    // 0 asks for the subject and 1 for the body; anything else returns false and leaves out as it
    // was.
    if (out == nullptr || (which != 0 && which != 1))
        return false;
    // Unlike the HTML form, this text is not trimmed, so blanks at its ends remain.
    out->set(which == 0 ? subject_text()->c_str() : body_text()->c_str());
    remove_link_marks(out);
    return true;
}

void MAIL_MESSAGE::link_body_players(const PTRARRAY* players)
{
    // Stored bodies get marks, not anchors, and the linked ids go to this message.
    link_player_names(body_text(), players, false, this);
    // Set after each call, whether or not a name was found.
    text_is_modified = 1;
}

void MAIL_MESSAGE::link_body_teams(const PTRARRAY* teams)
{
    link_team_names(body_text(), teams, false, this);
    text_is_modified = 1;
}

void MAIL_MESSAGE::get_picture(KELM_STRING* picture, KELM_STRING* link, KELM_STRING* caption)
{
    std::string shown, target, title;
    ensure_text();
    DATABASE* database = current_database;
    // Only the first player slot and the first team slot count. An id that finds nobody gives
    // null, and the choice moves on to the team, then to a manager named in the body or the
    // league.
    PLAYER* player = database && player_id[0] > 0 ? database->get_player(player_id[0]) : nullptr;
    TEAM* team = database && team_id[0] > 0 ? database->get_team(team_id[0]) : nullptr;
    if (player) {
        const std::string file = player->get_picture_path();
        // A player without a picture of his own is shown by his team's logo, or by the default
        // photo when there is no team or no usable logo name. The link and caption remain the
        // player's.
        if (file.empty() || file == "default_player_photo.png") {
            const TEAM* own = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
            KELM_STRING logo;
            if (own)
                own->get_logo_file_name(&logo, false);
            // The default photo lies among the person pictures, as the
            // player pages take it.
            shown = own && safe_file_name(logo.c_str()) ? "../images/team_logos/" + std::string(logo.c_str()) + "_90.png"
                                                        : "../images/person_pictures/default_player_photo.png";
        } else if (safe_file_name(file)) {
            // A refused name leaves shown empty, and the end of the method then clears the link
            // and caption too.
            shown = "../images/person_pictures/" + file;
        }
        target = "../players/player_" + std::to_string(player->id) + ".html";
        title = player->get_full_name(true).c_str();
    } else if (team) {
        KELM_STRING logo;
        team->get_logo_file_name(&logo, false);
        if (safe_file_name(logo.c_str()))
            shown = "../images/team_logos/" + std::string(logo.c_str()) + "_90.png";
        target = "../teams/team_" + std::to_string(team->team_id) + ".html";
        title = team->get_team_name(true);
    } else if (database) {
        const std::string text = body_text()->c_str();
        // Managers have no id slot here; one is found through the first mark such as
        // <Ada:manager#77> in the body.
        const size_t mark = text.find(":manager#");
        HUMAN_MANAGER* manager = nullptr;
        if (mark != std::string::npos) {
            // The searched text ":manager#" holds no digit itself, so the first digit found lies
            // behind it. If there is none, the position is past the end, the loop does not run and
            // the id stays 0.
            size_t digits = text.find_first_of("0123456789", mark);
            int32_t id = 0;
            // "77" is read as 7, then 7 * 10 + 7 = 77. The limit is tested before each step, so
            // the largest result is 99999999 * 10 + 9 = 999999999, which fits an int32_t; further
            // digits are ignored.
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && id < 100000000)
                id = id * 10 + (text[digits++] - '0');
            manager = id > 0 ? database->get_human_manager(id) : nullptr;
        }
        const std::string file = manager ? manager->get_picture_path() : "";
        LEAGUE* league = league_id[0] > 0 ? database->get_league(league_id[0]) : nullptr;
        // A manager without a picture gives way to the league, whereas a player without one keeps
        // his place and gets a substitute.
        if (manager && !file.empty()) {
            if (safe_file_name(file))
                shown = "../images/person_pictures/" + file;
            target = "../coaches/coach_" + std::to_string(manager->id) + ".html";
            title = manager->get_full_name(true).c_str();
        } else if (league) {
            KELM_STRING logo;
            league->get_logo_file_name(&logo, false);
            if (safe_file_name(logo.c_str()))
                shown = "../images/league_logos/" + std::string(logo.c_str()) + "_90.png";
            target = "../leagues/league_" + std::to_string(league->league_id) + "_home.html";
            title = league->name.c_str();
        }
    }
    // Without a picture there is nothing to click on or describe, so a link and caption set above
    // are dropped together with it.
    if (shown.empty()) {
        shown = "../images/pixel.gif";
        target.clear();
        title.clear();
    }
    // Each of the three results is optional; a null pointer skips it.
    if (picture)
        picture->set(shown.c_str());
    if (link)
        link->set(target.c_str());
    if (caption)
        caption->set(title.c_str());
}

bool MAIL_MESSAGE::sqldb_copy_values_into_table_object(SQLDB_TABLE* row)
{
    // A missing row is reported and refused before anything is written.
    if (row == nullptr) {
        visible_error_msg("MAIL_MESSAGE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    row->set_long("message_id", message_id);
    // The subject goes out as stored, with its marks and quotes, and the body is not part of the
    // row.
    row->set_text("subject", subject_text()->c_str());
    // One buffer serves all numbered columns and is overwritten on each turn, so a row must use or
    // copy the name during the call.
    char column[32];
    // Unused slots are written as well, so each message fills the same columns in the same order.
    for (int32_t i = 0; i < MAIL_MESSAGE_PLAYERS; ++i) {
        std::snprintf(column, sizeof column, "player_id_%ld", long(i));
        row->set_long(column, player_id[i]);
    }
    for (int32_t i = 0; i < MAIL_MESSAGE_TEAMS; ++i) {
        std::snprintf(column, sizeof column, "team_id_%ld", long(i));
        row->set_long(column, team_id[i]);
    }
    for (int32_t i = 0; i < MAIL_MESSAGE_LEAGUES; ++i) {
        std::snprintf(column, sizeof column, "league_id_%ld", long(i));
        row->set_long(column, league_id[i]);
    }
    row->set_long("importance", importance);
    row->set_long("message_type", message_type);
    row->set_byte("hype", hype);
    row->set_long("sender_type", sender_type);
    row->set_long("sender_id", sender_id);
    row->set_long("recipient_id", recipient_id);
    row->set_long("trade_id", trade_id);
    row->set_date("date", date);
    row->set_byte("deleted", deleted);
    row->set_byte("notify", notify);
    row->set_long("ongoing_story_id", ongoing_story_id);
    row->set_byte("text_is_modified", text_is_modified);
    return true;
}
