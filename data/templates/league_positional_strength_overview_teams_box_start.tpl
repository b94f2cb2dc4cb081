<h3 style="color: [%TEAM_FG_COLOR]; background-color: [%TEAM_BG_COLOR]"><img src="[%TEAM_LOGO_50]" alt=""> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> - [%TITLE] ([%DATE])</h3>
