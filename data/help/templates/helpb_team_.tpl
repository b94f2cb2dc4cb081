<span class="hhl">Team Report</span><br>
<span class="hcl">The team's report page shows its roster, its statistics and its results of the season.</span>
