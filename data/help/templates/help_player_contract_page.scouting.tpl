<span class="hhl">Scouting Reports</span><br>
<span class="hcl">This tab gathers what your scouts and the scouting agency have written about the player you are negotiating with, so you can weigh the money against his talent before you make an offer.</span>
