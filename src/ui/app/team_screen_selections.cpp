#include "ui/app/team_screen_selections.h"

TEAM_SCREEN_SELECTIONS team_screen_selections;
