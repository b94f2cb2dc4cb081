<h3>TOP BATTING PERFORMANCES</h3>
<table class="data">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>HR</th><th>BB</th><th>Score</th><th>Box</th></tr>
