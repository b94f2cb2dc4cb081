<table class="game_log_last10"><tr><th>Date</th><th>Opp</th><th>Result</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>HR</th><th>BB</th><th>K</th><th>SB</th></tr>
