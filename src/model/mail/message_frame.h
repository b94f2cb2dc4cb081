#pragma once
// What every letter and news item shares: who it goes to, how it is built
// and filed, the fill-in of its own percent tokens, the position
// abbreviation of its player, and the two sentences on a player's career
// and season that many letters end with.

#include <cstdint>
#include <string>

class LEAGUE;
class MAIL_MESSAGE;
class PLAYER;
class TEAM;

// Sender kinds of a message.
constexpr int32_t SENDER_TEAM = 0;
constexpr int32_t SENDER_STAFF = 1;
constexpr int32_t SENDER_PLAYER = 2;
constexpr int32_t SENDER_LEAGUE = 3;
constexpr int32_t SENDER_NEWS = 5;

// Who a personal message goes to; 0 reaches nobody, the message is filed
// all the same.
// The human manager the team stores (an existing one), else 0.
int32_t team_manager_id(const TEAM* team);
// As above; when that is 0 and the manager playing now runs the team, him.
int32_t team_manager_or_current_id(const TEAM* team);
// As above; when that is 0 and the team is an affiliate, its parent team's.
int32_t team_manager_or_organization_id(const TEAM* team);

// A message dated now with the constants of its kind.
MAIL_MESSAGE* new_message(int32_t importance, int32_t message_type, int32_t sender_type, int32_t sender_id,
                          int32_t recipient_id);
// Sets the texts and hands the message to the mail store, which owns it
// from then on; the store's answer (the message id), 0 without a database.
int32_t post_message(MAIL_MESSAGE* message, const std::string& subject, const std::string& body,
                  bool response_needed = false);

// Replaces the first occurrence of the token only: a second stays as it is.
void replace_token(std::string* text, const char* token, const std::string& value);

// "P" .. "DH" by position, pitchers by role "SP", "MR", "CL"; "-" else.
const char* position_abbreviation(const PLAYER& player);

// The league the phrases of a team's letters are told in: the team's, or
// its parent league when it has one; null without a team.
LEAGUE* phrase_league(const TEAM* team);

// A text of the text database about up to five objects (kinds as the text
// engine's); empty while no text database is open.
std::string category_text(int32_t category, void* object1 = nullptr, int32_t kind1 = 16, void* object2 = nullptr,
                          int32_t kind2 = 16, void* object3 = nullptr, int32_t kind3 = 16, void* object4 = nullptr,
                          int32_t kind4 = 16, void* object5 = nullptr, int32_t kind5 = 16);

// One sentence on the player's career in the league (null: his own): empty
// without a league or a team of his, or for fewer than 100 games (50
// innings for a pitcher).
std::string player_career_phrase(PLAYER* player, LEAGUE* league);
// One sentence on his season in the league (null: his own): "" without a
// league, " " without a team of his; the career phrase in the off-season,
// or with the fallback when he has fewer than 5 games; else " " below 5
// games.
std::string player_season_phrase(LEAGUE* league, PLAYER* player, bool fallback);

// The names and links of the people and teams in the letters; empty for
// null.
std::string full_name(const class PERSON* person);
std::string link_mark(const class PERSON* person, bool long_name = true);
std::string team_name(const TEAM* team, bool with_nickname);
std::string team_mark(const TEAM* team, bool with_nickname);
std::string money_text(int32_t amount);
