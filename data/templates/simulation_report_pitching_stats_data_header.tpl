<h3 style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TEAM_NAME_NICK_UPPER] PITCHING</h3>
<table class="data">
<tr><th>Player</th><th>Pos</th><th>W</th><th>L</th><th>S</th><th>ERA</th><th>G</th><th>GS</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>HR</th><th>BB</th><th>K</th><th>WHIP</th><th>AVG</th><th>BABIP</th></tr>
