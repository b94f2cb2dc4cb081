<table class="game_log_last10"><tr><th>Date</th><th>Opp</th><th>Result</th><th>GS</th><th>IP</th><th>H</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>Dec</th></tr>
