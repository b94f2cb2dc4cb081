<tr><td><img src="[%TEAM_LOGO_25]" alt="" width="25"></td><td><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a><br>[%TEAM_STATUS]</td></tr>
