<table class="linescore">
<tr><th class="logo"><img src="[%TEAM_LOGO_AWAY_25]" alt=""><img src="[%TEAM_LOGO_HOME_25]" alt=""></th><th>[%INNING_T_1]</th><th>[%INNING_T_2]</th><th>[%INNING_T_3]</th><th>[%INNING_T_4]</th><th>[%INNING_T_5]</th><th>[%INNING_T_6]</th><th>[%INNING_T_7]</th><th>[%INNING_T_8]</th><th>[%INNING_T_9]</th><th>[%INNING_T_10]</th><th>[%INNING_T_11]</th><th>[%INNING_T_12]</th><th>[%INNING_T_13]</th><th>[%INNING_T_R]</th><th>[%INNING_T_H]</th><th>[%INNING_T_E]</th></tr>
[%INNING_LINE1_AWAY_TEAM]
[%INNING_LINE1_HOME_TEAM]
<tr><td class="notes" colspan="17">[%GAME_NOTES]</td></tr>
</table>
