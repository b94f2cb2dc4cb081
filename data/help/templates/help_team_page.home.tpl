<span class="hhl">Team Home</span><br>
<span class="hcl">The team's home page shows its record, its standing in the division, its next games and the latest news about the club.</span>
