<h3>Highest Paid Players</h3>
<table class="data">
<tr><th>#</th><th>Player</th><th>Team</th><th>Salary</th></tr>
