// Least version: the views of the team screen's tabs. Each builds nothing
// yet: the frame, its tab menu, header menus, player lists and title come
// from the page's build; each view fills its builder in its own file as it
// is made.

#include "pages/team/team_page.h"












