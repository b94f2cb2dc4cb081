<span class="summary_text">[%VALUE]</span>
