<span class="hhl">Standings</span><br>
<span class="hcl">The standings list every team of the league by division, with wins, losses, winning percentage and games behind.</span>
