<span class="notes_player">[%VALUE]</span>
