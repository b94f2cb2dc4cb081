<div class="summary_title">[%VALUE]</div>
