// The teams' contract decisions that the season calendar asks for.

#include "model/team/team.h"

// Least version: does nothing; the computer's extension offers come with the
// general managers' AI.
void TEAM::ai_offer_extensions(bool, bool) {}

// Least version: does nothing; the computer's international-complex review
// comes with the general managers' AI.
void TEAM::manage_international_complex(bool) {}
