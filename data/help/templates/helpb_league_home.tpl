<span class="hhl">League Home Report</span><br>
<span class="hcl">This report page shows the league's standings, leaders and news as they are written to the report pages.</span>
