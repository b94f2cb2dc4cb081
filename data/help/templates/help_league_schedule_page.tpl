<span class="hhl">Schedule</span><br>
<span class="hcl">The schedule shows the league's games by day. Click a played game to read its box score.</span>
