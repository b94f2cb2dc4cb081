<span class="summary_caption">[%VALUE]</span>
