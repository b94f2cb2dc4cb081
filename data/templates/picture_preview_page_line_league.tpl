<h2 id="league_[%LEAGUE_ID]"><img src="[%LEAGUE_LOGO_50]" height="50" alt=""> [%LEAGUE_NAME]</h2>
