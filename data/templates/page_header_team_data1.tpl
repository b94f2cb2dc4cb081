<div class="team_title" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE_UPPER]</div>
