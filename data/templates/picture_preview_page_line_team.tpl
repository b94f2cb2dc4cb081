<div class="preview_team" id="team_[%TEAM_ID]">
<p><img src="[%TEAM_LOGO_40]" height="40" alt=""> <b>[%TEAM_NAME] [%TEAM_NICKNAME]</b></p>
<p>[%PICTURES]</p>
</div>
