<table class="player_personality"><tr><th>Personality</th><th></th></tr>
<tr><td>Leadership</td><td class="r[%LEADERABILITYC]">[%LEADERABILITY]</td></tr>
<tr><td>Loyalty</td><td class="r[%LOYALTYC]">[%LOYALTY]</td></tr>
<tr><td>Desire for Winner</td><td class="r[%DESIREFWINNINGC]">[%DESIREFWINNING]</td></tr>
<tr><td>Greed</td><td class="r[%GREEDC]">[%GREED]</td></tr>
<tr><td>Intelligence</td><td class="r[%INTELLIGENCEC]">[%INTELLIGENCE]</td></tr>
<tr><td>Work Ethic</td><td class="r[%WORKETHICC]">[%WORKETHIC]</td></tr>
</table>
