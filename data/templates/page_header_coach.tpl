<div class="header_coach" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
<table class="header_coach"><tr>
<td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_50]" alt="[%TEAM_NAME]"></a></td>
<td class="title"><div class="coach_name">[%COACH_NAME]</div>
<div class="team_name">[%TEAM_NAME]</div></td>
<td class="date">[%DATE]</td>
</tr></table>
</div>
