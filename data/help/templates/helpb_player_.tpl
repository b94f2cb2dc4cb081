<span class="hhl">Player Report</span><br>
<span class="hcl">The player's report page shows his career statistics season by season.</span>
