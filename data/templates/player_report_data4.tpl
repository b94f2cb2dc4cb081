<table class="player_data4">
<tr><td>Born</td><td>[%DOB] in [%BORN_IN]</td></tr>
<tr><td>Nationality</td><td>[%NATIONALITY]</td></tr>
<tr><td>Height / Weight</td><td>[%HEIGHT] / [%WEIGHT]</td></tr>
<tr><td>Popularity</td><td>Local: [%LOCAL_POP], National: [%NATION_POP]</td></tr>
<tr><td>Contract</td><td>[%CONTRACT]</td></tr>
<tr><td>Salary</td><td>[%SALARY]</td></tr>
<tr><td>Signed Through</td><td>[%SIGNEDTHROUGH]</td></tr>
<tr><td>Drafted</td><td>[%DRAFTED]</td></tr>
<tr><td>League Service</td><td>[%YEARSOFLEAGUESERVICE]</td></tr>
<tr><td>Service This Year</td><td>[%LEAGUESERVICEDAYSTHISYEAR]</td></tr>
<tr><td>On 40-Man Roster</td><td>[%YEARSON40MENROSTER]</td></tr>
<tr><td>Pro Service</td><td>[%YEARSOFPROSERVICE]</td></tr>
<tr><td>Arbitration</td><td>[%ARBITRATIONELIGIBILITY]</td></tr>
<tr><td>Minor League Options</td><td>[%MINORLEAGUEOPTIONYEARS]</td></tr>
<tr><td>Contract Extension</td><td>[%CONTRACT_EXT]</td></tr>
</table>
