<div class="game_links"><a href="../box_scores/game_box_[%GAME_ID].html">Box Score</a> | <a href="../game_logs/log_[%GAME_ID].html">Game Log</a></div>
