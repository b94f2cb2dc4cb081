<span class="hhl">Player Profile</span><br>
<span class="hcl">The profile shows the player's ratings, his current season and his contract. Use the tabs for his statistics, history and scouting report.</span>
