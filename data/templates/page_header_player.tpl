<div class="header_player">
<table class="header_player"><tr>
<td class="photo"><img src="[%PLAYERPHOTO]" alt="[%FULL_NAME]" width="90"></td>
<td class="title"><div class="player_name">[%POSITION_SHORT] [%FULL_NAME_UPPER] [%UNIFORM_NUMBER]</div>
<div class="player_nickname">[%NICKNAME]</div>
<div class="player_data">Age: [%AGE] - Bats: [%BATS] - Throws: [%THROWS] - Morale: [%MORALE]</div>
<div class="player_stars">[%STAR11][%STAR12][%STAR13][%STAR14][%STAR15]</div>
<div class="player_stars">[%STAR21][%STAR22][%STAR23][%STAR24][%STAR25]</div></td>
<td class="logo">[%HEADER_TEAM_LOGO]
<div class="team_name">[%TEAMNAME]</div>
<div class="team_status">[%TEAM_STATUS]</div>
<div class="league_name">[%HEADER_LEAGUE_LINK] [%LEAGUENAME]</div></td>
<td class="date">[%DATE]</td>
</tr></table>
</div>
