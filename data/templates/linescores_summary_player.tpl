<span class="summary_player">[%VALUE]</span>
