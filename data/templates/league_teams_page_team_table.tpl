<table class="team_cell" data-month="[%MONTH]"><tr><td><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_90]" alt=""></a></td></tr>
<tr><td><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td></tr></table>
