Results of [%LEAGUE_NAME] from [%FROM_DATE] to [%TO_DATE], during [%LEAGUE_STATE]: 
the [%TEAM_NAME] played [%NUMBER_OF_GAMES] game(s), winning [%WINS] and losing [%LOSSES]. 

