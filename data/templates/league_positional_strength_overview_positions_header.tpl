<table class="data">
<tr><th>Team</th><th>Best Player</th><th>Team Ranking</th><th>Top Prospect</th><th>Organizational Ranking</th><th>Overall Ranking</th></tr>
