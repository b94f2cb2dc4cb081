<h3>TOP PITCHING PERFORMANCES</h3>
<table class="data">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>Score</th><th>Box</th></tr>
