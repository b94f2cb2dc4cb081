<table class="data">
<tr style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><th colspan="4"><img src="[%TEAM_LOGO_40]" alt=""> [%TEAM_NAME_UPPER]</th></tr>
<tr><th>Player</th><th>Injury</th><th>Out For</th><th>DL Status</th></tr>
