<div class="header_coach">
<table class="header_coach"><tr>
<td class="title"><div class="coach_name">[%FULL_NAME] [%NICKNAME]</div>
<div class="position">[%POSITION], age [%AGE]</div>
<div class="team_name">[%TEAMNAME] [%LEAGUE_ABBR]</div>
<div class="team_status">[%TEAM_STATUS]</div></td>
<td class="date">[%DATE]</td>
</tr></table>
</div>
