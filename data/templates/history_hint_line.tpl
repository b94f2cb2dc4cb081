<div class="hint">[%HINT]</div>
