<div class="team_section">
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];"><a href="../teams/team_[%Team_ID].html"><img src="[%TEAM_LOGO_40]" alt=""></a>[%TEAM_NAME_UPPER]</div>
[%CONTENT]
</div>
