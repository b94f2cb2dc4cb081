Results of [%LEAGUE_NAME] from [%FROM_DATE] to [%TO_DATE], during [%LEAGUE_STATE]: 
the [%TEAM_NAME] did not play a game. 

