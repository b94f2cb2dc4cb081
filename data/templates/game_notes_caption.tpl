<div class="notes_caption">[%VALUE]</div>
