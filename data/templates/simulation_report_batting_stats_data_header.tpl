<h3 style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TEAM_NAME_NICK_UPPER] BATTING</h3>
<table class="data">
<tr><th>Player</th><th>Pos</th><th>G</th><th>AB</th><th>R</th><th>H</th><th>2B</th><th>3B</th><th>HR</th><th>RBI</th><th>TB</th><th>BB</th><th>K</th><th>SB</th><th>CS</th><th>AVG</th><th>OBP</th><th>SLG</th><th>OPS</th></tr>
