<table class="stats_table">
<tr><th>Position</th><th>Best Player</th><th>Team Rank</th><th>Top Prospect</th><th>Organization Rank</th><th>Overall Rank</th></tr>
