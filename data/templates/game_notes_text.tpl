<span class="notes_text">[%VALUE]</span>
