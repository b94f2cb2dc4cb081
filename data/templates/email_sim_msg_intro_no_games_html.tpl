<p>Results of [%LEAGUE_NAME] from [%FROM_DATE_LONG] to [%TO_DATE_LONG], during [%LEAGUE_STATE]:<br>
the [%TEAM_NAME] did not play a game.</p>
