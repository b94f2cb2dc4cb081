<div class="game_links">[%BOX_SCORE_LINK] | [%GAME_LOG_LINK]</div>
